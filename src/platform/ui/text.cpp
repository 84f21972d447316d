/*
 * Paints a Text's fields into a white bitmap whose alpha is the letters' coverage, and keeps it
 * until the fields or the asked density change enough. One TextBlock built from the fields feeds
 * the measuring, the fitting and the painting, so they judge the same wording, font and box.
 */
#include "platform/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/loading/texts.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/language.hpp"

namespace quendral {
namespace {

SharedBitmap whiteLetters(const Coverage& coverage) {
    if (coverage.values.empty()) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(coverage.width, coverage.height, 255);
    for (std::size_t index = 0; index < coverage.values.size(); ++index) {
        bitmap->pixels[index * 4 + 3] = std::lround(coverage.values[index] * 255);
    }
    return bitmap;
}

Text::Raster rasterise(const TextBlock& block, double pixelsPerUnit) {
    if (block.fontSize <= 0) return {};
    const Vec2 roomNeeded = layOut(block).size + block.fontSize;
    // The density drops where the longer side, with an em to spare, would exceed
    // longestBitmapSide. Dividing by the same lowered density below keeps the local size right.
    pixelsPerUnit = std::min(pixelsPerUnit, longestBitmapSide / std::max(roomNeeded.x, roomNeeded.y));
    const auto [coverage, centre] = paintText(block, pixelsPerUnit);
    return {whiteLetters(coverage), centre, Vec2{coverage.width, coverage.height} / pixelsPerUnit};
}

TextBlock fitted(TextBlock block, bool fit) {
    if (fit) block.fontSize = fittingFontSize(block);
    return block;
}

}  // namespace

REGISTER(Text) {}

Text::Text() : overflows_{[this] { return overflows(); }} { declare("overflows", overflows_); }

TextBlock Text::block() const { return {text, font ? font->file : Font::defaultFile, fontSize, size, align}; }

bool Text::overflows() const { return quendral::overflows(fitted(block(), fit)); }

double Text::fittingSize(double most, double least) const {
    TextBlock wanted = block();
    wanted.fontSize = most;
    const double fits = fittingFontSize(wanted);
    if (fits >= least) return fits;
    // At `least` the width no longer counts: if the lines fit the height, a long word is left to
    // be broken.
    wanted.fontSize = least;
    return layOut(wanted).size.y <= wanted.box.y ? least : fits;
}

const Text::Raster& Text::raster(double pixelsPerUnit) {
    // While it grows or shrinks a rough match will do; it is painted exactly once it is at rest.
    const bool resting = approximately(pixelsPerUnit, std::exchange(askedDensity_, pixelsPerUnit));
    // Counted in doublings, so 0.5 is a factor of about 1.4. The initial painted density of 0
    // gives infinity, which makes the first call paint.
    const double mismatch = std::abs(std::log2(paintedDensity_ / pixelsPerUnit));
    if (TextBlock wanted = block(); wanted != painted_ || mismatch > (resting ? 0.001 : 0.5)) {
        // Kept unfitted, since the next call compares it with an unfitted block.
        painted_ = std::move(wanted);
        paintedDensity_ = pixelsPerUnit;
        raster_ = rasterise(fitted(painted_, fit), pixelsPerUnit);
    }
    return raster_;
}

void Text::takeWording() {
    if (wording) text = wording->in(interfaceLanguage());
}

}  // namespace quendral
