/*
 * Finds installed DejaVu-style font files by name, measures their letters and draws them as glyphs
 * that can be shrunk to any size. `Typeface::named` checks the name, searches the font folders and
 * keeps one `Typeface` per file; `at` then opens that file once for each pixel size asked for.
 * Advances and kernings are taken at one large size and kept in ems, while `glyph` draws at a size
 * picked from a few powers of two and keeps the result. None of these caches is locked, so calls
 * must not overlap on several threads.
 */
#include "platform/host/typeface.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/scene/value.hpp"

namespace quendral {
namespace {

// Metrics come in whole pixels, so a large size keeps the rounding small: an advance of 1229
// pixels is 0.6001 em.
constexpr int measuringEm = 2048;
/// Where the systems that the game runs on keep DejaVu, under each of their shared data folders.
constexpr const char* fontFolders[] = {"/fonts/truetype/dejavu/", "/fonts/dejavu/", "/fonts/TTF/"};

/// The shared data folders that the system names, in its order, and /usr/share in any case.
std::vector<std::string> dataFolders() {
    const char* named = std::getenv("XDG_DATA_DIRS");
    std::vector<std::string> folders;
    // An empty variable counts as an unset one.
    std::istringstream list(named && named[0] ? named : "/usr/local/share:/usr/share");
    for (std::string folder; std::getline(list, folder, ':');) {
        // Drops empty and relative entries, which would otherwise be looked up from the working
        // directory or the root.
        if (folder.starts_with('/')) folders.push_back(folder);
    }
    folders.emplace_back("/usr/share");
    return folders;
}

// Gives the first match that opens for reading, or an empty string. Data folders are the outer
// loop, so an earlier one wins whichever font folder holds the file.
std::string findFile(const std::string& file) {
    if (!file.ends_with(".ttf")) return {};
    for (const std::string& data : dataFolders()) {
        for (const char* folder : fontFolders) {
            if (std::ifstream(data + folder + file)) return data + folder + file;
        }
    }
    return {};
}

// A shaded SDL_ttf surface has one byte a pixel, from 0 for background to 255 for full ink. Rows
// may be padded, hence `pitch` and not the width.
int inkAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

// `right` and `bottom` lie one past the last inked pixel. Without ink they stay 0, and the `max`
// turns the negative differences into a size of 0.
SDL_Rect inkBounds(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (inkAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

Glyph renderGlyph(TTF_Font* font, char32_t letter, int em) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {.em = em};

    // The surface is a whole line, widened where the letter overhangs it.
    int leftmost = 0, highest = 0;
    TTF_GlyphMetrics32(font, letter, &leftmost, nullptr, nullptr, &highest, nullptr);
    const SDL_Rect ink = inkBounds(*surface);
    // Column 0 of the surface is the pen, or `leftmost` where that is negative; row 0 is the
    // ascent, or `highest` where the letter rises above it. With an ascent of 60 and ink from row
    // 14, `top` is 46.
    Glyph glyph{em, ink.x + std::min(leftmost, 0), std::max(TTF_FontAscent(font), highest) - ink.y, ink.w, ink.h};

    // One extra row and column of zeros spare the sums a test at the edges. Ink of 10, 20 over 30,
    // 40 gives the rows 0 0 0, 0 10 30 and 0 40 100.
    const std::size_t stride = ink.w + 1;
    glyph.sums.resize(stride * (ink.h + 1));
    for (int y = 0; y < ink.h; ++y) {
        std::uint32_t row = 0;
        for (int x = 0; x < ink.w; ++x) {
            row += inkAt(*surface, ink.x + x, ink.y + y);
            glyph.sums[(y + 1) * stride + x + 1] = glyph.sums[y * stride + x + 1] + row;
        }
    }
    return glyph;
}

}  // namespace

// Blends the four sums around the point, as if ink were spread evenly within each pixel. Four
// calls, one for each corner, thus give the ink in any box by adding and subtracting. Expects a
// glyph that has ink.
double Glyph::inkBefore(double x, double y) const {
    x = std::clamp<double>(x, 0, width);
    y = std::clamp<double>(y, 0, height);
    // At the far edge the last pixel is used with a fraction of 1, so that `sum[1]` and the row
    // below still exist.
    const int column = std::min(static_cast<int>(x), width - 1);
    const int row = std::min(static_cast<int>(y), height - 1);
    const auto along = [&](int line) {
        const std::uint32_t* sum = &sums[line * (width + 1) + column];
        return sum[0] + (sum[1] - sum[0]) * (x - column);
    };
    const double upper = along(row);
    return (upper + (along(row + 1) - upper) * (y - row)) / 255;
}

// Defined here so that the header needs no SDL_ttf; `std::shared_ptr` can hold it while it is
// incomplete.
struct Typeface::Size {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
    std::unordered_map<char32_t, Glyph> glyphs;
};

Typeface::Typeface(std::string path) : path_(std::move(path)) {}

std::string Typeface::fault(const std::string& file) {
    try {
        // Opening the font is the test. It stays open, so later measuring costs no second opening.
        named(file).at(measuringEm);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

Typeface& Typeface::named(const std::string& file) {
    static std::map<std::string, Typeface> opened;
    if (const auto found = opened.find(file); found != opened.end()) return found->second;
    // A path could reach any file of the system.
    if (file.empty() || file != std::filesystem::path(file).filename().string() || file == "..") {
        throw std::runtime_error("a font is the name of a file in the system's font folders, not '" + excerpt(file) +
                                 "'");
    }
    const std::string path = findFile(file);
    if (path.empty()) throw std::runtime_error("the font '" + excerpt(file) + "' is not installed");
    // Only fonts that were found are kept, so a missing one is searched for again at the next
    // call. References into a `std::map` stay valid as it grows.
    return opened.emplace(file, Typeface(path)).first->second;
}

Typeface::Size& Typeface::at(int em) {
    if (const auto found = sizes_.find(em); found != sizes_.end()) return *found->second;
    const auto size = std::make_shared<Size>();
    if (TTF_WasInit() || TTF_Init() == 0) size->font.reset(TTF_OpenFont(path_.c_str(), em));
    if (!size->font) throw std::runtime_error("the font " + path_ + " cannot be read: " + TTF_GetError());
    // Hinting would bend shapes and widths to each size's pixel grid, and then measures from one
    // size would not fit letters drawn at another.
    TTF_SetFontHinting(size->font.get(), TTF_HINTING_NONE);
    return *(sizes_[em] = size);
}

bool Typeface::has(char32_t letter) { return TTF_GlyphIsProvided32(at(measuringEm).font.get(), letter) != 0; }

double Typeface::advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(at(measuringEm).font.get(), letter, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = 1.0 * pixels / measuringEm;
    }
    return entry->second;
}

double Typeface::kerning(char32_t before, char32_t letter) {
    // The first letter fills the upper 32 bits, so "AV" and "VA" have separate entries. It is
    // widened before the shift, which 32 bits could not hold.
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{before} << 32 | letter);
    if (isNew) {
        entry->second = 1.0 * TTF_GetFontKerningSizeGlyphs32(at(measuringEm).font.get(), before, letter) / measuringEm;
    }
    return entry->second;
}

const Glyph& Typeface::glyph(char32_t letter, double fontSize) {
    // Doubles until the letter is drawn at least twice as large as shown, up to 1024: a font size
    // of 40 uses 128, and one of 600 uses 1024. Few sizes are thus opened, and nearby font sizes
    // share their glyphs.
    int em = 64;
    while (em < 2 * fontSize && em < 1024) em *= 2;
    Size& size = at(em);
    const auto [entry, isNew] = size.glyphs.try_emplace(letter);
    if (isNew) entry->second = renderGlyph(size.font.get(), letter, em);
    return entry->second;
}

}  // namespace quendral
