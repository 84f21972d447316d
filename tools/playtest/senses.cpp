#include "senses.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "failure.hpp"
#include "platform/drawing/line.hpp"
#include "platform/drawing/particles.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/host/capture.hpp"
#include "platform/host/loudspeaker.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/text.hpp"
#include "rig.hpp"

namespace quendral {

namespace {

constexpr double listeningSeconds = 0.1;
constexpr double inaudible = -80;  ///< Decibels.
constexpr int pictureWidth = 540;
constexpr int unnoticedChange = 3;  ///< Of 255, in any channel.

double decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

/// The screen without them: every kind of thing that draws, and is on one of them or below it, is left out.
Bitmap pictureWithout(const std::vector<const Object*>& objects, int width, int height) {
    const auto within = [&objects](const Component* part) {
        return std::ranges::any_of(objects, [part](const Object* object) { return part->object().isWithin(*object); });
    };
    const Renderer::Leaving renderers(within);
    const Particles::Leaving particles(within);
    const Line::Leaving lines(within);
    const Image::Leaving images(within);
    const Text::Leaving texts(within);
    return captureScreen(width, height);
}

bool differs(const std::uint8_t* one, const std::uint8_t* other) {
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(one[channel] - other[channel]) > unnoticedChange) return true;
    }
    return false;
}

}  // namespace

Value heard() {
    // The mixer that a player hears through, with its output kept in memory.
    static Loudspeaker ears(Loudspeaker::Output::Loopback);
    std::vector<Loudspeaker::Heard> sounds = ears.listen(listeningSeconds);
    std::ranges::sort(sounds, std::greater{}, [](const auto& sound) { return std::hypot(sound.left, sound.right); });
    Value::List list;
    for (const Loudspeaker::Heard& sound : sounds) {
        const double level = decibels(std::hypot(sound.left, sound.right));
        if (level < inaudible) continue;
        list.emplace_back(Value::Map{
            {"clip", sound.clip}, {"level", level}, {"side", (sound.right - sound.left) / (sound.right + sound.left)}});
    }
    return list;
}

Value seen(const std::string& name) {
    std::vector<const Object*> objects;
    bool named = false;
    for (const Object* object : everyObject()) {
        if (object->name != name) continue;
        named = true;
        if (object->activeInHierarchy()) objects.push_back(object);
    }
    // A misspelt name must not pass for something out of sight.
    if (!named) fail("{}: not found in the scene", name);
    if (objects.empty()) return {};

    const Vec2 screen = input().screenSize();
    const int width = pictureWidth;
    const int height = static_cast<int>(std::lround(pictureWidth * screen.y / screen.x));
    const Bitmap with = captureScreen(width, height);
    const Bitmap without = pictureWithout(objects, width, height);

    int left = width, right = -1, top = height, bottom = -1;
    long count = 0;
    std::array<double, 3> sum{};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!differs(with.at(x, y), without.at(x, y))) continue;
            ++count;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            for (int channel = 0; channel < 3; ++channel) sum[channel] += with.at(x, y)[channel];
        }
    }
    if (count == 0) return {};

    const double scale = screen.x / width;
    const auto colour = [&](int channel) { return Value(sum[channel] / count / 255); };
    return Value::Map{
        {"x", (left + right + 1) / 2.0 * scale},
        {"y", screen.y - (top + bottom + 1) / 2.0 * scale},
        {"width", (right - left + 1) * scale},
        {"height", (bottom - top + 1) * scale},
        {"pixels", static_cast<double>(count) * scale * scale},
        {"color", Value::List{colour(0), colour(1), colour(2)}},
    };
}

}  // namespace quendral
