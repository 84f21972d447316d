/*
 * Declares the ten single glows in a loop, so that singles_[0] becomes the field "f1".
 */
#include "puzzles/effects/fake_blooms.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

FakeBlooms::FakeBlooms() {
    for (std::size_t i = 0; i < singles_.size(); ++i) declare("f" + std::to_string(i + 1), singles_[i]);
}

REGISTER(FakeBlooms) { type.singleton(); }

}  // namespace quendral
