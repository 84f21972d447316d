/*
 * Keeps the tree of objects from creation to deletion and finds things in it by id, name or class.
 * A load runs from beginLoad(), which unloads what is not kept, through create() and attach() with
 * hooks held back, to endLoad(), which places and refreshes the components together. destroy()
 * only queues a handle; removeDestroyed() later runs the end hooks and frees the memory. The root,
 * child and component lists own their raw pointers, while the directories, singletons and queues
 * hold handles that turn empty when their target goes.
 */
#include "platform/scene/scene.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/loading/assets.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/lifecycle.hpp"
#include "platform/scene/stand_ins.hpp"

namespace quendral {
namespace {

// Together with std::equal_to<> this lets a Directory be searched by string_view without building
// a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using Directory = std::unordered_map<std::string, Ref<Object>, TextHash, std::equal_to<>>;

/// Parents before their children.
template <class Visit> void forEachObject(const std::vector<Object*>& trees, const Visit& visit) {
    // Walks the live child lists, so a visitor must not add, remove or move objects.
    for (Object* object : trees) {
        visit(*object);
        forEachObject(object->children(), visit);
    }
}

Object* firstActive(const std::vector<Object*>& trees, std::string_view name) {
    for (Object* object : trees) {
        // Skips the whole subtree, so checking activeSelf() at each level amounts to being active
        // in the hierarchy. The search goes depth first: a match deep under the first root wins
        // over the second root itself.
        if (!object->activeSelf()) continue;
        if (object->name == name) return object;
        if (Object* found = firstActive(object->children(), name)) return found;
    }
    return nullptr;
}

/// Empties the list and gives the targets that are still there.
template <class T> std::vector<T*> takeTargets(std::vector<Ref<T>>& handles) {
    std::vector<T*> targets;
    // The list is emptied before anything is destroyed, so requests made by hooks gather in it for
    // the next round. A target queued twice is still given twice.
    for (const Ref<T>& handle : std::exchange(handles, {})) {
        if (handle) targets.push_back(handle.get());
    }
    return targets;
}

}  // namespace

struct Scene::State {
    std::string name;
    std::vector<Object*> roots;
    std::vector<Ref<Object>> kept;
    Directory ids;
    Directory names;      ///< As at load; a name that several had leads nowhere.
    Directory keptNames;  ///< The ids and names of what outlived earlier scenes.
    std::unordered_map<std::string_view, Ref<Component>> singletons;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

Scene::Scene() : state_(std::make_unique<State>()) {}

Scene::~Scene() = default;

const std::string& Scene::name() const { return state_->name; }

const std::vector<Object*>& Scene::roots() const { return state_->roots; }

std::vector<Object*>& Scene::childrenOf(Object* parent) { return parent ? parent->children_ : state_->roots; }

Object& Scene::create(std::string name, Object* parent) {
    if (parent && (parent->inert_ || parent->ending_)) {
        return static_cast<Object&>(engine().system<StandIns>().of(typeName<Object>()));
    }
    Object& object = *childrenOf(parent).emplace_back(new Object);
    object.name = std::move(name);
    object.parent_ = parent;
    object.activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    if (lifecycle().suspended() && !object.name.empty()) {
        const auto [entry, isFirst] = state_->names.try_emplace(object.name, object);
        // The blank entry stays in place, so a third object of that name finds it taken and cannot
        // claim the name.
        if (!isFirst) entry->second = nullptr;
    }
    return object;
}

void Scene::regroup(const std::vector<std::pair<Object*, Object*>>& moves) {
    // Null is a valid parent here and means the roots.
    const auto stays = [](const Object* object) { return object && (object->inert_ || object->ending_); };
    std::unordered_set<const Object*> moving;
    std::vector<Object*> left;  // The parents that they leave; null for the roots.
    for (const auto& [object, parent] : moves) {
        if (stays(object) || stays(parent)) continue;
        moving.insert(object);
        left.push_back(object->parent_);
    }
    // Each list that loses children is then filtered once, however many of them leave it.
    std::ranges::sort(left);
    left.erase(std::unique(left.begin(), left.end()), left.end());
    for (Object* parent : left)
        std::erase_if(childrenOf(parent), [&](Object* child) { return moving.contains(child); });
    for (const auto& [object, parent] : moves) {
        if (!moving.contains(object)) continue;
        // Appending starts only after all the removals. If P holds A, B, C and the moves are C to
        // P, then A to P, the result is B, C, A.
        childrenOf(parent).push_back(object);
        object->parent_ = parent;
        // The local pose is untouched, so this marks the world pose stale without setting
        // hasChanged.
        object->markStale();
        object->refreshActivity();
    }
}

Component& Scene::attach(Object& object, const ClassInfo& type) {
    Component& component = *object.components_.emplace_back(type.instantiate().release());
    component.object_ = &object;
    for (const ClassInfo* kind = &type; kind; kind = kind->base) {
        // Registers the component under each singleton class in its base chain. The first live one
        // keeps the entry; once it is gone, a later one can take over.
        if (kind->singleton && !instance(kind->name)) state_->singletons[kind->name] = component;
    }
    if (!lifecycle().suspended()) {
        lifecycle().place(component);
        lifecycle().refresh(component);
    }
    return component;
}

// An id stays taken even after its object is gone, until unload() empties the directory.
bool Scene::addId(const std::string& id, Object& object) { return state_->ids.try_emplace(id, object).second; }

Object* Scene::lookUp(std::string_view id) const {
    const auto in = [id](const Directory& directory) -> const Ref<Object>* {
        const auto found = directory.find(id);
        return found == directory.end() ? nullptr : &found->second;
    };
    const Ref<Object>* found = in(state_->ids);
    if (!found) found = in(state_->names);
    // Reached also when the id or name is known but its object is gone or the name was ambiguous.
    // An id whose object is gone does not fall back to names.
    if (!found || !*found) found = in(state_->keptNames);
    return found ? found->get() : nullptr;
}

Object* Scene::findByName(std::string_view name) const { return firstActive(roots(), name); }

Component* Scene::instance(std::string_view className) const {
    const auto found = state_->singletons.find(className);
    return found == state_->singletons.end() ? nullptr : found->second.get();
}

std::vector<Component*> Scene::all(std::string_view className) const {
    std::vector<Component*> result;
    forEachObject(roots(), [&](const Object& object) {
        for (Component* component : object.components()) {
            if (component->type().isA(className)) result.push_back(component);
        }
    });
    return result;
}

void Scene::beginLoad(std::string name) {
    unload();
    state_->name = std::move(name);
    // Must follow unload(), which lifts the suspension.
    lifecycle().suspend(true);
}

void Scene::endLoad() {
    const std::vector<Component*> components = all(typeName<Component>());
    for (Component* component : components) {
        // Components kept from an earlier scene already have a place and keep it.
        if (component->life_.place == 0) lifecycle().place(*component);
    }
    lifecycle().suspend(false);
    lifecycle().refresh(components);
    // The duplicates of what was kept have destroyed themselves, and must not get a first frame.
    removeDestroyed();
    // Collected afresh, because the first list may now point at deleted components. Kept
    // components are told of the new scene as well.
    for (Component* component : all(typeName<Component>())) {
        if (component->life_.created) component->onSceneLoaded();
    }
}

void Scene::unload() {
    lifecycle().suspend(false);
    std::erase(state_->kept, nullptr);
    for (Object* root : roots()) {
        // Only roots are compared, so a kept object that was since put under one that is not kept
        // goes with it.
        if (std::ranges::find(state_->kept, root, &Ref<Object>::get) == state_->kept.end()) destroy(root);
    }
    removeDestroyed();
    // Names come before ids, so where both use the same text the id wins in keptNames.
    for (Directory* directory : {&state_->names, &state_->ids}) {
        for (const auto& [name, object] : std::exchange(*directory, {})) {
            if (object) state_->keptNames[name] = object;
        }
    }
}

void Scene::clear() {
    // Repeats because a hook that runs during unload() may create new roots.
    state_->kept.clear();
    while (!roots().empty()) unload();
    engine().system<StandIns>().clear();
}

void Scene::removeDestroyed() {
    // Hooks run by remove() may queue more, so this goes on until both lists stay empty.
    while (!state_->doomedObjects.empty() || !state_->doomedComponents.empty()) {
        remove(takeTargets(state_->doomedObjects), takeTargets(state_->doomedComponents));
    }
}

/// Every hook runs before anything goes, so the hooks may still use each other's objects.
void Scene::remove(const std::vector<Object*>& trees, std::vector<Component*> components) {
    std::vector<Object*> objects;
    forEachObject(trees, [&](Object& object) {
        // Marks and tests in one step, so an object queued twice, or along with its ancestor, is
        // collected once. The next filter does the same for a component queued both by itself and
        // through its object.
        if (std::exchange(object.ending_, true)) return;
        objects.push_back(&object);
        components.insert(components.end(), object.components_.begin(), object.components_.end());
    });
    std::erase_if(components, [](Component* component) { return std::exchange(component->life_.ending, true); });
    lifecycle().end(components);

    for (Component* component : components) {
        // Handles turn empty only after the end hooks have run and before any memory is freed.
        component->expire();
        std::erase(component->object_->components_, component);
    }
    for (Object* object : objects) {
        object->expire();
        // An ending parent keeps its list, since it is deleted in this same call.
        if (object->parent_ && !object->parent_->ending_) std::erase(object->parent_->children_, object);
    }
    std::erase_if(state_->roots, [](const Object* root) { return root->ending_; });
    for (Component* component : components) delete component;
    for (Object* object : objects) delete object;
}

// A null pointer makes an empty handle, which takeTargets() drops.
void destroy(Object* object) { scene().state_->doomedObjects.emplace_back(object); }

void destroy(Component* component) { scene().state_->doomedComponents.emplace_back(component); }

void keepAcrossLoads(Object& object) {
    // unload() spares roots only, so the object has to become one.
    if (object.parent()) object.setParent(nullptr);
    scene().state_->kept.emplace_back(object);
}

Component& requireInstance(std::string_view className) {
    if (Component* component = scene().instance(className)) return *component;
    return static_cast<Component&>(missing(className, "the scene has no " + std::string(className)));
}

Referable* findNamed(std::string_view id, std::string_view className) {
    if (className == typeName<Object>()) return scene().lookUp(id);
    const ClassInfo* type = ClassInfo::find(className);
    // Asset classes are looked up among the assets; for other classes the id names an object, and
    // its first matching component is the answer.
    if (type && type->makeAsset) return findAsset(className, id);
    const Object* object = scene().lookUp(id);
    return object ? object->find(className) : nullptr;
}

Referable& requireNamed(std::string_view id, std::string_view className) {
    if (Referable* found = findNamed(id, className)) return *found;
    return missing(className, "there is no single " + std::string(className) + " named " + std::string(id));
}

}  // namespace quendral
