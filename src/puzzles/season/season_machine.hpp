// The season machine holds four puzzles, two of each season. A season's crystal on the selector lets it turn, and
// its doors open wherever it comes to rest on a puzzle of that season.
#pragma once

#include <span>

#include "controller/save_manager.hpp"

namespace quendral {

class Material;
class Renderer;
struct SeasonStep;

class SeasonCrystalChoose : public Component {
public:
    using Interior = std::vector<Ref<Object>>;

    FIELD(std::string, season, "null");  ///< Of the crystal on the selector.
    FIELD(bool, canBeRotated);
    FIELD(int, stepRef);
    FIELD(bool, natureSeason1Completed);
    FIELD(bool, natureSeason2Completed);
    FIELD(bool, winterSeason1Completed);
    FIELD(bool, winterSeason2Completed);

    FIELD(Ref<Object>, selector);
    FIELD(Ref<Object>, selectorRef);    ///< The angle that the selector's hand follows.
    FIELD(std::vector<double>, steps);  ///< Its yaw at each step.
    FIELD(double, speed, 0.3);          ///< The share of the way that the hand has left after a frame.
    FIELD(Ref<Animator>, leftArrowButton);
    FIELD(Ref<Animator>, rightArrowButton);
    FIELD(Ref<Animator>, screenAnim);  ///< Lit while the puzzle at this step is solved.
    FIELD(Ref<Animator>, natureCrystal);
    FIELD(Ref<Animator>, winterCrystal);
    FIELD(Ref<Renderer>, destroyScreen);
    FIELD(Ref<Material>, destroyRusMaterial);

    FIELD(Ref<Animator>, lights);
    FIELD(Ref<Animator>, seasonMachine);
    FIELD(Ref<Animator>, seasonMachineImpact);
    FIELD(Ref<Animator>, doors);
    FIELD(Ref<Animator>, forceField);
    FIELD(Ref<AudioSource>, seasonMachineAS);
    FIELD(Ref<AudioSource>, seasonMachinesSparksAS);
    FIELD(Interior, natureSeason1);
    FIELD(Interior, natureSeason2);
    FIELD(Interior, winterSeason1);
    FIELD(Interior, winterSeason2);

    /// The step that it stands at, if the crystal is of that step's season.
    const SeasonStep* matchingStep() const;
    bool seasonSolved() const;
    bool doorsOpen() const { return doors->isIn("SeasonDoorsOpen"); }

    /// "Nature", "Winter", or "null" when the crystal is gone.
    void setSeason(std::string_view word);
    void pressArrow(Animator& arrow);
    void turn(int direction);
    void comeToRest();
    void switchScreenOff() const;
    void SeasonMachineEnd();

    void onCreate() override;
    void onFirstFrame() override;
    void update() override;

private:
    void setRotating(bool rotating) const;
    void moveDoors(std::string_view state) const;
    void hideInteriors();
};

inline SeasonCrystalChoose& seasonSelector() { return instance<SeasonCrystalChoose>(); }

struct SeasonStep {
    std::string_view season;
    std::string_view puzzleKey;
    std::string_view puzzleClass;
    bool SeasonCrystalChoose::*completed;
    SeasonCrystalChoose::Interior SeasonCrystalChoose::*interior;
};

/// The selector's steps, in the order of `stepRef`.
enum SeasonStepNumber { WinterButtons, NatureGun, NatureButtons, WinterGun };
std::span<const SeasonStep> seasonSteps();

}  // namespace quendral
