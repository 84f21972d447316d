// The base of everything that sits on an object. classes.hpp says how a class is made known by name.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/fields.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/routine.hpp"

namespace quendral {

class ClassInfo;

/// More fields for a large class, declared with the code that uses them. They answer to the class's name.
class Extension : public Fields {};

class Component : public Referable, public Fields {
public:
    Component();
    ~Component() override;

    Object& object() const { return *object_; }
    const std::string& name() const { return object_->name; }
    const ClassInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    bool running() const { return enabled_ && object_->activeInHierarchy(); }
    void setEnabled(bool enabled);

    template <class T> T& extension() { return static_cast<T&>(extension(typeName<T>())); }

    /// Runs one of its operations now. An unknown name is a reported fault.
    void call(std::string_view operation, const Value::List& arguments = {});
    /// A timed call of one of its operations.
    void invoke(std::string_view operation, double delay);
    void cancelInvoke(std::string_view operation);

    /// Runs the first step at once. On an inactive object the routine is dropped.
    void start(Routine routine);
    void stopAllRoutines();

    // The engine calls only the hooks that a class overrides; keep the overrides public.
    virtual void onLoaded() {}  ///< Every field of the scene is bound; also when inactive. May refuse.
    virtual void onCreate() {}  ///< Once, when the object is first active; also when disabled.
    virtual void onEnable() {}
    virtual void onFirstFrame() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void animate() {}  ///< The turn of animators and path followers.
    virtual void lateUpdate() {}
    virtual void onDeactivate() {}  ///< Its object goes inactive; before onDisable, and also when disabled.
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onSceneLoaded() {}  ///< After each load's creation hooks; also for those that outlived it.

    // These reach the components of an active object even while they are disabled.
    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onTriggerExit(Object& /*other*/) {}
    virtual void onPointerEnter() {}
    virtual void onPointerDown() {}
    virtual void onPointerHeld() {}
    virtual void onPointerUp() {}
    virtual void onPointerExit() {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}

private:
    friend class ClassInfo;
    friend class Lifecycle;
    friend class Scene;
    friend class Scheduler;
    friend class StandIns;
    Extension& extension(std::string_view name);

    Object* object_ = nullptr;
    const ClassInfo* type_ = nullptr;
    bool enabled_ = true;
    struct {
        bool created = false;
        bool on = false;  ///< The last of onEnable and onDisable was onEnable.
        bool hadFirstFrame = false;
        bool listed = false;  ///< In the lists of per-frame hooks.
        bool ending = false;
        bool startedRoutines = false;
        unsigned routineStops = 0;
        long place = 0;  ///< In scene order.
    } life_;
    std::vector<std::unique_ptr<Extension>> extensions_;
};

/// Something shared that the world defines by name, such as a material. It lives as long as the Engine.
class Asset : public Referable, public Fields {
public:
    std::string name;

    /// Its fields have been read from this definition. May refuse.
    virtual void onLoaded(const Value& /*definition*/) {}
};

}  // namespace quendral
