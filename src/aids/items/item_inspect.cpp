// The inspection view: a large model of an item over a black backdrop, turned by dragging.
#include "aids/items/item.hpp"
#include "aids/notes/notes_manager.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "controller/layers.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"

namespace quendral {
namespace {

// The cells are compared with the id exactly as it is spelled in the item tables, so this string
// must change together with them.
bool holdsBlueDiamond() {
    for (int cell = 1; cell <= 5; ++cell) {
        if (cellItem(cell) == "blueDiemond") return true;
    }
    return false;
}

class ItemInspect : public Component {
public:
    FIELD(std::vector<Ref<Object>>, inspectItems);
    FIELD(Ref<Object>, exitItemsInspect);
    FIELD(std::vector<Ref<Animator>>, originalInspectItems);  ///< The blue diamond's comes first.
    FIELD(Ref<Animator>, backGroundBlack);
    FIELD(Ref<Image>, inspectItemsShine);

    // Undoes the whole view in one call: both mode flags fall, every model is hidden whichever was
    // shown, and the inventory canvas goes back to its own layer before the interface is shown
    // again.
    void ExitItemInspect() {
        instance<GalleryViewMode>().inGallery = rig().inInspectItemsMode = false;
        for (const auto& model : inspectItems) model->setActive(false);
        backGroundBlack->object().setActive(false);
        inspectItemsShine->object().setActive(false);
        exitItemsInspect->setActive(false);
        // The emptiness test has to stay, because front() on an empty vector is undefined.
        if (holdsBlueDiamond() && !originalInspectItems.empty()) {
            originalInspectItems.front()->play("WrongRockDiemondPickUp", -1, 1);
        }
        rig().InventoryCanvas->layer = inventoryLayer;
        setInterfaceHidden(false);
    }
};

REGISTER(ItemInspect) {
    type.singleton();
    OPERATION(ExitItemInspect);
}

/// A pixel of the drag is a degree.
class InspectItemsRotate : public Component {
public:
    FIELD(Ref<Object>, itemToRotate);
    FIELD(Vec2, touchReference);
    // One running total for all rotated models. It is never reset here, so a new drag goes on from
    // the angles where the last one ended.
    STATIC_FIELD(InspectItemsRotate, Vec3, oldRotation);

    void update() override {
        if (input().touchCount() == 0) return;
        const TouchPhase phase = input().touch(0).phase;
        // Without a fresh reference the first move of a new touch would be measured from the end
        // of the previous drag, and the model would jump.
        if (phase == TouchPhase::Began) touchReference = input().pointer();
        if (phase != TouchPhase::Moved) return;
        // The exchange hands back the old reference while storing the new one, so each move counts
        // only once. A pointer going from (100, 100) to (110, 95) gives the offset (10, -5) and
        // adds (-5, -10, 0) to the rotation.
        const Vec2 touchOffset = input().pointer() - std::exchange(touchReference, input().pointer());
        oldRotation += Vec3{touchOffset.y, -touchOffset.x, 0};
        itemToRotate->setEuler(oldRotation);
    }
};

REGISTER(InspectItemsRotate) {}

}  // namespace
}  // namespace quendral
