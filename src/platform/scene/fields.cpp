/*
 * Keeps lists of named members and a process-wide table of static fields, and finds both by name.
 * A short list is scanned, while a longer one gets a hash index at its first look-up, which the
 * next addField() drops. Names are held as views, so their text must outlive the list, as a
 * literal or a copy from keepName() does.
 */
#include "platform/scene/fields.hpp"

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

constexpr std::size_t usualCount = 7;  // A renderer's, of which a scene has thousands.
constexpr std::size_t longestUnindexed = 24;

struct StaticEntry {
    Field field;
    std::function<void()> reset;
};

// Made at the first call, so static fields can register during start-up in whatever order their
// files are initialised. Map entries do not move, which keeps the pointers from find() and the
// views of the keys valid.
std::map<std::string, StaticEntry>& staticFields() {
    static std::map<std::string, StaticEntry> entries;
    return entries;
}

std::string fullName(std::string_view className, std::string_view name) {
    return std::string(className).append(".").append(name);
}

}  // namespace

struct Fields::Index {
    std::unordered_map<std::string_view, const Field*> byName;
};

Fields::Fields() { fields_.reserve(usualCount); }
Fields::~Fields() = default;

const Field* Fields::findField(std::string_view name) const {
    if (fields_.size() <= longestUnindexed) {
        for (const Field& field : fields_) {
            if (field.name == name) return &field;
        }
        return nullptr;
    }
    if (!index_) {
        index_ = std::make_unique<Index>();
        for (const Field& field : fields_) {
            // emplace() keeps the earlier entry, so the first of two equal names wins, just as in
            // the scan above.
            const bool isNew = index_->byName.emplace(field.name, &field).second;
            if (!isNew) reportFault("the field " + std::string(field.name) + " is declared twice");
        }
    }
    const auto found = index_->byName.find(name);
    return found == index_->byName.end() ? nullptr : found->second;
}

void Fields::addField(std::string_view name, void* address, const FieldType& type) {
    fields_.push_back({name, address, &type});
    // The index holds pointers into `fields_`, which push_back() may have moved, and it lacks the
    // new field.
    index_.reset();
}

void Fields::adoptFields(const Fields& other) {
    // Only addresses are copied, so both lists reach the same members and `other`'s must stay
    // alive.
    for (const Field& field : other.fields_) addField(field.name, field.address, *field.type);
}

std::string_view Fields::keepName(const std::string& name) {
    static std::unordered_set<std::string> names;
    // Elements of the set stay put when it grows, so the view remains valid; equal names share one
    // copy.
    return *names.insert(name).first;
}

void* Fields::fieldAddress(std::string_view name, const FieldType& type) {
    const Field* field = findField(name);
    // Types match by the address of their `fieldType`, with no conversion: asking for an int where
    // a double is declared is a fault.
    if (field && field->type == &type) return field->address;
    reportFault("the field " + std::string(name) + (field ? " has another type" : " does not exist"));
    return nullptr;
}

StaticField::StaticField(const std::string& className, const std::string& name, void* address, const FieldType& type,
                         std::function<void()> reset) {
    auto& [key, entry] = *staticFields().try_emplace(fullName(className, name)).first;
    // The name is a view of the map's own key: for "Door.open" the class has 4 letters, and
    // substr(5) gives "open".
    entry = {{std::string_view(key).substr(className.size() + 1), address, &type}, std::move(reset)};
}

const Field* StaticField::find(std::string_view className, std::string_view name) {
    const auto found = staticFields().find(fullName(className, name));
    return found == staticFields().end() ? nullptr : &found->second.field;
}

void StaticField::resetAll() {
    for (const auto& [name, entry] : staticFields()) entry.reset();
}

}  // namespace quendral
