// The measures and shapes of a font file's letters.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace quendral {

/// A letter drawn large and kept as running sums, from which it can be shrunk to any size and position.
struct Glyph {
    int em = 0;    ///< The font size in these pixels.
    int left = 0;  ///< Of the ink, from the pen.
    int top = 0;   ///< Of the ink, above the baseline.
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> sums;

    /// The inked area, in pixels, above and to the left of a point that counts from the ink's top left.
    double inkBefore(double x, double y) const;
};

class Typeface {
public:
    /// Why that file cannot serve as a font; empty when it can.
    static std::string fault(const std::string& file);
    /// Stays open for the life of the process. Throws when the file is not installed.
    static Typeface& named(const std::string& file);

    bool has(char32_t letter);
    // In ems.
    double advance(char32_t letter);
    double kerning(char32_t before, char32_t letter);

    /// Fine enough for that font size in pixels.
    const Glyph& glyph(char32_t letter, double fontSize);

private:
    struct Size;
    explicit Typeface(std::string path);
    Size& at(int em);

    std::string path_;
    std::map<int, std::shared_ptr<Size>> sizes_;
    std::unordered_map<char32_t, double> advances_;
    std::unordered_map<std::uint64_t, double> kernings_;
};

}  // namespace quendral
