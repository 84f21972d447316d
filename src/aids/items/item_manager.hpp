// Flies items into the inventory and out to their places: one flight of each kind at a time.
#pragma once

#include "aids/items/item.hpp"

namespace quendral {

class ItemManager : public Component {
public:
    FIELD(Ref<Object>, realItem);
    FIELD(Ref<Object>, realTarget);
    FIELD(double, realTransformSpeed);
    FIELD(bool, realEnableOrDisable);  ///< The pick-up flight runs.
    FIELD(double, startDistance);
    FIELD(Vec3, initialRotation);
    FIELD(Vec3, initialScale);
    FIELD(bool, itemIsPicking);  ///< From its first step on.

    FIELD(Ref<Object>, realUseItem);
    FIELD(Ref<Object>, realPlace);
    FIELD(double, realUseTransformSpeed);
    FIELD(bool, realUseEnableOrDisable);  ///< The use flight runs.
    FIELD(double, startUseDistance);
    FIELD(Vec3, initialUseRotation);
    FIELD(Vec3, initialUseScale);
    FIELD(bool, bugFix);  ///< The arrival has seen to the item's layer itself.

    static void PickUpAnItem(const Item& item, Object& target, double transformSpeed);
    static void UseItem(const Item& item, Object& place, double transformSpeed, Action arrived);
    /// Ends the item's flight where it is, if it has one.
    static void land(const Item& item);
    static void GlowTheInventory();
    static void DisableGlowInventory();

    void onCreate() override;
    void fixedUpdate() override;

private:
    void stepPickUp();
    void stepUse();
    void arrive();
    void endFlight(bool& running);

    const Item* picking_ = nullptr;
    const Item* using_ = nullptr;
    Action arrived_;
};

/// The arrival glow of a cell from 1 to 5.
Animator& inventoryGlow(int cell);

}  // namespace quendral
