/*
 * Shows pictures from the photo folder, fitted into a frame, and pages through and deletes them.
 * The previews share files and updateScreenShotPreview: requestRefresh() lists the folder and
 * raises the flag, running previews redraw in update(), and SetToFalse lowers the flag 0.2 s
 * later. GetPictureAndShowIt() chooses a file by whatPicture, and draw() decodes it.
 */
#include "aids/photo/screenshot_preview.hpp"

#include <algorithm>
#include <cmath>

#include "aids/photo/gallery_view_mode.hpp"
#include "aids/photo/memory_tracker.hpp"
#include "aids/photo/photo_state.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/photo_folder.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/paging_view.hpp"

namespace quendral {
namespace {

constexpr Color white{1, 1, 1, 1};
constexpr Color grey{0, 0, 0, 0.51};
constexpr Color clear{0, 0, 0, 0};

int pictureCount() { return static_cast<int>(ScreenshotPreview::files.size()); }

}  // namespace

void ScreenshotPreview::requestRefresh() {
    files = listPhotos();
    updateScreenShotPreview = true;
}

// draw() overwrites the image's size with the fitted one, so the frame is kept from before the
// first draw. Fitting into the last result instead would shrink the room from picture to picture.
void ScreenshotPreview::onLoaded() { frame_ = rawImage->size; }

/// A refresh passes a hidden preview by, so it draws each time it appears.
void ScreenshotPreview::onEnable() {
    files = listPhotos();
    GetPictureAndShowIt();
}

void ScreenshotPreview::onDisable() {
    if (rawImage) blank(grey);
}

void ScreenshotPreview::update() {
    if (!updateScreenShotPreview) return;
    // blank() drops the image's reference; this one keeps the old bitmap alive until the redraw is
    // done.
    const SharedBitmap keptDecoded = rawImage->texture;
    blank(grey);
    files = listPhotos();
    GetPictureAndShowIt();
    invoke("SetToFalse", 0.2);
    AdvCameraMemoryTracker::ColorChange();
}

void ScreenshotPreview::blank(const Color& colour) {
    // An empty name tells DeletePicture() that the page has no file to remove.
    shownFile.clear();
    rawImage->texture = nullptr;
    rawImage->color = colour;
}

// The index must lie within files, which GetPictureAndShowIt() checks beforehand.
void ScreenshotPreview::draw(int index) {
    whichScreenShotIsShown = index;
    shownFile = files[index];
    // Decoded no larger than it is shown on the display, so that large files take no more memory than the camera's own.
    const Vec2 within = glm::min(frame_, input().screenSize()) * input().displayScale();
    const SharedBitmap picture = rawImage->texture =
        loadPhoto(shownFile, static_cast<int>(std::ceil(within.x)), static_cast<int>(std::ceil(within.y)));
    if (whatPicture != pagedTo) rawImage->color = picture ? white : grey;
    if (!picture) return;
    const Vec2 size{picture->width, picture->height};
    // The smaller ratio keeps the whole picture inside the frame without distortion: 800 by 400 in
    // a frame of 400 by 300 is scaled by 0.5, not 0.75, and becomes 400 by 200.
    rawImage->size = size * std::min(frame_.x / size.x, frame_.y / size.y);
}

void ScreenshotPreview::GetPictureAndShowIt() {
    const int count = pictureCount();
    const bool fromNewest = whatPicture == newest || whatPicture == secondNewest;
    // With five files, newest gives index 4 and secondNewest 3. A value other than the three named
    // ones counts from the front of the list: -1 gives 0 and -3 gives 2.
    const int index = fromNewest               ? count - (whatPicture == newest ? 1 : 2)
                      : whatPicture == pagedTo ? whichScreenShotIsShown
                                               : -whatPicture - 1;
    if (index >= 0 && index < count) {
        draw(index);
    } else if (fromNewest || (whatPicture == -2 && count == 1)) {
        blank(clear);
    }
}

PagingView* ScreenshotPreview::openView() const {
    const auto open = std::ranges::find_if(pagingViews, [](const auto& view) { return view->running(); });
    return open == pagingViews.end() ? nullptr : open->get();
}

void ScreenshotPreview::page(int step) {
    const int count = pictureCount();
    if (count == 0) return;
    PagingView* view = openView();
    // Adding count keeps the sum from going negative on a step back: from page 0 of 5, a step of
    // -1 gives 4. It holds for steps down to -count.
    whichScreenShotIsShown = ((view ? view->currentPage : whichScreenShotIsShown) + step + count) % count;
    if (view) view->currentPage = whichScreenShotIsShown;
    GetPictureAndShowIt();
}

/// Goes by the file on the open page rather than by its number, since the folder may have changed under it.
void ScreenshotPreview::DeletePicture() {
    const PagingView* view = openView();
    if (!view) return;
    const int pageNumber = view->currentPage;
    const std::string file = view->object().child(pageNumber).get<ScreenshotPreview>().shownFile;
    // If the deletion fails, the page stays and a notice is shown. A page without a file has
    // nothing to delete but is dropped all the same.
    if (!file.empty() && !deletePhoto(file)) return showPhotoNotice("photoNotDeleted");

    if (object().tag == "PicturesInGallery") updateScreenShotPreview = true;
    // Listed again before dropPage(), which opens the smaller panel, and before ColorChange(),
    // which counts these files.
    files = listPhotos();
    instance<GalleryViewMode>().dropPage(pageNumber);
    AdvCameraMemoryTracker::ColorChange();
}

REGISTER(ScreenshotPreview) {
    OPERATION(NextPicture);
    OPERATION(PreviousPicture);
    OPERATION(DeletePicture);
    type.operation("GetPixtureAndShowItStart", &ScreenshotPreview::GetPictureAndShowIt);
    type.operation("UpdateScreenshotPreciewToTrue", [] { ScreenshotPreview::updateScreenShotPreview = true; });
    // update() starts this by name, so the string must match the one given to invoke().
    type.operation("SetToFalse", [] { ScreenshotPreview::updateScreenShotPreview = false; });
}

}  // namespace quendral
