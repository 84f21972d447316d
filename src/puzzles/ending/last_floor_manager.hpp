// The last elevator, and the floor of coloured doors that it leads to.
#pragma once

#include "controller/stage.hpp"
#include "platform/drawing/renderer.hpp"
#include "puzzles/effects/fake_bloom_masking.hpp"

namespace quendral {

class LastFloorManager : public Component {
public:
    using Glows = std::vector<Ref<FakeBloomMasking>>;

    FIELD(Ref<Animator>, lastFloorAnim);
    FIELD(Ref<Object>, parent);  ///< Carries the rig during the ride.
    FIELD(Ref<Renderer>, elevatorScreen);
    FIELD(Ref<Material>, screenEnabled);
    FIELD(Ref<Object>, redBloom);
    FIELD(Ref<Object>, greenBloom);
    FIELD(Ref<Object>, storm);
    FIELD(Ref<Object>, stormCover);

    // By room: blue, cyan, yellow, purple, green, red.
    FIELD(std::vector<Ref<Animator>>, lastDoors);
    FIELD(std::vector<Ref<Object>>, block);  ///< What stands behind each door.
    FIELD(Glows, lastBlooms);                ///< By door, so with the orange one before the red.
    FIELD(Glows, blueRoomBlooms);
    FIELD(Glows, cyanRoomBlooms);
    FIELD(Glows, yellowRoomBlooms);
    FIELD(Glows, purpleRoomBlooms);
    FIELD(Glows, greenRoomBlooms);
    FIELD(Glows, redRoomBlooms);

    FIELD(Ref<AudioSource>, endLava1);  ///< The corridor up to the yellow door.
    FIELD(Ref<AudioSource>, endLava2);  ///< The rest of it.
    FIELD(Ref<AudioSource>, blueLava);
    FIELD(Ref<AudioSource>, cyanLava);
    FIELD(Ref<AudioSource>, yellowLava);
    FIELD(Ref<AudioSource>, purpleLava);
    FIELD(Ref<AudioSource>, greenLava);
    FIELD(Ref<AudioSource>, redLava);

    void showPowered();
    /// Takes the rig from the player and starts the ride.
    void depart();
    /// Gives it back in the corridor.
    void arrive();
    void openDoor(int room, int doorGlow);

private:
    void setStorm(bool raging);
};

inline LastFloorManager& lastFloor() { return instance<LastFloorManager>(); }

}  // namespace quendral
