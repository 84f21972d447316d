// The door of the story tunnel opens for five diamonds, and gives them back.
#pragma once

#include "aids/items/item.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/physics/collider.hpp"

namespace quendral {

class StoryTunnelDoor : public Component {
public:
    FIELD(Ref<Renderer>, sensor);
    FIELD(Ref<Material>, greenMaterial);
    FIELD(Ref<Animator>, doorAnim);
    FIELD(Ref<Collider>, coll);
    FIELD(int, progress);
    FIELD(int, desiredProgress, 5);
    FIELD(bool, opened);

    /// The diamonds come back into all five cells, so the last one must be all that the player holds.
    bool admitsDiamond() const { return progress != desiredProgress - 1 || itemsHeld() == 1; }
    /// Lights or dims the diamond's lamp, and counts it in or out.
    void setSocket(const Item& diamond, bool filled);
    void ProgressCheck();
    void showOpen();
};

/// "blue" for the blue diamond.
inline std::string colourOf(const Item& diamond) { return std::string(diamond.id.substr(0, diamond.id.find('D'))); }

}  // namespace quendral
