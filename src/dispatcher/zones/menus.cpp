// The two menu rooms: the main menu with its settings corner and computer, and the room after the game's end.
#include "aids/menu/language_change.hpp"
#include "aids/menu/menu_manager.hpp"
#include "aids/menu/move_touch.hpp"
#include "aids/menu/play_button.hpp"
#include "aids/services/achievements.hpp"
#include "aids/services/application.hpp"
#include "dispatcher/area.hpp"
#include "platform/storage/store.hpp"

namespace quendral {
namespace {

// Used both when the scene is created and for the walks back, so that the view at the start is
// bound by the same preset each time.
constexpr int menuPreset = 201;
const Names sliderTriggers = {"SFXSliderTrigger", "musicSliderTrigger"};

// The choice is stored before it is applied, so it is kept for the next start. The pointer is
// captured as it is, so the name must outlive the rule, as a literal does.
TapRule languageRule(const char* language) {
    return {.tap = language, .at = "T_ToTheSettings", .needsItemActions = false, .action = [language] {
                store().setBool("LanguageChanged", true);
                store().setString("Language", language);
                instance<LanguageChange>().select(language);
                rig().PlaySomeSound("screenTouchSound");
            }};
}

void flipSwitch(MoveTouch& slider, const std::string& relay) {
    // The relay's name is completed with the opposite of the present state: with stateCheck true,
    // "MusicStateCheckTo" becomes "MusicStateCheckToFalse". The call is delayed by 0.01, so the
    // next line still sees the old state and both work from the same value.
    rig().invoke(relay + (slider.stateCheck ? "False" : "True"), 0.01);
    slider.setMuted(!slider.stateCheck);
}

void flipMusic() { flipSwitch(*room<VolumeSliders>().musicVolume, "MusicStateCheckTo"); }

void flipEffects() {
    MoveTouch& slider = *room<VolumeSliders>().SFXVolume;
    flipSwitch(slider, "SFXStateCheckTo");
    // Looked at after the flip, so the new state decides: the position is stored only while the
    // slider is enabled.
    if (!slider.disabled) slider.storePosition();
}

// Shared by both ways to the settings, the marker and a touch on the panel. The back walk hides
// the same triggers again.
void approachSettings() { show(sliderTriggers); }

/// From across the room a touch on the settings' panel walks up to it and is answered as if made there.
std::vector<TapWalk> settingsWalks() {
    std::vector<TapWalk> walks = {{.tap = "T_ToTheSettings", .first = approachSettings}, {.tap = "T_MenuPC"}};
    for (const char* control : {"English", "Russian", "T_MusicVolume", "T_SFXVolume"}) {
        // The row's `.to` differs from its tap: whichever control was touched, the player ends at
        // T_ToTheSettings, where the tap rules of the same names apply. Hide::Never keeps the
        // touched control on the panel.
        walks.push_back(
            {.tap = control,
             .from = "null",
             .walk = {.to = "T_ToTheSettings", .path = "Path_ToTheSettings", .look = "WayPoint_ToTheSettings"},
             .hide = Hide::Never,
             .first = [] {
                 // The marker was not what was tapped here, so it has to be hidden by hand.
                 hide("T_ToTheSettings");
                 approachSettings();
             }});
    }
    return walks;
}

// Closed as a whole once the play button is pressed, so no walk or tap can begin while the game is
// being started. Both corners return by the same walk; only the settings have triggers to put
// away.
Area mainMenu() {
    const Walk toTheStart{.to = "null", .previous = "NoCollider", .limits = {-62, 50, menuPreset}, .flags = Rotate};
    return {
        .scenes = "Main Menu",
        .when = [] { return !instance<PlayButton>().playButtonPressed; },
        .usual = {.events = "Event_ToTheSettings", .backEvents = "Event_FromTheSettings", .steps = "Grass"},
        .walks = settingsWalks(),
        .backWalks = {{.from = "T_ToTheSettings", .walk = toTheStart, .first = [] { hide(sliderTriggers); }},
                      {.from = "T_MenuPC", .walk = toTheStart}},
        .arrivals = {{.at = "null", .keeps = {"T_MenuPC", "T_ToTheSettings"}}},
        .taps = {languageRule("English"),
                 languageRule("Russian"),
                 {.tap = "Follow", .at = "T_MenuPC", .action = openSocialPage},
                 {.tap = "T_MusicVolume", .at = "T_ToTheSettings", .action = flipMusic},
                 {.tap = "T_SFXVolume", .at = "T_ToTheSettings", .action = flipEffects}},
        .onCreate = [] { rig().setPreset(menuPreset); },
    };
}

void faceTheRoom() {
    rig().shouldRotate1 = false;
    rig().faceYaw(0);
    rig().changeByY = true;
}

// Wraps the member call in a plain function, as the tap rule takes an action without arguments.
void openAlbum() { instance<MenuManager>().NotesCollectionOpenEnd(); }

// A single walk and no way back. Its viewpoint shares the name T_ToTheSettings with the main menu,
// but the area belongs to another scene.
Area newGame() {
    return {
        .scenes = "New Game",
        .usual = {.events = "Event_NewGame", .steps = "Grass"},
        .walks = {{.tap = "T_NewGame",
                   .onTheWay = OnTheWay::Ignore,
                   .walk = {.to = "T_ToTheSettings", .path = "Path_NewGame", .look = "WayPoint_NewGame", .speed = 5},
                   .hide = Hide::Never}},
        .taps = {{.tap = "LastAchievements", .needsItemActions = false, .action = showAchievements},
                 {.tap = "LastNotes", .needsItemActions = false, .action = openAlbum}},
        .onFirstFrame = faceTheRoom,
    };
}

// Two entries, one for each scene; the functions are handed over uncalled and build their areas
// when the entry asks.
const AreaEntry mainMenuEntry(mainMenu);
const AreaEntry newGameEntry(newGame);

}  // namespace
}  // namespace quendral
