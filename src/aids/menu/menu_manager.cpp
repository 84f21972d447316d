/*
 * Switches music and effects on and off, and opens the notes or leaves for scene 0. A switch acts
 * on the mixer and its icon at once, while its flag follows through a delayed operation. The
 * levels to return to are static, whereas the flags belong to the component and are worked out
 * anew from the mixer on the first frame.
 */
#include "aids/menu/menu_manager.hpp"

#include "aids/menu/level_loader.hpp"
#include "aids/menu/move_touch.hpp"
#include "aids/notes/notes_collection.hpp"
#include "aids/notes/notes_manager.hpp"
#include "aids/services/application.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/drawing/material.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/image.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {
namespace {

constexpr double mutedDecibels = -80;
constexpr double switchSeconds = 0.1;

}  // namespace

// The readout holds a function rather than values, so the levels come from the mixer when it is
// called.
MenuManager::MenuManager() : levels_{[] { return Value::List{mixer().get("musicVolume"), mixer().get("SFXVolume")}; }} {
    declare("levels", levels_);
}

// The flag keeps its old value until the named operation runs a tenth of a second later, so
// setMusic() is given the opposite of it here.
void MenuManager::MusicSoundSwitch() {
    invoke(musicEnabled ? "MusicEnabledToFalse" : "MusicEnabledToTrue", switchSeconds);
    setMusic(!musicEnabled);
}

void MenuManager::SFXSoundSwitch() {
    invoke(SFXEnabled ? "SFXEnabledToFalse" : "SFXEnabledToTrue", switchSeconds);
    setEffects(!SFXEnabled);
}

void MenuManager::NotesCollectionOpen() {
    if (rig().sceneName != "New Game") AnimationManager::PauseButton();
    NotesCollectionOpenEnd();
    setInterfaceHidden(true);
}

void MenuManager::NotesCollectionOpenEnd() { instance<NotesCollection>().open(); }

void MenuManager::Exit() { instance<LevelLoader>().LoadLevel(0); }

/// The mixer outlives the scene, so a switch that was off in the last one is still off.
void MenuManager::onFirstFrame() {
    // Without a music icon there is nothing to show, and the flags keep their defaults.
    if (!musicIcon) return;
    musicEnabled = mixer().get("musicVolume") != mutedDecibels;
    SFXEnabled = mixer().get("SFXVolume") != mutedDecibels;
    // The mixer is silent already, but this also passes the state on to the force field's animator
    // in the new scene.
    if (!musicEnabled) setMusic(false);
    if (!SFXEnabled) setEffects(false);
    showMusicSwitch(musicEnabled);
    showEffectsSwitch(SFXEnabled);
}

// A switch that is on still shows silence where the level chosen in the main menu is silent.
void MenuManager::showMusicSwitch(bool on) {
    // Adding 100 turns decibels back into the slider's percent: -30 is 70 percent and sounds, -100
    // is 0 percent and shows as muted.
    musicIcon->material = on && soundsAt(musicVolume + 100) ? musicEnabledMaterial : musicDisabledMaterial;
}

void MenuManager::showEffectsSwitch(bool on) {
    SFXIcon->material = on && soundsAt(SFXVolume + 100) ? SFXEnabledMaterial : SFXDisabledMaterial;
}

void MenuManager::setMusic(bool on) {
    // The animator may be absent from a scene; the icon and the mixer are set regardless.
    if (auto* field = findNamed<Animator>("musicMazeForceFieldAnim")) field->setBool("deactivate", !on);
    showMusicSwitch(on);
    mixer().set("musicVolume", on ? musicVolume : mutedDecibels);
}

void MenuManager::setEffects(bool on) {
    showEffectsSwitch(on);
    mixer().set("SFXVolume", on ? SFXVolume : mutedDecibels);
}

REGISTER(MenuManager) {
    type.singleton();
    OPERATION(MusicSoundSwitch);
    OPERATION(SFXSoundSwitch);
    OPERATION(NotesCollectionOpen);
    OPERATION(NotesCollectionOpenEnd);
    OPERATION(Exit);
    type.operation("InstagramOpen", openSocialPage);
    // These names must match the strings that the two switch methods pass to invoke().
    type.operation("MusicEnabledToTrue", [](MenuManager& menu) { menu.musicEnabled = true; });
    type.operation("MusicEnabledToFalse", [](MenuManager& menu) { menu.musicEnabled = false; });
    type.operation("SFXEnabledToTrue", [](MenuManager& menu) { menu.SFXEnabled = true; });
    type.operation("SFXEnabledToFalse", [](MenuManager& menu) { menu.SFXEnabled = false; });
}

}  // namespace quendral
