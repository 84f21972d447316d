// The thirteen save machines. A zone only writes the prefab `save_machine` into its world and a walk to the save
// viewpoint; the button's tap, the save, the holder's control and the way back from the holder are all here.
#pragma once

#include <span>
#include <string>

#include "controller/stage.hpp"

namespace quendral {

struct SavePlace {
    std::string_view stem;  ///< What the ids of the machine's parts and its flags begin with.
    std::string_view scene;
    std::string_view viewpoint;
    std::string_view button;
    std::string_view checkpoint;
    Names around;  ///< The other viewpoints that count as being at the place; without any, its zone does.
    std::string_view zone;
    std::string_view impact = "SaveEnviromentCamAnimator";

    std::string id(std::string_view part) const { return std::string(stem).append(part); }
    std::string title() const;  ///< The stem with a capital.
    std::string light() const { return title() + "SaveLight"; }
    Animator& closer() const { return animator("closer" + title()); }
    bool& activated() const;

    /// Turns its screens green, from that part of the way on.
    void showSaved(double normalizedTime) const;
};

std::span<const SavePlace> savePlaces();
const SavePlace& savePlace(std::string_view stem);

/// Lets the crossroad's button be pressed while its machine is activated.
void offerCrossroadSave();

}  // namespace quendral
