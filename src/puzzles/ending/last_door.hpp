// The very last door. It opens for a player who comes to it with the screens of all six rooms switched on.
#pragma once

#include "controller/stage.hpp"
#include "platform/drawing/renderer.hpp"

namespace quendral {

class LastDoor : public Component {
public:
    FIELD(int, progress);
    FIELD(Ref<Material>, unlockedMaterial);
    FIELD(std::vector<Ref<Renderer>>, screens);
    FIELD(std::vector<Ref<Renderer>>, doorIndicators);
    FIELD(std::vector<Ref<Object>>, doorBlooms);
    FIELD(std::vector<Ref<Material>>, enabledMaterials);
    FIELD(Ref<Renderer>, sensor);
    FIELD(Ref<Animator>, theVeryLastAnimator);
    FIELD(Ref<Object>, parent);  ///< Carries the rig to the end.

    void switchOn(int room);
    void ProgressChek();
};

}  // namespace quendral
