/*
 * Pairs each accepted press with one release through a single flag, running the button's calls on
 * the way.
 */
#include "platform/ui/button.hpp"

#include "platform/scene/classes.hpp"
#include "platform/ui/image.hpp"

namespace quendral {

REGISTER(Button) {}

void Button::onLoaded() {
    Image* image = object().find<Image>();
    if (image) image->catchesPointer = true;
    if (!image && size == Vec2{0}) throw BadValue({}, "the button '" + excerpt(name()) + "' needs a size or an Image");
}

void Button::press() {
    if (!running()) return;
    pressed_ = true;
    run(down);
}

void Button::release(bool clicked) {
    if (!std::exchange(pressed_, false)) return;
    // Settled before `up` runs, because those calls may switch the button off.
    clicked = clicked && running();
    run(up);
    if (clicked) run(click);
}

}  // namespace quendral
