// Shakes its own object, which is a child of the camera rig.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/component.hpp"

namespace quendral {

/// Magnitudes run from 4, a rumble, to 32, a hard jolt; roughness is how fast it trembles.
class CameraShaker : public Component {
public:
    /// Runs until it is faded out.
    void startShake(double magnitude, double roughness, double fadeIn);
    void shakeOnce(double magnitude, double roughness, double fadeIn, double fadeOut);

    int runningShakes() const { return static_cast<int>(shakes_.size()); }
    /// A shake that ends by itself, such as a jolt, is running.
    bool settling() const {
        return std::ranges::any_of(shakes_, [](const Shake& shake) { return !shake.sustained; });
    }
    /// Sustained shakes are numbered first, from the oldest; a number that none has does nothing.
    void fadeOut(int index, double seconds);

    void animate() override;
    void onDisable() override;

private:
    struct Shake {
        double magnitude;
        double roughness;
        double fadeIn;
        double fadeOut;
        bool sustained;
        bool rising = true;
        double strength = 0;
        double phase = 0;

        void advance(double seconds);
    };

    void add(Shake shake);
    void rest();

    std::vector<Shake> shakes_;
    int started_ = 0;
    bool displaced_ = false;
    Vec3 restPosition_{};
    Vec3 restAngles_{};
};

}  // namespace quendral
