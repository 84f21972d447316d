// Builds a scene from its plan: objects and components first, then places, fields and bindings.
#include "platform/loading/world.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "platform/drawing/shape.hpp"
#include "platform/loading/assets.hpp"
#include "platform/loading/limits.hpp"
#include "platform/loading/placing.hpp"
#include "platform/loading/references.hpp"
#include "platform/loading/scene_plan.hpp"
#include "platform/loading/substitution.hpp"
#include "platform/loading/world_files.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene.hpp"

namespace quendral {
namespace {

using Kind = Value::Kind;

// componentsOf() passes over these, as they describe the object itself. A lower-case key that is
// neither here, nor `material`, nor a shape name is refused as unknown.
constexpr std::string_view objectKeys[] = {"name",  "id",      "bind",   "at",    "yaw", "pitch",  "roll",    "turn",
                                           "scale", "pose_of", "parent", "layer", "tag", "active", "children"};

template <class Names> bool isAmong(const Names& names, std::string_view name) {
    return std::ranges::find(names, name) != std::end(names);
}

/// An entry's components with their fields, in written order and with the Renderer's short forms spelt out.
Value::Map componentsOf(const Value& entry) {
    Value::Map components;
    KeyPlaces places;
    // The names are the entry's keys, or written here.
    const auto add = [&](std::string_view className, const Value& fields, Origin origin) {
        // An index stays good while `components` grows, where a pointer into it would not. A class
        // comes up twice when an entry has both `Renderer` and one of its short forms.
        const auto [place, isNew] = places.try_emplace(className, components.size());
        if (isNew) {
            components.emplace_back(std::string(className), fields.withOrigin(origin));
        } else {
            // The later key wins: `material: red` and then `Renderer: {material: blue}` gives
            // blue, and in the other order red. The component keeps the place of its first
            // mention.
            components[place->second].second = merged(components[place->second].second, fields);
        }
    };
    for (const auto& [key, value] : entry.map()) {
        if (isAmong(objectKeys, key)) continue;
        // An empty `Camera:` still adds a Camera, with no fields of its own, while an empty
        // `material:` or shape key adds nothing.
        const bool given = !value.is(Kind::Nothing);
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            add(key, given ? value : Value::Map{}, value.origin().file ? value.origin() : entry.origin());
        } else if (key == "material") {
            if (given) add("Renderer", Value::Map{{key, value}}, value.origin());
        } else if (isAmong(shapeNames, key)) {
            if (given) add("Renderer", Value::Map{{"shape", key}, {"size", value}}, value.origin());
        } else {
            value.refuse("an object has no key '" + excerpt(key) + "'");
        }
    }
    return components;
}

// A class counts as a singleton if it or a class above it is marked so. The null past the topmost
// base ends the search, and an unknown class gives false.
bool isSingleton(const ClassInfo* type) { return type && (type->singleton || isSingleton(type->base)); }

/// What a singleton's unset field takes by its name, or null.
Referable* namesakeOf(const Field& field) {
    // An asset class is searched by the asset's name. For other classes the field's name is that
    // of an object, and the result is its part of the wanted class, or null if it has none.
    const std::string_view className = field.type->refersTo;
    if (isAssetClass(className)) return findAsset(className, field.name);
    Object* object = findObject(std::string(field.name), nullptr);
    return object ? partOf(*object, className) : nullptr;
}

// Works in passes over the whole scene rather than object by object, so that a reference may point
// to something written further down. `objects_` and `parts_` carry the results of create() into
// the later passes, and `written_` tells bind() and bindByName() which fields are already settled.
class Builder {
public:
    void build(const ScenePlan& plan) {
        // Has to come before create(), which enters the names and ids of the new objects.
        forgetNames();
        for (const PlannedObject* root : plan.roots) create(*root, nullptr);
        placeObjects(objects_);

        // Renderers go first, because colliders take their bounds.
        std::stable_partition(parts_.begin(), parts_.end(),
                              [](const Part& part) { return part.component->type().isA("Renderer"); });
        forEachPart([this](const Part& part) { readFields(*part.component, part.fields); });
        // Binds wait until the fields are read: a list field then already has its written items,
        // and a single field that a file set is known in `written_`.
        for (const BuiltObject& built : objects_) {
            built.attempt([&] {
                for (const Value& target : built.plan->all("bind")) bind(*built.object, target);
            });
        }
        // Comes after the fields and the binds, because it fills just those references that
        // neither of them settled.
        forEachPart([this](const Part& part) { bindByName(*part.component); });
        // A separate pass, so that no onLoaded() runs before the fields and bindings of the whole
        // scene are in place.
        forEachPart([](const Part& part) { part.component->onLoaded(); });
        checkCallArguments();
    }

    // Looks at the components made by this build alone, and only makes sense after build(), since
    // `main` is itself a field read there.
    bool hasMainCamera() const {
        return std::ranges::any_of(parts_, [](const Part& part) {
            const auto* camera = dynamic_cast<const Camera*>(part.component);
            return camera && camera->main;
        });
    }

private:
    // `site` points into the plan, as do the planned objects in `objects_`; buildScene() holds the
    // plan for as long as the builder works.
    struct Part {
        Component* component;
        Value fields;
        const Site* site;
    };

    template <class Work> void forEachPart(Work work) {
        for (const Part& part : parts_) blaming(part.fields.origin(), part.site, [&] { work(part); });
    }

    // Goes depth first, so `objects_` lists a parent ahead of its children.
    void create(const PlannedObject& plan, Object* parent) {
        Object& object = scene().create(plan.name, parent);
        objects_.push_back({&object, &plan});
        objects_.back().attempt([&] {
            enterNames(object, plan);
            if (const Value* tag = plan.find("tag")) object.tag = spelledName(*tag);
            if (const Value* active = plan.find("active")) object.setActive(active->flag());
            for (const auto& [className, fields] : componentsOf(plan.entry)) {
                addComponent(object, className, fields, plan.site.get());
            }
        });
        // Stays outside the attempt above: each child is pushed onto `objects_`, which may move
        // the very element that the attempt was called on.
        for (const PlannedObject* child : plan.children()) create(*child, &object);
    }

    static void enterNames(Object& object, const PlannedObject& plan) {
        objectNames().addName(object.name, object);
        // An object may have several ids, and each must be new to the scene. Names are entered
        // without such a check.
        for (const Value& written : plan.all("id")) {
            const std::string id = spelling(written);
            if (!scene().addId(id, object)) written.refuse("the id '" + excerpt(id) + "' is taken");
            objectNames().addId(id, object);
        }
    }

    void addComponent(Object& object, const std::string& className, const Value& fields, const Site* site) {
        const ClassInfo* type = ClassInfo::find(className);
        // A class that is registered but has no `makeComponent` cannot be put on an object, and is
        // refused just like an unknown one.
        if (!type || !type->makeComponent) fields.refuse("there is no component '" + excerpt(className) + "'");
        Component& component = object.add(className);
        parts_.push_back({&component, fields, site});
        if (isSingleton(type)) singletons_.push_back(&component);
    }

    void readFields(Component& component, const Value& fields) {
        const bool singleton = isSingleton(&component.type());
        for (const auto& [name, value] : fields.map()) {
            const Field* field = component.findField(name);
            if (!field) value.refuse(component.type().name + " has no field '" + excerpt(name) + "'");
            // A field left empty keeps the value it has and does not enter `written_`, so a bind
            // or a namesake may still fill it. Its name must exist all the same.
            if (value.is(Kind::Nothing)) continue;
            field->read(value, {&component.object()});
            // The address tells apart fields of the same name in different singletons, and bind()
            // and bindByName() look it up by the same address.
            if (singleton) written_.insert(field->address);
        }
    }

    /// The one that this scene writes; failing that, one that outlived an earlier load.
    Component* singletonOf(const std::string& className) const {
        // Compares the exact class name, so a singleton is not found under the name of its base
        // class.
        const auto found = std::ranges::find(singletons_, className, [](auto* each) { return each->type().name; });
        return found != singletons_.end() ? *found : scene().instance(className);
    }

    void bind(Object& object, const Value& target) {
        // `Game.player` splits into the class `Game` and the field `player`. Only the first dot
        // splits; whatever follows it is looked up as one field name.
        const std::size_t dot = target.text().find('.');
        if (dot == std::string::npos) target.refuse("a bind is written Class.field");
        const std::string className = target.text().substr(0, dot);
        Component* owner = singletonOf(className);
        if (!owner) target.refuse("the scene has no singleton '" + excerpt(className) + "'");
        const Field* field = owner->findField(target.text().substr(dot + 1));
        if (!field || field->type->refersTo.empty()) {
            target.refuse("'" + excerpt(target.text()) + "' is not a reference field");
        }

        // Takes the origin of the bind, so that a fault in reading the handle can be traced to the
        // line that asked for it.
        const Value handle = Value(AnyRef(&object)).withOrigin(target.origin());
        if (field->type->isList) {
            // Reads the list back with one more item, so several objects may bind to the same list
            // field and follow one another in the order of `objects_`.
            Value::List items = field->show().list();
            items.push_back(handle);
            field->read(items, {});
        } else {
            // The insertion fails if a file gave the field a value or an earlier object was bound
            // to it, so a single reference is never silently replaced.
            if (!written_.insert(field->address).second) {
                target.refuse("'" + excerpt(target.text()) + "' is already bound");
            }
            field->read(handle, {});
        }
    }

    void bindByName(Component& component) const {
        if (!isSingleton(&component.type())) return;
        for (const Field& field : component.fields()) {
            // Lists are left out, as a name stands for one target.
            if (field.type->refersTo.empty() || field.type->isList || written_.contains(field.address)) continue;
            // Finding no namesake is no fault here: the field stays as it is.
            if (Referable* target = namesakeOf(field)) field.read(AnyRef(target), {});
        }
    }

    std::vector<BuiltObject> objects_;
    std::vector<Part> parts_;
    std::vector<Component*> singletons_;
    std::unordered_set<const void*> written_;  ///< The singletons' fields that the files set.
};

const Value::List& sceneList(WorldFiles& files) { return files.file("scenes.yaml").list(); }

}  // namespace

std::vector<std::string> readSceneNames(const std::string& worldFolder) {
    std::vector<std::string> names;
    for (const Value& entry : sceneList(WorldFiles::open(worldFolder))) {
        entry.allowKeys({"name", "file"});
        names.push_back(entry.at("name").text());
    }
    return names;
}

void buildScene(int buildIndex) {
    WorldFiles& files = WorldFiles::current();
    const Value::List& scenes = sceneList(files);
    // With three scenes, 0, 1 and 2 pass. The check must precede the indexing below.
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        throw BadValue({}, "there is no scene with the build index " + std::to_string(buildIndex));
    }
    const Value& file = scenes[buildIndex].at("file");
    // Shares ownership of the plan, because the builder keeps plain pointers into it.
    const std::shared_ptr<const ScenePlan> plan = files.plan(file);
    Builder builder;
    builder.build(*plan);
    // The camera is checked after the build, so when this refuses, the objects have already been
    // made.
    if (!engine().options().needsCamera) return;
    // Refuses through the scene file's own value, which puts the blame there and not on the entry
    // in scenes.yaml.
    if (plan->objects.empty()) files.file(file).refuse("the scene makes no objects, not even the camera that shows it");
    if (!builder.hasMainCamera()) {
        throw BadValue({}, excerpt(file.text()) +
                               " has no main camera, so the scene would show nothing: give one "
                               "Camera 'main: true'");
    }
}

}  // namespace quendral
