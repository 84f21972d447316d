// Wrapped text, on a canvas or in the world.
#pragma once

#include "platform/drawing/bitmap.hpp"
#include "platform/drawing/roster.hpp"
#include "platform/drawing/text_layout.hpp"
#include "platform/scene/readout.hpp"
#include "platform/ui/font.hpp"

namespace quendral {

class Wording;

class Text : public Rostered<Text> {
public:
    Text();

    FIELD(std::string, text);
    FIELD(Ref<Wording>, wording);  ///< Written into `text` at load and at each change of language.
    FIELD(double, fontSize, 40);   ///< The em, in local units.
    FIELD(Ref<Font>, font);
    FIELD(Color, color, 1, 1, 1, 1);
    FIELD(Vec2, size, 1000, 1000);  ///< The box in which it is wrapped and aligned.
    FIELD(Alignment, align);
    FIELD(bool, fit);  ///< Shrinks where it would overflow.

    /// Its lines are taller than its box, or a word is wider. They are drawn all the same.
    bool overflows() const;
    /// The largest font size, up to `most`, at which it stays in its box. Where only a word too long for a line keeps
    /// it below `least`, that word is broken instead.
    double fittingSize(double most, double least = 0) const;

    /// White letters, and the local rectangle that they cover.
    struct Raster {
        SharedBitmap bitmap;
        Vec2 centre{};
        Vec2 size{};
    };
    const Raster& raster(double pixelsPerUnit);

    void takeWording();
    void onLoaded() override { takeWording(); }

private:
    TextBlock block() const;

    Readout overflows_;
    Raster raster_;
    TextBlock painted_;
    double paintedDensity_ = 0;
    double askedDensity_ = 0;
};

}  // namespace quendral
