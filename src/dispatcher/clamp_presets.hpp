// The yaw ranges that a drag keeps to, by number.
#pragma once

namespace quendral {

class RotateCam;

inline constexpr int wayPreset = 1010;         ///< The range that the running walk gave for its way.
inline constexpr int wrappedWayPreset = 2020;  ///< The same in [0, 360).
inline constexpr int unheldPreset = 9999;      ///< No range, and no hold toward the destination's either.

struct YawRange {
    double min = -999;
    double max = 999;
    bool wraps = false;  ///< A negative yaw counts as 360 more.

    double clamp(double yaw) const;
};

/// A preset that is unknown, or that belongs to another zone, sets no limit.
YawRange presetRange(const RotateCam& player, int preset);

}  // namespace quendral
