// The window's arithmetic and events; tests/app/ runs the real program.
#include "platform/host/window.hpp"

#include <SDL.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "fixture.hpp"
#include "platform/host/frame_clock.hpp"
#include "platform/ui/input.hpp"

namespace quendral {
namespace {

using testing::ElementsAre;

TEST(FrameClock, GivesSixtyFramesASecondOnAnyDisplay) {
    for (const int rate : {20, 50, 60, 75, 90, 144}) {
        FrameClock clock;
        int frames = 0;
        // Ten seconds of drawing. At 144 a second some calls must give no frame, and at 20 they
        // average three, so a cap below three would fail here.
        for (int drawn = 0; drawn < 10 * rate; ++drawn) frames += clock.framesFor(1.0 / rate);
        EXPECT_NEAR(frames, 600, 1) << rate;
    }
}

TEST(FrameClock, StaysEvenThroughJitterAndDoesNotChaseAStall) {
    FrameClock clock;
    // The first call brings 0.9 of a frame and must still give one; plain adding up and cutting
    // off would give none.
    for (int drawn = 0; drawn < 100; ++drawn) EXPECT_EQ(clock.framesFor(frameSeconds * (drawn % 2 ? 1.1 : 0.9)), 1);
    EXPECT_EQ(clock.framesFor(30), FrameClock::mostFramesAtOnce);
    // Thirty seconds would be 1800 frames. What exceeds the cap is dropped, so no time is left
    // over for this call.
    EXPECT_EQ(clock.framesFor(0), 0);
}

TEST(Window, LetterboxesOutsideTheProportionsOfAPhone) {
    const auto within = [](int width, int height) {
        const PixelRect rect = screenWithin(width, height);
        return std::array{rect.left, rect.bottom, rect.width, rect.height};
    };
    EXPECT_EQ(within(540, 1080), (std::array{0, 0, 540, 1080}));
    // Too wide: 960 high allows 540 across (9:16), and the spare 460 is split into 230 a side. The
    // next one is too tall: 450 across allows 1000 (9:20), with 100 above and below.
    EXPECT_EQ(within(1000, 960), (std::array{230, 0, 540, 960}));
    EXPECT_EQ(within(450, 1200), (std::array{0, 100, 450, 1000}));
}

TEST(Window, ShrinksToTheDesktopKeepingItsShape) {
    // The tighter side sets the scale and fractions are cut off: 1280x720 in a width of 540 gives
    // 303.75, so 303. A window that already fits is not enlarged.
    const struct {
        WindowSize asked, room, fitted;
    } cases[] = {
        {{720, 1280}, {540, 930}, {523, 930}}, {{720, 1280}, {400, 2000}, {400, 711}},
        {{1280, 720}, {540, 960}, {540, 303}}, {{540, 960}, {1920, 1050}, {540, 960}},
        {{540, 960}, {540, 960}, {540, 960}},  {{540, 960}, {0, 0}, {540, 960}},  // the desktop tells nothing
    };
    for (const auto& [asked, room, fitted] : cases) {
        EXPECT_EQ(fittedWindow(asked, room), fitted) << asked.width << "x" << asked.height;
    }
}

TEST(Window, KeepsAMessageBoxWithinASmallScreen) {
    const auto linesOf = [](const std::string& message) {
        std::vector<std::string> lines;
        std::stringstream box(boxed(message));
        for (std::string line; std::getline(box, line);) lines.push_back(line);
        return lines;
    };
    // A full stop with a space after it ends a line, but the dots within "main.yaml" and the three
    // dots before "at" do not. Line breaks and indents already there stay.
    EXPECT_THAT(linesOf("main.yaml:2: it is wrong. Mend it\n  in $(1 +... at a.yaml:1"),
                ElementsAre("main.yaml:2: it is wrong.", "Mend it", "  in $(1 +... at a.yaml:1"));

    const std::string words = std::string(70, 'a') + " " + std::string(70, 'b');
    EXPECT_THAT(linesOf(words), ElementsAre(std::string(70, 'a') + " ", std::string(70, 'b')));
    // A line without spaces breaks between whole letters.
    std::string letters;
    for (int letter = 0; letter < 150; ++letter) letters += "ж";
    const auto broken = linesOf(letters);
    ASSERT_EQ(broken.size(), 2U);
    // The letter takes two bytes in UTF-8, so these are 100 letters: the limit counts letters, not
    // bytes.
    EXPECT_EQ(broken[0].size(), 200U);
    EXPECT_EQ(broken[1].size(), 100U);

    // Bytes of a path that are no letter show, where the box would drop them; whole letters stay as they are.
    EXPECT_THAT(linesOf("/home/\xff\xfe\xd0/ж\xd0"), ElementsAre("/home/\\xFF\\xFE\\xD0/ж\\xD0"));

    const auto tall = linesOf(std::string(20'000, '('));
    // At 100 to a line this would be 200 lines; 39 are kept and the last one shows the cut.
    EXPECT_EQ(tall.size(), 40U);
    EXPECT_EQ(tall.back(), "...");
}

TEST(Window, GivesFingersInScreenPixelsAndCancelsThemWhenItLosesTheFocus) {
    World world;
    // The picture is its middle half. It stays open, as the leak check knows the driver only while that is loaded.
    static Window& window = *new Window(1080, 960, Display::Kind::Offscreen);
    // One event to a frame: the poll has to come before the step for that step to see the touch.
    const auto frameWith = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window.poll();
        world.step();
    };
    const auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        frameWith({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    };

    // The picture spans pixels 270 to 810 of 1080, so a finger at 135 lies beside it and is no
    // touch.
    finger(SDL_FINGERDOWN, 5, 0.125F, 0.5F);
    EXPECT_EQ(input().touchCount(), 0);

    finger(SDL_FINGERDOWN, 7, 0.375F, 0.25F);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
    // Pixel 405 is a quarter of the way across the picture, 270 of 1080. SDL measures y from the
    // top and the game from the bottom, hence 1440 of 1920.
    EXPECT_THAT(input().touch(0).position, IsNear(Vec2(270, 1440)));
    finger(SDL_FINGERDOWN, 8, 0.5F, 0.5F);
    finger(SDL_FINGERMOTION, 7, 0.5F, 0.25F);
    EXPECT_THAT(input().touch(0).delta, IsNear(Vec2(270, 0)));
    EXPECT_EQ(input().touch(1).phase, TouchPhase::Stationary);
    finger(SDL_FINGERUP, 7, 0.5F, 0.25F);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);

    frameWith({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // Finger 7 has left after its Ended frame, so finger 8 is now touch 0.
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Cancelled);
}

TEST(OpenOutside, HandsTheAddressToTheDesktopAsOneUntouchedArgument) {
    const TemporaryFolder desktop;
    desktop.write("xdg-open", "#!/bin/sh\necho \"$# $1\" > \"$0.asked\"\n");
    const std::string opener = desktop.path() + "/xdg-open";
    chmod(opener.c_str(), S_IRWXU);
    const std::string path = SDL_getenv("PATH");
    // With this folder as the whole PATH the desktop's own opener can't be found. The script
    // manages, as it names its shell in full and echo is built in.
    SDL_setenv("PATH", desktop.path().c_str(), 1);
    openOutside("https://example.org/?a=$(echo);b&c");
    SDL_setenv("PATH", path.c_str(), 1);

    std::string asked;
    // The script may finish after openOutside returns, so this looks again for up to about ten
    // seconds.
    for (int tries = 0; tries < 1000 && !std::getline(std::ifstream(opener + ".asked"), asked); ++tries) SDL_Delay(10);
    EXPECT_EQ(asked, "1 https://example.org/?a=$(echo);b&c");
}

}  // namespace
}  // namespace quendral
