// What the game says, in each of its languages.
#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace quendral {

/// Defined in texts/ as `key: {English: ..., Russian: ...}`, or as one text for both.
class Wording : public Asset {
public:
    /// English for any language but "Russian".
    const std::string& in(std::string_view language) const { return language == "Russian" ? russian_ : english_; }

    void onLoaded(const Value& definition) override;

private:
    std::string english_;
    std::string russian_;
};

/// A missing key is a reported fault and gives an empty text.
const std::string& wording(std::string_view key, std::string_view language);

}  // namespace quendral
