// The two screens of the main menu with which the player picks a language.
#pragma once

#include <string>

#include "platform/scene/scene.hpp"

namespace quendral {

class Material;
class Renderer;

class LanguageChange : public Component {
public:
    FIELD(Ref<Material>, englishOn);
    FIELD(Ref<Material>, englishOff);
    FIELD(Ref<Material>, russianOn);
    FIELD(Ref<Material>, russianOff);
    FIELD(Ref<Renderer>, englishScreen);
    FIELD(Ref<Renderer>, russianScreen);

    /// Makes it the game's language and lights its screen. Anything but "English" and "Russian" changes nothing.
    void select(const std::string& language);
};

}  // namespace quendral
