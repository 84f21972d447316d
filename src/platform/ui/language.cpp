/*
 * Holds the interface language as one string, at first the system's. Setting a different one makes
 * each Text in the scene take its wording anew.
 */
#include "platform/ui/language.hpp"

#include "platform/scene/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/text.hpp"

namespace quendral {
namespace {

struct Language : System {
    std::string name = engine().options().systemLanguage;
};

}  // namespace

const std::string& interfaceLanguage() { return engine().system<Language>().name; }

void setInterfaceLanguage(const std::string& language) {
    if (language == interfaceLanguage()) return;
    // Stored first, because takeWording reads it back.
    engine().system<Language>().name = language;
    for (Component* text : scene().all(typeName<Text>())) static_cast<Text*>(text)->takeWording();
}

}  // namespace quendral
