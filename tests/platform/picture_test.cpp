/*
 * Builds small worlds from scene text and reads their painted bitmaps one pixel at a time, then
 * sends bitmaps through PNG files and back. The picture tests put their text into a single object
 * through `showing`, so a case is only the picture itself. The PNG tests work on real files in
 * temporary folders: what `writePng` wrote is compared with what `readPng` gives, and a second
 * writer, built on libpng here, supplies interlaced files. An unreadable file is expected to give
 * a placeholder bitmap, while a failed write is expected to give an error value.
 */
#include <png.h>

#include <filesystem>
#include <fstream>

#include "fixture.hpp"
#include "platform/host/png.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/language.hpp"

namespace quendral {
namespace {

using testing::HasSubstr;

// The picture goes unquoted into a YAML flow mapping on one line, so a case must be valid there as
// it stands. That single line is also why refusals are expected at main.yaml:1.
std::string showing(const std::string& picture) { return "- {name: Shown, Image: {picture: " + picture + "}}"; }

TEST(Picture, StrokesInkWhereTheyAreWritten) {
    // The points follow from the geometry. The turned triangle's inked point is the first one
    // turned clockwise: (0.12, 0.08) becomes (0.08, 0.88). With aspect 2 the circle stays round,
    // so 0.25 of the width to the right equals 0.5 of the height, which is beyond its radius of
    // 0.4. The copy spun by 90 lands at (0.9, 0.5) and not at (0.1, 0.5), so spin is clockwise
    // too.
    const struct {
        const char* picture;
        Vec2 inked;
        Vec2 clear;
    } cases[] = {{"▲", {0.12, 0.08}, {0.2, 0.9}},
                 {"{text: ▲, turn: 90}", {0.08, 0.88}, {0.9, 0.2}},
                 {"{rect: [0.4, 0.4], at: [0.2, 0.8], round: 0.15}", {0.2, 0.8}, {0.02, 0.98}},
                 {"{circle: 0.4, aspect: 2}", {0.5, 0.85}, {0.75, 0.5}},
                 {"{circle: 0.4, outline: 0.1}", {0.1, 0.5}, {0.5, 0.5}},
                 {"{circle: 0.4, arc: [0, 90]}", {0.7, 0.7}, {0.3, 0.7}},
                 {"{arrow: [[0.1, 0.5], [0.9, 0.5]], width: 0.08}", {0.66, 0.6}, {0.3, 0.6}},
                 {"{polygon: [[0, 0], [1, 0], [0, 1]]}", {0.3, 0.3}, {0.7, 0.7}},
                 {"[{circle: 0.05, at: [0.5, 0.9], copies: 2, spin: 90}]", {0.9, 0.5}, {0.1, 0.5}}};
    for (const auto& [picture, inked, clear] : cases) {
        World world(showing(picture));
        const SharedBitmap bitmap = named<Image>("Shown").picture.bitmap();
        // Picture points run from 0 to 1 with y upwards, while bitmap rows count downwards, hence
        // 1 - y: a point at y 0.85 is read 0.15 of the way down. Channel 3 is the alpha.
        const auto alpha = [&](Vec2 at) { return bitmap->at(at.x * bitmap->width, (1 - at.y) * bitmap->height)[3]; };
        // Exact 255 and 0 hold only away from the softened edge of a stroke, so a new case needs
        // points well inside and well outside it.
        EXPECT_EQ(alpha(inked), 255) << picture;
        EXPECT_EQ(alpha(clear), 0) << picture;
    }
}

TEST(Picture, IsPaintedOnceForEachLanguage) {
    World world(showing("{wording: exit}") + "\n- {name: Twin, Image: {picture: {wording: exit}}}",
                {{"texts/signs.yaml", "exit: {English: Exit, Russian: Выход}"}});
    const SharedBitmap english = named<Image>("Shown").picture.bitmap();
    // Two objects that ask for the same picture in the same language get equal handles, so it is
    // painted once.
    EXPECT_EQ(named<Image>("Twin").picture.bitmap(), english);
    setInterfaceLanguage("Russian");
    // The switch reaches a picture that was already painted, so a bitmap taken earlier goes stale.
    // `english` still holds the old pixels for the comparison.
    EXPECT_NE(named<Image>("Shown").picture.bitmap()->pixels, english->pixels);
}

TEST(Picture, MistakesAreRefusedWithTheirPlace) {
    for (const auto& [picture, reason] : {std::pair{"{circle: 0.3, width: 2}", "'width' is no key"},
                                          {"[{blob: 1}]", "a stroke needs"},
                                          {"{line: [[0, 0]]}", "at least 2 points"},
                                          {"{aspect: 0}", "aspect must be"},
                                          {"漢", "lacks a symbol"}}) {
        EXPECT_THAT(World::refusal(showing(picture)), testing::AllOf(HasSubstr("main.yaml:1"), HasSubstr(reason)));
    }
}

TEST(Png, ReadsBackWhatWasWrittenAndGivesAPlaceholderForBadFiles) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/photo.png";
    // Nothing is at the path yet, so this read gives the placeholder that the later bad files are
    // compared with.
    const Bitmap placeholder = readPng(path);
    ASSERT_FALSE(placeholder.pixels.empty());

    Bitmap photo(3, 2, 200);
    // One odd byte, in the last column of the first row, shows up swapped axes or channels that an
    // even fill would hide.
    photo.at(2, 0)[1] = 7;
    ASSERT_EQ(writePng(path, photo), std::nullopt);
    EXPECT_EQ(readPng(path).pixels, photo.pixels);

    // A PNG's signature and header chunk take 33 bytes, so 45 leaves the size readable but cuts
    // the pixel data off.
    std::filesystem::resize_file(path, 45);
    EXPECT_EQ(readPng(path).pixels, placeholder.pixels);
    // At 53 bytes this is longer than the cut file above, so it has to be refused for its content
    // and not for being short.
    folder.write("photo.png", "This is no picture, though it is long enough for one.");
    EXPECT_EQ(readPng(path).pixels, placeholder.pixels);
    // Writing a bitmap 5000 pixels wide succeeds, yet reading it gives the placeholder: the reader
    // limits the size where the writer does not.
    ASSERT_EQ(writePng(path, Bitmap(5000, 1)), std::nullopt);
    EXPECT_EQ(readPng(path).pixels, placeholder.pixels);
}

/// As other programs may write it: in seven passes.
void writeInterlaced(const std::string& path, const Bitmap& bitmap) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte*> rows;
    // Interlacing goes over the image several times, so libpng needs pointers to the whole set of
    // rows at once. Its type for them is not const, though it only reads them when writing.
    for (int y = 0; y < bitmap.height; ++y) rows.push_back(const_cast<png_byte*>(bitmap.at(0, y)));
    png_write_image(png, rows.data());
    // This writes the closing chunk through `file`, so it must come before the structs are
    // destroyed and the file is closed.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

TEST(Png, ShrinksALargePictureAsItIsRead) {
    // Four quarters, and a line of one pixel that is lost in the average.
    Bitmap picture(300, 200, 255);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* pixel = picture.at(x, y);
            pixel[0] = x < 150 ? 0 : 200;
            pixel[1] = y < 100 ? 40 : 240;
            // Shrinking by 10 averages blocks of 10 by 10. Column 7 fills 10 of the 100 pixels in
            // its block, so blue becomes 250 * 10 / 100 = 25 in the first shrunk column and stays
            // 0 in the others.
            pixel[2] = x == 7 ? 250 : 0;
        }
    }
    const TemporaryFolder folder;
    ASSERT_EQ(writePng(folder.path() + "/plain.png", picture), std::nullopt);
    writeInterlaced(folder.path() + "/interlaced.png", picture);

    const Bitmap shrunk = readPng(folder.path() + "/plain.png", 30, 40);
    // The shape is kept: 300 by 200 within 30 by 40 is bound by the width, a tenth, which gives 30
    // by 20.
    ASSERT_EQ(std::pair(shrunk.width, shrunk.height), std::pair(30, 20));
    const auto colour = [&](int x, int y) { return std::vector<int>(shrunk.at(x, y), shrunk.at(x, y) + 4); };
    EXPECT_THAT(colour(0, 0), testing::ElementsAre(0, 40, 25, 255));
    EXPECT_THAT(colour(2, 19), testing::ElementsAre(0, 240, 0, 255));
    EXPECT_THAT(colour(29, 0), testing::ElementsAre(200, 40, 0, 255));
    EXPECT_EQ(readPng(folder.path() + "/interlaced.png").pixels, picture.pixels);
    // Interlaced rows do not arrive finished from top to bottom, yet the averages must match those
    // of the plain file.
    EXPECT_EQ(readPng(folder.path() + "/interlaced.png", 30, 40).pixels, shrunk.pixels);
    // Keeping the shape within 1 by 1 would leave two thirds of a row, so a side never falls below
    // one pixel. Four bytes are one RGBA pixel.
    EXPECT_EQ(readPng(folder.path() + "/plain.png", 1, 1).pixels.size(), 4U);
}

TEST(Png, AFailedWriteSaysSoAndLeavesNothing) {
    const TemporaryFolder folder;
    EXPECT_NE(writePng(folder.path() + "/absent/photo.png", Bitmap(2, 2)), std::nullopt);
    // A folder at the final name makes the write fail at its last step, when a part file may
    // already exist.
    std::filesystem::create_directory(folder.path() + "/photo.png");
    EXPECT_NE(writePng(folder.path() + "/photo.png", Bitmap(2, 2)), std::nullopt);
    // The planted folder goes first, so that anything still found is a leftover of the failed
    // writes.
    std::filesystem::remove(folder.path() + "/photo.png");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(Png, AWriteFollowsNoLinkThatIsInItsWay) {
    const TemporaryFolder folder;
    const TemporaryFolder outside;
    const std::string target = outside.path() + "/precious";
    outside.write("precious", "kept");
    // The planted link stands at the name with ".part" added. Followed, the three would overwrite
    // a file, create one, or fail for lack of space.
    for (const std::string& planted : {target, outside.path() + "/missing", std::string("/dev/full")}) {
        const std::string path = folder.path() + "/photo.png";
        std::filesystem::create_symlink(planted, path + ".part");
        ASSERT_EQ(writePng(path, Bitmap(2, 2)), std::nullopt) << planted;
        // `symlink_status` looks at the link itself; `status` would follow it and could report a
        // regular file where a link still stands.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << planted;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".part"))) << planted;
        std::filesystem::remove(path);
    }
    std::string kept;
    std::getline(std::ifstream(target), kept);
    EXPECT_EQ(kept, "kept");
    EXPECT_FALSE(std::filesystem::exists(outside.path() + "/missing"));
}

}  // namespace
}  // namespace quendral
