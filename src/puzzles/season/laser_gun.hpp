// The season machine's two laser guns. Each stands amid seven crystals, and a crystal takes the colour of the shot
// that hits it.
#pragma once

#include <array>

#include "puzzles/season/season_puzzle.hpp"

namespace quendral {

class ColourSelector;
class Particles;

inline constexpr std::string_view noColour = "dark";

/// "RedObstacle" with the ending "Obstacle" gives "red"; a name that ends otherwise gives nothing.
std::string colourIn(std::string_view name, std::string_view ending);

class LaserGun : public SeasonPuzzle {
public:
    struct Hue {
        std::string word;
        Color shot;
        Ref<Material> material;
    };

    FIELD(Ref<Object>, laserGun);  ///< The part that turns.
    FIELD(std::string, color, "dark");
    FIELD(Ref<Animator>, shootAnim);
    FIELD(Ref<Animator>, seasonGunButtonAnim);
    FIELD(Ref<Particles>, shootStartPE);
    FIELD(Ref<Particles>, shootPE);
    FIELD(Ref<Particles>, shootEndPE);
    FIELD(Ref<Particles>, shootImpactPE);
    FIELD(Ref<Particles>, shootCrystalChangePE);
    FIELD(Ref<AudioSource>, shootAS);

    const Hue* findHue(std::string_view word) const;

    /// The player steps up to it or leaves it.
    virtual void setManned(bool manned);
    void pressButton();
    void hit(Object& target, const Vec3& point);
    void endShot();

protected:
    LaserGun(SeasonStepNumber step, std::vector<Crystal> crystals);

    const LaserGun& palette() const override { return *this; }
    void paint(std::string_view crystal);

    virtual ColourSelector& selector() const = 0;
    /// While a shot flies nothing turns and there is no way back.
    virtual void setShooting(bool shooting);
    virtual void strike(Object& target) = 0;

private:
    std::array<Hue, 7> hues_;
};

/// It is dragged round, and the player with it.
class SeasonLaserGun : public LaserGun {
public:
    SeasonLaserGun();

    FIELD(Ref<Object>, WayPoint_ToLaserGun);
    FIELD(std::string, lastCollider);  ///< The viewpoint at which it can be dragged.
    FIELD(double, sensitivity, 0.2);
    FIELD(bool, activate);     ///< The player has reached it.
    FIELD(bool, addCheck);     ///< It has warmed up since the first touch.
    FIELD(bool, rotateLaser);  ///< A finger is on it.
    FIELD(bool, firstTime, true);
    FIELD(bool, endCheck, true);  ///< No shot is in flight.

    void setManned(bool manned) override;
    void AddCheckToTrue() { addCheck = true; }

    void fixedUpdate() override;
    void lateUpdate() override;
    void onPointerEnter() override;

private:
    ColourSelector& selector() const override;
    void setShooting(bool shooting) override;
    void strike(Object& target) override;
};

/// It points where the player looks. Blocks of ice guard its crystals, and each breaks only under its own colour.
class SeasonLaserGunWinter : public LaserGun {
public:
    SeasonLaserGunWinter();

    void showProgress() override;
    void lateUpdate() override;

private:
    struct Obstacle {
        std::string colour;
        Names guards;
        bool broken = false;
        Ref<Animator> animator;
    };

    ColourSelector& selector() const override;
    void strike(Object& target) override;

    std::array<Obstacle, 7> obstacles_;
};

}  // namespace quendral
