// How the built-in field types are read and shown.
#include <charconv>

#include "platform/scene/fields.hpp"

namespace quendral {
namespace {

constexpr int layerCount = 32;

template <class Vector> void decodeNumbers(const Value& value, Vector& result) {
    const Value::List& items = value.list();
    // The count has to match exactly, since the loop below indexes one item for each axis.
    if (std::ssize(items) != Vector::length()) {
        value.refuse("expected " + std::to_string(Vector::length()) + " numbers, found " + excerpt(value.toString()));
    }
    for (int axis = 0; axis < Vector::length(); ++axis) result[axis] = items[axis].number();
}

// Takes two hex digits for each channel: #ff8000 gives 1, about 0.502 and 0. Alpha keeps the 1
// that the result starts with unless a fourth pair is written.
Color hexColor(const Value& value) {
    const std::string& text = value.text();
    const auto refuse = [&] { value.refuse("expected a colour as #rrggbb or #rrggbbaa, found " + excerpt(text)); };
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') refuse();
    Color result{1};
    for (int channel = 0; channel < std::ssize(text) / 2; ++channel) {
        const char* digits = &text[1 + 2 * channel];
        unsigned level = 0;
        // Parsing stops at the first character that is no hex digit, so comparing the end refuses
        // "1g" as well as "g1".
        if (std::from_chars(digits, digits + 2, level, 16).ptr != digits + 2) refuse();
        result[channel] = level / 255.0;
    }
    return result;
}

void decode(const Value& value, bool& result) { result = value.flag(); }
void decode(const Value& value, int& result) { result = value.integer(); }
void decode(const Value& value, double& result) { result = value.number(); }
void decode(const Value& value, std::string& result) { result = value.text(); }
void decode(const Value& value, Value& result) { result = value; }
void decode(const Value& value, Vec2& result) { decodeNumbers(value, result); }

void decode(const Value& value, Vec3& result) {
    // One number stands for all three axes: 2 becomes (2, 2, 2).
    if (value.is(Value::Kind::Number)) {
        result = Vec3(value.number());
    } else {
        decodeNumbers(value, result);
    }
}

// Accepts hex text, three numbers with alpha set to 1, or four numbers.
void decode(const Value& value, Color& result) {
    if (value.is(Value::Kind::Text)) {
        result = hexColor(value);
    } else if (value.list().size() == 3) {
        result = Color(Codec<Vec3>::read(value, {}), 1);
    } else {
        decodeNumbers(value, result);
    }
}

void decode(const Value& value, LayerMask& result) {
    result.bits = 0;
    for (const Value& item : value.oneOrMany()) {
        const int layer = item.integer();
        // Must come before the shift, which is undefined for a negative count or for one of 32 and
        // above.
        if (layer < 0 || layer >= layerCount) item.refuse("a layer is a number from 0 to 31");
        // Layers 0 and 3 give 1 | 8 = 9; a repeated layer changes nothing.
        result.bits |= 1U << layer;
    }
}

// The fallback for types that convert straight to a Value. Overload resolution prefers the
// versions below for vectors and masks.
template <class T> Value encode(const T& value) { return value; }

template <int Length> Value encode(const glm::vec<Length, double>& vector) {
    Value::List items;
    for (int axis = 0; axis < Length; ++axis) items.emplace_back(vector[axis]);
    return items;
}

// Lists the layers in rising order, so bits 9 show as [0, 3] however they were written.
Value encode(const LayerMask& mask) {
    Value::List layers;
    for (int layer = 0; layer < layerCount; ++layer) {
        if (mask.has(layer)) layers.emplace_back(layer);
    }
    return layers;
}

}  // namespace

// The overload of decode for T does the work, so a new type needs one of its own.
template <class T> T Codec<T>::read(const Value& value, const Scope& /*scope*/) {
    T result{};
    decode(value, result);
    return result;
}

template <class T> Value Codec<T>::show(const T& value) { return encode(value); }

// The bodies of read and show are visible only in this source file, so others can link just the
// types instantiated here. A new field type that uses them needs a line too.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Value>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Color>;
template struct Codec<LayerMask>;

}  // namespace quendral
