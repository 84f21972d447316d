/*
 * Sockets count diamonds in and out, and ProgressCheck() opens the door at the full count.
 * setSocket() does not check by itself.
 */
#include "puzzles/end_room/story_tunnel_door.hpp"

#include "aids/items/item_rows.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/end_room/lab_door.hpp"

namespace quendral {

// The colour makes both names: a filled "redDiamond" puts "redEnabled" on "redRend".
void StoryTunnelDoor::setSocket(const Item& diamond, bool filled) {
    const std::string colour = colourOf(diamond);
    setMaterial(colour + "Rend", colour + (filled ? "Enabled" : "Disabled"));
    progress += filled ? 1 : -1;
}

void StoryTunnelDoor::ProgressCheck() {
    if (progress != desiredProgress) return;
    coll->setEnabled(false);
    int cell = 0;
    // Cells are numbered from 1, so red goes to cell 1 and purple to cell 5.
    for (const char* diamond : {"redDiamond", "blueDiemond", "yellowDiamond", "greenDiamond", "purpleDiamond"}) {
        giveItem(itemOf(diamond), ++cell);
    }
    sensor->setMaterial(*greenMaterial);
    doorAnim->play("LabDoorOpen");
    // Qualified because the progress field hides the function of that name.
    quendral::progress().storyTunnelDoorOpened = true;
}

void StoryTunnelDoor::showOpen() {
    opened = true;
    coll->setEnabled(false);
    sinkDoor(*doorAnim);
}

REGISTER(StoryTunnelDoor) {
    type.singleton();
    OPERATION(ProgressCheck);
}

}  // namespace quendral
