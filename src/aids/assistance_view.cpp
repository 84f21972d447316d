/*
 * Switches the inset between its named views and brings it up or down through an animator flag.
 * Each view is an object called "assistanceCam" plus the view's name; choosing one turns the
 * listed objects off and then that one on, and its AssistanceView component hands the object's
 * pose to the camera on every late update.
 */
#include "aids/assistance_view.hpp"

#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {
namespace {

/// Holds the inset's camera at its own pose while its object is on.
class AssistanceView : public Component {
public:
    void lateUpdate() override { thing("assistanceCamera").takePose(object()); }
};

REGISTER(AssistanceView) {}

void CamerasDisabled() {
    for (const std::string view : {"Crystals", "Lasers", "Lab", "Bridges", "Red", "Green", "Yellow"}) {
        // A view that is not in the scene is skipped.
        if (Object* pose = findNamed("assistanceCam" + view)) pose->setActive(false);
    }
}

EXTEND(AnimationManager) { type.operation("CamerasDisabled", CamerasDisabled); }

}  // namespace

void chooseAssistanceView(std::string_view view, double fieldOfView) {
    if (fieldOfView > 0) named<Camera>("assistCamera").fieldOfView = fieldOfView;
    // Has to run before the chosen view is switched on, or that view would go off with the rest.
    CamerasDisabled();
    thing("assistanceCam" + std::string(view)).setActive(true);
}

void showAssistance(bool shown) { animator("assistanceAnim").setBool("shouldShowUp", shown); }

void showAssistanceView(std::string_view view, double fieldOfView) {
    chooseAssistanceView(view, fieldOfView);
    showAssistance(true);
}

}  // namespace quendral
