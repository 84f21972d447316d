#include "platform/host/png.hpp"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>

#include "platform/storage/new_file.hpp"

namespace quendral {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t longestSide = 4096;

Bitmap placeholder() {
    constexpr int side = 64;
    Bitmap bitmap(side, side, 255);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool onCross = std::abs(x - y) < 2 || std::abs(x + y - side + 1) < 2;
            std::fill_n(bitmap.at(x, y), 3, onCross ? 150 : 60);
        }
    }
    return bitmap;
}

// A tiny file can claim a size that would exhaust the memory.
bool hasSaneHeader(const std::string& path) {
    constexpr std::string_view opening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    char header[opening.size() + 8];
    if (!std::ifstream(path, std::ios::binary).read(header, sizeof header)) return false;
    std::uint32_t sides[2];
    std::memcpy(sides, header + opening.size(), sizeof sides);
    return std::string_view(header, opening.size()) == opening && SDL_SwapBE32(sides[0]) <= longestSide &&
           SDL_SwapBE32(sides[1]) <= longestSide;
}

// The encoder does not notice a failed write, so it writes to memory.
std::optional<std::string> encode(const Bitmap& bitmap) {
    const OwnedSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

Bitmap readPng(const std::string& path) {
    if (!hasSaneHeader(path)) return placeholder();
    const OwnedSurface decoded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!decoded) return placeholder();
    const OwnedSurface surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return placeholder();

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::copy_n(row, bitmap.width * 4, bitmap.at(0, y));
    }
    return bitmap;
}

std::optional<std::string> writePng(const std::string& path, const Bitmap& bitmap) {
    const std::string failure = "cannot write " + path + ": ";
    if (bitmap.pixels.empty()) return failure + "the picture is empty";
    const auto bytes = encode(bitmap);
    if (!bytes) return failure + IMG_GetError();

    // Whatever is in the way is left over from an earlier attempt, or planted; a link goes, not what it points at.
    const std::string partial = path + ".part";
    unlink(partial.c_str());
    if (const auto reason = writeNewFile(partial, *bytes)) return failure + *reason;
    if (std::rename(partial.c_str(), path.c_str()) == 0) return std::nullopt;
    const std::string reason = std::strerror(errno);
    unlink(partial.c_str());
    return failure + reason;
}

}  // namespace quendral
