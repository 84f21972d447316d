// The bridge to the laser starts its motor a moment after it is told to run out or in.
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

const bool motor = callOnEntry({{"Bridge", "T", 0.1}, {"Bridge2", "T", 0.2}});

EXTEND(RotateCam) {
    type.operation("T", [] { sound("natureZoneBridgeAS").play(); });
}

}  // namespace
}  // namespace quendral
