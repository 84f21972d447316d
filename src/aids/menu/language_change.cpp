/*
 * Passes a picked language on to setLanguage() and then gives both screens their materials
 * together, so that exactly one of them shows its "on" picture.
 */
#include "aids/menu/language_change.hpp"

#include "aids/language.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

void LanguageChange::select(const std::string& language) {
    const bool english = language == "English";
    if (!english && language != "Russian") return;
    setLanguage(language);
    englishScreen->setMaterial(english ? *englishOn : *englishOff);
    russianScreen->setMaterial(english ? *russianOff : *russianOn);
}

REGISTER(LanguageChange) { type.singleton(); }

}  // namespace quendral
