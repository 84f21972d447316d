// The sections of "Base" that are switched off while the player is far from them.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class WorldBoxes : public Component {
public:
    using Box = std::vector<Ref<Object>>;
    using AnimBox = std::vector<Ref<Animator>>;

    FIELD(Box, templeSecondFloor);
    FIELD(Box, templeThirdFloor);
    FIELD(Box, templeRoof);
    FIELD(Box, cave);
    FIELD(Box, endPart);
    FIELD(AnimBox, startAnims);

    static void ActivateBox(const Box& box);
    static void DeactivateBox(const Box& box);
    static void AnimBoxActivation(const AnimBox& box);
    static void AnimBoxDeactivation(const AnimBox& box);

    void onCreate() override;
};

inline WorldBoxes& worldBoxes() { return instance<WorldBoxes>(); }

}  // namespace quendral
