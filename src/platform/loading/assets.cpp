// Makes assets from their definitions.
#include "platform/loading/assets.hpp"

#include <algorithm>
#include <map>

#include "platform/loading/arithmetic.hpp"
#include "platform/loading/blame.hpp"
#include "platform/loading/limits.hpp"
#include "platform/loading/name_index.hpp"
#include "platform/loading/substitution.hpp"
#include "platform/loading/world_files.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

using Kind = Value::Kind;
using Shelf = std::map<std::string, std::unique_ptr<Asset>, std::less<>>;

// Counts the steps from a definition to its base. withBase() starts at depth 0, so 33 `like`s in a
// row still work and the 34th is refused, which also ends a circle.
constexpr int longestLikeChain = 32;

/// By class, then by name; one defined in place is named by its definition.
struct Assets : System {
    // The shelves own the assets. Pointers and references handed out stay valid while other assets
    // are added, since each asset has its own allocation.
    std::map<const ClassInfo*, Shelf> shelves;
};

// The address of the ClassInfo is the key, and the first request for a class creates its empty
// shelf.
Shelf& shelfOf(const ClassInfo& type) { return engine().system<Assets>().shelves[&type]; }

// Null both for an unknown class and for one that makes no assets, so callers need a single check.
const ClassInfo* assetClass(std::string_view className) {
    const ClassInfo* type = ClassInfo::find(className);
    return type && type->makeAsset ? type : nullptr;
}

const WorldFiles::Definitions& definitionsOf(const ClassInfo& type) {
    return WorldFiles::current().definitions(type.assetFolder);
}

[[noreturn]] void refuseUnknown(std::string_view className, const Value& name) {
    const std::string written = spelling(name);
    const ClassInfo* type = assetClass(className);
    name.refuse("there is no " + std::string(className) + " '" + excerpt(written) + "'" +
                (type ? alikeAmong(written, definitionsOf(*type)) : ""));
}

// The tally has to be open before anything is substituted, or addWhole() would count nothing. If a
// load already has one open, the count goes to that one. The definition sees no variables of
// whoever asked for it.
Value workedOut(const Value& definition) {
    const Tally tally;
    Variables none;
    Value whole = substitute(definition, none);
    Tally::addWhole(whole, definition.origin());
    return whole;
}

// Works along the chain of `like` by recursion: each base is worked out and given its own base
// before this definition is merged with it. `like` itself is taken out, as fill() would refuse it
// as an unknown field. The result keeps the origin of the deriving definition, so mistakes are
// reported there and not at the base.
Value withBase(const ClassInfo& type, const Value& definition, int depth = 0) {
    const Value* like = definition.is(Kind::Map) ? definition.find("like") : nullptr;
    if (!like) return definition;
    if (depth > longestLikeChain) like->refuse("'like' leads back to itself");
    const auto base = definitionsOf(type).find(spelling(*like));
    if (base == definitionsOf(type).end()) refuseUnknown(type.name, *like);
    const Value whole = merged(withBase(type, workedOut(base->second), depth + 1), without(definition, "like"));
    return whole.withOrigin(definition.origin());
}

void fill(Asset& asset, const ClassInfo& type, const Value& definition) {
    // A class without fields reads its definition by itself.
    if (!asset.fields().empty()) {
        for (const auto& [key, value] : definition.map()) {
            const Field* field = asset.findField(key);
            if (!field) value.refuse(type.name + " has no field '" + excerpt(key) + "'");
            // A key written with nothing as its value leaves the field as makeAsset() set it.
            if (!value.is(Kind::Nothing)) field->read(value, {});
        }
    }
    // Runs after the fields are read, so the class can rely on them here.
    asset.onLoaded(definition);
}

// Callers check alreadyMade() first, since a second call with the same name would replace the
// asset and destroy the old one. While fill() runs, a lookup of this name returns the asset with
// its fields perhaps not yet read.
Asset& make(const ClassInfo& type, const std::string& name, const Value& definition) {
    Shelf& shelf = shelfOf(type);
    // It goes on the shelf first, so that assets may refer to each other.
    Asset& asset = *(shelf[name] = type.makeAsset());
    asset.name = name;
    try {
        // A class with a field `like` gives that key a meaning of its own.
        fill(asset, type, asset.findField("like") ? definition : withBase(type, definition));
    } catch (const std::exception& error) {
        // A half-filled asset must not be found later; the next request makes it anew and meets
        // the same refusal.
        shelf.erase(name);
        blame(error, definition.origin());
    }
    return asset;
}

Asset* alreadyMade(const ClassInfo& type, std::string_view name) {
    const Shelf& shelf = shelfOf(type);
    const auto found = shelf.find(name);
    return found == shelf.end() ? nullptr : found->second.get();
}

}  // namespace

Asset* findAsset(std::string_view className, std::string_view name) {
    const ClassInfo* type = assetClass(className);
    if (!type) return nullptr;
    if (Asset* asset = alreadyMade(*type, name)) return asset;
    const auto found = definitionsOf(*type).find(name);
    return found == definitionsOf(*type).end() ? nullptr : &make(*type, found->first, workedOut(found->second));
}

Asset& requireAsset(std::string_view className, const Value& nameOrDefinition) {
    const ClassInfo* type = assetClass(className);
    if (type && (nameOrDefinition.is(Kind::Map) || nameOrDefinition.is(Kind::List))) {
        // The written-out definition serves as the name, which is how equal definitions meet on
        // one shelf entry. It is used as it stands, without workedOut().
        const std::string name = nameOrDefinition.toString();
        Asset* asset = alreadyMade(*type, name);
        return asset ? *asset : make(*type, name, nameOrDefinition);
    }
    Asset* asset = findAsset(className, spelling(nameOrDefinition));
    if (!asset) refuseUnknown(className, nameOrDefinition);
    return *asset;
}

std::vector<Asset*> loadAllAssets() {
    std::vector<Asset*> assets;
    for (const ClassInfo* type : ClassInfo::all()) {
        if (!type->makeAsset) continue;
        for (const auto& [name, definition] : definitionsOf(*type)) assets.push_back(findAsset(type->name, name));
    }
    return assets;
}

bool isAssetClass(std::string_view className) { return assetClass(className) != nullptr; }

bool isAssetOf(const Referable& thing, std::string_view className) {
    const ClassInfo* type = assetClass(className);
    if (!type) return false;
    // The sample exists just to learn the exact type that the class makes. An object of a type
    // derived from it does not match.
    const auto sample = type->makeAsset();
    const Asset& asset = *sample;
    return typeid(thing) == typeid(asset);
}

}  // namespace quendral
