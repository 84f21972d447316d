// The language in which texts and pictures show their wordings.
#pragma once

#include <string>

namespace quendral {

/// The system's language until it is set.
const std::string& interfaceLanguage();
void setInterfaceLanguage(const std::string& language);

}  // namespace quendral
