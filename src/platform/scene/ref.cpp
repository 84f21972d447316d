/*
 * Empties all handles to a target at once through an anchor that they share with it; a handle
 * without an anchor is reported as unbound, one with a cleared anchor as gone.
 */
#include "platform/scene/ref.hpp"

#include "platform/scene/stand_ins.hpp"

namespace quendral {

Referable::Referable() : anchor_(std::make_shared<Referable*>(this)) {}

Referable::~Referable() { expire(); }

void Referable::expire() { *anchor_ = nullptr; }

AnyRef::AnyRef(Referable* target) : anchor_(target ? target->anchor_ : nullptr) {}

Referable& AnyRef::standIn(std::string_view className) const {
    const std::string handle = label_.empty() ? "a reference" : "the reference " + std::string(label_);
    return missing(className, handle + " (" + std::string(className) + ") is " + (anchor_ ? "gone" : "unbound"));
}

}  // namespace quendral
