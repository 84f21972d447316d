/*
 * Turns the first touch into enter, exit, down, held and up events. The state lasts between calls
 * and holds both the object under the finger and the one first pressed, which may differ once the
 * finger slides.
 */
#include "platform/physics/pointer_events.hpp"

#include "platform/physics/notify.hpp"
#include "platform/scene/camera.hpp"
#include "platform/ui/input.hpp"

namespace quendral {

namespace {

struct Pointer : System {
    bool down = false;
    Ref<Object> over;
    Ref<Object> pressed;

    void moveOnto(Object* object) {
        if (over.get() == object) return;
        // `over` is already the new object when the exit hooks run.
        notify(std::exchange(over, object), &Component::onPointerExit);
        notify(over, &Component::onPointerEnter);
    }

    void lift() {
        down = false;
        // Up goes to the object first pressed, even if the finger has left it, and comes before
        // the exit.
        notify(std::exchange(pressed, nullptr), &Component::onPointerUp);
        moveOnto(nullptr);
    }
};

}  // namespace

std::optional<RayHit> pointerHit(Vec2 pixel) {
    const Camera* camera = mainCamera();
    return camera ? raycast(camera->rayThrough(pixel), camera->pointerMask) : std::nullopt;
}

void sendPointerEvents() {
    if (input().touchCount() == 0) return;
    Pointer& pointer = engine().system<Pointer>();
    const Touch touch = input().touch(0);
    const bool began = touch.phase == TouchPhase::Began;
    // A finger that becomes touch 0 because an earlier one was lifted has pressed nothing.
    if (!began && !pointer.down) return;
    if (touch.over()) return pointer.lift();

    const std::optional<RayHit> hit = pointerHit(touch.position);
    pointer.moveOnto(hit ? hit->object : nullptr);
    if (began) {
        pointer.down = true;
        // May be null after a press on nothing; `down` is set all the same, so sliding onto an
        // object still enters it.
        pointer.pressed = pointer.over;
        notify(pointer.pressed, &Component::onPointerDown);
    }
    // Also runs in the frame of the press, right after down, but not in that of the lift.
    notify(pointer.pressed, &Component::onPointerHeld);
}

}  // namespace quendral
