/*
 * Drives the interface as a player would: presses, moves and lifts go in through input(), steps of
 * the World pass them on, and the operations of buttons leave words in a ButtonLog. What would be
 * drawn is checked as lists of quads instead of captured pictures, both for canvases and for
 * things out in the world. The text cases check where lines break, which sizes fit a box, when a
 * text is painted anew and which font files are refused.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "fixture.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/draw_list.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/language.hpp"
#include "platform/ui/paging_view.hpp"
#include "platform/ui/text.hpp"

namespace quendral {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

class ButtonLog : public Component {
public:
    // Empties the log as well, so each check sees only what came since the last one.
    std::string take() { return std::exchange(heard, ""); }
    std::string heard;
};

REGISTER(ButtonLog) {
    type.singleton();
    // Scenes call this as ButtonLog.Hear. A space follows each word, the last one too, hence the
    // space at the end of the expected texts.
    type.operation("Hear", [](ButtonLog& log, const std::string& word) { log.heard += word + " "; });
}

constexpr Vec2 middle{540, 960};

// The camera stands far from the origin and is turned, so a canvas that did not follow it would
// fail. The children go last and are indented as entries of Hud; an entry at the left margin after
// them begins another object.
std::string onCanvas(const std::string& children) {
    return R"(
- {name: Eye, at: [900, 5, -300], turn: [20, 70, 0], Camera: {cullingMask: [0, 5], far: 1000}, ButtonLog: {}}
- name: Hud
  layer: 5
  Canvas: {camera: Eye, planeDistance: 1.2}
  children:)" +
           children;
}

std::string nameAt(Vec2 point) {
    const Object* control = controlAt(point);
    return control ? control->name : "";
}

// Each event gets a step of its own, so that press, move and lift are seen one after the other.
void swipe(World& world, Vec2 from, Vec2 to) {
    input().press(0, from);
    world.step();
    input().move(0, to);
    world.step();
    input().release(0);
    world.step(2);
}

std::vector<Quad> drawn(int pixelHeight = 1920) { return canvasQuads(named<Camera>("Eye"), pixelHeight); }

TEST(Canvas, FollowsItsCameraAtOnceAndKeepsAnchorsAtTheRim) {
    World world(onCanvas(R"(
  - {name: Corner, Anchor: {x: 1, y: 1}, at: [-100, -100, 0], Button: {size: [120, 80]}})"));
    // No step comes between turning the camera and asking, so the canvas has to follow at once.
    // The corner is 100 in from the rim: 1080 - 100 and 1920 - 100, at the depth of the plane.
    named("Eye").setEuler({-40, 200, 0});
    EXPECT_THAT(named<Camera>("Eye").toScreen(named("Corner").position()), IsNear(Vec3{980, 1820, 1.2}));

    input().setScreenHeight(2400);
    named<Camera>("Eye").fieldOfView = 30;
    world.step();
    // The anchor moves to the new top, 2400 - 100 = 2300, and the button reaches 60 and 40 to
    // either side of its centre. The narrower field of view changes none of this.
    const ScreenRect rect = screenRectOf(named("Corner")).value();
    EXPECT_THAT(rect.low, IsNear(Vec2{920, 2260}));
    EXPECT_THAT(rect.high, IsNear(Vec2{1040, 2340}));
}

TEST(Canvas, TheTopmostCatcherTakesThePointer) {
    World world(onCanvas(R"(
  - {name: Under, Button: {size: [800, 800]}}
  - {name: Cover, at: [300, 0, 0], scale: 2, Image: {catchesPointer: true}}
  - {name: Flat, scale: 0, Button: {size: [800, 800]}}
  - {name: Off, active: false, Button: {size: [800, 800]}}
  - {name: Veil, Image: {fill: true}}
- {layer: 5, Canvas: {camera: Eye, order: -1}, children: [{name: Back, Image: {fill: true, catchesPointer: true}}]})"));
    // Flat and Off come later but have no extent or are off, and Veil covers everything without
    // catching the pointer.
    EXPECT_EQ(nameAt(middle), "Under");
    // The left edge of Cover lies between these two points, which also shows that its scale
    // counts.
    EXPECT_EQ(nameAt(middle + Vec2{205, 95}), "Cover");
    EXPECT_EQ(nameAt(middle + Vec2{195, 95}), "Under");
    // Outside the buttons, the pointer falls through to the canvas of lower order.
    EXPECT_EQ(nameAt({5, 1915}), "Back");
}

TEST(Canvas, UndrawnTakesNoInput) {
    World world(onCanvas("\n  - {name: Key, Image: {}, Button: {}}"));
    // Three ways of not being drawn: a layer the camera does not see, a plane beyond its far limit
    // of 1000, and the camera switched off. Each is undone before the next, so one cannot hide the
    // effect of another.
    const std::function<void(bool)> ways[] = {
        [](bool hide) { named("Hud").layer = hide ? 19 : 5; },
        [](bool hide) { named<Canvas>("Hud").planeDistance = hide ? 10000 : 1.2; },
        [](bool hide) { named<Camera>("Eye").setEnabled(!hide); }};
    for (const auto& setHidden : ways) {
        for (const bool hide : {true, false}) {
            setHidden(hide);
            world.step();
            EXPECT_EQ(nameAt(middle), hide ? "" : "Key");
            EXPECT_EQ(drawn().size(), hide ? 0U : 1U);
        }
    }
}

TEST(Button, EveryDownHasItsUpAndOnlyALiftOnItClicks) {
    World world(onCanvas(R"(
  - name: Key
    Image: {}
    Button: {down: {ButtonLog.Hear: down}, up: {ButtonLog.Hear: up}, click: {ButtonLog.Hear: click}})"));
    auto& log = instance<ButtonLog>();
    swipe(world, middle, middle + 30.0);
    EXPECT_EQ(log.take(), "down up click ");
    // Let go outside the button it ends without a click, and a press that began elsewhere does
    // nothing when it slides on.
    swipe(world, middle, middle + 300.0);
    EXPECT_EQ(log.take(), "down up ");
    swipe(world, middle + 300.0, middle);
    EXPECT_EQ(log.take(), "");

    input().press(0, middle);
    world.step();
    // A held button is drawn darker. Cancelling has to send the up, without a click, and bring the
    // colour back.
    EXPECT_LT(drawn().at(0).color.r, 1);
    input().cancelAll();
    world.step(2);
    EXPECT_EQ(log.take(), "down up ");
    EXPECT_EQ(drawn().at(0).color.r, 1);
}

TEST(PagingView, TurnsSnapsAndClips) {
    World world(onCanvas(R"(
  - name: Pages
    PagingView: {size: [600, 600]}
    children:
      - {name: First, Image: {size: [600, 600]}, Button: {click: {ButtonLog.Hear: click}}}
      - {name: Second, Image: {size: [600, 600]}, Button: {}})"));
    auto& view = named<PagingView>("Pages");
    // The second page lies here, beside the view, and what is clipped takes no pointer either.
    EXPECT_EQ(nameAt(middle + Vec2{400, 0}), "");

    // In turn: back before the first page, a swipe too short to turn, a turn, on past the last
    // page, and a turn back.
    for (const auto& [distance, page] : {std::pair{200, 0}, {-30, 0}, {-200, 1}, {-200, 1}, {200, 0}}) {
        swipe(world, middle, middle + Vec2{distance, 0});
        world.wait(1);
        EXPECT_EQ(view.currentPage, page) << distance;
        EXPECT_EQ(view.object().child(page).localPosition().x, 0);
        EXPECT_EQ(drawn().size(), 1U);
    }
    // The swipe of 30 ended on the button where it began, but dragging the pages is not a click.
    EXPECT_EQ(instance<ButtonLog>().take(), "");

    view.drag(-150);
    // 150 of 600 is a quarter: the first page loses it on the left, and the second shows only its
    // first quarter.
    EXPECT_NEAR(drawn().at(0).uLeft, 0.25, 1e-6);
    EXPECT_NEAR(drawn().at(1).uRight, 0.25, 1e-6);

    view.startingPage = 7;
    view.refresh();
    // A page beyond the last becomes the last, 1 of the two.
    EXPECT_EQ(view.currentPage, 1);
    EXPECT_EQ(nameAt(middle), "Second");
}

TEST(Text, WrapsAtSpacesAndKnowsWhenItOverflows) {
    // A letter of this font is just over 0.6 ems wide, so ten fit on a line.
    const auto lines = [](const std::string& text) {
        std::vector<std::u32string> result;
        for (const auto& line : layOut({text, "DejaVuSansMono.ttf", 10.3, {63, 100}}).lines) {
            result.push_back(line.letters);
        }
        return result;
    };
    using testing::ElementsAre;
    EXPECT_THAT(lines("find seven diamonds"), ElementsAre(U"find seven", U"diamonds"));
    // Lines are measured in letters, not bytes, and an empty line in the text stays one.
    EXPECT_THAT(lines("ищи выход тут\n\nда"), ElementsAre(U"ищи выход", U"тут", U"", U"да"));
    EXPECT_THAT(lines("abcdefghijklm"), ElementsAre(U"abcdefghij", U"klm"));
    // A letter cut off in the middle of its bytes becomes the replacement character.
    EXPECT_THAT(lines("a\xD0"), ElementsAre(U"a\uFFFD"));
    // A lone last word takes one along where that adds no line.
    EXPECT_THAT(lines("tap it to take"), ElementsAre(U"tap it", U"to take"));

    World world(onCanvas("\n  - {name: Body, Text: {text: one two three, fontSize: 10, size: [45, 25]}}"));
    auto& text = named<Text>("Body");
    EXPECT_FALSE(text.overflows());
    text.fontSize = 10.6;
    EXPECT_TRUE(text.overflows());
    text.fit = true;
    EXPECT_FALSE(text.overflows());
}

TEST(Text, FindsTheLargestSizeThatFillsItsBox) {
    World world(onCanvas("\n  - {name: Body, Text: {text: one two three four, fontSize: 1, size: [60, 50]}}"));
    auto& text = named<Text>("Body");
    // The argument is the upper limit. The size found must be close to the largest that fits, as 5
    // % more already overflows, and a limit that fits is returned as it is.
    const double fits = text.fittingSize(100);
    text.fontSize = fits;
    EXPECT_FALSE(text.overflows());
    text.fontSize = fits * 1.05;
    EXPECT_TRUE(text.overflows());
    EXPECT_EQ(text.fittingSize(5), 5);

    // A word longer than a line is broken at the least size, as long as the lines fit.
    text.text = "0100010101010011";
    EXPECT_LT(text.fittingSize(100), 7);
    // The second argument is the least size: the word stays whole only below 7, so at 7 it is
    // broken instead. At 40 not even the broken lines fit, and the result goes below the least
    // size.
    EXPECT_EQ(text.fittingSize(100, 7), 7);
    EXPECT_LT(text.fittingSize(100, 40), 40);
}

TEST(Text, IsPaintedForItsSizeOnScreenAndFollowsTheLanguage) {
    World world(onCanvas("\n  - {name: Sign, scale: 8, Text: {wording: exit, fontSize: 10.3}}"),
                {{"texts/signs.yaml", "exit: {English: Exit, Russian: Выход}"}});
    const SharedBitmap english = drawn().at(0).bitmap;
    // The bitmap has the size of the text on screen, scale times font size times about 1.7 for the
    // line, or some 140 pixels, so half the screen height halves it.
    EXPECT_NEAR(english->height, 8 * 10.3 * 1.7, 4);
    // The very same bitmap, not merely an equal one: nothing is painted anew while nothing
    // changes.
    EXPECT_EQ(drawn().at(0).bitmap, english);
    EXPECT_NEAR(drawn(960).at(0).bitmap->height, english->height / 2, 2);

    setInterfaceLanguage("Russian");
    EXPECT_EQ(named<Text>("Sign").text, "Выход");
    EXPECT_GT(drawn().at(0).bitmap->width, english->width);
}

// The system's font folders are those of its shared data folders; the case makes such a folder of its own, with a
// file that is not a font, and a font and a copy of it a folder further down.
TEST(Text, TakesOnlyAFontOfTheSystemThatCanBeRead) {
    const TemporaryFolder shared;
    const std::string fonts = shared.path() + "/fonts/TTF/";
    shared.write("fonts/TTF/Torn.ttf", "no font at all");
    std::filesystem::create_directories(fonts + "more");
    for (const char* copy : {"Whole.ttf", "more/Whole.ttf"}) {
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", fonts + copy);
    }
    const char* system = std::getenv("XDG_DATA_DIRS");
    // Copied before the variable is set, as the text that getenv() points to may change with it.
    const std::string before = system ? system : "";
    setenv("XDG_DATA_DIRS", shared.path().c_str(), 1);

    // Only a bare file name is taken. The paths are refused even where they lead to a font that
    // exists, and a file that is there but is no font has a reason of its own.
    const std::pair<std::string, std::string> cases[] = {
        {"Torn.ttf", "the font " + fonts + "Torn.ttf cannot be read"},
        {"more/Whole.ttf", "not 'more/Whole.ttf'"},
        {"/more/Whole.ttf", "not '/more/Whole.ttf'"},
        {"../TTF/Whole.ttf", "not '../TTF/Whole.ttf'"},
        {"../../../../../../usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "not '../../"},
        {"..", "not '..'"},
        {"Nowhere.ttf", "the font 'Nowhere.ttf' is not installed"},
        // Too long a name for any file, quoted in part.
        {std::string(995, 'f') + ".ttf", "the font 'fffff"},
        {"Whole.ttf", ""},
        {"DejaVuSansMono.ttf", ""},
    };
    for (const auto& [file, reason] : cases) {
        const std::string refusal = World::refusal(onCanvas("\n  - {Text: {text: A, font: odd}}"),
                                                   {{"fonts/odd.yaml", fmt::format("odd: {{file: '{}'}}", file)}});
        if (reason.empty()) {
            EXPECT_EQ(refusal, "") << file;
        } else {
            EXPECT_THAT(refusal, AllOf(StartsWith("fonts/odd.yaml:1: "), HasSubstr(reason))) << file;
            EXPECT_LT(refusal.size(), 200u);
        }
    }
    // The environment outlives the test, so the variable is put back, or removed if there was
    // none.
    system ? setenv("XDG_DATA_DIRS", before.c_str(), 1) : unsetenv("XDG_DATA_DIRS");
}

TEST(DrawList, WorldQuadsAreThoseOffCanvasesThatFaceTheCamera) {
    World world(R"(
- {name: Eye, Camera: {cullingMask: [0]}, children: [{Canvas: {}, Image: {}}]}
- {at: [0, 0, 9.9], Text: {text: EXIT, fontSize: 0.5}}
- {at: [0, 0, 10], Image: {size: [2, 1]}}
- {at: [0, 0, 8], yaw: 180, Image: {size: [2, 1]}}
- {at: [0, 0, 8], layer: 19, Image: {size: [2, 1]}})");
    // Left out are the image on the canvas, the one turned away and the one on layer 19.
    const std::vector<Quad> quads = worldQuads(named<Camera>("Eye"), 960);
    ASSERT_EQ(quads.size(), 2U);
    // The farther comes first: the image at 10, with half its width of 2 to the right, and then
    // the text at 9.9 with its painted bitmap.
    EXPECT_THAT(quads[0].right, IsNear(Vec3{1, 0, 0}));
    EXPECT_TRUE(quads[1].bitmap);
}

}  // namespace
}  // namespace quendral
