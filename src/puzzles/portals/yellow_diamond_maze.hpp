// Six switches guard the yellow diamond. The right three free it; any other three spring back.
#pragma once

#include <array>

#include "controller/stage.hpp"
#include "platform/drawing/renderer.hpp"

namespace quendral {

class YellowDiamondMaze : public Component {
public:
    struct Switch {
        std::string_view name;
        bool right = false;
        Ref<Animator> lever;
        bool red = false;
    };

    /// From left to right; they answer to `switch1` and `switch1Red` onward.
    std::array<Switch, 6> switches = {{{"L3Switcher"},
                                       {"L2Switcher", true},
                                       {"L1Switcher", true},
                                       {"R1Switcher"},
                                       {"R2Switcher", true},
                                       {"R3Switcher"}}};

    FIELD(Ref<Animator>, glassBreakAnim);
    FIELD(Ref<Animator>, droneEscape);
    FIELD(Ref<AudioSource>, dronesAS);
    FIELD(Ref<Renderer>, progressBar);
    FIELD(Ref<Renderer>, yellowDiamondEnergyScreen);
    FIELD(int, progress);      ///< How many of the right switches are red.
    FIELD(int, switchersOff);  ///< How many switches are red.
    FIELD(std::vector<Ref<Object>>, objectsToDisable);
    FIELD(bool, completed);

    YellowDiamondMaze();

    void flip(std::string_view name);
    /// Turns the last switch of a failed attempt back.
    void turnBackRefused();
    void Completed();
    void showAsSolved();

private:
    void setRed(Switch& which, bool red);
    void showProgress() const;
};

inline YellowDiamondMaze& yellowDiamondMaze() { return instance<YellowDiamondMaze>(); }

// The scanners and gears that the diamond powers, here and along the descent.
void fadeScannersIn();
void fadeScannersOut();
void silenceScanners();
void shutMachinesDown(double normalizedTime);

}  // namespace quendral
