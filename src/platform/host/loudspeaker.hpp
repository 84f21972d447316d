// Makes the core's sound sources heard. It only reads them.
#pragma once

#include <memory>
#include <vector>

namespace quendral {

class Loudspeaker {
public:
    enum class Output { Device, Loopback };

    /// Stays silent when there is no device. Only one exists at a time.
    explicit Loudspeaker(Output output = Output::Device);
    ~Loudspeaker();

    bool working() const;

    /// Call it once a frame, after the engine's step.
    void update();

    /// With the loopback output: the next so many frames of sound, left and right in turn.
    std::vector<float> record(int frames);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quendral
