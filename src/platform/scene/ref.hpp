// Handles to objects, components and assets.
#pragma once

#include <memory>
#include <string_view>

namespace quendral {

template <class T> constexpr std::string_view nameInSignature() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const auto from = signature.find("T = ") + 4;
    const auto name = signature.substr(from, signature.find_first_of(";]", from) - from);
    const auto scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

/// The unqualified name of a class, which need only be declared.
template <class T> constexpr std::string_view typeName() {
    constexpr std::string_view foundAtCompileTime = nameInSignature<T>();
    return foundAtCompileTime;
}

/// Something that handles can point at.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

protected:
    /// Empties every handle to this, ahead of the memory going.
    void expire();

private:
    friend class AnyRef;
    std::shared_ptr<Referable*> anchor_;
};

class AnyRef {
public:
    AnyRef() = default;
    AnyRef(Referable* target);
    AnyRef(const AnyRef&) = default;
    /// Takes the target and keeps its own label.
    AnyRef& operator=(const AnyRef& other) {
        anchor_ = other.anchor_;
        return *this;
    }

    Referable* target() const { return anchor_ ? *anchor_ : nullptr; }
    explicit operator bool() const { return target() != nullptr; }
    bool operator==(const AnyRef& other) const { return target() == other.target(); }

    /// What a report calls this handle when it is used while empty. The text must outlive the handle.
    void setLabel(std::string_view label) { label_ = label; }

protected:
    /// Reports the empty handle and gives an inert thing of that class, so that the caller can go on.
    Referable& standIn(std::string_view className) const;

    std::shared_ptr<Referable*> anchor_;
    std::string_view label_;
};

/// Survives renaming and tests false once its target is gone. Following an empty one is a reported fault.
template <class T> class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}

    T* get() const { return static_cast<T*>(target()); }
    T& operator*() const {
        Referable* const found = target();
        return static_cast<T&>(found ? *found : standIn(typeName<T>()));
    }
    T* operator->() const { return &**this; }
};

}  // namespace quendral
