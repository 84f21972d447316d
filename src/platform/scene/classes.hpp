// Makes classes and their operations known by name. Include it from source files only.
//
//     REGISTER(Lever) {
//         type.singleton();
//         OPERATION(Release);
//         type.operation("Nudge", [](Lever& lever, double degrees) { ... });
//     }
//
// EXTEND(Lever) { ... } adds operations or extensions to a class from another file.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "platform/scene/component.hpp"

#define QUENDRAL_JOIN_TOKENS(a, b) a##b
#define QUENDRAL_JOIN(a, b) QUENDRAL_JOIN_TOKENS(a, b)
#define QUENDRAL_DESCRIBE(Class, defines, function)                                                                 \
    static void function(::quendral::ClassBuilder<Class>& type);                                                    \
    static const bool QUENDRAL_JOIN(function, Entered) = ::quendral::ClassBuilder<Class>::enter<defines>(function); \
    static void function([[maybe_unused]] ::quendral::ClassBuilder<Class>& type)

#define REGISTER(Class) QUENDRAL_DESCRIBE(Class, true, QUENDRAL_JOIN(describe##Class, __LINE__))
#define EXTEND(Class) QUENDRAL_DESCRIBE(Class, false, QUENDRAL_JOIN(extend##Class, __LINE__))
#define OPERATION(Name) type.operation(#Name, &std::remove_reference_t<decltype(type)>::Class::Name)

namespace quendral {

template <class... Args> void checkArguments(const Value::List& arguments, [[maybe_unused]] const Scope& scope) {
    [[maybe_unused]] auto next = arguments.begin();
    (static_cast<void>(Codec<Args>::read(*next++, scope)), ...);
}

struct Operation {
    std::size_t arguments = 0;
    std::function<void(Component&, const Value::List&)> run;
    /// Refuses the arguments that `run` would.
    void (*check)(const Value::List& arguments, const Scope& scope) = checkArguments<>;
};

class ClassInfo {
public:
    enum Hook : unsigned { FixedUpdate = 1, Update = 2, Animate = 4, LateUpdate = 8, Visibility = 16 };

    std::string name;
    const ClassInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> makeComponent;
    std::function<std::unique_ptr<Asset>()> makeAsset;
    std::string assetFolder;
    unsigned hooks = 0;
    bool singleton = false;
    int order = 0;
    std::map<std::string, Operation, std::less<>> operations;
    std::vector<std::pair<std::string_view, std::unique_ptr<Extension> (*)()>> extensions;

    bool isA(std::string_view className) const;
    const Operation* findOperation(std::string_view operation) const;  ///< Also a base's.
    std::unique_ptr<Component> instantiate() const;                    ///< With its extensions.

    static const ClassInfo* find(std::string_view className);
    static std::vector<const ClassInfo*> all();

    // For ClassBuilder. Descriptions run at the first look-up, when every static has been made.
    static ClassInfo& entry(std::string_view className);
    static void describeLater(std::function<void()> description, bool defines);
    void addOperation(const std::string& operation, Operation body);  ///< A second of one name is an error.
};

template <class T> class ClassBuilder {
public:
    using Class = T;

    /// The first one in a scene is its `instance<T>()`.
    void singleton() { info_.singleton = true; }
    /// Lower numbers get their first-frame and per-frame hooks earlier; the default is 0.
    void order(int position) { info_.order = position; }
    /// For a class that derives from another registered one.
    template <class Base> void derivesFrom() { info_.base = &ClassInfo::entry(typeName<Base>()); }
    /// For an asset class: the folder of the world whose files define them.
    void folder(const std::string& name) { info_.assetFolder = name; }

    template <class E> void extension() {
        info_.extensions.emplace_back(
            typeName<E>(), +[]() -> std::unique_ptr<Extension> { return std::make_unique<E>(); });
    }

    /// The same class under another name, with another set-up. It is a singleton of that name.
    void variant(const std::string& name, std::function<void(T&)> setUp) {
        ClassInfo& variant = ClassInfo::entry(name);
        variant.base = &info_;
        variant.hooks = info_.hooks;
        variant.singleton = true;
        variant.makeComponent = [setUp] {
            auto component = std::make_unique<T>();
            setUp(*component);
            return component;
        };
    }

    /// A member function, or a function or lambda that takes the component first.
    template <class Owner, class... Args> void operation(const std::string& name, void (Owner::*body)(Args...)) {
        add<Args...>(name, body, std::index_sequence_for<Args...>{});
    }
    template <class Owner, class... Args> void operation(const std::string& name, void (Owner::*body)(Args...) const) {
        add<Args...>(name, body, std::index_sequence_for<Args...>{});
    }
    template <class... Args> void operation(const std::string& name, void (*body)(T&, Args...)) {
        add<Args...>(name, body, std::index_sequence_for<Args...>{});
    }
    /// A static or free function that has no use for the component.
    void operation(const std::string& name, void (*body)()) {
        info_.addOperation(name, {0, [body](Component&, const Value::List&) { body(); }});
    }
    template <class Lambda>
    requires std::is_class_v<Lambda>
    void operation(const std::string& name, Lambda body) {
        if constexpr (std::is_invocable_v<Lambda>) {
            info_.addOperation(name, {0, [body](Component&, const Value::List&) { body(); }});
        } else {
            addLambda(name, body, &Lambda::operator());
        }
    }

    template <bool Defines> static bool enter(void (*describe)(ClassBuilder&)) {
        ClassInfo::describeLater(
            [describe] {
                ClassBuilder builder;
                if constexpr (Defines) builder.define();
                describe(builder);
            },
            Defines);
        return true;
    }

private:
    void define() {
        if constexpr (std::is_base_of_v<Asset, T>) {
            info_.makeAsset = [] { return std::make_unique<T>(); };
        } else {
            if constexpr (!std::is_abstract_v<T>) info_.makeComponent = [] { return std::make_unique<T>(); };
            info_.hooks = hook(&T::fixedUpdate, ClassInfo::FixedUpdate) | hook(&T::update, ClassInfo::Update) |
                          hook(&T::animate, ClassInfo::Animate) | hook(&T::lateUpdate, ClassInfo::LateUpdate) |
                          hook(&T::onBecameVisible, ClassInfo::Visibility);
        }
    }

    template <class Owner> static unsigned hook(void (Owner::*)(), ClassInfo::Hook bit) {
        return std::is_same_v<Owner, Component> ? 0U : bit;
    }

    template <class Lambda, class... Args>
    void addLambda(const std::string& name, Lambda body, void (Lambda::*)(T&, Args...) const) {
        add<Args...>(name, body, std::index_sequence_for<Args...>{});
    }

    template <class... Args, class Body, std::size_t... Index>
    void add(const std::string& name, Body body, std::index_sequence<Index...>) {
        const auto run = [body](Component& self, [[maybe_unused]] const Value::List& arguments) {
            std::invoke(body, static_cast<T&>(self),
                        Codec<std::decay_t<Args>>::read(arguments[Index], Scope{&self.object()})...);
        };
        info_.addOperation(name, {sizeof...(Args), run, checkArguments<std::decay_t<Args>...>});
    }

    ClassInfo& info_ = ClassInfo::entry(typeName<T>());
};

}  // namespace quendral
