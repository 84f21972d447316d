// Puts a new scene's objects in their places: parents, layers and poses.
#include "platform/loading/placing.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/vector_relational.hpp>
#include <unordered_map>

#include "platform/loading/limits.hpp"
#include "platform/loading/references.hpp"
#include "platform/scene/fields.hpp"
#include "platform/scene/scene.hpp"

namespace quendral {
namespace {

constexpr int layerCount = 32;
// Far beyond any scene, yet far enough from the largest number that poses stay finite when they are multiplied.
constexpr double largestPlacing = 1e5;

Vec3 bounded(const Value& value, const Vec3& vector, std::string_view key) {
    if (glm::any(glm::greaterThan(glm::abs(vector), Vec3{largestPlacing}))) {
        value.refuse(fmt::format("'{}' must lie within {} of 0", key, largestPlacing));
    }
    return vector;
}

Vec3 vectorOr(const PlannedObject& plan, std::string_view key, const Vec3& fallback) {
    const Value* value = plan.find(key);
    return value ? bounded(*value, Codec<Vec3>::read(*value, {}), key) : fallback;
}

Vec3 scaleOf(const PlannedObject& plan) {
    const Value* scale = plan.find("scale");
    if (!scale || !scale->is(Value::Kind::Number)) return vectorOr(plan, "scale", Vec3{1});
    return bounded(*scale, Vec3{scale->number()}, "scale");
}

bool isFinite(const Vec3& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Vec3 anglesOr(const PlannedObject& plan, const Vec3& fallback) {
    Vec3 angles = vectorOr(plan, "turn", fallback);
    if (const Value* pitch = plan.find("pitch")) angles.x = pitch->number();
    if (const Value* yaw = plan.find("yaw")) angles.y = yaw->number();
    if (const Value* roll = plan.find("roll")) angles.z = roll->number();
    return angles;
}

int layerOf(const PlannedObject& plan, const Object* parent) {
    const Value* layer = plan.find("layer");
    if (!layer) return parent ? parent->layer : 0;
    if (layer->integer() < 0 || layer->integer() >= layerCount) layer->refuse("a layer is a number from 0 to 31");
    return layer->integer();
}

class Placer {
public:
    explicit Placer(const std::vector<BuiltObject>& objects) {
        tasks_.reserve(objects.size());
        // Every reference is followed first, in the tree as it is written.
        for (const BuiltObject& built : objects) {
            built.attempt([&] { tasks_[built.object] = {&built, follow(built, "parent"), follow(built, "pose_of")}; });
        }
        checkTree(objects);
        std::vector<std::pair<Object*, Object*>> moves;
        for (const BuiltObject& built : objects) {
            if (Object* parent = tasks_[built.object].newParent) moves.emplace_back(built.object, parent);
        }
        scene().regroup(moves);
    }

    /// Settles what its pose depends on first.
    void settle(Object* first) {
        // Each waits, settled later, beneath what it depends on; those that wait are the chain that led to the one on
        // top, however long it is.
        std::vector<std::pair<Object*, bool>> waiting{{first, false}};
        while (!waiting.empty()) {
            const auto [object, ready] = waiting.back();
            waiting.pop_back();
            const auto found = tasks_.find(object);
            if (found == tasks_.end() || found->second.done) continue;
            Task& task = found->second;
            if (ready) {
                task.built->attempt([&] { place(*object, *task.built->plan, task.model); });
                task.done = true;
                continue;
            }
            if (task.begun) {
                task.built->attempt([] { throw BadValue({}, "its pose depends on itself through 'pose_of'"); });
            }
            task.begun = true;
            waiting.insert(waiting.end(), {{object, true}, {task.model, false}, {object->parent(), false}});
        }
    }

private:
    struct Task {
        const BuiltObject* built = nullptr;
        Object* newParent = nullptr;
        Object* model = nullptr;
        bool begun = false;
        bool done = false;
    };

    static Object* follow(const BuiltObject& built, std::string_view key) {
        const Value* reference = built.plan->find(key);
        return reference ? &requireObject(*reference, built.object) : nullptr;
    }

    /// Where it will hang once every `parent` is followed.
    Object* finalParent(const Object* object) const {
        const auto found = tasks_.find(object);
        return found != tasks_.end() && found->second.newParent ? found->second.newParent : object->parent();
    }

    /// Refuses a `parent` that puts an object under itself, or too deep, before anything moves: each object is looked
    /// at once.
    void checkTree(const std::vector<BuiltObject>& objects) const {
        std::unordered_map<const Object*, int> depths;  // 0 while the path that reached it is followed
        std::vector<const Object*> path;
        for (const BuiltObject& built : objects) {
            path.clear();
            int depth = 0;
            for (const Object* at = built.object; at; at = finalParent(at)) {
                const auto [found, isNew] = depths.try_emplace(at, 0);
                if (!isNew) {
                    if (found->second == 0) refuseLoop(std::ranges::find(path, at), path.end());
                    depth = found->second;
                    break;
                }
                path.push_back(at);
            }
            for (auto at = path.rbegin(); at != path.rend(); ++at) depths[*at] = ++depth;
            if (depths[built.object] > deepestObject) refuseDepth(built);
        }
    }

    /// Blames the last `parent` written of those that close the loop, where going in order of the file would stop.
    void refuseLoop(auto begin, auto end) const {
        const BuiltObject* last = nullptr;
        for (auto at = begin; at != end; ++at) {
            const Task& task = tasks_.at(*at);
            if (task.newParent && (!last || task.built > last)) last = task.built;
        }
        last->attempt([&] { last->plan->find("parent")->refuse("an object cannot go under itself"); });
    }

    /// Blames the nearest `parent` that took it down, or else its own entry.
    void refuseDepth(const BuiltObject& built) const {
        for (const Object* at = &*built.object; at; at = finalParent(at)) {
            const auto found = tasks_.find(at);
            if (found == tasks_.end() || !found->second.newParent) continue;
            const BuiltObject& mover = *found->second.built;
            mover.attempt([&] { refuseObjectDepth(mover.plan->find("parent")->origin()); });
        }
        built.attempt([] { refuseObjectDepth({}); });
    }

    static void place(Object& object, const PlannedObject& plan, const Object* model) {
        object.layer = layerOf(plan, object.parent());
        object.setLocalScale(scaleOf(plan));
        if (model) {
            object.setPosition(model->position() + vectorOr(plan, "at", {}));
            object.setEuler(anglesOr(plan, model->euler()));
        } else {
            object.setLocalPosition(vectorOr(plan, "at", {}));
            object.setLocalEuler(anglesOr(plan, {}));
        }
        if (!isFinite(object.position()) || !isFinite(object.scale())) {
            throw BadValue({}, "its pose in the world is not finite");
        }
    }

    std::unordered_map<const Object*, Task> tasks_;
};

}  // namespace

void placeObjects(const std::vector<BuiltObject>& objects) {
    Placer placer(objects);
    for (const BuiltObject& built : objects) placer.settle(built.object);
}

}  // namespace quendral
