/*
 * Decodes PNG files into RGBA bitmaps, shrinking them on the way, and encodes bitmaps back into
 * files. Reading checks the first bytes for the format and its size before libpng sees the file,
 * then feeds each decoded row to a running sum per cell of the smaller picture, and falls back to
 * a placeholder on failure. The limit on the size is also what keeps those sums within their
 * integers. Writing encodes in memory first and replaces the target only by a rename at the end,
 * so a failure on the way does not touch it.
 */
#include "platform/host/png.hpp"

#include <SDL_image.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/scene/value.hpp"
#include "platform/storage/new_file.hpp"

namespace quendral {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Shrinking depends on this limit: 4096 * 4096 pixels of 255 in a single cell sum to
// 4,278,190,080, which still fits in 32 bits, as it does after half the count is added for
// rounding. Raising it needs wider sums.
constexpr std::uint32_t longestSide = 4096;

Bitmap placeholder() {
    constexpr int side = 64;
    Bitmap bitmap(side, side, 255);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool onCross = std::abs(x - y) < 2 || std::abs(x + y - side + 1) < 2;
            // Only three channels are written, so alpha keeps the 255 it was filled with.
            std::fill_n(bitmap.at(x, y), 3, onCross ? 150 : 60);
        }
    }
    return bitmap;
}

// A tiny file can claim a size that would exhaust the memory.
bool hasSaneHeader(const std::string& path) {
    // The length is given because the text contains null bytes, at which the view would otherwise
    // end. Width and height follow directly, as big-endian numbers of four bytes.
    constexpr std::string_view opening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    char header[opening.size() + 8];
    if (!std::ifstream(path, std::ios::binary).read(header, sizeof header)) return false;
    std::uint32_t sides[2];
    std::memcpy(sides, header + opening.size(), sizeof sides);
    return std::string_view(header, opening.size()) == opening && SDL_SwapBE32(sides[0]) <= longestSide &&
           SDL_SwapBE32(sides[1]) <= longestSide;
}

/// The library's way out of a failure is a long jump, which must pass no frame that has something to destroy: only
/// this one and the library's own.
template <class Work> [[gnu::noinline]] bool guarded(png_struct* png, Work& work) {
    if (setjmp(png_jmpbuf(png))) return false;
    work();
    return true;
}

/// Sums the pixels of each cell of the smaller picture as they come, a row at a time. Then it needs room for one
/// row of cells, or for all of them when the file is interlaced and its rows come in seven passes.
class Shrinking {
public:
    // The smaller picture must not exceed the larger in either direction, or some cell would get
    // no pixels and finishBand would divide by zero. The counts differ between cells when the
    // sizes do not divide evenly: five columns shown as two give cells of three and two.
    Shrinking(int width, int height, int shownWidth, int shownHeight, bool interlaced)
        : width_(width),
          height_(height),
          shown_(shownWidth, shownHeight),
          band_(interlaced ? shownHeight : 1),
          sums_(std::size_t{4} * shownWidth * band_) {
        for (int x = 0; x < width; ++x) ++across_[cellOf(x, width, shownWidth)];
        for (int y = 0; y < height; ++y) ++down_[cellOf(y, height, shownHeight)];
    }

    /// Pixels at `first`, `first + step`, ... of row y.
    void add(int y, const std::uint8_t* pixels, int first, int step) {
        const int row = cellOf(y, height_, shown_.height);
        // With a single band, rows must come from top to bottom: the first row of a new cell row
        // closes the one before, whose sums are then reused.
        if (band_ == 1 && row != bandRow_) {
            finishBand();
            bandRow_ = row;
        }
        std::uint32_t* sums = &sums_[std::size_t{4} * shown_.width * (band_ == 1 ? 0 : row)];
        // The buffer holds only the pixels of this pass, packed together, so it moves on by one
        // pixel while x moves by a whole step.
        for (int x = first; x < width_; x += step, pixels += 4) {
            std::uint32_t* cell = sums + 4 * cellOf(x, width_, shown_.width);
            for (int channel = 0; channel < 4; ++channel) cell[channel] += pixels[channel];
        }
    }

    Bitmap finish() {
        finishBand();
        return std::move(shown_);
    }

private:
    // Rounds down, so the cells cover the length without gaps: for five places in two cells, place
    // 2 gives 4 / 5 = 0 and place 3 gives 6 / 5 = 1.
    static int cellOf(int place, int length, int cells) {
        return static_cast<int>(std::int64_t{place} * cells / length);
    }

    void finishBand() {
        for (int row = 0; row < band_; ++row) {
            const int y = band_ == 1 ? bandRow_ : row;
            // No row has been added yet, as when add calls this for the very first row.
            if (y < 0) return;
            std::uint32_t* sums = &sums_[std::size_t{4} * shown_.width * row];
            for (int x = 0; x < shown_.width; ++x) {
                const std::uint32_t count = std::uint32_t{across_[x]} * down_[y];
                for (int channel = 0; channel < 4; ++channel, ++sums) {
                    // Adding half the count rounds to the nearest: a sum of 1000 over 6 pixels
                    // gives 1003 / 6 = 167. The sum is then cleared for the next band.
                    shown_.at(x, y)[channel] = static_cast<std::uint8_t>((*sums + count / 2) / count);
                    *sums = 0;
                }
            }
        }
    }

    int width_;
    int height_;
    // Must stay declared before across_ and down_, whose sizes are taken from it.
    Bitmap shown_;
    int band_;
    int bandRow_ = -1;
    std::vector<std::uint32_t> sums_;
    std::vector<std::uint16_t> across_ = std::vector<std::uint16_t>(shown_.width);
    std::vector<std::uint16_t> down_ = std::vector<std::uint16_t>(shown_.height);
};

std::optional<Bitmap> decode(std::FILE* file, int widest, int tallest) {
    const auto fail = [](png_struct* png, const char*) { png_longjmp(png, 1); };
    const auto ignore = [](png_struct*, const char*) {};
    png_struct* png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    png_info* info = png ? png_create_info_struct(png) : nullptr;
    // These two live outside read because a failure jumps out of read without running destructors.
    // Here they are still destroyed when decode returns.
    std::optional<Shrinking> shrinking;
    std::vector<std::uint8_t> row;
    const auto read = [&] {
        png_init_io(png, file);
        png_read_info(png, info);
        const int width = static_cast<int>(png_get_image_width(png, info));
        const int height = static_cast<int>(png_get_image_height(png, info));
        const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
        // Whatever the file holds, palette, grey, 16 bits or no alpha, its rows come out as four
        // bytes a pixel, which Shrinking::add relies on. The row size is right only after
        // png_read_update_info, so that must follow the transformations.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != std::size_t{4} * width) png_error(png, "unexpected row size");

        // One scale for both sides keeps the proportions, and it never enlarges: 4000 by 3000
        // within 1000 by 1000 gets 0.25 and becomes 1000 by 750. A side that would round to zero
        // stays at one pixel.
        const double scale = std::min({1.0, double(widest) / width, double(tallest) / height});
        shrinking.emplace(width, height, std::max(1, int(std::lround(width * scale))),
                          std::max(1, int(std::lround(height * scale))), interlaced);
        row.resize(png_get_rowbytes(png, info));
        for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
            const int rows = interlaced ? int(PNG_PASS_ROWS(height, pass)) : height;
            const int columns = interlaced ? int(PNG_PASS_COLS(width, pass)) : width;
            // Small pictures have empty passes; one that is a single pixel wide has no columns in
            // the second. libpng skips these by itself, so reading rows for them would take the
            // rows of a later pass.
            if (rows == 0 || columns == 0) continue;
            for (int y = 0; y < rows; ++y) {
                png_read_row(png, row.data(), nullptr);
                if (!interlaced) {
                    shrinking->add(y, row.data(), 0, 1);
                } else {
                    shrinking->add(int(PNG_ROW_FROM_PASS_ROW(y, pass)), row.data(), int(PNG_PASS_START_COL(pass)),
                                   int(PNG_PASS_COL_OFFSET(pass)));
                }
            }
        }
    };
    const bool done = info && guarded(png, read);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!done) return std::nullopt;
    return shrinking->finish();
}

// The encoder does not notice a failed write, so it writes to memory.
std::optional<std::string> encode(const Bitmap& bitmap) {
    // The surface borrows the bitmap's pixels without copying or freeing them, so the bitmap must
    // outlive it.
    const OwnedSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // Returning the full count tells SDL that everything was written.
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

Bitmap readPng(const std::string& path, int widest, int tallest) {
    if (!hasSaneHeader(path)) return placeholder();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::optional<Bitmap> bitmap = file ? decode(file.get(), widest, tallest) : std::nullopt;
    return bitmap ? std::move(*bitmap) : placeholder();
}

std::optional<std::string> writePng(const std::string& path, const Bitmap& bitmap) {
    const std::string failure = "cannot write " + excerpt(path) + ": ";
    if (bitmap.pixels.empty()) return failure + "the picture is empty";
    const auto bytes = encode(bitmap);
    if (!bytes) return failure + IMG_GetError();

    // Whatever is in the way is left over from an earlier attempt, or planted; a link goes, not what it points at.
    const std::string partial = path + ".part";
    unlink(partial.c_str());
    if (const auto reason = writeNewFile(partial, *bytes)) return failure + *reason;
    if (std::rename(partial.c_str(), path.c_str()) == 0) return std::nullopt;
    // The text is taken before unlink, which may change errno.
    const std::string reason = std::strerror(errno);
    unlink(partial.c_str());
    return failure + reason;
}

}  // namespace quendral
