// What the controls of the pause overlay do.
#pragma once

#include "platform/scene/readout.hpp"
#include "platform/scene/scene.hpp"

namespace quendral {

class Image;
class Material;

class MenuManager : public Component {
public:
    MenuManager();

    // The sliders' decibels when play was pressed, to which a switch returns.
    STATIC_FIELD(MenuManager, double, musicVolume);
    STATIC_FIELD(MenuManager, double, SFXVolume);

    FIELD(bool, musicEnabled, true);
    FIELD(bool, SFXEnabled, true);
    FIELD(Ref<Image>, musicIcon);
    FIELD(Ref<Image>, SFXIcon);
    FIELD(Ref<Material>, musicEnabledMaterial);
    FIELD(Ref<Material>, musicDisabledMaterial);
    FIELD(Ref<Material>, SFXEnabledMaterial);
    FIELD(Ref<Material>, SFXDisabledMaterial);

    void MusicSoundSwitch();
    void SFXSoundSwitch();
    void NotesCollectionOpen();
    void NotesCollectionOpenEnd();
    void Exit();

    void onFirstFrame() override;

private:
    void setMusic(bool on);
    void setEffects(bool on);
    void showMusicSwitch(bool on);
    void showEffectsSwitch(bool on);

    Readout levels_;  ///< The mixer's decibels: music, then effects.
};

}  // namespace quendral
