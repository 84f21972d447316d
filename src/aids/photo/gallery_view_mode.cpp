#include "aids/photo/gallery_view_mode.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(GalleryViewMode) { type.singleton(); }

}  // namespace quendral
