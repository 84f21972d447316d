// The loaded scene, and the ways to find things in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.hpp"

namespace quendral {

/// Owns every object. One Scene serves for the Engine's life; a load replaces what is in it.
class Scene {
public:
    Scene();
    ~Scene();

    const std::string& name() const;
    const std::vector<Object*>& roots() const;

    Object& create(std::string name, Object* parent = nullptr);

    /// Gives an object a lasting, unique name besides its own. False when the id is taken.
    bool addId(const std::string& id, Object& object);
    /// The object with that id, else the only one that had that name at load; null if none or gone.
    Object* lookUp(std::string_view id) const;
    /// The first active object that has that name now.
    Object* findByName(std::string_view name) const;

    Component* instance(std::string_view className) const;
    /// Every component of that class or a derived one, in scene order. Walks the whole scene.
    std::vector<Component*> all(std::string_view className) const;

    /// Moves each object under its new parent as its last child, in the order given, keeping its local pose, in time
    /// that grows with the objects moved and the children that they leave. The caller has seen that none goes under
    /// itself, and that each is moved once.
    void regroup(const std::vector<std::pair<Object*, Object*>>& moves);

    /// Between these two, new objects and components get no hooks; endLoad() runs them for all.
    /// beginLoad() first unloads everything but what is kept across loads.
    void beginLoad(std::string name);
    void endLoad();

    /// Carries out what destroy() was asked to do.
    void removeDestroyed();
    /// Destroys everything, also what is kept across loads.
    void clear();

private:
    friend class Object;
    friend void destroy(Object* object);
    friend void destroy(Component* component);
    friend void keepAcrossLoads(Object& object);

    std::vector<Object*>& childrenOf(Object* parent);
    Component& attach(Object& object, const ClassInfo& type);
    void unload();
    void remove(const std::vector<Object*>& trees, std::vector<Component*> components);

    struct State;
    std::unique_ptr<State> state_;
};

Scene& scene();

/// Both wait for the end of the frame; nothing is a fine thing to destroy.
void destroy(Object* object);
void destroy(Component* component);
template <class T> void destroy(const Ref<T>& doomed) { destroy(doomed.get()); }

/// Makes it a root that outlives scene loads.
void keepAcrossLoads(Object& object);

/// The scene's singleton of that class, or null.
template <class T> T* findInstance(std::string_view className = typeName<T>()) {
    return static_cast<T*>(scene().instance(className));
}

Component& requireInstance(std::string_view className);
Referable& requireNamed(std::string_view id, std::string_view className);
Referable* findNamed(std::string_view id, std::string_view className);

/// The scene's singleton of that class; a missing one is a reported fault.
template <class T> T& instance(std::string_view className = typeName<T>()) {
    return static_cast<T&>(requireInstance(className));
}

/// For tables: the object with that id or name, its component of class T, or the asset of that name.
/// A missing one is a reported fault.
template <class T = Object> T& named(std::string_view id) { return static_cast<T&>(requireNamed(id, typeName<T>())); }
template <class T = Object> T* findNamed(std::string_view id) { return static_cast<T*>(findNamed(id, typeName<T>())); }

}  // namespace quendral
