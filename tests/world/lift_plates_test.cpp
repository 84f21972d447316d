// Holds the plates on the cave's lifts against where the lifts and the walks beyond them lead.
#include <deque>
#include <map>

#include "dispatcher/area.hpp"
#include "game_fixture.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/scene.hpp"
#include "puzzles/lifts/elevator_move.hpp"

namespace quendral {
namespace {

/// Where each word of a plate stands: the viewpoint from which the player sees or uses what it names.
const std::map<std::string, std::string> placeOfWord = {
    {"signTeleporter", "T_MountainTeleportElevatorUp"},
    {"signCaveEntrance", "T_CaveEnter"},
    {"signCaveFloor", "T_MountainCaveFork"},
    {"signBigLift", "T_MountainCaveBigElevatorUp"},
    // The floor from which the lifts to the two minigames leave, with the sign that points to each.
    {"signMinigames", "T_MountainCaveBigElevatorUp"},
    {"signNatureCard", "T_MountainCaveFirstMinigame"},
    {"signWinterCard", "T_MountainCaveSecondMinigame"},
    {"signEngine", "T_MountainCaveSecondSwitchElevatorUp"},
};

/// A step from a viewpoint: a walk, or a ride on the lift of that line (the colour of its plate).
struct Way {
    std::string to;
    std::string line;
};
using Ways = std::map<std::string, std::vector<Way>>;

/// The colour in which a picture draws its arrows, which is its lift's line.
std::string lineOf(const Value& picture) {
    if (picture.is(Value::Kind::List)) {
        for (const Value& stroke : picture.list()) {
            if (std::string line = lineOf(stroke); !line.empty()) return line;
        }
    }
    if (!picture.is(Value::Kind::Map)) return {};
    const Value* colour = picture.find("color");
    if (picture.find("text") && colour && colour->is(Value::Kind::Text)) return colour->text();
    const Value* strokes = picture.find("strokes");
    return strokes ? lineOf(*strokes) : std::string{};
}

const Picture& plateOf(const Component& shape) { return static_cast<const Renderer&>(shape).surface().picture; }

/// Every walk of the scene's areas, and both ways along every lift.
Ways waysOfTheScene() {
    Ways ways;
    for (const Area* area : areasHere()) {
        for (const TapWalk& row : area->walks) {
            for (const std::string_view from : row.from) ways[std::string(from)].push_back({row.walk.to});
        }
        for (const BackWalk& row : area->backWalks) {
            if (!row.walks()) continue;
            for (const std::string_view from : row.from) ways[std::string(from)].push_back({row.walk.to});
        }
    }
    for (Component* component : scene().all("ElevatorMove")) {
        const auto& lift = static_cast<const ElevatorMove&>(*component);
        std::string line;
        for (Component* shape : scene().all("Renderer")) {
            if (shape->object().isWithin(lift.object()) && line.empty())
                line = lineOf(Codec<Picture>::show(plateOf(*shape)));
        }
        ways[lift.downLastCollider].push_back({lift.upLastCollider, line});
        ways[lift.upLastCollider].push_back({lift.downLastCollider, line});
    }
    return ways;
}

/// How many walks or rides it takes from one viewpoint to each other that can be reached; with a `line`, riding no
/// lift of another.
std::map<std::string, int> stepsFrom(const Ways& ways, const std::string& start, const std::string& line = {}) {
    std::map<std::string, int> steps{{start, 0}};
    std::deque<std::string> next{start};
    for (; !next.empty(); next.pop_front()) {
        const auto found = ways.find(next.front());
        if (found == ways.end()) continue;
        for (const auto& [on, ridden] : found->second) {
            if (!line.empty() && !ridden.empty() && ridden != line) continue;
            if (steps.emplace(on, steps[next.front()] + 1).second) next.push_back(on);
        }
    }
    return steps;
}

/// The words of a plate's picture, top line first.
void gatherWordings(const Value& picture, std::vector<std::string>& words) {
    if (picture.is(Value::Kind::List)) {
        for (const Value& stroke : picture.list()) gatherWordings(stroke, words);
    }
    if (!picture.is(Value::Kind::Map)) return;
    if (const Value* key = picture.find("wording"); key && key->is(Value::Kind::Text)) words.push_back(key->text());
    if (const Value* strokes = picture.find("strokes")) gatherWordings(*strokes, words);
}

/// A plate names the lift's far end on its top line and its near end below: each must be where that end leads, so
/// that the named place is fewer steps away from that end than from the other, and reached from it without changing
/// onto a lift of another line: the plate of a lift that stops short of the cave floor does not name the cave floor.
TEST_F(RealGame, ALiftsPlateNamesWhereEachOfItsEndsLeads) {
    game.loadSceneNow(1);
    const Ways ways = waysOfTheScene();
    int plates = 0;
    for (Component* component : scene().all("ElevatorMove")) {
        const auto& lift = static_cast<const ElevatorMove&>(*component);
        for (Component* shape : scene().all("Renderer")) {
            if (!shape->object().isWithin(lift.object())) continue;
            std::vector<std::string> words;
            const Value picture = Codec<Picture>::show(plateOf(*shape));
            gatherWordings(picture, words);
            if (words.empty()) continue;
            ++plates;
            SCOPED_TRACE("the plate of " + lift.elevatorName);
            ASSERT_EQ(words.size(), 2u);
            const std::string ends[]{lift.upLastCollider, lift.downLastCollider};
            for (int end = 0; end < 2; ++end) {
                SCOPED_TRACE(words[end] + " for the end at " + ends[end]);
                ASSERT_TRUE(placeOfWord.contains(words[end]));
                const std::string& place = placeOfWord.at(words[end]);
                const std::map<std::string, int> near = stepsFrom(ways, ends[end]);
                const std::map<std::string, int> far = stepsFrom(ways, ends[1 - end]);
                ASSERT_TRUE(near.contains(place)) << place << " cannot be reached";
                EXPECT_LT(near.at(place), far.at(place)) << place;
                EXPECT_TRUE(stepsFrom(ways, ends[end], lineOf(picture)).contains(place))
                    << place << " is reached only by changing onto another line of lifts";
            }
        }
    }
    EXPECT_EQ(plates, 10);
}

}  // namespace
}  // namespace quendral
