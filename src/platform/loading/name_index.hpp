// Follows references through a tree: a scene's objects, or its plan.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/loading/arithmetic.hpp"
#include "platform/scene/letters.hpp"

namespace quendral {

/// Said after "there is no ... 'name'" when one of the known names prints alike: it differs only in how its letters
/// are composed, and is told apart by its code points. Empty when none does.
template <class Names> std::string alikeAmong(std::string_view name, const Names& known) {
    if (std::all_of(name.begin(), name.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        return {};
    }
    for (const auto& entry : known) {
        if (const auto [here, there] = composedUnlike(name, entry.first); !here.empty()) {
            return "; there is one with " + there + " where this has " + here +
                   ", and the two differ only in how their letters are composed";
        }
    }
    return {};
}

/// A Node has `name`, `parent()` and `children()`; a Handle points at one and tests false once that is gone.
template <class Node, class Handle = Node*> class NameIndex {
public:
    void addName(const std::string& name, Node& node) {
        if (!name.empty()) names_[name].emplace_back(&node);
    }
    void addId(const std::string& id, Node& node) { ids_.emplace(id, &node); }

    /// For a name that was not found, see `alikeAmong`.
    std::string alike(std::string_view name) const {
        const std::string byId = alikeAmong(name, ids_);
        return byId.empty() ? alikeAmong(name, names_) : byId;
    }

    /// Null when there is none; refuses an ambiguous one. Without `from` no object is nearer than another.
    Node* find(const Value& reference, Node* from) const {
        const std::string path = spelling(reference);
        Node* node = from;
        for (std::size_t start = 0; start <= path.size();) {
            const std::string step = path.substr(start, path.find('/', start) - start);
            if (step == "..") {
                node = node ? node->parent() : nullptr;
            } else if (step != ".") {
                node = start == 0 ? nearest(step, from, reference) : childOf(*node, step, reference);
            }
            if (!node) return nullptr;
            start += step.size() + 1;
        }
        return node;
    }

private:
    /// Steps up to the common ancestor, then steps down from it.
    using Distance = std::pair<int, int>;

    static Distance distance(const std::vector<Node*>& ancestors, Node* node) {
        int down = 0;
        for (; node; node = node->parent(), ++down) {
            for (int up = 0; up < std::ssize(ancestors); ++up) {
                if (ancestors[up] == node) return {up, down};
            }
        }
        return {static_cast<int>(ancestors.size()), ancestors.empty() ? 0 : down};
    }

    Node* nearest(const std::string& name, Node* from, const Value& reference) const {
        if (const auto id = ids_.find(name); id != ids_.end()) return id->second ? &*id->second : nullptr;
        const auto namesakes = names_.find(name);
        if (namesakes == names_.end()) return nullptr;

        std::vector<Node*> ancestors;
        for (; from; from = from->parent()) ancestors.push_back(from);
        Node* best = nullptr;
        Distance least{INT_MAX, 0};
        bool tied = false;
        for (const Handle& handle : namesakes->second) {
            if (!handle) continue;
            const Distance away = distance(ancestors, &*handle);
            if (away > least) continue;
            tied = away == least;
            least = away;
            best = &*handle;
        }
        if (tied) refuseAmbiguous(name, reference);
        return best;
    }

    static Node* childOf(const Node& parent, const std::string& name, const Value& reference) {
        Node* found = nullptr;
        for (Node* child : parent.children()) {
            if (child->name != name) continue;
            if (found) refuseAmbiguous(name, reference);
            found = child;
        }
        return found;
    }

    [[noreturn]] static void refuseAmbiguous(const std::string& name, const Value& reference) {
        reference.refuse("'" + excerpt(name) + "' is ambiguous: several objects have that name");
    }

    std::unordered_map<std::string, Handle> ids_;
    std::unordered_map<std::string, std::vector<Handle>> names_;
};

}  // namespace quendral
