// The cells of the portals' tables. Nearly every step there hands the hum over from one portal to the next and
// switches a glow or two, so each such effect is a small action and a row lists them.
#pragma once

#include "controller/stage.hpp"
#include "puzzles/effects/lighting_changing.hpp"

namespace quendral::cue {

Action all(std::vector<Action> cues);

/// Ends the running fades where they are.
void stop();
Action play(std::string_view source);
Action resume(std::string_view source);
Action fade(std::string_view source, double target = 1, double duration = 1.5);
/// Plays it and fades it up.
Action rise(std::string_view source, double target = 1, double duration = 1.5);
Action out(const Names& sources, double duration = 1);

Action on(const Names& objects);
Action off(const Names& objects);
Action glow(const Names& animators, bool enable);
Action restart(const Names& animators, std::string_view state);
Action light(Color LightingChanging::*sky, Color LightingChanging::*ground);

}  // namespace quendral::cue
