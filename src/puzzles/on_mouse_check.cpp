/*
 * Passes presses on according to the object's name. A name in the list of held buttons gets `held`
 * in each held frame and `released` at the end, while the name in `blocker` sets the rig's
 * `blockUI` from touch to release; other names only set `onMouseDrag`.
 */
#include "puzzles/on_mouse_check.hpp"

#include <algorithm>
#include <stdexcept>

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

constexpr std::string_view blocker = "UIBlocking";

std::vector<HeldButton>& heldButtons() {
    // Entries may be built during static initialisation, so the list is created at first use.
    static std::vector<HeldButton> list;
    return list;
}

const HeldButton* heldButton(std::string_view name) {
    const auto row = std::ranges::find(heldButtons(), name, &HeldButton::name);
    return row == heldButtons().end() ? nullptr : &*row;
}

}  // namespace

HeldButtonEntry::HeldButtonEntry(HeldButton button) {
    if (heldButton(button.name))
        throw std::logic_error("the held button " + std::string(button.name) + " is entered twice");
    heldButtons().push_back(std::move(button));
}

void OnMouseCheck::onCreate() { restDepth_ = object().localPosition().z; }

void OnMouseCheck::onPointerEnter() {
    if (name() == blocker) rig().blockUI = true;
}

void OnMouseCheck::onPointerDown() { onPointerEnter(); }

void OnMouseCheck::onPointerHeld() {
    onMouseDrag = true;
    const HeldButton* button = heldButton(name());
    if (!button) return;
    // Clicks in the first held frame only; `onPointerUp` arms it again.
    if (std::exchange(bool1, false)) rig().PlaySomeSound("buttonClick");
    object().setLocalZ(pressedDepth);
    button->held();
}

void OnMouseCheck::onPointerUp() {
    if (name() == blocker) rig().blockUI = false;
    const HeldButton* button = heldButton(name());
    if (!button) return;
    rig().PlaySomeSound("buttonClick1");
    bool1 = true;
    object().setLocalZ(restDepth_);
    button->released();
}

REGISTER(OnMouseCheck) {}

}  // namespace quendral
