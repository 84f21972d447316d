// Where the world shows the answer to a puzzle, on a sign, in a clue, in a hint's text or picture, or by a count of
// symbols, it shows the answer that the game checks.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "aids/hints/puzzle_table.hpp"
#include "dispatcher/area.hpp"
#include "game_fixture.hpp"
#include "platform/drawing/material.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/loading/assets.hpp"
#include "platform/loading/texts.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "puzzles/after_bridge/houses_maze.hpp"
#include "puzzles/control_room/electro_ball_maze.hpp"
#include "puzzles/control_room/sound_maze.hpp"
#include "puzzles/crossroad/lab_enter_maze.hpp"
#include "puzzles/end_room/lab_door.hpp"
#include "puzzles/nature/nature_zone_laser_maze.hpp"
#include "puzzles/nature/pillar_holder.hpp"
#include "puzzles/temple/button_timer.hpp"
#include "puzzles/temple/temple_laser_maze.hpp"

namespace quendral {
namespace {

/// What a picture writes, stroke by stroke; a picture may be a text alone.
std::vector<std::string> writtenIn(const Picture& picture) {
    const Value shown = Codec<Picture>::show(picture);
    if (shown.is(Value::Kind::Text)) return {shown.text()};
    const Value* strokes = shown.is(Value::Kind::Map) ? shown.find("strokes") : nullptr;
    std::vector<std::string> texts;
    for (const Value& stroke : (strokes ? *strokes : shown).oneOrMany()) {
        const Value* text = stroke.is(Value::Kind::Map) ? stroke.find("text") : nullptr;
        if (text) texts.push_back(text->toString());
    }
    return texts;
}

/// The pictures of the shapes and images on the objects that it takes.
std::vector<Picture> picturesOn(const std::function<bool(const Object&)>& taken) {
    std::vector<Picture> pictures;
    for (const Renderer* shape : Renderer::roster()) {
        if (taken(shape->object()) && shape->material) pictures.push_back(shape->material->picture);
    }
    for (const Image* image : Image::roster()) {
        if (taken(image->object())) pictures.push_back(image->picture);
    }
    return pictures;
}

std::vector<std::string> writtenOn(const std::function<bool(const Object&)>& taken) {
    std::vector<std::string> texts;
    for (const Picture& picture : picturesOn(taken)) {
        for (std::string& text : writtenIn(picture)) texts.push_back(std::move(text));
    }
    return texts;
}

/// What the pictures within it write.
std::vector<std::string> writtenOn(const Object& object) {
    return writtenOn([&object](const Object& part) { return part.isWithin(object); });
}

std::string joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
    return line;
}

/// The numbers in a text, in its order.
std::string numbersIn(std::string_view text) {
    std::vector<std::string> numbers;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) continue;
        const std::size_t end = text.find_first_not_of("0123456789", at);
        numbers.emplace_back(text.substr(at, end - at));
        at = std::min(end, text.size());
    }
    return joined(numbers);
}

/// The numbers of a hint, or as many of them as it ends with.
std::string hintNumbers(std::string_view puzzle, std::string_view language, std::size_t last = 0) {
    const std::string numbers = numbersIn(wording(std::string(puzzle) + ".hint", language));
    if (last == 0) return numbers;
    std::size_t from = numbers.size();
    for (std::size_t taken = 0; taken < last && from != std::string::npos && from > 0; ++taken) {
        from = numbers.rfind(' ', from - 1);
    }
    return from == std::string::npos ? numbers : numbers.substr(from + 1);
}

/// The lock's order, found as a player finds it: the press that raises the next platform.
std::string labOrder() {
    LabEnterMaze& lock = instance<LabEnterMaze>();
    std::vector<int> order;
    for (int stage = 0; stage < 4; ++stage) {
        for (int button = 1; button <= 4; ++button) {
            lock.progress = 0;
            for (const int before : order) lock.pressed(before);
            lock.pressed(button);
            if (lock.progress == stage + 1) {
                order.push_back(button);
                break;
            }
        }
    }
    std::vector<std::string> words;
    for (const int button : order) words.push_back(std::to_string(button));
    return joined(words);
}

/// How many presses each floor's button wants.
std::string templePresses() {
    std::vector<std::string> counts;
    for (int floor = 1; floor <= 3; ++floor) counts.push_back(std::to_string(buttonTimer(floor).rightAmount));
    return joined(counts);
}

/// For each floor, how often its button's symbol stands among the paintings of symbols, on every floor.
std::string templeSymbols() {
    std::vector<std::string> counts;
    for (int floor = 1; floor <= 3; ++floor) {
        const std::vector<std::string> symbol = writtenOn(*buttonTimer(floor).object().parent());
        if (symbol.size() != 1) return "floor " + std::to_string(floor) + "'s button shows " + joined(symbol);
        int count = 0;
        for (const Picture& picture : picturesOn([](const Object&) { return true; })) {
            const std::vector<std::string> painted = writtenIn(picture);
            if (painted.size() >= 6) count += std::ranges::count(painted, symbol[0]);
        }
        counts.push_back(std::to_string(count));
    }
    return joined(counts);
}

/// The symbols of texts that list them, in one order, so that sets compare.
std::string symbolSet(const std::vector<std::string>& texts) {
    std::vector<std::string> symbols;
    for (const std::string& text : texts) {
        std::istringstream words(text);
        for (std::string symbol; words >> symbol;) symbols.push_back(symbol);
    }
    std::ranges::sort(symbols);
    return joined(symbols);
}

const CodeDoor& codeDoor(std::string_view name) { return *std::ranges::find(codeDoors(), name, &CodeDoor::name); }

/// The symbols on the keys that the door counts, or on those that it does not.
std::string keysOf(std::string_view door, bool counted = true) {
    const CodeDoor& row = codeDoor(door);
    return symbolSet(writtenOn([&](const Object& part) {
        const Object* key = part.parent();
        return key && key->parent() == &row.door().object() && row.counted.has(key->name) == counted;
    }));
}

/// What the frame of the door shows, above the leaf that holds its keys.
std::string clueOf(std::string_view door) {
    const Object& leaf = codeDoor(door).door().object();
    const Object& frame = *leaf.parent()->parent();
    return symbolSet(writtenOn([&](const Object& part) { return part.isWithin(frame) && !part.isWithin(leaf); }));
}

/// The speaker that each of the answer buttons, left to right, answers for, found by a press for each speaker until
/// one is right.
std::string speakerButtons(Engine& game) {
    SoundMaze& maze = instance<SoundMaze>();
    std::vector<std::string> answers;
    for (const char* button : {"SoundMazeLeftButton", "SoundMazeMidButton", "SoundMazeRightButton"}) {
        const TapRule* rule = nullptr;
        for (const Area* area : areasHere()) {
            for (const TapRule& row : area->taps) {
                if (row.tap.has(button)) rule = &row;
            }
        }
        if (!rule) return std::string("no tap for ") + button;
        for (int speaker = 1; speaker <= 3; ++speaker) {
            // Until the button and its lamp are at rest again.
            for (int frame = 0; frame < 180; ++frame) game.step();
            maze.correctSpeaker = speaker;
            maze.playing = true;
            maze.progress = 0;
            rule->action();
            if (!maze.playing) continue;
            answers.push_back(std::to_string(speaker));
            break;
        }
    }
    return joined(answers);
}

/// The colour words of the materials, as the house names its own.
std::string coloursOf(HousesMaze& house, const std::vector<const Material*>& materials) {
    std::vector<std::string> words;
    for (const Material* material : materials) {
        std::string word = "?";
        for (const char* colour : {"red", "blue", "purple", "yellow", "green"}) {
            if (house.field<Ref<Material>>(std::string(colour) + "Material").get() == material) word = colour;
        }
        words.push_back(word);
    }
    return joined(words);
}

/// The colours of the house's screens, screen by screen, once it is solved.
std::string solvedScreens(HousesMaze& house) {
    house.showSolved();
    std::vector<const Material*> materials;
    for (const Ref<Renderer>& screen : house.renderers) materials.push_back(screen->material.get());
    return coloursOf(house, materials);
}

/// The colours of the board beside the screens, in the same order.
std::string sampleOf(HousesMaze& house) {
    const Wording* sample = findAsset<Wording>("houseSample");
    for (const Text* title : Text::roster()) {
        if (title->wording.get() != sample || !title->object().isWithin(*house.object().parent())) continue;
        std::vector<const Material*> materials;
        for (const Object* part : title->object().parent()->children()) {
            const Renderer* shape = part->find<Renderer>();
            if (shape && shape->material && shape->material->name.starts_with("house_")) {
                materials.push_back(shape->material.get());
            }
        }
        return coloursOf(house, materials);
    }
    return "no board";
}

/// The cells, row and column, of the keys that the door counts: three to a row, from the top left.
std::string countedCells(std::string_view door) {
    const CodeDoor& row = codeDoor(door);
    std::vector<std::string> cells;
    for (const Object* key : row.door().object().children()) {
        if (!row.counted.has(key->name)) continue;
        const Vec3 at = key->localPosition();
        cells.push_back(fmt::format("{},{}", std::lround((6.15 - at.y) / 1.75), std::lround(at.x / 1.75) + 1));
    }
    std::ranges::sort(cells);
    return joined(cells);
}

/// The cells that the clue lights, in its grid of dark and lit marks.
std::string litCells(std::string_view door) {
    const Object& leaf = codeDoor(door).door().object();
    const Object& frame = *leaf.parent()->parent();
    std::vector<std::string> cells;
    for (const Picture& picture :
         picturesOn([&](const Object& part) { return part.isWithin(frame) && !part.isWithin(leaf); })) {
        const Value shown = Codec<Picture>::show(picture);
        const Value* strokes = shown.is(Value::Kind::Map) ? shown.find("strokes") : nullptr;
        for (const Value& mark : (strokes ? *strokes : shown).oneOrMany()) {
            const Value* colour = mark.is(Value::Kind::Map) ? mark.find("color") : nullptr;
            if (!colour || !mark.find("rect") || colour->toString() != "#70ff9c") continue;
            const Value::List& at = mark.find("at")->list();
            cells.push_back(fmt::format("{},{}", std::lround((0.79 - at[1].number()) / 0.29),
                                        std::lround((at[0].number() - 0.42) / 0.08)));
        }
    }
    std::ranges::sort(cells);
    return joined(cells);
}

/// The symbols that a laser's console wants, in order, found as a player finds them: the press that counts next.
std::string laserSymbols(LaserMaze& maze) {
    std::vector<std::string> symbols;
    std::vector<int> order;
    for (int stage = 0; stage < maze.sequenceLength(); ++stage) {
        for (int button = 1; button <= 4; ++button) {
            maze.launch();  // short of the sequence, so refused: the row starts empty
            for (const int before : order) maze.press(before);
            maze.press(button);
            if (maze.progress != stage + 1) continue;
            order.push_back(button);
            // The console's keys are Cube.275 to Cube.278.
            symbols.push_back(joined(writtenOn(named("Cube.27" + std::to_string(4 + button)))));
            break;
        }
    }
    return joined(symbols);
}

/// The order in which the nature zone's board says to read the gates.
std::string gateOrder() {
    for (const Picture& picture : picturesOn([](const Object&) { return true; })) {
        const std::vector<std::string> texts = writtenIn(picture);
        if (std::ranges::count(texts, "?") > 0) return numbersIn(joined(texts));
    }
    return "no board";
}

/// With each handle at its green level, or at its highest, red, one where it has none, as the hint says: the signs
/// that stand in the gates, just above the water, in the board's order.
std::string gateSigns() {
    std::vector<std::string> signs;
    std::istringstream order(gateOrder());
    for (std::string number; order >> number;) {
        MoveTouchPillarHolder* holder = &named<MoveTouchPillarHolder>("pillar" + number + "Script");
        // The levels are drawn before the handle, lowest first.
        int step = 4;
        const std::vector<Object*>& levels = holder->object().parent()->children();
        for (int level = 0; level < 5; ++level) {
            const Renderer* shape = levels[level]->find<Renderer>();
            if (shape && shape->material && shape->material->name == "glow_green") step = level;
        }
        holder->showAtStep(step);
        const Object& pillar = *holder->pillar;
        const Renderer* shown = nullptr;
        double lowest = 1e9;
        for (const Renderer* shape : Renderer::roster()) {
            const double height = pillar.localPosition().y + shape->object().localPosition().y;
            if (shape->object().parent() != &pillar || writtenIn(shape->material->picture).empty() ||
                height < holder->waterLevel || height > lowest) {
                continue;
            }
            shown = shape;
            lowest = height;
        }
        signs.push_back(shown ? joined(writtenIn(shown->material->picture)) : "none");
    }
    return joined(signs);
}

/// The signs of the vault's riddle walls, row by row from the top.
std::vector<std::string> riddleSigns() {
    std::vector<std::string> signs;
    for (const Image* image : Image::roster()) {
        if (image->object().isWithin(named("RightRiddleWall"))) signs.push_back(joined(writtenIn(image->picture)));
    }
    return signs;
}

/// What the riddle wants in each row: its sign, the column from 1, and the colour.
std::string riddleAnswer() {
    auto& riddle = instance<ControlRoomElectroBallMaze>();
    const std::vector<std::string> signs = riddleSigns();
    if (signs.size() != 4) return "the wall shows " + joined(signs);
    const std::pair<int, std::string> rows[] = {{riddle.targetFirst, riddle.targetFirstColor},
                                                {riddle.targetSecond, riddle.targetSecondColor},
                                                {riddle.targetThird, riddle.targetThirdColor},
                                                {riddle.targetFourth, riddle.targetFourthColor}};
    std::vector<std::string> words;
    for (int row = 0; row < 4; ++row)
        words.push_back(fmt::format("{} {} {}", signs[row], rows[row].first, rows[row].second));
    return joined(words);
}

/// What the symbol machines' plaques show, in the riddle's rows: the sign, the column whose heading has as many dots
/// as it stands on, and the one of the riddle's screen colours that is nearest its own.
std::string plaques() {
    auto& riddle = instance<ControlRoomElectroBallMaze>();
    std::map<double, std::string> headings;  // by their place along the wall, left to right
    for (const Text* heading : Text::roster()) {
        if (heading->object().isWithin(named("LeftRiddleWall")))
            headings[heading->object().localPosition().x] = heading->text;
    }
    const auto column = [&](const std::string& dots) {
        int number = 0;
        for (const auto& [x, heading] : headings) {
            ++number;
            if (heading == dots) return number;
        }
        return 0;
    };
    const char* words[] = {"red", "purple", "green", "blue"};  // as `screenMaterials` lists them
    std::map<std::string, std::string> bySign;
    for (const Picture& picture : picturesOn([](const Object&) { return true; })) {
        const Value shown = Codec<Picture>::show(picture);
        const std::vector<std::string> texts = writtenIn(picture);
        if (texts.size() != 2 || !texts[1].starts_with("●") || !shown.find("color")) continue;
        const Color colour = Codec<Color>::read(*shown.find("color"), {});
        std::size_t nearest = 0;
        for (std::size_t index = 1; index < riddle.screenMaterials.size(); ++index) {
            const auto away = [&](std::size_t at) {
                return glm::distance(Vec3(riddle.screenMaterials[at]->color), Vec3(colour));
            };
            if (away(index) < away(nearest)) nearest = index;
        }
        bySign[texts[0]] = fmt::format("{} {} {}", texts[0], column(texts[1]), words[nearest]);
    }
    std::vector<std::string> rows;
    for (const std::string& sign : riddleSigns()) rows.push_back(bySign.contains(sign) ? bySign[sign] : sign + " none");
    return joined(rows);
}

/// The picture of a material, or of a hint as its puzzle's row shows it: the first or the second.
const Picture& pictureOf(std::string_view material) { return findAsset<Material>(std::string(material))->picture; }
const Picture& hintPicture(std::string_view puzzle, int which) {
    return pictureOf(fmt::format("{}Hint{}", findPuzzle(puzzle)->hint.pictures, which));
}

/// What the picture writes, but its numbers.
std::string symbolsIn(const Picture& picture) {
    std::vector<std::string> symbols;
    for (const std::string& text : writtenIn(picture)) {
        if (numbersIn(text) != text && text != "⚡") symbols.push_back(text);
    }
    return joined(symbols);
}

TEST_F(RealGame, TheWorldShowsTheAnswersThatTheGameChecks) {
    const struct {
        int scene;
        const char* puzzle;
        std::function<std::string()> checked;
        std::vector<std::pair<const char*, std::function<std::string()>>> shown;
    } cases[] = {
        {1,
         "the lab's pool",
         labOrder,
         {{"the platforms' signs",
           [] {
               std::vector<std::string> signs;
               for (const char* platform : {"labEnter", "labEnter2", "labEnter3", "labEnter4"}) {
                   signs.push_back(joined(writtenOn(named(platform))));
               }
               return joined(signs);
           }},
          {"the hint", [] { return hintNumbers("CrossroadLabMaze", "English"); }},
          {"the Russian hint", [] { return hintNumbers("CrossroadLabMaze", "Russian"); }},
          {"the hint's picture", [] { return joined(writtenIn(hintPicture("CrossroadLabMaze", 1))); }}}},
        {1,
         "the temple's counting buttons",
         templePresses,
         {{"the paintings", templeSymbols},
          {"the hint", [] { return hintNumbers("TempleElevatorMaze", "English"); }},
          {"the Russian hint", [] { return hintNumbers("TempleElevatorMaze", "Russian"); }},
          {"the computer's screen", [] { return numbersIn(joined(writtenIn(pictureOf("templeScreenMaterial")))); }}}},
        {1,
         "the temple's laser",
         [] { return laserSymbols(instance<TempleLaserMaze>()); },
         {{"the gear on the mountain", [] { return symbolsIn(pictureOf("mountainGearFace")); }},
          {"the hint's first picture", [] { return symbolsIn(hintPicture("TempleRoofMaze", 1)); }},
          {"the hint's second picture", [] { return symbolsIn(hintPicture("TempleRoofMaze", 2)); }}}},
        {1,
         "the end room's door",
         [] { return keysOf("EndRoomDoor"); },
         {{"its clue", [] { return clueOf("EndRoomDoor"); }}}},
        {1,
         "the story tunnel's second door",
         [] { return keysOf("StoryTunnel2Door"); },
         {{"its clue", [] { return clueOf("StoryTunnel2Door"); }}}},
        {1,
         "the story tunnel's third door",
         [] { return countedCells("StoryTunnel3Door"); },
         {{"its clue", [] { return litCells("StoryTunnel3Door"); }}}},
        // "All but" these.
        {1,
         "the story tunnel's fourth door",
         [] { return keysOf("StoryTunnel4Door", false); },
         {{"its clue", [] { return clueOf("StoryTunnel4Door"); }}}},
        {1,
         "the first house's screens",
         [] { return solvedScreens(firstHouseMaze()); },
         {{"its board", [] { return sampleOf(firstHouseMaze()); }}}},
        {1,
         "the second house's screens",
         [] { return solvedScreens(secondHouseMaze()); },
         {{"its board", [] { return sampleOf(secondHouseMaze()); }}}},
        {4,
         "the nature zone's laser",
         [] { return laserSymbols(instance<NatureZoneLaserMaze>()); },
         {{"the pillars' gates", gateSigns}}},
        {2, "the vault's riddle", riddleAnswer, {{"the symbol machines' plaques", plaques}}},
        {2,
         "the control room's speakers",
         [this] { return speakerButtons(game); },
         {{"the buttons",
           [] {
               std::vector<std::string> labels;
               for (const char* button : {"SoundMazeLeftButton", "SoundMazeMidButton", "SoundMazeRightButton"}) {
                   labels.push_back(joined(writtenOn(named(button))));
               }
               return joined(labels);
           }},
          // "The speakers stand 1, 2, 3 and the buttons 2, 1, 3."
          {"the hint", [] { return hintNumbers("PanningMaze", "English", 3); }},
          {"the Russian hint", [] { return hintNumbers("PanningMaze", "Russian", 3); }}}},
    };
    int loaded = -1;
    for (const auto& [scene, puzzle, checked, shown] : cases) {
        if (std::exchange(loaded, scene) != scene) {
            game.loadSceneNow(scene);
            // Every section is drawn, whether or not the game has put the player in it.
            for (Object* section : quendral::scene().roots()) section->setActive(true);
        }
        const std::string answer = checked();
        EXPECT_THAT(answer, testing::Not(testing::IsEmpty())) << puzzle;
        for (const auto& [where, show] : shown) EXPECT_EQ(show(), answer) << where << " of " << puzzle;
    }
}

}  // namespace
}  // namespace quendral
