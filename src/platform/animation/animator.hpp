// Layers of states that play clips, and the parameters that lead from one state to another.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.hpp"

namespace quendral {

struct AnimatorState {
    std::string name;
    double speed = 1;           ///< Negative in a state that plays its clip backward.
    double normalizedTime = 0;  ///< In clip lengths since the state's start; keeps growing past 1.
    double length = 1;          ///< Seconds that one pass takes at the state's speed.
};

/// An unknown state, layer or parameter is a reported fault.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    bool keepState = false;  ///< Deactivation leaves its states and parameters alone.
    FIELD(double, speed, 1);

    /// Layer -1 is the first layer that has the state. The current state is not restarted.
    void play(std::string_view state, int layer = -1);
    /// Fires the events at that time, and none before it.
    void play(std::string_view state, int layer, double normalizedTime);

    void setBool(std::string_view parameter, bool value);
    void setInt(std::string_view parameter, int value);
    void setFloat(std::string_view parameter, double value);
    void setTrigger(std::string_view parameter);
    bool getBool(std::string_view parameter) const;
    int getInt(std::string_view parameter) const;
    double getFloat(std::string_view parameter) const;

    AnimatorState state(int layer = 0) const;
    bool inTransition(int layer = 0) const;
    bool isIn(std::string_view state, int layer = 0) const;
    bool hasState(std::string_view state) const;
    bool hasParameter(std::string_view parameter) const;
    /// A clip with tracks or events is on its way to its end.
    bool busy() const;

    void onLoaded() override;
    void onEnable() override;
    void onDeactivate() override;
    void onDisable() override;

private:
    friend void stepAnimators();
    struct Machine;
    std::unique_ptr<Machine> machine_;
};

/// The turn of every animator that has something to do.
void stepAnimators();

/// Some running animator has a clip on its way to its end. Only the awake ones are asked: a busy one never sleeps.
bool anyAnimatorBusy();

}  // namespace quendral
