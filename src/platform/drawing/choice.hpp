// Enumerations that the world files write as words.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/scene/value.hpp"

namespace quendral {

/// `words` are in the order of the enumeration.
template <class Enum> Enum readChoice(const Value& value, std::span<const std::string_view> words) {
    std::string allowed;
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (words[index] == value.text()) return static_cast<Enum>(index);
        allowed.append(index == 0 ? "" : ", ").append(words[index]);
    }
    value.refuse("'" + excerpt(value.text()) + "' is not one of " + allowed);
}

template <class Enum> Value showChoice(Enum choice, std::span<const std::string_view> words) {
    return std::string(words[static_cast<std::size_t>(choice)]);
}

}  // namespace quendral
