// A fit of the crystal sickness: the view swims, and may be taken from the player to stagger.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class Illnim : public Component {
public:
    FIELD(Ref<Animator>, thisAnim);  ///< The stagger.
    FIELD(Ref<Animator>, illAnim);   ///< What swims before the eyes.
    FIELD(Ref<Object>, parent);      ///< Carries the rig meanwhile.
    FIELD(int, number, 1);

    void StartAnim();
    void End();
};

}  // namespace quendral
