// Makes the core's sound sources heard. It only reads them.
#pragma once

#include <memory>
#include <string>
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

    /// One playback as the mixer puts it out.
    struct Heard {
        std::string clip;
        double left = 0;  ///< The root mean square of each channel.
        double right = 0;
        double age = 0;              ///< Seconds since it began, or for a loop since its round began.
        long playback = 0;           ///< The same for as long as it sounds.
        std::vector<float> samples;  ///< Left and right in turn.
    };
    /// With the loopback output: every playback that sounds now, mixed alone for so many seconds from where the
    /// game is in it, however long its synthesis takes. It needs no update before, and leaves none of its voices.
    std::vector<Heard> listen(double seconds);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quendral
