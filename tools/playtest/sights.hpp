// What the player is meant to see or touch in the view: the things to tap, the signs and pictures, the screens, and
// the boards and panels that are read or used as a whole. Each comes with the volume that it fills and a test of
// whether the eye meets it through a point of the screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/volume.hpp"
#include "platform/scene/math.hpp"

namespace quendral {

class Camera;
class Object;
class Picture;
class Renderer;

/// Smaller on the screen, in pixels of its longer side, a thing is only a speck of the scenery: a tap could not be
/// aimed at it, as the runner's own tap requires, and its writing could not be read.
constexpr double smallestTappable = 96;
constexpr double smallestReadable = 100;

enum class SightKind { Tappable, Sign, Picture, Screen, Board, Panel, Row, OpenedPart };

/// As a fault names it, such as "the sign".
std::string_view nameOf(SightKind kind);

/// Something that the player is meant to see or touch, and whether the eye meets it through a point of the screen.
struct Sight {
    const Object* object;
    SightKind kind;
    Volume volume;
    std::function<bool(const Ray&)> seen;
    std::vector<std::string> writings{};  ///< What is written on it.
    /// What must not be cut by the edge of the screen where the view comes to rest: a marker's glow, the letters
    /// of a sign, a board's cells or a panel's control; nothing for other things.
    std::optional<Volume> whole{};
    std::string look{};  ///< What it shows, to tell whether a step has changed it.
};

/// A thing as a step may change it: where it is, how large, and what it shows.
std::string stateOf(const Sight& sight);
/// The texts that a picture writes, in the interface's language.
std::vector<std::string> writingsOf(const Picture& picture);
Volume boxOf(const Renderer& renderer);
/// The ray meets the shape with nothing opaque before it.
std::function<bool(const Ray&)> seenOn(const Renderer& renderer, const Camera& camera);
/// Everything in the camera's view, or out of it, that the player is meant to see or touch.
std::vector<Sight> sightsOf(const Camera& camera);

}  // namespace quendral
