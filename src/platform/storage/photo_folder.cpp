/*
 * Lists, loads, takes and deletes the PNG pictures of one folder, which is made if missing
 * whenever its path is asked for. No list of pictures is kept: a call looks at the disk again, so
 * files added or removed by hand are noticed. What lasts between calls is a table of weak
 * references to decoded bitmaps, held by the engine. Taking a picture scans the same listing to
 * choose a free name.
 */
#include "platform/storage/photo_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "platform/host/capture.hpp"
#include "platform/host/png.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

namespace fs = std::filesystem;

constexpr int photoWidth = 720;

using Moment = std::pair<std::int64_t, std::uint32_t>;

struct FileTimes {
    Moment created;
    Moment written;
};

struct Decoded {
    std::string path;
    // Part of the key, so a file replaced under the same path is decoded anew instead of showing
    // its old picture.
    Moment written;
    int widest = 0;
    int tallest = 0;
    auto operator<=>(const Decoded&) const = default;
};

struct DecodedPhotos : System {
    // Weak, so a bitmap lives just as long as somebody outside holds it.
    std::map<Decoded, std::weak_ptr<const Bitmap>> byVersion;
};

fs::path folder() {
    fs::path path = fs::path(engine().options().dataFolder) / "ScreenShots";
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return path;
}

/// Nothing unless it is an ordinary file. Not every file system keeps the time of creation.
std::optional<FileTimes> timesOf(const std::string& path) {
    struct statx status {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_TYPE | STATX_BTIME | STATX_MTIME, &status) != 0) return std::nullopt;
    if (!S_ISREG(status.stx_mode)) return std::nullopt;
    const auto created = (status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime : status.stx_mtime;
    return FileTimes{{created.tv_sec, created.tv_nsec}, {status.stx_mtime.tv_sec, status.stx_mtime.tv_nsec}};
}

std::string unusedPath() {
    const fs::path home = folder();
    std::error_code ignored;
    // The count is only a first guess. With Photo_1 deleted out of four, three are left and
    // Photo_4 is taken, so the loop goes on to Photo_5. A link to nothing counts as taken too.
    for (std::size_t number = listPhotos().size() + 1;; ++number) {
        const fs::path path = home / ("Photo_" + std::to_string(number) + ".png");
        if (!fs::exists(fs::symlink_status(path, ignored))) return path;
    }
}

Bitmap opaque(Bitmap bitmap) {
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

}  // namespace

std::vector<std::string> listPhotos() {
    std::vector<std::pair<Moment, std::string>> found;
    std::error_code error;
    for (fs::directory_iterator entry(folder(), error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() != ".png") continue;
        if (const auto times = timesOf(entry->path())) found.emplace_back(times->created, entry->path());
    }
    // Pairs compare by time first, then by path, which settles the order of pictures made at the
    // same instant.
    std::ranges::sort(found);
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (auto& [created, path] : found) paths.push_back(std::move(path));
    return paths;
}

SharedBitmap loadPhoto(const std::string& path, int widest, int tallest) {
    const auto times = timesOf(path);
    if (!times) return nullptr;
    auto& decoded = engine().system<DecodedPhotos>().byVersion;
    // Dropping dead entries at each load keeps the table from growing with every picture ever
    // shown.
    std::erase_if(decoded, [](const auto& entry) { return entry.second.expired(); });
    // A key not seen before gets an empty reference here, which locks to null just as an expired
    // one does.
    auto& known = decoded[{path, times->written, widest, tallest}];
    SharedBitmap bitmap = known.lock();
    if (!bitmap) known = bitmap = std::make_shared<const Bitmap>(opaque(readPng(path, widest, tallest)));
    return bitmap;
}

PhotoTaken takePhoto(const Camera& camera) try {
    // An aspect of 16:9 gives 720 / 1.778, so 405 rows.
    const int height = static_cast<int>(std::lround(photoWidth / camera.aspect()));
    const Bitmap picture = opaque(captureCamera(camera, photoWidth, height));
    const auto failure = writePng(unusedPath(), picture);
    if (!failure) return PhotoTaken::yes;
    logLine(*failure);
    // However well it packs, a picture may need as many bytes as its pixels take.
    std::error_code error;
    const auto space = fs::space(folder(), error);
    // At 720 by 405 with four bytes a pixel, less than 1,166,400 free bytes counts as a full disk.
    return !error && space.available < picture.pixels.size() ? PhotoTaken::diskFull : PhotoTaken::no;
} catch (const std::runtime_error& error) {
    logLine(error.what());
    return PhotoTaken::no;
}

bool deletePhoto(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) logLine("cannot delete " + path + ": " + error.message());
    // A file that was already gone is no error, so it counts as deleted.
    return !error;
}

}  // namespace quendral
