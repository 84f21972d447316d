/*
 * Runs byte strings through the UTF-8 decoder letter by letter and checks both the code points and
 * how many bytes each one took.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/letters.hpp"

namespace quendral {
namespace {

/// The letters read one after another, with what each took.
std::u32string lettersOf(std::string_view text, std::vector<std::size_t>* lengths = nullptr) {
    std::u32string letters;
    // The step is the length the decoder reports, so the loop ends only if a letter inside the
    // text takes at least one byte.
    for (std::size_t at = 0; at < text.size();) {
        const Letter letter = letterAt(text, at);
        letters += letter.point;
        if (lengths) lengths->push_back(letter.length);
        at += letter.length;
    }
    return letters;
}

// One U+FFFD covers as many bytes as still began a valid letter. E2 97 before "a" takes 2 at once,
// while E0 80 AF takes 1 three times, since 80 cannot follow E0.
TEST(Letters, ReadWholeOnesAndStandInForBytesThatAreNone) {
    const struct {
        const char* why;
        std::string text;
        std::u32string letters;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {"plain", "a", U"a", {1}},
        {"two bytes", "\xD0\xB4", U"д", {2}},
        {"three bytes", "\xE2\x97\x86", U"◆", {3}},
        {"four bytes", "\xF0\x9F\x92\x8E", U"\U0001F48E", {4}},
        {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", {4}},
        {"a stray continuation",
         "\x80"
         "a",
         U"\uFFFDa",
         {1, 1}},
        {"cut short at the end", "a\xD0", U"a\uFFFD", {1, 1}},
        {"cut short before a letter",
         "\xE2\x97"
         "a",
         U"\uFFFDa",
         {2, 1}},
        {"a lead before a lead", "\xD0\xD0\xB4", U"\uFFFDд", {1, 2}},
        {"an overlong two", "\xC0\xAF", U"\uFFFD\uFFFD", {1, 1}},
        {"an overlong three", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", {1, 1, 1}},
        {"an overlong four", "\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD", {1, 1, 1, 1}},
        {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", {1, 1, 1}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", {1, 1, 1, 1}},
        {"no lead at all", "\xFF", U"\uFFFD", {1}},
    };
    for (const auto& [why, text, letters, lengths] : cases) {
        std::vector<std::size_t> taken;
        EXPECT_EQ(lettersOf(text, &taken), letters) << why;
        EXPECT_EQ(taken, lengths) << why;
        // No case writes a real U+FFFD in its text, so finding one among the expected letters
        // means the bytes are not valid UTF-8.
        EXPECT_EQ(isUtf8(text), letters.find(notALetter) == std::u32string::npos) << why;
    }
    // Reading at the very end gives length 0 rather than a replacement letter.
    EXPECT_EQ(letterAt("a", 1).length, 0U);
}

}  // namespace
}  // namespace quendral
