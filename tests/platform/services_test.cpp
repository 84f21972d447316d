// The settings, the games service, the analytics log and the opening of addresses.
#include <fmt/core.h>

#include <fstream>

#include "fixture.hpp"
#include "platform/services/address.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/games_service.hpp"
#include "platform/services/reported.hpp"
#include "platform/services/settings.hpp"
#include "platform/storage/store.hpp"

namespace quendral {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Sound settings, with one piece of their text replaced.
World::Files settingsWith(const std::string& piece = "", const std::string& replacement = "") {
    std::string text = "application_id: org.game\nsocial_page: https://example.org\nachievements:\n";
    int id = 0;
    for (const std::string_view name : achievementNames) text += fmt::format("  {}: id{}\n", name, ++id);
    // Only the first occurrence is replaced. A piece that is not in the text makes `replace`
    // throw, so an outdated case fails at once.
    return {{"settings.yaml", text.replace(text.find(piece), piece.size(), replacement)}};
}

TEST(Services, ABadSettingIsNamedWithWhatIsAllowed) {
    const std::array<std::string, 3> cases[] = {
        {"org.game", "org.game&x=1", "1: application_id must be letters"},
        {"https://example.org", "file:///etc/passwd", "2: social_page must be an http"},
        {"id2", "id1", "5: achievement_cyan_diamond must be a text that no other"},
        {"social_page", "social", "social"},
        {"  achievement_the_end: id9\n", "", "achievement_the_end"},
    };
    for (const auto& [piece, replacement, reason] : cases) {
        World world("[]", settingsWith(piece, replacement));
        // The world starts even with the bad text; it is the call of `settings` that refuses it.
        EXPECT_THAT([] { settings(); },
                    testing::ThrowsMessage<BadValue>(AllOf(HasSubstr("settings.yaml:"), HasSubstr(reason))));
    }
}

TEST(Services, AchievementsOutliveANewGameAndARestart) {
    // This list outlives a world, as the end of the test relies on, so whatever was reported
    // before has to go first.
    reported().clear();
    World world("[]", settingsWith());
    // Progress before the sign-in is reported but not remembered as unlocked, which the checks
    // after the restart show.
    gamesService().reportProgress("achievement_red_diamond", 100);
    gamesService().signIn();
    gamesService().reportProgress("achievement_the_end", 100);
    gamesService().reportProgress("achievement_teapot", 100);
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("achievement_teapot")));
    // This stands for a new game: it empties the progress store, and the achievements must not be
    // in there.
    store().deleteAll();

    world.restart();
    gamesService().signIn();
    EXPECT_TRUE(gamesService().unlocked("achievement_the_end"));
    EXPECT_FALSE(gamesService().unlocked("achievement_red_diamond")) << "it came before the sign-in";
    EXPECT_THAT(reported(), ElementsAre("achievement_red_diamond", "achievement_the_end"));
}

TEST(Services, ADamagedFileOfAchievementsIsSetAsideAndTheFrontHearsOfIt) {
    World world("[]", settingsWith());
    const std::string file = engine().options().dataFolder + "/achievements.sqlite";
    std::ofstream(file) << "This has never been a database.";
    // The file is already bad, but nothing is said before the sign-in, which is when it is opened.
    EXPECT_THAT(gamesService().takeMessages(), testing::IsEmpty());
    gamesService().signIn();
    EXPECT_THAT(gamesService().takeMessages(),
                ElementsAre(AllOf(HasSubstr("achievements"), HasSubstr(file + ".damaged-1"))));
    // Taking the messages empties them, so the front shows each one once.
    EXPECT_THAT(gamesService().takeMessages(), testing::IsEmpty());
}

TEST(Services, EventsAreAppendedToTheLog) {
    World world;
    for (const char* event : {"First", "Second one"}) {
        // Each event is logged in a run of its own, so a log that was begun afresh at the start
        // would lose the first.
        world.restart();
        analytics().initialise([] {}, {});
        analytics().logEvent(event);
    }
    std::ifstream log(engine().options().dataFolder + "/analytics.log");
    std::vector<std::string> events;
    // A line is a time without spaces and then the event, which takes the rest of the line, so
    // "Second one" stays whole.
    for (std::string time, event; log >> time && std::getline(log >> std::ws, event);) events.push_back(event);
    EXPECT_THAT(events, ElementsAre("First", "Second one"));
}

// An open of a FIFO would wait for a reader for ever.
TEST(Services, TheLogIsRefusedUnlessItIsAFile) {
    for (const char* kind : oddFileKinds) {
        World world;
        const std::string log = engine().options().dataFolder + "/analytics.log";
        plantOddFile(log, kind);
        testing::internal::CaptureStderr();
        int done = 0;
        // As at the start of each scene.
        for (int scene = 0; scene < 2; ++scene) analytics().initialise([&] { ++done; }, {});
        analytics().logEvent("Rate the Game");
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_THAT(told, AllOf(HasSubstr(fmt::format("{} is {}, not a file", log, kind)),
                                HasSubstr("Move it out of the way")));
        // The first and the last place found are the same, so two starts and an event do not
        // repeat the complaint.
        EXPECT_EQ(told.find("No analytics"), told.rfind("No analytics")) << told;
        // The callback runs even though the log was refused, so whatever waits for it goes on.
        EXPECT_EQ(done, 2);
        EXPECT_FALSE(analytics().initialised()) << kind;
    }
}

TEST(Services, OnlyWebAndStoreAddressesAreOpened) {
    World world;
    std::vector<std::string> opened;
    setAddressOpener([&](const std::string& address) { opened.push_back(address); });
    // Refused are another scheme, something that reads as an option, a space, a line break and an
    // address without a host. That makes five faults and leaves two addresses to open.
    for (const char* address : {"https://example.org/a?b=c", "file:///etc/passwd", "--help", "http://a b",
                                "https://a\nb", "https://", "market://details?id=org.game"}) {
        openAddress(address);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/a?b=c", "market://details?id=org.game"));
    EXPECT_EQ(world.takeFaults().size(), 5U);
}

}  // namespace
}  // namespace quendral
