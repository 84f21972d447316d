// The language of the texts: "English" or "Russian".
#pragma once

#include <string>

namespace quendral {

/// The player's stored choice, else the system's language, else English.
void chooseLanguage();
void setLanguage(const std::string& language);

}  // namespace quendral
