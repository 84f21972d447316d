// What the runner knows of the game. It goes by the names of classes and fields, and any of them may be absent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/camera.hpp"

namespace quendral {

inline constexpr std::string_view rigClass = "RotateCam";
inline constexpr std::string_view blockerName = "UIBlocking";

/// So many frames without anything going on count as settled. A queued tap or a short timed call starts within them.
inline constexpr int settledFrames = 8;

/// A singleton's field; nothing when the singleton or the field is absent.
Value gameField(std::string_view className, std::string_view field);
bool rigFlag(std::string_view field, bool ifAbsent = false);
/// How far a pixel of drag turns the view, as a player feels it; 0.2 where the rig does not say.
double degreesPerPixel();

std::string viewpoint();
Camera* viewCamera();  ///< The one through which the game casts its taps.
LayerMask tapLayers();

/// The scene, the viewpoint, and whatever of the rig's state keeps a touch from counting.
std::string whereabouts();
/// Finds the curtains and lifts of a scene that has just been loaded.
void surveyScene();
/// The walk, flight, load, ride or cut-scene that is going on; empty when there is none.
std::string whatIsGoingOn();

std::vector<Object*> everyObject();

double viewYaw();
/// How far the view must turn to face a point, the shorter way.
double turnTowards(const Vec3& point);

struct YawRange {
    double low;
    double high;

    double nearest(double yaw) const;
};

/// Where a drag can take the view; nothing while it is fixed.
std::optional<YawRange> yawRange();

/// Turns the view for as long as it lives. The game must not be stepped meanwhile.
class Glance {
public:
    explicit Glance(double yaw);
    ~Glance();
    Glance(const Glance&) = delete;
    Glance& operator=(const Glance&) = delete;

private:
    Object& turned_;
    Quat rotation_;
    Vec3 euler_;
    bool hadChanged_;
};

}  // namespace quendral
