// A place that shows one of the player's pictures, chosen by its position in the folder.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class Image;
class PagingView;

class ScreenshotPreview : public Component {
public:
    // Values of `whatPicture`; -1 to -9 are the first to the ninth oldest.
    static constexpr int newest = -10;
    static constexpr int secondNewest = -20;
    static constexpr int pagedTo = 100;

    STATIC_FIELD(ScreenshotPreview, std::vector<std::string>, files);  ///< The last listing, oldest first.
    STATIC_FIELD(ScreenshotPreview, bool, updateScreenShotPreview);

    FIELD(int, whatPicture, -1);
    FIELD(int, whichScreenShotIsShown);
    FIELD(std::vector<Ref<PagingView>>, pagingViews);  ///< The gallery's, for one to nine pictures.
    FIELD(Ref<Image>, rawImage);                       ///< A picture keeps its shape within this image's size.
    FIELD(std::string, shownFile);

    /// Lists the folder and has every preview draw again.
    static void requestRefresh();

    void NextPicture() { page(1); }
    void PreviousPicture() { page(-1); }
    void DeletePicture();
    void GetPictureAndShowIt();

    void onLoaded() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    void page(int step);
    void draw(int index);
    void blank(const Color& colour);
    PagingView* openView() const;

    Vec2 frame_{};
};

}  // namespace quendral
