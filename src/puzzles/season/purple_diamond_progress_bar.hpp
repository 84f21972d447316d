// Counts the solved season puzzles; the fourth takes down the purple diamond's force field.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class Renderer;

class PurpleDiamondProgressBar : public Component {
public:
    FIELD(int, progress);
    FIELD(Ref<Renderer>, renderer);
    FIELD(Ref<Renderer>, purpleScreen);
    FIELD(Ref<Animator>, beam);
    FIELD(Ref<Animator>, sensors);

    bool full() const { return progress == 4; }
    void Progress() const;
};

}  // namespace quendral
