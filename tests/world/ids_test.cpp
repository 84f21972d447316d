// The code finds its scenery by strings, which no compiler checks. This reads them from the sources and looks for each
// in the scenes, so that a misspelt one shows even in a branch that no script plays.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "game_fixture.hpp"
#include "platform/animation/animator.hpp"
#include "platform/scene/scene.hpp"

namespace quendral {
namespace {

/// The functions that look something up, with the class that each leading argument names.
const std::map<std::string, std::vector<std::string>> finders = {
    {"thing", {"Object"}},         {"show", {"Object"}},
    {"hide", {"Object"}},          {"named", {"Object"}},
    {"animator", {"Animator"}},    {"lowerForceField", {"Animator"}},
    {"sound", {"AudioSource"}},    {"PlaySomeSound", {"AudioClip"}},
    {"setCollider", {"Collider"}}, {"setMaterial", {"Renderer", "Material"}},
};

struct Mention {
    std::string file;
    std::string className;
    std::string id;
    std::string state;  ///< The one that an animator is told to play on the spot, if any.

    bool inThisScene() const {
        if (!findNamed(id, className)) return false;
        return state.empty() || named<Animator>(id).hasState(state);
    }
};

/// For each argument of the call that `text` begins inside, the literals that it can come to. One that is joined or
/// compared has none.
std::vector<std::vector<std::string>> literalArguments(std::string_view text) {
    std::vector<std::vector<std::string>> arguments(1);
    int parentheses = 0;
    int braces = 0;
    bool whole = true;
    for (std::size_t at = 0; parentheses >= 0; ++at) {
        const char letter = text.at(at);
        if (letter == '"') {
            const std::size_t end = text.find('"', at + 1);
            if (parentheses == 0 && whole) arguments.back().emplace_back(text.substr(at + 1, end - at - 1));
            at = end;
        }
        parentheses += (letter == '(') - (letter == ')');
        braces += (letter == '{') - (letter == '}');
        if (parentheses != 0) continue;
        if (letter == '+' || letter == '=') {
            whole = false;
            arguments.back().clear();
        } else if (letter == ',' && braces == 0) {
            whole = true;
            arguments.emplace_back();
        }
    }
    return arguments;
}

void readMentions(const std::filesystem::path& file, std::vector<Mention>& mentions) {
    static const std::regex call(R"re(\b(\w+)(?:<(\w+)>)?\((?=("[^"]*"\)\.play\("([^"]*)"[,)])?))re");
    const std::string text = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    for (std::sregex_iterator match(text.begin(), text.end(), call), end; match != end; ++match) {
        const auto finder = finders.find(match->str(1));
        if (finder == finders.end()) continue;
        const auto classes = match->length(2) > 0 ? std::vector{match->str(2)} : finder->second;
        const auto arguments = literalArguments({(*match)[0].second, text.end()});
        for (std::size_t i = 0; i < std::min(classes.size(), arguments.size()); ++i) {
            for (const auto& id : arguments[i]) mentions.push_back({file.filename(), classes[i], id, match->str(4)});
        }
    }
}

TEST_F(RealGame, HasEverythingThatTheCodeNames) {
    std::vector<Mention> unmet;
    for (const char* folder : {"aids", "controller", "dispatcher", "puzzles", "restore"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(SOURCE_FOLDER "/" + std::string(folder))) {
            if (entry.is_regular_file()) readMentions(entry.path(), unmet);
        }
    }
    ASSERT_GT(unmet.size(), 300U) << "the sources were not understood";

    for (int index = 0; index < sceneCount; ++index) {
        game.loadSceneNow(index);
        std::erase_if(unmet, std::mem_fn(&Mention::inThisScene));
    }
    for (const Mention& mention : unmet) {
        ADD_FAILURE() << mention.file << ": no scene has the " << mention.className << " " << mention.id << " "
                      << mention.state;
    }
}

}  // namespace
}  // namespace quendral
