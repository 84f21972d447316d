/*
 * Decodes UTF-8 one letter at a time without reading past the end. Before the end a letter's
 * length is at least 1, even for bad bytes, so a loop that adds it, as isUtf8() does, must finish.
 */
#include "platform/scene/letters.hpp"

namespace quendral {
namespace {

bool continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Letter letterAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {};
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1, true};
    // 0x80 to 0xBF only continue a letter, and 0xC0 and 0xC1 could begin only overlong forms, so
    // none of them may lead.
    const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0) return {notALetter, 1, false};
    // The second byte's range also rules out overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // The mask keeps the lead's payload bits. For C3 A9 that is 0xC3 & 0x1F = 3, and then 3 << 6 |
    // 0x29 = 0xE9.
    char32_t point = lead & (0x7F >> length);
    std::size_t taken = 1;
    for (; taken < length && at + taken < text.size(); ++taken) {
        const unsigned char next = byte(at + taken);
        if (!continues(next) || (taken == 1 && (next < low || next > high))) break;
        point = point << 6 | (next & 0x3F);
    }
    // The byte that broke the letter is not taken: E2 82 41 gives a length of 2, and the next read
    // finds the "A".
    if (taken < length) return {notALetter, taken, false};
    return {point, length, true};
}

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Letter letter = letterAt(text, at);
        if (!letter.whole) return false;
        at += letter.length;
    }
    return true;
}

}  // namespace quendral
