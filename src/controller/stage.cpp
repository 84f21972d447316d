/*
 * Looks things up by id and switches, recolours or animates them, so that callers need not hold
 * references.
 */
#include "controller/stage.hpp"

#include <algorithm>

#include "platform/drawing/renderer.hpp"
#include "platform/physics/collider.hpp"

namespace quendral {

// Compares whole names, case included; an empty list has none.
bool Names::has(std::string_view name) const { return std::ranges::find(names_, name) != names_.end(); }

Object& thing(std::string_view id) { return named(id); }
Animator& animator(std::string_view id) { return named<Animator>(id); }
AudioSource& sound(std::string_view id) { return named<AudioSource>(id); }

// Works in the order given, and an empty list does nothing.
void show(const Names& ids) {
    for (const auto id : ids) thing(id).setActive(true);
}

void hide(const Names& ids) {
    for (const auto id : ids) thing(id).setActive(false);
}

void setCollider(std::string_view id, bool enabled) { named<Collider>(id).setEnabled(enabled); }

void setMaterial(std::string_view rendererId, std::string_view material) {
    named<Renderer>(rendererId).setMaterial(named<Material>(material));
}

// Time is normalized, so 1 is the state's end whatever its length.
void PlayAtEnd(Animator& animator, std::string_view state, int layer) { animator.play(state, layer, 1); }

}  // namespace quendral
