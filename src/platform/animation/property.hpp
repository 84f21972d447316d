// What a track writes to: part of a pose, a switch, a component's field or a material's value.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/fields.hpp"

namespace quendral {

/// Has either `blended` or `stepped` access.
struct Property {
    /// Up to four numbers.
    struct Blended {
        std::function<Vec4(const Value&)> parse;
        std::function<Vec4()> get;
        std::function<void(const Vec4&)> set;
        bool angles = false;
    };
    struct Stepped {
        std::function<Value(const Value&)> parse;
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };

    AnyRef owner;  ///< Nothing may be read or written once it is gone.
    Blended blended;
    Stepped stepped;

    bool blends() const { return static_cast<bool>(blended.set); }
};

/// Reads a track's name as seen from `self`; a mistake is refused at `place`.
Property findProperty(const std::string& name, Object& self, const Value& place);

}  // namespace quendral
