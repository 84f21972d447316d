// The cave's three arcade screens. A figure steps through a small play field behind the glass and must touch none of
// its obstacles. The classes FirstMinigame, SecondMinigame and ThirdMinigame are this one under three sets of rules.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class Material;
class OnTriggerEnterCheck;
class Renderer;
struct MinigameRules;

class Minigame : public Component {
public:
    FIELD(Ref<Renderer>, minigameScreen);
    FIELD(Ref<Material>, miniGameMaterial);
    FIELD(Ref<Material>, startMaterial);
    FIELD(Ref<Material>, victoryMaterial);
    FIELD(Ref<Material>, lostMaterial);  ///< Shown for a while after a loss, before the start screen.
    FIELD(Ref<Animator>, minigameAnim);
    FIELD(Ref<Object>, player);
    FIELD(Ref<OnTriggerEnterCheck>, playerTriggerEnterCheck);
    FIELD(int, level);  ///< The phases finished in this game.
    FIELD(bool, playing);
    FIELD(Vec2, figureStep);     ///< How far the figure goes for one step, across and up.
    FIELD(Vec2, figureHeights);  ///< The lowest and the highest that it goes.

    const MinigameRules* rules = nullptr;

    /// The player has come to the screen, or leaves it.
    void offer();
    void leave();

    void MiniGameStart();
    void NextLevel(int index);
    void GameOver();
    /// After the loss has been shown, the game can be started again.
    void OfferAgain();
    void Completed();
    /// One step; positive is to the right and upward.
    void step(int across, int up);

    void onCreate() override;
    void update() override;

private:
    void stop(Material& picture);

    Vec3 figureStart_;  ///< Where the world puts the figure, and each game starts it.
    bool showsLoss_ = false;
};

/// From 1 to 3.
Minigame& minigame(int number);

}  // namespace quendral
