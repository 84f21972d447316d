/*
 * Resolves a dotted path against the live scene into a Place: a value and, where there is one, the
 * function that writes it back. follow takes the first name through root and the later ones
 * through within, whose overloads go by what the step before led to: an object, a component, an
 * asset, a list or a map. getPath reads the resulting value, setPath calls its writer, and
 * callPath resolves all but the last name and looks there for an operation. Writers hold raw
 * pointers and references to scene objects, so a Place is meant to be used at once, not kept.
 */
#include "paths.hpp"

#include <charconv>
#include <functional>
#include <optional>

#include "failure.hpp"
#include "platform/loading/limits.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/scene.hpp"
#include "rig.hpp"

namespace quendral {

namespace {

/// What a path has led to so far.
struct Place {
    Value value;
    std::function<void(const Value&)> write;  ///< Empty for what can only be read.
};
using Found = std::optional<Place>;

// Leaves the writer empty, so a component, child or parent reached by name cannot be replaced,
// while a field that holds a reference can be. A null thing still gives a Place, which lets follow
// report it as empty.
Place placeOf(Referable* thing) { return {AnyRef(thing)}; }

// Takes a null field, so that callers can hand on the result of a lookup unchecked. The owner is
// the scope in which a written value is read; statics and assets have none.
Found placeOf(const Field* field, Object* owner) {
    if (!field) return {};
    return Place{field->show(), [field, owner](const Value& value) { field->read(value, Scope{owner}); }};
}

Found property(Object& object, const std::string& name) {
    struct Pose {
        std::string_view name;
        Vec3 value;
        void (Object::*set)(const Vec3&);
    };
    // Each vector is written whole. A path such as "position.y" reaches its part through item,
    // which puts the changed vector back through this writer.
    for (const Pose& pose : {Pose{"position", object.position(), &Object::setPosition},
                             Pose{"localPosition", object.localPosition(), &Object::setLocalPosition},
                             Pose{"euler", object.euler(), &Object::setEuler},
                             Pose{"localEuler", object.localEuler(), &Object::setLocalEuler},
                             Pose{"localScale", object.localScale(), &Object::setLocalScale}}) {
        if (pose.name != name) continue;
        // The setter is copied out of the table, which is gone once the loop ends; the object is
        // held by reference.
        return Place{Codec<Vec3>::show(pose.value),
                     [&object, set = pose.set](const Value& value) { (object.*set)(Codec<Vec3>::read(value, {})); }};
    }
    if (name == "name") return Place{object.name, [&](const Value& value) { object.name = value.text(); }};
    if (name == "layer") return Place{object.layer, [&](const Value& value) { object.layer = value.integer(); }};
    if (name == "active") return Place{object.activeSelf(), [&](const Value& on) { object.setActive(on.flag()); }};
    // No writer here: a script changes "active" instead.
    if (name == "activeInHierarchy") return Place{object.activeInHierarchy()};
    if (name == "parent") return placeOf(object.parent());
    return {};
}

// The instance's own field comes before a static, and the statics are sought from the component's
// class up through its bases, so the most derived one wins.
Found fieldOf(Component& component, const std::string& name) {
    if (Found field = placeOf(component.findField(name), &component.object())) return field;
    for (const ClassInfo* type = &component.type(); type; type = type->base) {
        if (Found shared = placeOf(StaticField::find(type->name, name), nullptr)) return shared;
    }
    return {};
}

// The order decides between equal names: the object's own properties, a component, a field of a
// component, then a direct child. A child named "layer" is therefore hidden by the property.
Found within(Object& object, const std::string& name) {
    if (Found own = property(object, name)) return own;
    if (Component* component = object.find(name)) return placeOf(component);
    for (Component* component : object.components()) {
        if (Found field = fieldOf(*component, name)) return field;
    }
    for (Object* child : object.children()) {
        if (child->name == name) return placeOf(child);
    }
    return {};
}

Found objectCalled(const std::string& name) {
    Object* object = scene().lookUp(name);
    if (!object) object = scene().findByName(name);
    return object ? Found{placeOf(object)} : std::nullopt;
}

// A step from a component may also lead to what its object offers, such as a neighbouring
// component or a child.
Found within(Component& component, const std::string& name) {
    if (Found field = fieldOf(component, name)) return field;
    if (Found ofObject = within(component.object(), name)) return ofObject;
    // Last of all, the rig reaches objects anywhere in the scene by name.
    return component.type().isA(rigClass) ? objectCalled(name) : std::nullopt;
}

Found within(Referable* thing, const std::string& name) {
    if (auto* object = dynamic_cast<Object*>(thing)) return within(*object, name);
    if (auto* component = dynamic_cast<Component*>(thing)) return within(*component, name);
    auto* asset = dynamic_cast<Asset*>(thing);
    if (!asset) return {};
    return name == "name" ? Place{asset->name} : placeOf(asset->findField(name), nullptr);
}

/// Counts from 1; a vector's parts also answer to x, y, z and w.
Found item(const Place& list, const std::string& name) {
    // For "y" find gives 1, so the number is 2. For a letter outside the four, npos + 1 wraps to
    // 0, which is refused below.
    std::size_t number = name.size() == 1 ? std::string_view{"xyzw"}.find(name) + 1 : 0;
    // Without leading digits from_chars leaves the number as it was, so the letter's place stands.
    std::from_chars(name.data(), name.data() + name.size(), number);
    if (number < 1 || number > list.value.list().size()) return {};
    Place result{list.value.list()[number - 1]};
    if (!list.write) return result;
    // Writing 3 to "y" of (1, 2, 5) hands (1, 3, 5) to the list's own writer. Lists within lists
    // pass the change outwards in the same way. The other items are those read when the path was
    // resolved.
    result.write = [list, number](const Value& value) {
        Value::List items = list.value.list();
        items[number - 1] = value;
        list.write(items);
    };
    return result;
}

// Map entries get no writer. Numbers, text and flags have nothing within them, so a further step
// fails.
Found within(const Place& place, const std::string& name) {
    if (place.value.is(Value::Kind::Reference)) return within(place.value.reference().target(), name);
    if (place.value.is(Value::Kind::List)) return item(place, name);
    const Value* entry = place.value.is(Value::Kind::Map) ? place.value.find(name) : nullptr;
    return entry ? Found{Place{*entry}} : std::nullopt;
}

// A class name stands for its singleton or else its sole instance, and only then for an object of
// that name. With none or several instances and no such object, the failure tells how many there
// are.
Place root(const std::string& name) {
    if (!ClassInfo::find(name)) {
        if (Found object = objectCalled(name)) return *object;
        fail("{} is neither a class nor an object of the scene", excerpt(name));
    }
    if (Component* singleton = scene().instance(name)) return placeOf(singleton);
    const std::vector<Component*> all = scene().all(name);
    if (all.size() == 1) return placeOf(all.front());
    if (Found object = objectCalled(name)) return *object;
    fail("the scene has {} of {}{}", all.size(), excerpt(name), all.empty() ? "" : "; give a path to one");
}

/// Step by step from the first name, each step within what the steps before led to.
Place follow(const std::string& path) {
    // Each step is a name, and the whole no longer than the world lets a name be.
    if (path.size() > longestName) fail("a path is longer than {} bytes", longestName);
    const std::size_t firstDot = path.find('.');
    const std::string first = path.substr(0, firstDot);
    std::optional<Place> place;
    // A path without a dot skips the loop and is left to root alone.
    for (std::size_t dot = firstDot; dot != std::string::npos;) {
        const std::size_t next = path.find('.', dot + 1);
        const std::string before = path.substr(0, dot);
        // On the last step next is npos, and substr cuts the oversized length to the end of the
        // path.
        const std::string name = path.substr(dot + 1, next - dot - 1);
        dot = next;
        // A static needs no instance.
        if (Found shared = placeOf(StaticField::find(before, name), nullptr)) {
            // root is not called on this way, so a static resolves even when its class has no
            // instance or several.
            place = *shared;
            continue;
        }
        const Place owner = place ? *place : root(first);
        Found found = within(owner, name);
        if (!found) {
            // Tells a reference that points to nothing from a name that does not exist.
            if (owner.value.is(Value::Kind::Reference) && !owner.value.reference())
                fail("{} is empty", excerpt(before));
            fail("{} has no \"{}\"", excerpt(before), excerpt(name));
        }
        place = std::move(*found);
    }
    return place ? *place : root(first);
}

// For an object all its components are given, so callPath can name the object and leave out which
// component has the operation.
std::vector<Component*> componentsAt(const std::string& path) {
    const Value value = follow(path).value;
    Referable* thing = value.is(Value::Kind::Reference) ? value.reference().target() : nullptr;
    if (auto* component = dynamic_cast<Component*>(thing)) return {component};
    if (auto* object = dynamic_cast<Object*>(thing)) return object->components();
    fail("{} is neither a component nor an object", excerpt(path));
}

}  // namespace

Value getPath(const std::string& path) { return follow(path).value; }

void setPath(const std::string& path, const Value& value) {
    const Place place = follow(path);
    if (!place.write) fail("{} can only be read", excerpt(path));
    place.write(value);
}

void callPath(const std::string& path, const Value::List& arguments) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) fail("{} does not say whose operation it is", excerpt(path));
    const std::string name = path.substr(dot + 1);
    // The first component whose class knows the operation takes the call. A wrong number of
    // arguments fails there, and later components with an operation of that name are not tried.
    for (Component* component : componentsAt(path.substr(0, dot))) {
        const Operation* operation = component->type().findOperation(name);
        if (!operation) continue;
        if (operation->arguments != arguments.size())
            fail("{} takes {} arguments", excerpt(path), operation->arguments);
        return component->call(name, arguments);
    }
    fail("{} has no operation \"{}\"", excerpt(path.substr(0, dot)), excerpt(name));
}

}  // namespace quendral
