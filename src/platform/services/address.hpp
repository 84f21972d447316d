// Opens a web or store page outside the game.
#pragma once

#include <functional>
#include <string>

namespace quendral {

/// An http, https or market address of printable ASCII without blanks.
bool isOpenableAddress(std::string_view address);

/// Any other address is a reported fault, and is not opened.
void openAddress(const std::string& address);

/// A front's way of opening addresses, for this Engine. Without one they are only recorded.
void setAddressOpener(std::function<void(const std::string&)> opener);

}  // namespace quendral
