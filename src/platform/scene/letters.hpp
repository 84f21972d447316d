// Letters of UTF-8 text, read one at a time, the same way wherever a text is shown, quoted or checked.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quendral {

/// What stands in for bytes that are no letter.
inline constexpr char32_t notALetter = 0xFFFD;

struct Letter {
    char32_t point = notALetter;
    std::size_t length = 0;  ///< The bytes that it takes; 0 only at the end of the text.
    bool whole = false;      ///< False for bytes that begin no letter, which are then `notALetter`.
};

/// The letter that begins at byte `at`. Bytes that begin no letter, a stray continuation, an overlong form, a
/// surrogate, a code point past U+10FFFF or a letter cut short, are taken as one `notALetter` up to the first byte
/// that could begin one.
Letter letterAt(std::string_view text, std::size_t at = 0);

bool isUtf8(std::string_view text);

/// Names that differ only in how their letters are composed, "é" as one letter or as "e" and a mark, print alike.
/// For two such, the code points of each where they part, "U+0065 U+0301" and "U+00E9". Both are empty for names
/// that are the same, or that differ in more than that.
struct Unlike {
    std::string here, there;
};
Unlike composedUnlike(std::string_view written, std::string_view other);

}  // namespace quendral
