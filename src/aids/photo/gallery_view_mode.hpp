// The gallery of the player's pictures. It has a panel for each number of them, with a page to a picture.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

class Animator;
class Image;
class ScreenshotPreview;

class GalleryViewMode : public Component {
public:
    FIELD(bool, inGallery);  ///< Any overlay is open: the gallery, the hints or the pause menu.
    STATIC_FIELD(GalleryViewMode, int, currentPanel, 1);

    FIELD(Ref<ScreenshotPreview>, screenPrev);  ///< The objects of its paging views are the panels.
    FIELD(Ref<Animator>, galleryBlackAnim);
    FIELD(Ref<Image>, thisImage);
    FIELD(Ref<Object>, galleryButton);
    FIELD(Ref<Object>, galleryButton2);
    FIELD(Ref<Object>, pictureModeExit);
    FIELD(Ref<Object>, galleryOverviewHolder);
    FIELD(Ref<Object>, parent);  ///< None in the menus, which have no camera.

    void GalleryButtonPress();
    void GalleryExit();
    /// That page's picture is gone: falls back to the panel for one picture fewer.
    void dropPage(int page);

    void onFirstFrame() override;

private:
    void setOpen(bool open);
    void showPanel(int panel, int page);
};

inline bool overlayOpen() { return instance<GalleryViewMode>().inGallery; }

}  // namespace quendral
