// What the season machine's four puzzles share: crystals, each of which must be given its own colour.
#pragma once

#include "puzzles/season/season_machine.hpp"

namespace quendral {

class LaserGun;

class SeasonPuzzle : public Component {
public:
    struct Crystal {
        std::string name;  ///< "left1" stands for the fields `left1Crystal` and `left1CrystalColor`.
        std::string colour;
        std::string_view target;
        Ref<Renderer> renderer;

        bool isRight() const { return colour == target; }
    };

    FIELD(Ref<AudioSource>, crystalChangeAS);

    bool solved() const { return seasonSelector().*step_.completed; }
    bool ColorsCheck() const;
    void Completed() const;

    /// Shows it as solved and counts it.
    void showSolved();
    /// Poses what its interior has to show besides the crystals.
    virtual void showProgress() {}

    void onLoaded() override;

protected:
    SeasonPuzzle(SeasonStepNumber step, std::vector<Crystal> crystals);

    /// The gun whose colours the crystals take.
    virtual const LaserGun& palette() const = 0;
    /// A word that is no colour, such as "dark", changes nothing.
    void recolour(Crystal& crystal, std::string_view colour) const;

    std::vector<Crystal> crystals_;

private:
    void count() const;

    const SeasonStep& step_;
};

inline SeasonPuzzle& puzzleAt(const SeasonStep& step) { return instance<SeasonPuzzle>(step.puzzleClass); }

}  // namespace quendral
