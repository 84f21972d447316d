#include "finger.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "aim.hpp"
#include "failure.hpp"
#include "platform/physics/pointer_events.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/input.hpp"
#include "rig.hpp"
#include "session.hpp"

namespace quendral {

namespace {

constexpr long fingerId = 0;
/// A turn toward something is a quicker swipe than a drag: the view turns at most this much a frame.
constexpr double degreesPerFrame = 8;
constexpr double largestTurn = 120;
/// The longest swipe keeps 20 pixels clear of either side of the screen.
constexpr double longestSwipe = 1040;
constexpr int mostTurns = 6;
constexpr double longestRearming = 0.5;
constexpr std::size_t mostReasons = 4;

bool fingerIsDown() { return input().touchCount() > 0 && !input().touch(0).over(); }

/// A finger is on the screen. A drag may carry it past the edges, as a mouse held down can leave the window, but by
/// no more than the screen's own size.
void checkReach(Vec2 point, bool dragged) {
    const Vec2 size = input().screenSize();
    const Vec2 slack = dragged ? size : Vec2{0};
    const bool reached = std::isfinite(point.x) && std::isfinite(point.y) &&
                         glm::all(glm::greaterThanEqual(point, -slack)) &&
                         glm::all(glm::lessThanEqual(point, size + slack));
    if (!reached) {
        fail("no finger can be at ({}, {}) on a screen of {} by {}{}", point.x, point.y, size.x, size.y,
             dragged ? ", not even one dragged past its edge" : "");
    }
}

void press(Session& session, Vec2 point) {
    checkReach(point, false);
    if (!session.running()) fail("the game has quit");
    if (fingerIsDown()) fail("the finger is still down");
    input().press(fingerId, point);
    session.step();
}

void lift(Session& session) {
    input().release(fingerId);
    while (session.running() && fingerIsDown()) session.step();
}

/// The game takes no tap for a moment after a drag.
void awaitRearming(Session& session) {
    session.waitUntil([] { return rigFlag("shouldRayCastAfterEnd", true); }, longestRearming);
}

/// How much a finger that comes down there may do besides turning the view.
int sideEffectsAt(Vec2 point) {
    const std::optional<RayHit> hit = pointerHit(point);
    if (controlAt(point) || (hit && hit->object->name == blockerName)) return 100;
    return hit ? static_cast<int>(hit->object->components().size()) : 0;
}

Vec2 quietestStart(double dx) {
    std::vector<Vec2> starts;
    for (const double height : {0.6, 0.7, 0.5, 0.8, 0.4, 0.3, 0.2}) {
        for (const double room : {0.5, 0.1, 0.9}) {
            starts.emplace_back((screenWidth - std::abs(dx)) * room - std::min(dx, 0.0),
                                input().screenSize().y * height);
        }
    }
    return std::ranges::min(starts, {}, [dx](Vec2 start) {
        return 4 * sideEffectsAt(start) + sideEffectsAt(start + Vec2{dx / 2, 0}) + sideEffectsAt(start + Vec2{dx, 0});
    });
}

/// A turn smaller than this is not worth a swipe: one that short would be taken for a tap.
double smallestTurn() { return (touchSlop + 1) * degreesPerPixel(); }

/// False when the game did not let the view move.
bool turn(Session& session, double degrees) {
    const double before = viewYaw();
    const double dx =
        -std::clamp(std::clamp(degrees, -largestTurn, largestTurn) / degreesPerPixel(), -longestSwipe, longestSwipe);
    const double pace = std::max(dragPixelsPerFrame, degreesPerFrame / degreesPerPixel());
    stroke(session, quietestStart(dx), {dx, 0}, 0, pace);
    awaitRearming(session);
    return std::abs(foldAngle(viewYaw() - before)) > smallestTurn() / 2;
}

/// Tries the shorter way round, then the longer. On failure gives the attempt that came closest.
Aim turnUntilFound(Session& session, const Ref<Object>& target, bool onlyDrawn) {
    Aim best = aimAt(*target, onlyDrawn);
    if (!best.turningMayHelp) return best;
    double bestMiss = std::abs(turnTowards(*target));
    const double shorterWay = turnTowards(*target) < 0 ? -1 : 1;
    for (const double way : {shorterWay, -shorterWay}) {
        for (int turns = 0; turns < mostTurns; ++turns) {
            if (std::abs(turnTowards(*target)) < smallestTurn()) return best;
            const bool moved = turn(session, way * wrapAngle(way * turnTowards(*target)));
            if (!target) return {Aim::Untouchable, "destroyed while the view was turning"};
            Aim aim = aimAt(*target, onlyDrawn);
            if (aim.found() || !aim.turningMayHelp) return aim;
            if (const double miss = std::abs(turnTowards(*target)); miss < bestMiss) {
                best = aim;
                bestMiss = miss;
            }
            if (!moved) break;
        }
    }
    return best;
}

struct Candidate {
    Ref<Object> object;
    Aim aim;
};

std::vector<Candidate> candidatesNamed(const std::string& name, bool onlyDrawn) {
    std::vector<Candidate> candidates;
    for (Object* object : everyObject()) {
        if (object->name == name) candidates.push_back({object, aimAt(*object, onlyDrawn)});
    }
    if (!candidates.empty()) return candidates;
    if (const Object* renamed = scene().lookUp(name))
        fail("{}: not found; that is now {}", excerpt(name), describe(*renamed));
    fail("{}: not found in the scene", excerpt(name));
}

[[noreturn]] void explain(const std::string& name, std::vector<Candidate> candidates) {
    std::ranges::stable_sort(candidates, std::greater{}, [](const Candidate& each) { return each.aim.outcome; });
    std::vector<std::string> reasons;
    for (const auto& [object, aim] : candidates) {
        if (reasons.size() == mostReasons) break;
        reasons.push_back((object && !screenRectOf(*object) ? describe(*object) : excerpt(name)) + ": " + aim.reason);
    }
    fail("{}", fmt::join(reasons, "\n  or "));
}

}  // namespace

void stroke(Session& session, Vec2 from, Vec2 offset, double restSeconds, double pace) {
    checkReach(from + offset, true);
    press(session, from);
    const int frames = static_cast<int>(std::ceil(glm::length(offset) / pace));
    // Whatever is dragged measures from where it first sees the finger at rest.
    if (frames > 0) session.step();
    for (int frame = 1; frame <= frames; ++frame) {
        input().move(fingerId, blend(from, from + offset, 1.0 * frame / frames));
        session.step();
    }
    session.wait(restSeconds);
    lift(session);
}

void rawTouch(Session& session, const std::string& phase, Vec2 point) {
    if (phase == "began") return press(session, point);
    if (phase != "moved" && phase != "ended") fail("a phase is began, moved or ended, not \"{}\"", excerpt(phase));
    if (!fingerIsDown()) fail("no touch has begun");
    checkReach(point, false);
    input().move(fingerId, point);
    if (phase == "ended") return lift(session);
    session.step();
}

Vec2 reach(Session& session, const std::string& name) {
    awaitRearming(session);
    // A player learns no more from a thing that cannot be touched than that it is not there to touch, and turns
    // only towards what the view would show: a thing that nothing on the screen could show is as good as missing.
    const bool onlySeen = session.options().tapsOnly;
    if (onlySeen && std::ranges::none_of(everyObject(), [&](const Object* each) {
            return each->name == name && aimAfterTurning(*each, true).found();
        })) {
        fail("{}: not in view", excerpt(name));
    }
    std::vector<Candidate> candidates = candidatesNamed(name, onlySeen);
    for (const Candidate& candidate : candidates) {
        if (candidate.aim.found()) return candidate.aim.point;
    }
    // Of several, only the most promising is worth turning to.
    Candidate& best = *std::ranges::max_element(candidates, {}, [onlySeen](const Candidate& each) {
        return std::pair{aimAfterTurning(*each.object, onlySeen).outcome,
                         each.aim.turningMayHelp ? -std::abs(turnTowards(*each.object)) : 0};
    });
    best.aim = turnUntilFound(session, best.object, onlySeen);
    if (!best.aim.found() && onlySeen) fail("{}: not in view", excerpt(name));
    if (!best.aim.found()) explain(name, candidates);
    return best.aim.point;
}

}  // namespace quendral
