// A field that scripts can read and nothing can write.
#pragma once

#include "platform/scene/fields.hpp"

namespace quendral {

struct Readout {
    std::function<Value()> show;
};

template <> struct Codec<Readout> {
    static Readout read(const Value& value, const Scope&) { value.refuse("this field can only be read"); }
    static Value show(const Readout& readout) { return readout.show(); }
};

}  // namespace quendral
