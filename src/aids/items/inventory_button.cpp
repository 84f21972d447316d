/*
 * Runs the row of slots: which are full, which one is selected and turning, and which is the first
 * free. The flags live in the static array slots, apart from the components, so they last from
 * scene to scene; the rig gets emptySlot and whichCell from them, and selectedCell when a slot is
 * pushed. The moves of items report to the flags through setItemPickedSoon() or
 * setItemPickedNow().
 */
#include "aids/items/inventory_button.hpp"

#include <algorithm>
#include <array>

#include "aids/items/item_manager.hpp"
#include "controller/layers.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/music/portal_transition_sound.hpp"

namespace quendral {
namespace {

constexpr double degreesPerSecond = 30;

std::string slotClass(int cell) { return "Inventory" + std::to_string(cell) + "Button"; }

std::string relayName(int cell, bool picked) {
    return "SetItemPicked" + std::to_string(cell) + (picked ? "ToTrue" : "ToFalse");
}

std::array<SlotState, cellCount> slots;

const bool slotsEntered = [] {
    for (int cell = 1; cell <= cellCount; ++cell) {
        SlotState& slot = slotState(cell);
        const std::string number = std::to_string(cell);
        // Nothing reads the array; building its elements is the purpose. For cell 2 they are
        // itemPicked2, isButton2Pushed and rotating of the class Inventory2Button.
        [[maybe_unused]] const StaticField fields[] = {
            {slotClass(cell), "itemPicked" + number, slot.itemPicked},
            {slotClass(cell), "isButton" + number + "Pushed", slot.isButtonPushed},
            {slotClass(cell), "rotating", slot.rotating}};
    }
    return true;
}();

/// Comes and goes with the rest of the interface, also while a cut-scene has switched the rig off.
class InventoryRow : public Component {
public:
    FIELD(Ref<Camera>, camera);

    void update() override {
        RotateCam& player = rig();
        player.emptySlot = !std::ranges::all_of(slots, &SlotState::itemPicked);
        camera->setEnabled(player.canvas->activeSelf() && player.canvas->layer == interfaceLayer);
    }
};

}  // namespace

// Cells count from 1 and the array from 0; at() throws for cell 0, which stands for no cell.
SlotState& slotState(int cell) { return slots.at(cell - 1); }

void InventoryButton::buttonPushed() {
    const SlotState& slot = slotState(cell);
    if (slot.isButtonPushed && !slot.rotating) select(false);
    // The slot is held by reference, so after a drop this test sees the new state; rotating is
    // then still false, which ends the push here.
    if (!canBeSelected()) return;
    rig().PlaySomeSound(*instance<PortalTransitionSound>().itemSelect);
    select(true);
}

bool InventoryButton::canBeSelected() const {
    const SlotState& slot = slotState(cell);
    // With slot 2 selected, a push on slot 3 does nothing until slot 2 has been dropped.
    return slot.rotating && slot.itemPicked && rig().animEnded &&
           std::ranges::none_of(slots, &SlotState::isButtonPushed);
}

void InventoryButton::select(bool selected) {
    animator("inventoryPickedItemGlow" + std::to_string(cell)).setBool("enablePickItemUI", selected);
    rig().selectedCell = selected ? cell : 0;
    slotState(cell).isButtonPushed = selected;
    // Setting rotating to true directly would let buttonPushed() select the slot again in the same
    // push.
    invoke(selected ? "SetRotatingToFalse" : "SetRotatingToTrue", 0);
}

/// The last scene has one item, so one large slot takes the place of the row; the empty slots and the tray would
/// only frame nothing beside it, so they go too.
void InventoryButton::onFirstFrame() {
    if (rig().sceneName != "EndScene") return;
    if (cell != 1) {
        object().setActive(slotState(cell).itemPicked);
        return;
    }
    hide("inventoryTray");
    object().setParent(&thing("canvasFoot"));
    // Under the pose that the first slot's item takes at the end.
    object().setLocalPosition(thing("cell1PositionEnd").localPosition());
    object().setLocalScale(Vec3{1.7});
}

bool InventoryButton::isFirstFree() const {
    // When every slot is full the search gives the end, which is no slot, and whichCell keeps its
    // last value.
    return std::ranges::find(slots, false, &SlotState::itemPicked) == &slotState(cell);
}

void InventoryButton::fixedUpdate() {
    if (isFirstFree()) rig().whichCell = cell;
    if (slotState(cell).isButtonPushed) object().rotate({0, 0, degreesPerSecond * deltaTime()});
}

void dropSelection() {
    const int cell = rig().selectedCell;
    if (cell >= 1 && cell <= cellCount) instance<InventoryButton>(slotClass(cell)).buttonPushed();
}

void setItemPickedSoon(int cell, bool picked) { rig().invoke(relayName(cell, picked), 0.2); }

void setItemPickedNow(int cell, bool picked) {
    // A delayed opposite value would otherwise arrive later and undo this one.
    rig().cancelInvoke(relayName(cell, !picked));
    slotState(cell).itemPicked = picked;
}

REGISTER(InventoryButton) {
    OPERATION(buttonPushed);
    type.operation("SetRotatingToTrue", [](InventoryButton& slot) { slotState(slot.cell).rotating = true; });
    type.operation("SetRotatingToFalse", [](InventoryButton& slot) { slotState(slot.cell).rotating = false; });
    for (int cell = 1; cell <= cellCount; ++cell) {
        type.variant(slotClass(cell), [cell](InventoryButton& slot) { slot.cell = cell; });
    }
}

REGISTER(InventoryRow) { type.order(-11); }

// A delayed call goes by name on the rig, so each cell needs two operations here, such as
// SetItemPicked2ToTrue and SetItemPicked2ToFalse.
EXTEND(RotateCam) {
    for (int cell = 1; cell <= cellCount; ++cell) {
        for (const bool picked : {true, false}) {
            type.operation(relayName(cell, picked), [cell, picked] { slotState(cell).itemPicked = picked; });
        }
    }
}

EXTEND(AnimationManager) {
    type.operation("DeleteAll", [] {
        store().deleteAll();
        // The flags outlive the scene, so clearing the store alone would leave slots marked full.
        for (SlotState& slot : slots) slot.itemPicked = false;
    });
}

}  // namespace quendral
