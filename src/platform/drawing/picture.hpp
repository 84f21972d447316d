// A flat drawing, written in the world files as a list of strokes; see docs/interface.md.
#pragma once

#include "platform/drawing/bitmap.hpp"
#include "platform/scene/fields.hpp"

namespace quendral {

/// Cheap to copy. Pictures with the same definition share their bitmaps.
class Picture {
public:
    explicit operator bool() const { return shared_ != nullptr; }

    /// Painted at the first asking and again after a change of language; null for no picture.
    /// The longer side has at least that many pixels, up to 2048. By default, and for a picture of glows
    /// alone, it has the picture's own `pixels`.
    SharedBitmap bitmap(double longerSide = 0) const;

private:
    friend struct Codec<Picture>;
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

/// Rounds a wanted side up to one of a few lengths, so that what grows or shrinks is seldom painted anew.
int steppedSide(double pixels);

template <> struct Codec<Picture> {
    static Picture read(const Value& value, const Scope& scope);
    static Value show(const Picture& picture);
};

}  // namespace quendral
