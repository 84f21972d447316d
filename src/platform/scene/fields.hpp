// Fields: plain members that the world files and the play scripts can reach by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/math.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/value.hpp"

/// Declares a member with an optional initial value: FIELD(double, speed, 1.2);
#define FIELD(Type, name, ...) Type name = this->declared(#name, &this->name, Type{__VA_ARGS__})

/// Declares a static member, which crosses scene loads and is reset when a new Engine starts.
#define STATIC_FIELD(Class, Type, name, ...) \
    static inline Type name{__VA_ARGS__};    \
    static inline const ::quendral::StaticField name##Field { #Class, #name, name }

namespace quendral {

class Object;

/// The place from which a value's names are looked up.
struct Scope {
    Object* from = nullptr;  ///< Null for the scene as a whole.

    /// The object, component or asset of that class which the value names; refuses a dangling or
    /// ambiguous name. Nothing gives an empty handle; for an asset class a map is a definition in place.
    AnyRef resolve(const Value& name, std::string_view className) const;
};

/// How a type is read from and shown as a Value. Specialise it to give a field a new type.
template <class T> struct Codec {
    static T read(const Value& value, const Scope& scope);
    static Value show(const T& value);
};
// Built in: bool, int, double, std::string, Vec2, Vec3, Color (also "#rrggbb[aa]"), LayerMask, Value.

template <class T> struct Codec<Ref<T>> {
    static Ref<T> read(const Value& value, const Scope& scope) {
        Ref<T> result;
        static_cast<AnyRef&>(result) = scope.resolve(value, typeName<T>());
        return result;
    }
    static Value show(const Ref<T>& value) { return static_cast<const AnyRef&>(value); }
};

template <class T> struct Codec<std::vector<T>> {
    static std::vector<T> read(const Value& value, const Scope& scope) {
        std::vector<T> result;
        for (const Value& item : value.oneOrMany()) result.push_back(Codec<T>::read(item, scope));
        return result;
    }
    static Value show(const std::vector<T>& items) {
        Value::List result;
        for (const T& item : items) result.push_back(Codec<T>::show(item));
        return result;
    }
};

/// What the engine knows of a field's type.
struct FieldType {
    void (*read)(void* field, const Value& value, const Scope& scope);
    Value (*show)(const void* field);
    std::string_view refersTo;  ///< The class, for a handle or a list of handles.
    bool isList;
};

template <class T> inline constexpr std::string_view refersTo{};
template <class T> inline constexpr std::string_view refersTo<Ref<T>> = typeName<T>();
template <class T> inline constexpr std::string_view refersTo<std::vector<T>> = refersTo<T>;
template <class T> inline constexpr bool isList = false;
template <class T> inline constexpr bool isList<std::vector<T>> = true;

template <class T> inline constexpr FieldType fieldType{
    [](void* field, const Value& value, const Scope& scope) { *static_cast<T*>(field) = Codec<T>::read(value, scope); },
    [](const void* field) { return Codec<T>::show(*static_cast<const T*>(field)); }, refersTo<T>, isList<T>};

struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;

    Value show() const { return type->show(address); }
    void read(const Value& value, const Scope& scope) const { type->read(address, value, scope); }
};

/// Something with named fields.
class Fields {
public:
    Fields();
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;
    virtual ~Fields();

    /// A component's list includes the fields of its extensions.
    const std::vector<Field>& fields() const { return fields_; }
    const Field* findField(std::string_view name) const;

    /// For tables that name a field. An unknown name or another type is a reported fault.
    template <class T> T& field(std::string_view name) {
        static T standIn{};
        void* address = fieldAddress(name, fieldType<T>);
        return address ? *static_cast<T*>(address) : standIn;
    }

protected:
    /// Names a member from a constructor, as the members of a numbered family need. The name is copied.
    template <class T> void declare(const std::string& name, T& member) {
        const std::string_view kept = keepName(name);
        addField(kept, &member, fieldType<T>);
        if constexpr (std::is_base_of_v<AnyRef, T>) member.setLabel(kept);
    }
    template <class T> [[gnu::noinline]] T declared(const char* name, T* member, T initial) {
        addField(name, member, fieldType<T>);
        if constexpr (std::is_base_of_v<AnyRef, T>) initial.setLabel(name);
        return initial;
    }
    void addField(std::string_view name, void* address, const FieldType& type);
    void adoptFields(const Fields& other);

private:
    static std::string_view keepName(const std::string& name);
    void* fieldAddress(std::string_view name, const FieldType& type);

    struct Index;
    std::vector<Field> fields_;
    mutable std::unique_ptr<Index> index_;  ///< Made at the first look-up in a long list.
};

/// Enters a variable as the static field `className.name`, with its present value as its initial one.
class StaticField {
public:
    template <class T> StaticField(const std::string& className, const std::string& name, T& variable)
        : StaticField(className, name, &variable, fieldType<T>,
                      [&variable, initial = variable] { variable = initial; }) {}

    static const Field* find(std::string_view className, std::string_view name);
    static void resetAll();

private:
    StaticField(const std::string& className, const std::string& name, void* address, const FieldType& type,
                std::function<void()> reset);
};

}  // namespace quendral
