// Works prefabs, includes and edits into a scene's entries. A file or prefab is substituted whole before its
// entries are looked at, so entries passed as arguments see the variables of the place where they were written.
#include "platform/loading/scene_plan.hpp"

#include <algorithm>
#include <optional>

#include "platform/loading/limits.hpp"
#include "platform/loading/name_index.hpp"
#include "platform/loading/substitution.hpp"
#include "platform/loading/world_files.hpp"

namespace quendral {
namespace {

using Kind = Value::Kind;

// Undoes the lists within lists that `mergedEntry` builds, and drops nothings: [a, [b, nothing],
// c] becomes a, b, c.
void appendFlattened(const Value& value, Value::List& items) {
    if (value.is(Kind::List)) {
        for (const Value& item : value.list()) appendFlattened(item, items);
    } else if (!value.is(Kind::Nothing)) {
        items.push_back(value);
    }
}

// `children`, `id` and `bind` gather what is added, while other keys follow `merged`. An id "a"
// edited with "b" becomes ["a", "b"], and then with ["c", "d"] becomes ["a", "b", ["c", "d"]];
// `PlannedObject::all` flattens that when it is read.
Value mergedEntry(const Value& entry, Value::Map patch) {
    for (auto& [key, value] : patch) {
        if (key != "children" && key != "id" && key != "bind") continue;
        // One list for all that was added, so that many edits of one object nest no deeper than one.
        if (const Value* earlier = entry.find(key)) {
            Value::List items = earlier->is(Kind::List) ? earlier->list() : Value::List{*earlier};
            items.push_back(std::move(value));
            value = Value(std::move(items));
        }
        limitDepth(value, {});
    }
    // The gathered lists already hold the old items, and `merged` lets a list replace the old
    // value, so no item is doubled.
    return merged(entry, std::move(patch));
}

/// What the builder makes of an entry, but for its children, which are objects of their own.
void countEntry(const Value& entry) {
    Tally::add(1, entry.origin());
    for (const auto& [key, value] : entry.map()) {
        if (key != "children") Tally::addWhole(value, entry.origin());
    }
}

SiteChain enter(std::string what, const Value& entry, const SiteChain& outer) {
    // Edits start again from the top, so prefabs and includes are counted also along the chain that led to them.
    const int depth = outer ? outer->depth + 1 : 1;
    if (depth > deepestNesting) refuseNesting(entry.origin());
    return std::make_shared<const Site>(Site{std::move(what), entry.origin(), outer, depth});
}

// Arguments are set as they are, while defaults are only defined, so a default can draw on other
// parameters. A key that is present counts as given even when its value is nothing. `let` comes
// last and so hides a parameter of its name: a `let` that doubles `size` makes 4 of a given 2.
Variables bindParameters(const Value& prefab, const Value& use) {
    Variables variables;
    if (const Value* parameters = prefab.find("params")) {
        const KeyPlaces given = placesOf(use.map());
        for (const auto& [name, fallback] : parameters->map()) {
            if (const auto place = given.find(name); place != given.end()) {
                variables.set(name, use.map()[place->second].second);
            } else if (fallback.is(Kind::Text) && fallback.text() == "required") {
                use.refuse("the parameter '" + excerpt(name) + "' is required");
            } else {
                variables.define(name, fallback);
            }
        }
    }
    variables.defineLet(prefab);
    return variables;
}

/// The entries that a `use` stands for.
Value instantiate(const Value& prefab, const Value& use) {
    prefab.allowKeys({"params", "let", "object", "objects"});
    const Value* root = prefab.find("object");
    const Value* several = prefab.find("objects");
    if (!root == !several) prefab.refuse("a prefab has either 'object' or 'objects'");

    Variables variables = bindParameters(prefab, use);
    Value body = substitute(root ? *root : *several, variables);

    const Value* parameters = prefab.find("params");
    const KeyPlaces isParameter = parameters ? placesOf(parameters->map()) : KeyPlaces();
    Value::Map forRoot;
    for (const auto& entry : use.map()) {
        if (entry.first != "use" && !isParameter.contains(entry.first)) forRoot.push_back(entry);
    }
    // A root whose `if` failed is nothing, and stays so: merging would make an entry out of the
    // leftover keys alone.
    if (forRoot.empty() || (root && body.is(Kind::Nothing))) return body;
    if (several)
        use.refuse("'" + excerpt(forRoot[0].first) + "' is not a parameter, and the prefab has no root object");
    return mergedEntry(body, std::move(forRoot));
}

// Builds the tree first and edits it afterwards. `add` sorts each entry into a use, an include, an
// edit or a plain object, and the first two come back to `add` with what they bring in. Edits wait
// in `edits_` until that tree stands, so they can name objects written after them.
class Planner {
public:
    Planner(WorldFiles& files, ScenePlan& plan) : files_(files), plan_(plan) {}

    void addScene(const Value& path) {
        Variables none;
        add(substitute(files_.file(path), none), nullptr, nullptr);
        // An edit's children may bring further edits.
        for (; !edits_.empty(); edits_.pop_front()) applyEdit(edits_.front());
    }

private:
    struct Edit {
        Value entry;
        PlannedObject* writtenIn;
        SiteChain site;
    };

    void add(const Value& entry, PlannedObject* parent, const SiteChain& site) {
        if (entry.is(Kind::Nothing)) return;
        // Each prefab, include and parent holds what it brings in, and so does each list of them.
        std::optional<Nesting> nesting;
        // Made inside `blaming` so that a refusal is traced to this entry, yet kept in the
        // optional until `add` returns.
        blaming(entry.origin(), site.get(), [&] { nesting.emplace(entry.origin()); });
        if (entry.is(Kind::List)) {
            for (const Value& item : entry.list()) add(item, parent, site);
            return;
        }
        blaming(entry.origin(), site.get(), [&] { entry.map(); });
        if (entry.find("use")) return addUse(entry, parent, site);
        if (entry.find("include")) return addInclude(entry, parent, site);
        if (entry.find("edit")) return edits_.push_back({entry, parent, site});
        addObject(entry, parent, site);
    }

    void addUse(const Value& use, PlannedObject* parent, const SiteChain& outer) {
        SiteChain site;
        // Until `enter` succeeds a mistake is blamed on the outer chain; from then on `site` names
        // the prefab too.
        const Value& prefab = blaming(use.origin(), outer.get(), [&]() -> const Value& {
            const std::string& name = use.at("use").text();
            const auto& prefabs = files_.definitions("prefabs");
            const auto found = prefabs.find(name);
            if (found == prefabs.end())
                use.refuse("there is no prefab '" + excerpt(name) + "'" + alikeAmong(name, prefabs));
            site = enter("the prefab '" + excerpt(name) + "' used", use, outer);
            return found->second;
        });
        add(blaming(use.origin(), site.get(), [&] { return instantiate(prefab, use); }), parent, site);
    }

    void addInclude(const Value& include, PlannedObject* parent, const SiteChain& outer) {
        const SiteChain site = blaming(include.origin(), outer.get(), [&] {
            include.allowKeys({"include", "with"});
            return enter(excerpt(include.at("include").text()) + " included", include, outer);
        });
        const Value entries = blaming(include.origin(), site.get(), [&] {
            Variables variables;
            if (const Value* with = include.find("with")) {
                // The file sees only these variables; those around the `include` were filled into
                // `with` before this.
                for (const auto& [name, value] : with->map()) variables.set(name, value);
            }
            return substitute(files_.file(include.at("include")), variables);
        });
        add(entries, parent, site);
    }

    void addObject(const Value& entry, PlannedObject* parent, const SiteChain& site) {
        const int depth = parent ? parent->depth + 1 : 1;
        blaming(entry.origin(), site.get(), [&] {
            if (depth > deepestObject) refuseObjectDepth(entry.origin());
            countEntry(entry);
        });
        // Growing at its end, the deque leaves its objects where they are. `below`, `roots`,
        // `index_` and waiting edits rely on that, as they hold plain pointers.
        PlannedObject& object = plan_.objects.emplace_back(PlannedObject{"", entry, site, parent, {}, depth});
        (parent ? parent->below : plan_.roots).push_back(&object);
        blaming(entry.origin(), site.get(), [&] { enterNames(object); });
        if (const Value* children = entry.find("children")) add(*children, &object, site);
    }

    void enterNames(PlannedObject& object) {
        // A name that an edit leaves alone is not entered again, since the index would find the
        // object twice at one distance and refuse the name as ambiguous. Ids can be entered again
        // freely, as the first owner of an id keeps it.
        if (const Value* name = object.find("name"); name && spelledName(*name) != object.name) {
            object.name = spelledName(*name);
            index_.addName(object.name, object);
        }
        for (const Value& id : object.all("id")) index_.addId(spelledName(id), object);
    }

    void applyEdit(const Edit& edit) {
        PlannedObject* target = nullptr;
        blaming(edit.entry.origin(), edit.site.get(), [&] {
            const Value& reference = edit.entry.at("edit");
            // Looked up from where the edit is written, so of several namesakes the nearest is
            // meant. At the top level none is nearer, and namesakes are refused.
            target = index_.find(reference, edit.writtenIn);
            if (!target) {
                const std::string name = spelling(reference);
                reference.refuse("there is no object '" + excerpt(name) + "' to edit" + index_.alike(name));
            }
            target->entry = mergedEntry(target->entry, without(edit.entry, "edit").map());
            // Each edit makes the entry anew, with all the ids written so far.
            countEntry(target->entry.withOrigin(edit.entry.origin()));
            enterNames(*target);
        });
        // Only the edit's own children: those in the merged entry from before are in the tree
        // already.
        if (const Value* children = edit.entry.find("children")) add(*children, target, edit.site);
    }

    WorldFiles& files_;
    ScenePlan& plan_;
    NameIndex<PlannedObject> index_;
    std::deque<Edit> edits_;
};

}  // namespace

// Counting nothing as absent lets an edit clear a key such as `layer` by writing nothing to it. A
// value that is a map stays, as `merged` keeps it.
const Value* PlannedObject::find(std::string_view key) const {
    const Value* value = entry.find(key);
    return value && !value->is(Kind::Nothing) ? value : nullptr;
}

Value::List PlannedObject::all(std::string_view key) const {
    Value::List items;
    if (const Value* value = find(key)) appendFlattened(*value, items);
    return items;
}

std::shared_ptr<const ScenePlan> planScene(WorldFiles& files, const Value& path) {
    // Built in place and shared, not copied: the objects point at one another, so a copy's
    // pointers would lead back into the first plan.
    auto plan = std::make_shared<ScenePlan>();
    const Tally tally;
    Planner(files, *plan).addScene(path);
    return plan;
}

}  // namespace quendral
