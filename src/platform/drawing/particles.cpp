// Works out from the clock which particles are alive, and where.
#include "platform/drawing/particles.hpp"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/drawing/noise.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

namespace {

// Each one alive is worked out and drawn every frame.
constexpr double mostAlive = 10'000;

Color colorAt(const Gradient& gradient, double fraction) {
    // White leaves the particle's own colour as it is; without this, the size less one would wrap
    // around.
    if (gradient.empty()) return Color{1};
    const double place = fraction * static_cast<double>(gradient.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // With three colours, 0.75 gives place 1.5, halfway from the second to the third. The minimum
    // holds the last colour at a fraction of 1.
    return glm::mix(gradient[index], gradient[std::min(index + 1, gradient.size() - 1)], glm::fract(place));
}

}  // namespace

void Particles::play() {
    if (loop && startedAt_ != never && stoppedAt_ == never) return;
    // Prewarming sets the start back by one life. Restarting also drops whatever was alive, since
    // every particle is reckoned from this time.
    startedAt_ = gameTime() - (prewarm && loop ? life : 0);
    stoppedAt_ = never;
}

// The minimum keeps the first stop if it is called again.
void Particles::stop() { stoppedAt_ = std::min(stoppedAt_, gameTime()); }

template <class Visit> void Particles::forEachAlive(Visit visit) const {
    if (startedAt_ == never) return;
    const double now = gameTime() - startedAt_;
    // Without a stop the second term is infinite, so births go on until now.
    const double lastBirth = std::min(now, stoppedAt_ - startedAt_);
    const double period = duration + gap;
    const int perRound = burst + static_cast<int>(std::ceil(rate * duration));
    // Earlier rounds cannot have anything alive. At 7.5 seconds, with a life of 2 and a period of
    // 1.5, the rounds are 3 to 5.
    const int firstRound = static_cast<int>(std::max(0.0, now - life) / period);
    const int lastRound = loop ? static_cast<int>(lastBirth / period) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (int index = 0; index < perRound; ++index) {
            // With a rate of 0 all of a round is its burst, so the division is not reached.
            const double birth = round * period + (index < burst ? 0 : (index - burst) / rate);
            if (birth > lastBirth) break;
            // The number stays the same from frame to frame, and with it all the particle's
            // chances. With 12 in a round, index 3 of round 2 is 27.
            if (now - birth < life) visit(static_cast<unsigned>(round) * perRound + index, now - birth);
        }
    }
}

int Particles::count() const {
    int found = 0;
    forEachAlive([&found](unsigned, double) { ++found; });
    return found;
}

std::vector<Particle> Particles::alive() const {
    std::vector<Particle> found;
    forEachAlive([&](unsigned number, double age) { found.push_back(particle(number, age)); });
    return found;
}

Particle Particles::particle(unsigned number, double age) const {
    // Each use takes its own index; sharing one would tie two properties together.
    const auto chance = [number](unsigned which) { return scatter(number, which); };
    // Choosing the cosine evenly, not the angle, spreads the headings evenly over the cone's cap
    // instead of crowding its middle.
    const double along = glm::mix(1.0, std::cos(glm::radians(spread)), chance(0));
    const double across = std::sqrt(1 - along * along);
    const double around = glm::radians(360 * chance(1));
    const Vec3 heading = lookRotation(direction) * Vec3(across * std::cos(around), across * std::sin(around), along);
    const Vec3 start = area * (Vec3(chance(2), chance(3), chance(4)) - 0.5);
    const Vec3 flown = heading * (speed * age * (0.7 + 0.6 * chance(5)));
    const double fraction = age / life;
    // Fades in over the first tenth of the life and out over the last third: 0.5 at 0.05, 0.3 at
    // 0.9.
    const double fade = clamp01(fraction * 10) * clamp01((1 - fraction) * 3);
    // Gravity is applied after the change to world space, so it pulls down however the object is
    // turned.
    return {object().toWorld(start + flown) - Vec3(0, gravity * age * age / 2, 0),
            size * (0.7 + 0.6 * chance(6)) * glm::mix(1.0, growth, fraction) * std::abs(object().scale().x),
            color * colorAt(gradient, fraction) * Color(1, 1, 1, fade)};
}

void Particles::onLoaded() {
    // forEachAlive divides by the period and particle() by the life, so neither may be 0.
    if (duration <= 0 || life <= 0 || gap < 0 || rate < 0 || burst < 0) {
        throw BadValue({}, "the particles of '" + excerpt(name()) +
                               "' need a duration and a life above 0, and no negative gap, rate or burst");
    }
    // The most rounds that can overlap: a life of 2 and a period of 1.5 give 3.
    const double rounds = loop ? std::ceil(life / (duration + gap)) + 1 : 1;
    if ((burst + std::ceil(rate * duration)) * rounds > mostAlive) {
        throw BadValue({},
                       fmt::format("the particles of '{}' would be more than {} at once", excerpt(name()), mostAlive));
    }
}

void Particles::onEnable() {
    Rostered::onEnable();
    if (playOnStart) play();
}

void Particles::onDisable() {
    Rostered::onDisable();
    // forEachAlive then finds nothing, so the particles vanish at once, and even a loop starts
    // afresh at the next play().
    startedAt_ = never;
}

REGISTER(Particles) {
    type.operation("Play", &Particles::play);
    type.operation("Stop", &Particles::stop);
}

}  // namespace quendral
