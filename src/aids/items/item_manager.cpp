/*
 * Carries items through the air by moving their objects a little at each fixed update.
 * PickUpAnItem and UseItem only note the target and the starting pose on the single instance and
 * raise a running flag; stepPickUp and stepUse then blend the pose by the share of the distance
 * covered. The two flights have separate state and may run side by side, but both finish through
 * endFlight, which works out the shared flags. A use also goes through arrive, which runs the
 * caller's action, whereas land stops a flight without running it.
 */
#include "aids/items/item_manager.hpp"

#include <algorithm>

#include "aids/items/item_looks.hpp"
#include "controller/layers.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {
namespace {

double between(const Object& a, const Object& b) { return glm::distance(a.position(), b.position()); }

// With a start distance of 10 and 4 still to go this gives 0.6. A flight that starts on its target
// counts as complete, which also avoids dividing by zero. The target's present position is used,
// so a moving target shifts the result.
double progressOf(const Object& item, const Object& target, double startDistance) {
    return startDistance == 0 ? 1 : (startDistance - between(item, target)) / startDistance;
}

void stepToward(Object& item, const Object& target, double speed) {
    item.setPosition(moveTowards(item.position(), target.position(), speed * deltaTime()));
}

void playGlow(int cell, std::string_view state) {
    // A cell number outside 1 to 5 is ignored here, since inventoryGlow would look for an animator
    // by that number regardless.
    if (cell >= 1 && cell <= cellCount) inventoryGlow(cell).play(state);
}

}  // namespace

Animator& inventoryGlow(int cell) { return animator("inventoryGlow" + std::to_string(cell)); }

void ItemManager::GlowTheInventory() { playGlow(rig().fixedWhichSell, "InventoryGlowEnable"); }
void ItemManager::DisableGlowInventory() { playGlow(rig().selectedCell, "InventoryGlowDisable"); }

/// Every item starts parked; those whose home is in this scene go there.
void ItemManager::onCreate() {
    for (const Item& item : allItems()) {
        Object& object = item.object();
        // Set before the search for a home, so that parked items carry this name too. Taking an
        // item from its home compares the tapped name with it.
        object.name = item.homeName;
        Object* home = findNamed("Home_" + std::string(item.id));
        if (!home) continue;
        object.setParent(home);
        PutAtPlace(object, *home);
        object.setActive(true);
    }
}

void ItemManager::PickUpAnItem(const Item& item, Object& target, double transformSpeed) {
    auto& self = instance<ItemManager>();
    // A request during a running pick-up is dropped, not queued.
    if (self.itemIsPicking) return;
    self.picking_ = &item;
    self.realItem = item.object();
    self.realTarget = target;
    self.realTransformSpeed = transformSpeed;
    self.startDistance = between(*self.realItem, target);
    self.initialRotation = self.realItem->euler();
    // Local scale here and in stepPickUp, but world scale in UseItem and stepUse. Each pair must
    // keep to the same kind, or the size would jump at the first step.
    self.initialScale = self.realItem->localScale();
    self.realEnableOrDisable = true;
}

void ItemManager::UseItem(const Item& item, Object& place, double transformSpeed, Action arrived) {
    auto& self = instance<ItemManager>();
    self.using_ = &item;
    self.arrived_ = std::move(arrived);
    self.realUseItem = item.object();
    self.realPlace = place;
    self.realUseTransformSpeed = transformSpeed;
    self.startUseDistance = between(*self.realUseItem, place);
    self.initialUseRotation = self.realUseItem->euler();
    self.initialUseScale = self.realUseItem->scale();
    DisableGlowInventory();
    self.realUseEnableOrDisable = true;
}

// The item stays at its present position, and the `arrived` action is not run.
void ItemManager::land(const Item& item) {
    auto& self = instance<ItemManager>();
    // picking_ is not cleared after a flight, so the flag has to confirm that this one is still
    // running.
    if (self.picking_ == &item && self.realEnableOrDisable) self.endFlight(self.realEnableOrDisable);
    if (self.using_ != &item) return;
    // Raised even when the use flight is already over, because arrive() ends it before running the
    // action. An action that lands the arriving item thereby keeps arrive() from putting it back
    // into the world layer.
    self.bugFix = true;
    if (self.realUseEnableOrDisable) self.endFlight(self.realUseEnableOrDisable);
}

void ItemManager::fixedUpdate() {
    if (realEnableOrDisable) stepPickUp();
    if (realUseEnableOrDisable) stepUse();
}

/// No slot can be selected until both flights are over: a second use would take the place of the first.
void ItemManager::endFlight(bool& running) {
    running = false;
    // `running` refers to one of the two flags read here, so it must be lowered first. If a use
    // ends in the middle of a pick-up, itemIsPicking stays true and animEnded stays false.
    itemIsPicking = itemIsPicking && realEnableOrDisable;
    rig().animEnded = !realEnableOrDisable && !realUseEnableOrDisable;
}

void ItemManager::stepPickUp() {
    itemIsPicking = true;
    Object& item = *realItem;
    // Moving comes before measuring, so the last step sees a progress of about 1 and leaves the
    // item in the target's pose.
    stepToward(item, *realTarget, realTransformSpeed);
    const double progress = progressOf(item, *realTarget, startDistance);
    item.setEuler(blendAngles(initialRotation, realTarget->euler(), progress));
    item.setLocalScale(blend(initialScale, realTarget->localScale(), progress));
    // Over the last fifth of the way the glow is asked for at every step: with a start distance of
    // 10, from 2 units on.
    if (progress >= 0.8) GlowTheInventory();
    showPickUpFlight(*picking_, progress);
    if (samePoint(item.position(), realTarget->position())) endFlight(realEnableOrDisable);
}

void ItemManager::stepUse() {
    // Cleared at each step, so that in arrive() it can only have been raised by the action just
    // run.
    bugFix = false;
    Object& item = *realUseItem;
    const double progress = progressOf(item, *realPlace, startUseDistance);
    item.setEuler(blendAngles(initialUseRotation, realPlace->euler(), progress));
    item.setScale(blend(initialUseScale, realPlace->scale(), progress));
    stepToward(item, *realPlace, realUseTransformSpeed);
    showUseFlight(*using_, progress);
    const Vec3 gap = glm::abs(item.position() - realPlace->position());
    // The largest gap along a single axis decides, not the straight distance.
    if (std::max({gap.x, gap.y, gap.z}) < 0.001) arrive();
}

void ItemManager::arrive() {
    const Item& item = *using_;
    endFlight(realUseEnableOrDisable);
    // Lowered before the action runs, because liesAt() is false for as long as an item counts as
    // picked.
    item.picked() = false;
    realUseItem->get<Collider>().setEnabled(true);
    rig().PlaySomeSound("putIn");
    if (arrived_) arrived_();
    if (!bugFix) realUseItem->setLayerOfTree(worldLayer);
    showArrived(item);
}

REGISTER(ItemManager) { type.singleton(); }

EXTEND(AnimationManager) {
    // Puts out the glow of the cell that GlowTheInventory lit, whereas DisableGlowInventory goes
    // by the selected cell.
    type.operation("SetParentToOriginal", [] { playGlow(rig().fixedWhichSell, "InventoryGlowDisable"); });
}

}  // namespace quendral
