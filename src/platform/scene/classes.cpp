/*
 * Keeps the table from class names to ClassInfo and makes components from it. Descriptions are
 * only queued at first; the first look-up runs them all, definitions before additions, and then
 * settles inherited orders. Later look-ups just read the table.
 */
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

struct Registry {
    std::map<std::string, ClassInfo, std::less<>> classes;
    std::vector<std::function<void()>> definitions;
    std::vector<std::function<void()>> additions;
};

// Made at first use, so static initialisers in other source files can queue descriptions whatever
// order they run in.
Registry& registry() {
    static Registry all;
    return all;
}

// Zero means no order of its own: a class at 0 whose base is at -5 becomes -5.
void inheritOrder(ClassInfo& type) {
    for (const ClassInfo* base = type.base; base && type.order == 0; base = base->base) type.order = base->order;
}

const std::map<std::string, ClassInfo, std::less<>>& describedClasses() {
    Registry& all = registry();
    if (!all.definitions.empty()) {
        // The exchange empties the queue before anything runs, so a look-up made inside a
        // description does not start the whole round again.
        for (const auto& describe : std::exchange(all.definitions, {})) describe();
        for (const auto& describe : std::exchange(all.additions, {})) describe();
        // Orders wait until last because a description may still set one, on a class or on its
        // base.
        for (auto& [name, type] : all.classes) inheritOrder(type);
    }
    return all.classes;
}

}  // namespace

bool ClassInfo::isA(std::string_view className) const {
    for (const ClassInfo* type = this; type; type = type->base) {
        if (type->name == className) return true;
    }
    // Component and Asset count as the root of every chain without being named as a base.
    return className == (makeAsset ? typeName<Asset>() : typeName<Component>());
}

const Operation* ClassInfo::findOperation(std::string_view operation) const {
    const auto found = operations.find(operation);
    if (found != operations.end()) return &found->second;
    return base ? base->findOperation(operation) : nullptr;
}

std::unique_ptr<Component> ClassInfo::instantiate() const {
    // An asset, an abstract class or a name that was only mentioned as a base has no maker.
    if (!makeComponent) throw std::logic_error("the class " + name + " cannot be put on an object");
    std::unique_ptr<Component> component = makeComponent();
    component->type_ = this;
    // Component::extension finds an extension by its position in this walk, so both must go
    // through classes and extensions in the same order.
    for (const ClassInfo* type = this; type; type = type->base) {
        for (const auto& [extensionName, make] : type->extensions) {
            component->adoptFields(*component->extensions_.emplace_back(make()));
        }
    }
    return component;
}

const ClassInfo* ClassInfo::find(std::string_view className) {
    const auto& classes = describedClasses();
    const auto found = classes.find(className);
    return found == classes.end() ? nullptr : &found->second;
}

std::vector<const ClassInfo*> ClassInfo::all() {
    std::vector<const ClassInfo*> result;
    for (const auto& [name, type] : describedClasses()) result.push_back(&type);
    return result;
}

ClassInfo& ClassInfo::entry(std::string_view className) {
    // Creates the entry if need be, so a base can be named before its own definition has run. Map
    // entries never move, which keeps references and base pointers valid.
    ClassInfo& type = registry().classes[std::string(className)];
    type.name = className;
    return type;
}

void ClassInfo::describeLater(std::function<void()> description, bool defines) {
    (defines ? registry().definitions : registry().additions).push_back(std::move(description));
}

void ClassInfo::addOperation(const std::string& operation, Operation body) {
    // emplace leaves an existing entry alone, so the first body is still in place when this
    // throws.
    if (!operations.emplace(operation, std::move(body)).second) {
        throw std::logic_error("the operation " + name + "." + operation + " is registered twice");
    }
}

}  // namespace quendral
