// Reads shapes and their sizes.
#include "platform/drawing/shape.hpp"

#include "platform/drawing/choice.hpp"

namespace quendral {

template <> Shape Codec<Shape>::read(const Value& value, const Scope&) { return readChoice<Shape>(value, shapeNames); }
template <> Value Codec<Shape>::show(const Shape& value) { return showChoice(value, shapeNames); }

template <> Extent Codec<Extent>::read(const Value& value, const Scope&) {
    const Value::List numbers = value.oneOrMany();
    // An empty list must be refused first, because the count is the divisor below.
    if (numbers.empty() || numbers.size() > 3) value.refuse("a size is one, two or three numbers");
    // The remainder reuses numbers that were left out: [2, 5] reads as 2, 5, 2, and a single 3 as
    // 3, 3, 3.
    const Vec3 size{numbers[0].number(), numbers[1 % numbers.size()].number(), numbers[2 % numbers.size()].number()};
    if (size.x < 0 || size.y < 0 || size.z < 0) value.refuse("a size cannot be negative");
    return size;
}
template <> Value Codec<Extent>::show(const Extent& value) { return Codec<Vec3>::show(value); }

}  // namespace quendral
