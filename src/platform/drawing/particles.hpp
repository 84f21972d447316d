// Sparks, dust and smoke. Every particle is a function of the game clock, so they cost nothing per step.
#pragma once

#include <limits>

#include "platform/drawing/material.hpp"
#include "platform/drawing/roster.hpp"

namespace quendral {

/// Colours at even steps over a particle's life.
using Gradient = std::vector<Color>;

struct Particle {
    Vec3 position;
    double size;
    Color color;
};

class Particles : public Rostered<Particles> {
public:
    FIELD(double, rate, 10);  ///< Per second, for `duration`.
    FIELD(int, burst);        ///< At the start of each round.
    FIELD(double, duration, 1);
    FIELD(double, gap);  ///< Seconds between the rounds of a loop.
    FIELD(bool, loop, true);
    FIELD(bool, playOnStart, true);  ///< At each enabling.
    FIELD(bool, prewarm);
    FIELD(double, life, 1);
    FIELD(double, speed, 2);
    FIELD(Vec3, direction, 0, 1, 0);
    FIELD(double, spread, 20);
    FIELD(Vec3, area);
    FIELD(double, gravity);
    FIELD(double, size, 0.4);
    FIELD(double, growth, 1);
    FIELD(Color, color, 1);
    FIELD(Gradient, gradient);
    FIELD(Blend, blend, Blend::Additive);

    /// Starts from the beginning, unless it is a loop that already plays.
    void play();
    /// Ends the emission; those alive live out their lives.
    void stop();
    int count() const;
    std::vector<Particle> alive() const;  ///< In the world.

    void onLoaded() override;
    void onEnable() override;
    void onDisable() override;

private:
    static constexpr double never = std::numeric_limits<double>::infinity();

    template <class Visit> void forEachAlive(Visit visit) const;
    Particle particle(unsigned number, double age) const;

    double startedAt_ = never;
    double stoppedAt_ = never;
};

}  // namespace quendral
