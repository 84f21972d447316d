// Lets controls, clips and waypoints reach the services through the rig.
#include "aids/services/application.hpp"
#include "aids/services/events.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

EXTEND(RotateCam) {
    type.operation("RateTheApp", RateTheApp);
    type.operation("NewGame", NewGame);
    type.operation("LogRateEvent", LogRateEvent);
    type.operation("LogLastSceneEvent", LogLastSceneEvent);
    type.operation("LogFinishedGameEvent", LogFinishedGameEvent);
    type.operation("OpenedInstagramEvent", OpenedInstagramEvent);
}

}  // namespace quendral
