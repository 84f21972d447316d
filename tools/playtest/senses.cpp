#include "senses.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "failure.hpp"
#include "loudness.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/drawing/line.hpp"
#include "platform/drawing/particles.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/host/capture.hpp"
#include "platform/host/loudspeaker.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/text.hpp"
#include "rig.hpp"
#include "screen_area.hpp"

namespace quendral {

namespace {

constexpr double listeningSeconds = 0.1;
constexpr double inaudible = -80;  ///< Decibels.
/// A sound is covered where the others together are this many decibels louder, in every band in which it is strong.
constexpr double maskingMargin = 10;
/// So far below its own loudest band, a band adds nothing to what is heard of a sound.
constexpr double weakBand = 30;
/// A sound that is silent for no longer, as between the pulses of one cue, goes on rather than begins again.
constexpr int pauseFrames = 30;
constexpr int pictureWidth = 270;
constexpr int unnoticedChange = 3;  ///< Of 255, in any channel.
constexpr double spotRadius = 12;   ///< Screen pixels about a point that the eye rests on.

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

/// Nothing of it can show when every shape of it lies outside every camera's view. Other kinds of drawing count as
/// in view, since they are few.
bool mayShow(const Object& object) {
    const auto inside = [&object](const Component* part) { return part->object().isWithin(object); };
    if (std::ranges::any_of(Particles::roster(), inside) || std::ranges::any_of(Line::roster(), inside) ||
        std::ranges::any_of(Image::roster(), inside) || std::ranges::any_of(Text::roster(), inside)) {
        return true;
    }
    const std::vector<Camera*> views = cameras();
    return std::ranges::any_of(Renderer::roster(), [&](const Renderer* shape) {
        if (!inside(shape)) return false;
        const WorldBox box = shape->worldBox();
        return std::ranges::any_of(
            views, [&](const Camera* camera) { return camera->sees(box.center, glm::length(box.size) / 2); });
    });
}

bool differs(const std::uint8_t* one, const std::uint8_t* other) {
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(one[channel] - other[channel]) > unnoticedChange) return true;
    }
    return false;
}

/// What is heard of one playback: its level, and its power in each band of `bandCentres`.
struct Sound {
    Loudspeaker::Heard heard;
    double level;
    std::vector<double> bands;
};

std::vector<double> bandPowers(const std::vector<float>& samples) {
    std::array<std::vector<float>, 2> channels;
    for (std::size_t i = 0; i < samples.size(); ++i) channels[i % 2].push_back(samples[i]);
    std::vector<double> powers(bandCentres().size());
    for (const std::vector<float>& channel : channels) {
        const std::vector<double> levels = bandLevels(channel, sampleRate);
        for (std::size_t band = 0; band < powers.size(); ++band) powers[band] += std::pow(10, levels[band] / 10);
    }
    return powers;
}

/// In each band where it is strong, the other sounds together stand more than a masking margin above it.
bool isCovered(const Sound& sound, const std::vector<Sound>& sounds) {
    const double loudest = std::ranges::max(sound.bands);
    for (std::size_t band = 0; band < sound.bands.size(); ++band) {
        const double power = sound.bands[band];
        if (power < loudest * std::pow(10, -weakBand / 10)) continue;
        double rest = 0;
        for (const Sound& other : sounds) {
            if (&other != &sound) rest += other.bands[band];
        }
        if (power * std::pow(10, maskingMargin / 10) >= rest) return false;
    }
    return true;
}

/// The pixels in which two pictures of the screen differ, but for those under a panel of the interface: what shows
/// faintly through a menu is not seen, as it cannot be touched.
struct Region {
    Region(const Bitmap& with, const Bitmap& without, const std::vector<Panel>& panels,
           const std::optional<Vec2>& spot = std::nullopt) {
        const Vec2 scale = input().screenSize() / Vec2{with.width, with.height};
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                if (!differs(with.at(x, y), without.at(x, y))) continue;
                const Vec2 point = Vec2{x + 0.5, with.height - y - 0.5} * scale;
                if (panelAt(point, panels)) continue;
                if (spot && glm::length(point - *spot) > spotRadius) continue;
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                for (int channel = 0; channel < 3; ++channel) sum[channel] += with.at(x, y)[channel];
            }
        }
    }

    /// In screen pixels, y up.
    Value::Map describe(double scale, double screenHeight) const {
        return {
            {"x", (left + right + 1) / 2.0 * scale},
            {"y", screenHeight - (top + bottom + 1) / 2.0 * scale},
            {"width", (right - left + 1) * scale},
            {"height", (bottom - top + 1) * scale},
            {"pixels", static_cast<double>(count) * scale * scale},
        };
    }

    long count = 0;
    int left = std::numeric_limits<int>::max();
    int right = -1;
    int top = std::numeric_limits<int>::max();
    int bottom = -1;
    std::array<double, 3> sum{};
};

}  // namespace

Value heard(Hearing& hearing, int frame, bool asHeard) {
    // The mixer that a player hears through, with its output kept in memory.
    static Loudspeaker ears(Loudspeaker::Output::Loopback);
    std::vector<Sound> sounds;
    for (Loudspeaker::Heard& each : ears.listen(listeningSeconds)) {
        const double level = decibels(std::hypot(each.left, each.right));
        if (level < inaudible) continue;
        std::vector<double> bands = bandPowers(each.samples);
        sounds.push_back({std::move(each), level, std::move(bands)});
    }
    if (asHeard) {
        // Each is judged against all the others, the covered too, before any goes.
        std::vector<Sound> uncovered;
        for (const Sound& sound : sounds) {
            if (!isCovered(sound, sounds)) uncovered.push_back(sound);
        }
        sounds = std::move(uncovered);
    }
    std::ranges::sort(sounds, std::greater{}, &Sound::level);

    const auto isNew = [&hearing, frame](long playback) {
        const auto last = hearing.lastHeard.find(playback);
        return last == hearing.lastHeard.end() ||
               (last->second != hearing.lastListened && frame - last->second > pauseFrames);
    };
    Value::List list;
    for (const Sound& sound : sounds) {
        const double left = sound.heard.left;
        const double right = sound.heard.right;
        const auto loudest = static_cast<std::size_t>(std::ranges::max_element(sound.bands) - sound.bands.begin());
        Value::Map described{{"level", sound.level},
                             {"side", (right - left) / (right + left)},
                             {"band", std::round(bandCentres()[loudest])},
                             {"new", isNew(sound.heard.playback)}};
        if (!asHeard) {
            described.emplace_back("clip", sound.heard.clip);
            described.emplace_back("age", sound.heard.age);
        }
        list.emplace_back(std::move(described));
    }
    std::erase_if(hearing.lastHeard, [frame](const auto& entry) { return frame - entry.second > pauseFrames; });
    for (const Sound& sound : sounds) hearing.lastHeard[sound.heard.playback] = frame;
    hearing.lastListened = frame;
    return list;
}

Value seen(const std::string& name, bool missingIsUnseen, const std::optional<Vec2>& spot) {
    std::vector<const Object*> objects;
    bool named = false;
    for (const Object* object : everyObject()) {
        if (object->name != name) continue;
        named = true;
        if (object->activeInHierarchy()) objects.push_back(object);
    }
    // An item is renamed as it moves, so its id serves too.
    if (const Object* byId = named ? nullptr : scene().lookUp(name)) {
        named = true;
        if (byId->activeInHierarchy()) objects.push_back(byId);
    }
    // A misspelt name must not pass for something out of sight, unless the script may learn no more than a player.
    if (!named && !missingIsUnseen) fail("{}: not found in the scene", excerpt(name));
    std::erase_if(objects, [](const Object* object) { return !mayShow(*object); });
    if (objects.empty()) return {};

    const Vec2 screen = input().screenSize();
    const int height = static_cast<int>(std::lround(pictureWidth * screen.y / screen.x));
    const Bitmap with = captureScreen(pictureWidth, height);
    // The panels hide the world; what lies on the interface is drawn among them.
    const bool onInterface = std::ranges::any_of(objects, [](const Object* object) { return canvasOf(*object); });
    const std::vector<Panel> shown = onInterface ? std::vector<Panel>{} : panels();
    const Region whole(with, pictureWithout(objects, pictureWidth, height), shown, spot);
    if (whole.count == 0) return {};

    const double scale = screen.x / pictureWidth;
    Value::Map found = whole.describe(scale, screen.y);
    const auto colour = [&](int channel) { return Value(whole.sum[channel] / whole.count / 255); };
    found.emplace_back("color", Value::List{colour(0), colour(1), colour(2)});
    if (objects.size() > 1) {
        Value::List parts;
        for (const Object* object : objects) {
            const Region part(with, pictureWithout({object}, pictureWidth, height), shown, spot);
            if (part.count > 0) parts.emplace_back(part.describe(scale, screen.y));
        }
        found.emplace_back("parts", parts);
    }
    return found;
}

bool wordsOnScreen(const std::string& name) {
    const Object* object = scene().lookUp(name);
    const Text* words = object ? object->find<Text>() : nullptr;
    Canvas* canvas = object ? canvasOf(*object) : nullptr;
    if (!words || !words->running() || words->text.empty() || !canvas || !canvas->shown()) return false;
    canvas->place();
    ScreenRect box{Vec2{HUGE_VAL}, Vec2{-HUGE_VAL}};
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Vec2 pixel{canvas->camera->toScreen(object->toWorld({corner * words->size / 2.0, 0}))};
        box = {glm::min(box.low, pixel), glm::max(box.high, pixel)};
    }
    return cutToScreen(box).has_value();
}

}  // namespace quendral
