// The lock of the laboratory's entrance. Its four buttons want the order 3, 1, 2, 4: each right press raises a
// platform out of the pool and lowers the gate by a quarter, and a wrong one sinks them all again.
#pragma once

#include <array>

#include "controller/stage.hpp"

namespace quendral {

class Renderer;

class LabEnterMaze : public Component {
public:
    FIELD(Ref<Renderer>, skinnedMeshRenderer);  ///< The gate; open at the blend weight 100.
    FIELD(double, speed, 4);
    FIELD(int, progress);  ///< Right presses in a row.
    FIELD(bool, completed);
    FIELD(Ref<Animator>, labEnter);
    FIELD(Ref<Animator>, labEnter2);
    FIELD(Ref<Animator>, labEnter3);
    FIELD(Ref<Animator>, labEnter4);

    /// Buttons count from 1.
    void pressed(int button);
    void showSolved();

    void update() override;

private:
    Animator& platform(int stage) const { return *std::array{labEnter, labEnter2, labEnter3, labEnter4}[stage - 1]; }
    void sinkPlatforms();
};

/// The buttons can be touched only from the lock's viewpoint.
void armLabButtons(bool armed);

}  // namespace quendral
