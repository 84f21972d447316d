#include "symbol_contrast.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/drawing/line.hpp"
#include "platform/drawing/particles.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/host/capture.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/text.hpp"
#include "screen_area.hpp"
#include "sights.hpp"

namespace quendral {

namespace {

/// A round control's symbol must stand out against its disc by this contrast, of the lighter's luminance plus 0.05 to
/// the darker's. Over plain dark scenery the corner buttons give 12 to 18; where bright ceiling bars showed through a
/// disc that let a third of the view through, 6.3.
constexpr double clearSymbol = 10;
/// Half the screen's width, as the shots are: the symbols are then some 35 pixels across.
constexpr int symbolPictureWidth = 540;
/// Of the disc's radius: the symbol lies within this, and the ring round the disc outside.
constexpr double discInside = 0.8;

/// The relative luminance of a pixel, from 0 for black to 1 for white.
double luminance(const std::uint8_t* pixel) {
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel[0]) + 0.7152 * linear(pixel[1]) + 0.0722 * linear(pixel[2]);
}

/// The screen with the interface alone, over none of the world.
Bitmap interfaceAlone(int width, int height) {
    const auto inWorld = [](const Component* part) { return canvasOf(part->object()) == nullptr; };
    const Renderer::Leaving renderers([](const Renderer*) { return true; });
    const Particles::Leaving particles([](const Particles*) { return true; });
    const Line::Leaving lines([](const Line*) { return true; });
    const Image::Leaving images(inWorld);
    const Text::Leaving texts(inWorld);
    return captureScreen(width, height);
}

double fractile(std::vector<double> values, double fraction) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

/// A round control that the interface writes a symbol on, in its own picture or in an image of its own.
bool showsASymbol(const Object& control) {
    const Image* image = control.find<Image>();
    if (!image || !image->circle || !control.find("Button") || image->tint().a < 0.05) return false;
    if (!writingsOf(image->picture).empty()) return true;
    return std::ranges::any_of(control.children(), [](const Object* child) {
        const Image* part = child->activeInHierarchy() ? child->find<Image>() : nullptr;
        return part && !writingsOf(part->picture).empty();
    });
}

}  // namespace

/// Each round control whose symbol is too faint against what is drawn of its disc, with what shows through it. Over
/// none of the world a disc is of one colour and its symbol of another: the pixels near the lighter of the two are the
/// symbol's, those near the darker the disc's. The symbol as a whole is set against the brightest tenth of the disc.
std::vector<std::string> faintSymbols() {
    std::vector<const Object*> discs;
    for (const Object* control : shownControls()) {
        if (showsASymbol(*control)) discs.push_back(control);
    }
    if (discs.empty()) return {};
    const double scale = symbolPictureWidth / input().screenSize().x;
    const int height = static_cast<int>(std::lround(input().screenSize().y * scale));
    const Bitmap drawn = captureScreen(symbolPictureWidth, height);
    const Bitmap alone = interfaceAlone(symbolPictureWidth, height);

    std::vector<std::string> faults;
    for (const Object* disc : discs) {
        const ScreenRect rect = *screenRectOf(*disc);
        const Vec2 middle = (rect.low + rect.high) / 2.0 * scale;
        const double radius = std::min(rect.high.x - rect.low.x, rect.high.y - rect.low.y) / 2 * scale * discInside;
        std::vector<glm::ivec2> inside;
        double darkest = 1;
        double lightest = 0;
        for (int y = static_cast<int>(middle.y - radius); y <= static_cast<int>(middle.y + radius) + 1; ++y) {
            for (int x = static_cast<int>(middle.x - radius); x <= static_cast<int>(middle.x + radius) + 1; ++x) {
                const int row = height - 1 - y;
                if (x < 0 || row < 0 || x >= symbolPictureWidth || row >= height ||
                    std::hypot(x + 0.5 - middle.x, y + 0.5 - middle.y) > radius) {
                    continue;
                }
                inside.emplace_back(x, row);
                darkest = std::min(darkest, luminance(alone.at(x, row)));
                lightest = std::max(lightest, luminance(alone.at(x, row)));
            }
        }
        const double span = lightest - darkest;
        std::vector<double> symbol;
        std::vector<double> around;
        for (const glm::ivec2& pixel : inside) {
            const double plain = luminance(alone.at(pixel.x, pixel.y));
            if (plain > lightest - span / 4) symbol.push_back(luminance(drawn.at(pixel.x, pixel.y)));
            if (plain < darkest + span / 16) around.push_back(luminance(drawn.at(pixel.x, pixel.y)));
        }
        if (span < 0.05 || symbol.empty() || around.empty()) continue;
        const double one = fractile(symbol, 0.5);
        const double other = fractile(around, 0.9);
        const double contrast = (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
        if (contrast < clearSymbol) {
            faults.push_back(
                fmt::format("the control {} shows its symbol against its disc at a contrast of {:.1f}, "
                            "under the {} needed",
                            disc->name, contrast, clearSymbol));
        }
    }
    return faults;
}

}  // namespace quendral
