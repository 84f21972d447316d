// The textures of patterns and bitmaps, made when first bound.
#pragma once

#include <future>
#include <map>

#include "platform/drawing/material.hpp"

namespace quendral {

class Textures {
public:
    enum Unit { PatternUnit, PictureUnit, ContentUnit };

    void bind(Pattern pattern);
    void bind(Unit unit, const SharedBitmap& bitmap);  ///< White for none.
    /// Starts painting every pattern on other threads.
    void paintAhead();
    /// Frees those whose bitmaps are gone.
    void sweep();

private:
    std::map<Pattern, unsigned> patterns_;
    std::map<Pattern, std::future<Bitmap>> paintedAhead_;
    std::map<std::weak_ptr<const Bitmap>, unsigned, std::owner_less<>> bitmaps_;
    SharedBitmap white_ = std::make_shared<Bitmap>(1, 1, 255);
};

}  // namespace quendral
