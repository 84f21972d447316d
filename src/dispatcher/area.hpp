// An area is a table of everything that the player's moves mean in one place: its walks, its ways back, its
// taps and its volumes. Each has a source file that enters it:
//
//     const AreaEntry meadow([] { return Area{.scenes = "Base", .zone = "Start", .walks = walks(), ...}; });
//
// Rows leave out what follows from the viewpoint's name. For "T_Crystals" the way there is "Path_ToCrystals"
// toward "WayPoint_ToCrystals", and the way back is "Path_FromCrystals" toward "WayPoint_FromCrystals".
#pragma once

#include "aids/hints/hint_manager.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/walk.hpp"
#include "platform/scene/written.hpp"

namespace quendral {

struct Tap {
    std::string name;
    Ref<Object> object;
};

struct PuzzleOffer {
    std::string_view key;
    Help help = Help::Both;
};

/// What a tap on a marker does while another walk runs.
enum class OnTheWay {
    Queue,  ///< Waits for the arrival, then walks.
    Ignore,
    Walk,    ///< Walks at once.
    Forget,  ///< Displaces a waiting tap, but is never walked.
};

enum class Hide { Now, Soon, Never };

struct TapWalk {
    std::string_view tap;
    Names from;  ///< None for anywhere.
    Test when;
    OnTheWay onTheWay = OnTheWay::Queue;
    Walk walk;  ///< Leads to the viewpoint `tap` unless it says otherwise.
    PuzzleOffer puzzle;
    Hide hide = Hide::Now;  ///< When the tapped marker goes.
    Action first;           ///< Before the walk starts.
    Action then;
    /// Changes a copy of this row into the one that a queued tap follows, where the two differ.
    std::function<void(TapWalk&)> replay;
};

struct BackWalk {
    Names from;
    Test when;
    Walk walk;  ///< Without a destination the row only runs its actions.
    /// The marker that comes back: by default the one named like the viewpoint left; "none" for none.
    std::string marker;
    Action first;
    Action then;

    bool walks() const { return !walk.to.empty(); }
};

struct TapRule {
    Names tap;
    Names at;                      ///< None for anywhere.
    bool needsItemActions = true;  ///< That is, not until the player has arrived.
    Test when;
    Action action;
};

/// The queued taps that survive the arrival at a viewpoint. A viewpoint without a row keeps any.
struct Arrival {
    std::string_view at;
    Names keeps;
    Test when;
};

struct VolumeRule {
    std::string_view name;
    Names at;
    bool always = false;  ///< Otherwise only in the area's zone, on a walk with SurfaceTriggers.
    Action action;
};

/// What an area's walks have unless a row says otherwise; flags add up.
struct WalkDefaults {
    std::string events;
    std::string backEvents;
    std::string steps;
    unsigned flags = NoSun;
};

struct Area {
    Names scenes;           ///< None for all.
    std::string_view zone;  ///< The zone in which it answers; none for any.
    Test when;              ///< A further condition of answering.
    WalkDefaults usual;
    std::vector<TapWalk> walks;
    std::vector<BackWalk> backWalks;
    std::vector<Arrival> arrivals;
    std::vector<TapRule> taps;
    std::function<void(const Tap&)> otherTaps;  ///< For families of names that rows would only spell out.
    std::vector<VolumeRule> volumes;

    // Turns in the rig's hooks, in the area's scenes, whatever the zone.
    Action onCreate;
    Action onFirstFrame;
    Action everyFrame;

    bool answersNow() const;
};

class AreaEntry {
public:
    explicit AreaEntry(Area (*describe)(), std::source_location where = std::source_location::current());
};

/// With their rows filled in, in the order in which a tap meets them and their hooks run: by zone (area.cpp), and
/// within a zone as `Written` orders them. No two areas of a scene have rows for the same name
/// (tests/world/walks_test.cpp), so only the areas' hooks and their handlers of whole families of names see this order.
const std::vector<Area>& allAreas();
const std::vector<const Area*>& areasHere();

/// The row that the back control follows from here now, if any.
const BackWalk* backWalkFromHere();

/// Whether a tap queued on the way would outlast the arrival at the present destination.
bool arrivalKeeps(std::string_view tap);

/// The ways back over the bridge, from the crossroad's machine and out of the temple end by writing the empty queue
/// as "NoCollider" rather than "NO". A tap on their way is still queued over it, and no row waits for either word.
inline void markQueueEmpty() { rig().onWayCollider = "NoCollider"; }

inline bool holds(const Test& test) { return !test || test(); }
inline void runIfAny(const Action& action) {
    if (action) action();
}

}  // namespace quendral
