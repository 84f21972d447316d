/*
 * Settles on a language from the store or the system, and hands each choice to both the rig and
 * the interface so that the two do not differ.
 */
#include "aids/language.hpp"

#include "controller/rotate_cam.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/language.hpp"

namespace quendral {

void chooseLanguage() {
    const bool chosen = store().getBool("LanguageChanged");
    const std::string wanted = chosen ? store().getString("Language") : engine().options().systemLanguage;
    setLanguage(wanted == "Russian" ? "Russian" : "English");
}

void setLanguage(const std::string& language) {
    rig().language = language;
    setInterfaceLanguage(language);
}

}  // namespace quendral
