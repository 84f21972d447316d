// A slot of the inventory. The five are the classes Inventory1Button to Inventory5Button.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

/// Outlives the scene.
struct SlotState {
    bool itemPicked = false;  ///< Follows the cell 0.2 s late.
    bool isButtonPushed = false;
    bool rotating = true;  ///< False once a selection has settled.
};

SlotState& slotState(int cell);

class InventoryButton : public Component {
public:
    int cell = 1;

    /// Selects the slot, or drops its selection.
    void buttonPushed();

    void onFirstFrame() override;
    void fixedUpdate() override;

private:
    bool canBeSelected() const;
    bool isFirstFree() const;
    void select(bool selected);
};

/// Pushes the selected slot, if there is one.
void dropSelection();

/// Enters the slot's flag a moment from now, when the flight is under way.
void setItemPickedSoon(int cell, bool picked);
void setItemPickedNow(int cell, bool picked);

}  // namespace quendral
