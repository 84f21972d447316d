/*
 * Carries a shot from the button press to the crystal it colours. The press needs a known colour
 * and an idle gun; it tints the effects, locks the wheel and the way back, and starts the clip.
 * The bolt reports its first contact to hit, where the particular gun decides what the target
 * means, and an event in the clip lifts the locks.
 */
#include "puzzles/season/laser_gun.hpp"

#include <algorithm>
#include <cctype>

#include "dispatcher/buttons.hpp"
#include "platform/drawing/particles.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/season/colour_selector.hpp"

namespace quendral {
namespace {

// Both guns share the bolt and the clip event, so the name of the shot's parent tells them apart.
LaserGun& gunOf(const Object& shot) {
    if (shot.parent()->name == "Cylinder.170") return instance<SeasonLaserGunWinter>();
    return instance<SeasonLaserGun>();
}

/// The bolt, which a shot's clip carries outward. It stops at the first thing that it meets.
class SeasonLaserImpact : public Component {
public:
    void onTriggerEnter(Object& target) override {
        gunOf(*object().parent()).hit(target, object().position());
        // Switching the bolt off after the hit keeps one shot from colouring a second crystal.
        object().setActive(false);
    }
};

REGISTER(SeasonLaserImpact) {}

}  // namespace

std::string colourIn(std::string_view name, std::string_view ending) {
    // A name that is only the ending is refused too, so word[0] exists below.
    if (name.size() <= ending.size() || !name.ends_with(ending)) return {};
    std::string word(name.substr(0, name.size() - ending.size()));
    word[0] = static_cast<char>(std::tolower(word[0]));
    return word;
}

// Purple and orange get no shot colour here and rely on what is bound to "purpleColor" and
// "orangeColor".
LaserGun::LaserGun(SeasonStepNumber step, std::vector<Crystal> crystals)
    : SeasonPuzzle(step, std::move(crystals)),
      hues_{{{"red", {1, 0, 0, 1}},
             {"green", {0, 1, 0, 1}},
             {"blue", {0, 0, 1, 1}},
             {"cyan", {0, 1, 1, 1}},
             {"yellow", {1, 0.92156863, 0.015686275, 1}},
             {"purple"},
             {"orange"}}} {
    for (Hue& hue : hues_) {
        declare(hue.word + "Material", hue.material);
        declare(hue.word + "Color", hue.shot);
    }
}

const LaserGun::Hue* LaserGun::findHue(std::string_view word) const {
    const auto hue = std::ranges::find(hues_, word, &Hue::word);
    return hue == hues_.end() ? nullptr : &*hue;
}

void LaserGun::setManned(bool manned) {
    setEnabled(manned);
    selector().setEnabled(manned);
}

void LaserGun::pressButton() {
    // The button moves even when no shot follows.
    if (!press(*seasonGunButtonAnim)) return;
    // "dark" is not among the hues, so an empty trigger fires nothing.
    const Hue* hue = findHue(color);
    if (!hue || !shootAnim->isIn("New State") || solved()) return;
    setShooting(true);
    for (const auto& effect : {shootStartPE, shootPE, shootEndPE, shootImpactPE, shootCrystalChangePE}) {
        effect->color = hue->shot;
    }
    shootAnim->play("LaserGunShoot", 0, 0);
    shootAS->play();
}

void LaserGun::hit(Object& target, const Vec3& point) {
    // The strike must come first, because the check reads the colours it changes.
    strike(target);
    if (ColorsCheck()) Completed();
    crystalChangeAS->play();
    shootImpactPE->object().setPosition(point);
    shootImpactPE->object().lookAt(laserGun->position());
    shootCrystalChangePE->play();
    shootImpactPE->play();
}

void LaserGun::endShot() { setShooting(false); }

void LaserGun::setShooting(bool shooting) {
    selector().endCheck = rig().backShouldWork = !shooting;
    shootAnim->setBool("ended", !shooting);
}

// A name that is no crystal, such as the empty word, is ignored. The colour is read at impact; the
// wheel stands still during a shot.
void LaserGun::paint(std::string_view crystal) {
    const auto found = std::ranges::find(crystals_, crystal, &Crystal::name);
    if (found != crystals_.end()) recolour(*found, color);
}

EXTEND(AnimationManager) {
    type.operation("NatureGunBoolToTrue", [](AnimationManager& shot) { gunOf(shot.object()).endShot(); });
}

}  // namespace quendral
