/*
 * Opens and closes the gallery and keeps its panel in step with the number of pictures.
 * GalleryButtonPress() lists the photos and shows the panel for that count, and dropPage() moves
 * to the next smaller one after a deletion. setOpen() switches what surrounds the panels, together
 * with the flag that overlayOpen() reads.
 */
#include "aids/photo/gallery_view_mode.hpp"

#include <algorithm>

#include "aids/photo/photo_state.hpp"
#include "aids/photo/screenshot_preview.hpp"
#include "aids/photo/ui_controller.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/photo_folder.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/paging_view.hpp"

namespace quendral {

void GalleryViewMode::onFirstFrame() {
    if (parent) object().setParentKeepingLocalPose(parent.get());
}

void GalleryViewMode::GalleryButtonPress() {
    ScreenshotPreview::files = listPhotos();
    const int count = static_cast<int>(ScreenshotPreview::files.size());
    if (count == 0) return;
    setOpen(true);
    animator("PhotoNotice").play("Hidden");
    // One to nine pictures bring up the controls and a panel. Ten or more bring up GalleryOverfull
    // and no panel.
    thing("GalleryControls").setActive(count <= mostPictures);
    thing("GalleryOverfull").setActive(count > mostPictures);
    if (count <= mostPictures) showPanel(count, 0);
}

void GalleryViewMode::GalleryExit() {
    invoke("Test", 0);
    for (const auto& view : screenPrev->pagingViews) view->object().setActive(false);
    ScreenshotPreview::requestRefresh();
    setOpen(false);
}

void GalleryViewMode::dropPage(int page) {
    if (currentPanel == 1) return GalleryExit();
    // Taken before showPanel(), which changes currentPanel.
    Object& larger = screenPrev->pagingViews[currentPanel - 1]->object();
    // Pages count from 0, so the smaller panel ends at currentPanel - 2. With five pictures,
    // dropping page 4 opens the panel for four at page 3; dropping page 1 stays at 1, where the
    // next picture has moved up.
    showPanel(currentPanel - 1, std::min(page, currentPanel - 2));
    larger.setActive(false);
}

void GalleryViewMode::showPanel(int panel, int page) {
    currentPanel = panel;
    // Panels are numbered from 1 and the list from 0, so panel must lie between 1 and the list's
    // length.
    PagingView& view = *screenPrev->pagingViews[panel - 1];
    view.startingPage = page;
    view.refresh();
    view.object().setActive(true);
}

void GalleryViewMode::setOpen(bool open) {
    inGallery = open;
    galleryBlackAnim->play(open ? "BlackGallery" : "LightGallery");
    galleryOverviewHolder->setActive(open);
    instance<UIController>().showReadouts(!open);
    for (const auto& control : {galleryButton, galleryButton2, pictureModeExit}) control->setActive(!open);
    thisImage->catchesPointer = !open;
}

REGISTER(GalleryViewMode) {
    type.singleton();
    OPERATION(GalleryButtonPress);
    OPERATION(GalleryExit);
    type.operation("Test", ScreenshotPreview::requestRefresh);
}

}  // namespace quendral
