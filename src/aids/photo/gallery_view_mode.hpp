// The gallery of the player's pictures.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

class GalleryViewMode : public Component {
public:
    FIELD(bool, inGallery);  ///< Any overlay is open: the gallery, the hints or the pause menu.
};

inline bool overlayOpen() { return instance<GalleryViewMode>().inGallery; }

}  // namespace quendral
