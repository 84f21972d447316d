// A walk: the rig follows a path to a viewpoint while the view turns toward a look target.
#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace quendral {

enum WalkFlag : unsigned {
    Rotate = 1U << 0,           ///< The view can be dragged, on the way and on arrival.
    BackWorks = 1U << 1,        ///< The back control works on the way.
    CameraRoom = 1U << 2,       ///< There is room to raise the photo camera.
    SurfaceTriggers = 1U << 3,  ///< Volumes on the way change the footsteps and start machines.
    NoItems = 1U << 4,          ///< Item actions wait for a waypoint to allow them.
    WideAngle = 1U << 5,        ///< The destination's yaw range is given in [0, 360).
    KeepParent = 1U << 6,       ///< The rig stays on whatever carries it.
    NoSun = 1U << 7,            ///< The sun's glare is left alone.
};

/// The yaw range at the destination, and the clamp preset that takes over once the view is within it.
struct Limits {
    static constexpr int unchanged = -9999;

    double min = -999;
    double max = 999;
    int preset = unchanged;
    bool clampOn180 = false;  ///< The range on the way is given in [0, 360).
    double wayMin = -999;
    double wayMax = 999;
};

inline constexpr Limits freeLook{.preset = 0};

struct Walk {
    std::string to;
    std::string previous = "null";  ///< The rig's `previousCollider` on arrival, which an `.arrivals` row may test.
    std::string path;
    std::string look;
    std::string events;
    std::string steps;  ///< The footsteps: "Metal" plays `stepMetal1` to 4, and grass by default; "none" is silence.
    Limits limits;
    unsigned flags = 0;
    /// The glare's state, by default named after the destination: a name that holds "(SunImpact)" and that the
    /// glare's animator lacks plays its one glare (world/common/sun_glare.yaml).
    std::string sun;
    double speed = 2;
};

/// "T_Crystals" gives "Crystals".
std::string_view stemOf(std::string_view viewpoint);

class QuendralStandartFunctions : public Component {
public:
    static void Move(const Walk& walk);
    static void ChangeRotation(const Limits& limits);
    static void SetGlobalScale(Object& object, const Vec3& scale) { object.setScale(scale); }
    static bool MyApproximation(double a, double b, double tolerance);
    static double ClampAngle(double angle, double from, double to);

    /// Puts the rig's carrier back at the origin, leaving the rig where it is.
    static void rebase();
};

}  // namespace quendral
