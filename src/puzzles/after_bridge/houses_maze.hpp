// A house's wall of colour screens. Buttons set them, and a board beside them shows what they should be.
#pragma once

#include "platform/drawing/renderer.hpp"

namespace quendral {

class HousesMaze : public Component {
public:
    FIELD(bool, second);
    FIELD(std::vector<Ref<Renderer>>, renderers);
    FIELD(std::vector<std::string>, screenColors);  ///< By slot, which in the first house is not the screen's index.
    FIELD(Ref<Material>, redMaterial);
    FIELD(Ref<Material>, blueMaterial);
    FIELD(Ref<Material>, purpleMaterial);
    FIELD(Ref<Material>, yellowMaterial);
    FIELD(Ref<Material>, greenMaterial);
    FIELD(bool, completed);

    void paint(int slot, const std::string& colour);
    void showSolved();

    void update() override;
};

HousesMaze& firstHouseMaze();
HousesMaze& secondHouseMaze();

}  // namespace quendral
