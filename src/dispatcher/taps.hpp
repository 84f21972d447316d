// From a lifted finger to the rows that answer it.
#pragma once

#include <optional>

#include "dispatcher/area.hpp"

namespace quendral {

/// The nearest collider under the finger.
std::optional<Tap> objectUnderPointer();

/// If this frame ends a tap, hands it to the areas.
void dispatchTap(RotateCam& player);

/// Walks where a tap made on the way asked to, once the player stands.
void replayQueuedTap(RotateCam& player);

/// Takes the next walk of a lead that a tap on a far receptacle began, and offers the item to it on arrival.
void followLead(RotateCam& player);

/// Whether a walk from here leads to a puzzle that is still to be solved.
bool puzzleOneWalkAway();

/// Whether the row would walk, or queue a tap that has a chance to, right now.
bool wouldAnswer(const TapWalk& row);
bool wouldAnswer(const TapRule& rule);

/// The row as a queued tap follows it.
TapWalk replayOf(const TapWalk& row);

}  // namespace quendral
