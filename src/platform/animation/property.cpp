/*
 * Turns a track's dotted name into a Property, a set of closures that parse a key, read the
 * present value and write a new one. The name is taken apart from its right end; a component's
 * field is tried first, then the object's own switch, pose, material or colour. Values made of up
 * to four numbers travel as a Vec4 through blended access, while switches, shared materials and
 * other field types are stepped. The closures hold references to the object or component they
 * write to, which is why a Property carries its owner: once that is gone they must not be called.
 */
#include "platform/animation/property.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/drawing/environment.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

// The position of a name in the array is its axis, and position 3 means the whole vector, so the
// order of names matters.
struct PosePart {
    std::array<std::string_view, 4> names;  ///< Of the three axes, then of the whole.
    const Vec3& (Object::*get)() const;
    void (Object::*set)(const Vec3&);
};

// Closures made by poseProperty keep a reference to an entry here, so the table must live as long
// as the program.
constexpr PosePart poseParts[] = {
    {{"x", "y", "z", "at"}, &Object::localPosition, &Object::setLocalPosition},
    {{"pitch", "yaw", "roll", "turn"}, &Object::localEuler, &Object::setLocalEuler},
    {{"scaleX", "scaleY", "scaleZ", "scale"}, &Object::localScale, &Object::setLocalScale},
};

// The numbers a type lacks become 0, so that callers can handle each blended value as four
// numbers.
Vec4 widen(double number) { return {number, 0, 0, 0}; }
Vec4 widen(const Vec2& vector) { return {vector, 0, 0}; }
Vec4 widen(const Vec3& vector) { return {vector, 0}; }
Vec4 widen(const Vec4& vector) { return vector; }

template <class T> Vec4 parseAs(const Value& value) { return widen(Codec<T>::read(value, {})); }

// Unlike the other whole vectors, a scale may also be written as a lone number.
Vec4 parseScale(const Value& value) {
    return value.is(Value::Kind::Number) ? widen(Vec3{value.number()}) : parseAs<Vec3>(value);
}

/// Narrows a property to one of its numbers.
Property oneAxis(Property property, int axis) {
    // The whole's closures are copied before they are overwritten below, since the new ones call
    // them. `angles` is left as it was, so a lone yaw still counts as an angle.
    const Property::Blended whole = property.blended;
    property.blended.parse = parseAs<double>;
    property.blended.get = [whole, axis] { return widen(whole.get()[axis]); };
    // The whole is read afresh at each write, so tracks on different axes don't undo each other.
    // With (1, 2, 3) in place, writing 5 to axis 1 sets (1, 5, 3).
    property.blended.set = [whole, axis](const Vec4& value) {
        Vec4 numbers = whole.get();
        numbers[axis] = value.x;
        whole.set(numbers);
    };
    return property;
}

std::optional<Property> poseProperty(Object& object, std::string_view name) {
    for (const PosePart& part : poseParts) {
        // A name that isn't in this part gives 4, and the search goes on: "roll" gives 4 in the
        // first part and 2 in the second.
        const auto axis = static_cast<int>(std::ranges::find(part.names, name) - part.names.begin());
        if (axis > 3) continue;
        const Property whole{
            &object,
            {name == "scale" ? parseScale : parseAs<Vec3>, [&object, &part] { return widen((object.*part.get)()); },
             [&object, &part](const Vec4& value) { (object.*part.set)(Vec3{value}); },
             part.get == &Object::localEuler}};
        return axis == 3 ? whole : oneAxis(whole, axis);
    }
    return {};
}

// The value goes in through the owner's setter, so whatever the setter does besides storing the
// flag happens for a track too.
template <class T> Property switchProperty(T& owner, bool (T::*get)() const, void (T::*set)(bool)) {
    return {.owner = &owner,
            .stepped = {[](const Value& value) { return Value{value.flag()}; },
                        [&owner, get] { return Value{(owner.*get)()}; },
                        [&owner, set](const Value& value) { (owner.*set)(value.flag()); }}};
}

/// Gives a field's address at each use, because a renderer's own material comes and goes.
using Locator = std::function<void*()>;

// `Stored` is the field's real type, which its codec parses and to which the untyped address must
// be cast first. `Numbers` is the type through which it is then read and assigned, as an Extent is
// through Vec3.
template <class Stored, class Numbers = Stored> Property::Blended blendedAs(const Locator& locate) {
    const auto stored = [locate]() -> Numbers& { return *static_cast<Stored*>(locate()); };
    return {parseAs<Stored>, [stored] { return widen(stored()); },
            [stored](const Vec4& value) {
                if constexpr (std::is_same_v<Numbers, double>) {
                    stored() = value.x;
                } else {
                    stored() = Numbers{value};
                }
            }};
}

/// `model` is a field of the same type, through which the keys are read and checked at load.
Property fieldProperty(Component& owner, const Field& model, const Locator& locate, const Scope& scope) {
    // There is one type descriptor for each field type, so comparing addresses is enough to tell
    // them apart.
    const FieldType* type = model.type;
    if (type == &fieldType<double>) return {&owner, blendedAs<double>(locate)};
    if (type == &fieldType<Vec2>) return {&owner, blendedAs<Vec2>(locate)};
    if (type == &fieldType<Vec3>) return {&owner, blendedAs<Vec3>(locate)};
    if (type == &fieldType<Vec4>) return {&owner, blendedAs<Vec4>(locate)};
    if (type == &fieldType<Extent>) return {&owner, blendedAs<Extent, Vec3>(locate)};

    // The key is read into the model, shown again and then replaced by what was there before. The
    // last step matters because the model can be the component's own live field, which loading a
    // track must not change.
    const auto parse = [model, scope](const Value& value) {
        const Value before = model.show();
        model.read(value, scope);
        // Names may change during play, so a reference is kept as what it stands for now.
        Value parsed = model.type->refersTo.empty() ? value : model.show();
        model.read(before, scope);
        return parsed;
    };
    return {.owner = &owner,
            .stepped = {parse, [type, locate] { return type->show(locate()); },
                        [type, locate, scope](const Value& value) { type->read(locate(), value, scope); }}};
}

Property sharedMaterialProperty(Renderer& renderer, const Scope& scope) {
    const auto parse = [scope](const Value& value) {
        if (value.is(Value::Kind::Nothing)) value.refuse("a material is needed");
        return Value{scope.resolve(value, typeName<Material>())};
    };
    // A material may be gone by the time its key is due; the renderer then keeps the one it has.
    const auto set = [&renderer](const Value& value) {
        if (auto* material = static_cast<Material*>(value.reference().target())) renderer.setMaterial(*material);
    };
    return {.owner = &renderer, .stepped = {parse, [&renderer] { return Value{AnyRef{renderer.material}}; }, set}};
}

/// Keeps what a track gives within a material's bounds, as a definition is kept.
std::optional<Property> withinBounds(std::optional<Property> property, const std::string& name) {
    if (!property || !property->blends()) return property;
    // The old parser is captured before the assignment replaces it. The check runs when a key is
    // parsed, not at each write, and the zeros that fill up a short value pass it.
    property->blended.parse = [parse = property->blended.parse, name](const Value& value) {
        const Vec4 numbers = parse(value);
        for (int axis = 0; axis < 4; ++axis) {
            // NaN is not within them either.
            if (!(std::abs(numbers[axis]) <= Material::largestNumber)) {
                value.refuse(fmt::format("'{}' must lie within {} of 0", name, Material::largestNumber));
            }
        }
        return numbers;
    };
    return property;
}

std::optional<Property> anyComponentProperty(Component& component, const std::string& name, const Scope& scope) {
    if (name == "enabled") return switchProperty(component, &Component::enabled, &Component::setEnabled);
    // This comes before the search for fields, so that a new material is put in through
    // setMaterial instead of being written straight into the field.
    if (name == "material" && component.type().isA(typeName<Renderer>())) {
        return sharedMaterialProperty(static_cast<Renderer&>(component), scope);
    }
    // Alpha is no field of its own but the fourth number of `color`, and is offered only where
    // that field is a Color.
    const Field* field = component.findField(name == "alpha" ? "color" : name);
    if (!field) return {};
    const Property whole = fieldProperty(
        component, *field, [address = field->address] { return address; }, scope);
    if (name != "alpha") return whole;
    return field->type == &fieldType<Color> ? std::optional{oneAxis(whole, 3)} : std::nullopt;
}

std::optional<Property> componentProperty(Component& component, const std::string& name, const Scope& scope) {
    std::optional<Property> property = anyComponentProperty(component, name, scope);
    return component.type().isA(typeName<Light>()) ? withinBounds(std::move(property), name) : property;
}

// Types and keys are checked against a default material, so finding a property doesn't yet ask the
// renderer for its own one. Only reading or writing does.
std::optional<Property> anyMaterialProperty(Renderer& renderer, const std::string& name, const Scope& scope) {
    // The dereference relies on Material having a `color` field that blends.
    if (name == "alpha") return oneAxis(*anyMaterialProperty(renderer, "color", scope), 3);
    static const Material model;
    const Field* field = model.findField(name);
    if (!field) return {};
    // The field is looked up by name at each use, as the address from an earlier own material may
    // no longer hold.
    const auto locate = [&renderer, name] { return renderer.ownMaterial().findField(name)->address; };
    const Property property = fieldProperty(renderer, *field, locate, scope);
    return property.blends() ? std::optional{property} : std::nullopt;
}

std::optional<Property> materialProperty(Renderer& renderer, const std::string& name, const Scope& scope) {
    return withinBounds(anyMaterialProperty(renderer, name, scope), name);
}

// The first match wins, so a pose name such as "scale" hides a material value of that name. An
// object with a renderer never falls through to its components' colours; without one, the first
// component that has the colour is taken.
std::optional<Property> objectProperty(Object& object, const std::string& name, const Scope& scope) {
    if (name == "active") return switchProperty(object, &Object::activeSelf, &Object::setActive);
    if (auto pose = poseProperty(object, name)) return pose;
    if (auto* renderer = object.find<Renderer>()) return materialProperty(*renderer, name, scope);
    if (name != "color" && name != "alpha") return {};
    for (Component* component : object.components()) {
        if (auto colour = componentProperty(*component, name, scope)) return colour;
    }
    return {};
}

/// Takes what follows the last dot off the text. Objects' names may hold dots themselves.
std::string takeLastPart(std::string& text) {
    const auto dot = text.rfind('.');
    std::string part = text.substr(dot == std::string::npos ? 0 : dot + 1);
    text.resize(dot == std::string::npos ? 0 : dot);
    return part;
}

}  // namespace

// "Door.Light.color" is split into the holder "Door", the class "Light" and the property "color".
// An empty path means `self`, and other paths carry the origin of `place`, so that a mistake in
// them is reported there.
Property findProperty(const std::string& name, Object& self, const Value& place) {
    const Scope scope{&self};
    const auto objectAt = [&](const std::string& path) -> Object& {
        return path.empty() ? self : *Codec<Ref<Object>>::read(Value{path}.withOrigin(place.origin()), scope);
    };
    std::string owner = name;
    const std::string property = takeLastPart(owner);
    std::string holder = owner;
    const std::string className = takeLastPart(holder);

    // An object may be named like a class, so a component is meant only where there is one with that field.
    Component* component = ClassInfo::find(className) ? objectAt(holder).find(className) : nullptr;
    std::optional<Property> found = component ? componentProperty(*component, property, scope) : std::nullopt;
    // With a holder before the class, the name can only mean a component. "Light.color" has none,
    // so if `self` has no such component field, an object called "Light" is tried next.
    const bool namesComponent = ClassInfo::find(className) && !holder.empty();
    if (!found && !namesComponent) found = objectProperty(objectAt(owner), property, scope);
    if (!found) place.refuse("the track '" + excerpt(name) + "' names nothing that can be animated");
    return *found;
}

}  // namespace quendral
