// The season machine's two button puzzles: each crystal has two buttons, and each button gives it one colour.
#pragma once

#include "puzzles/season/season_puzzle.hpp"

namespace quendral {

class Particles;

class CrystalButtons : public SeasonPuzzle {
public:
    FIELD(Ref<Particles>, changeCrystalPE);
    FIELD(std::vector<Ref<Object>>, changeTransforms);  ///< Where the effect shows, crystal by crystal.

    /// Does nothing unless one of its buttons has that name and is within reach.
    void answer(std::string_view tap);

protected:
    /// Its object, and so its name, is the one that binds `<crystal>CrystalAnim<Colour>`.
    struct Button {
        std::string_view at;
        int crystal;
        std::string colour;
        Ref<Animator> animator;
    };

    CrystalButtons(SeasonStepNumber step, std::vector<Crystal> crystals, std::vector<Button> buttons);

    const LaserGun& palette() const override;
    virtual void onRecoloured(int /*crystal*/) {}

private:
    std::vector<Button> buttons_;
};

/// Two pairs of crystals; a pair's screen is green while both are right.
class NatureSeason2Maze : public CrystalButtons {
public:
    NatureSeason2Maze();

    FIELD(Ref<Animator>, leftScreen);
    FIELD(Ref<Animator>, rightScreen);

    void showProgress() override;

private:
    void onRecoloured(int crystal) override;
};

class WinterSeason1Maze : public CrystalButtons {
public:
    WinterSeason1Maze();
};

}  // namespace quendral
