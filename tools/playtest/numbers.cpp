/*
 * Walks through each object of the scene and each component's fields, and words a line for what
 * fails std::isfinite.
 */
#include "numbers.hpp"

#include <cmath>

#include "failure.hpp"
#include "rig.hpp"

namespace quendral {

namespace {

// A NaN or an infinity in one part carries into the sum, and infinities of opposite sign add up to
// a NaN, so one test does for three.
bool isFinite(const Vec3& vector) { return std::isfinite(vector.x + vector.y + vector.z); }

bool isFinite(const Field& field) {
    if (field.type == &fieldType<double>) return std::isfinite(*static_cast<const double*>(field.address));
    // Fields of types other than double and Vec3 count as finite and are not looked into.
    return field.type != &fieldType<Vec3> || isFinite(*static_cast<const Vec3*>(field.address));
}

}  // namespace

std::vector<std::string> nonFiniteNumbers() {
    std::vector<std::string> lines;
    for (const Object* object : everyObject()) {
        if (!isFinite(object->localPosition()) || !isFinite(object->localEuler()) || !isFinite(object->localScale())) {
            lines.push_back("the pose of " + describe(*object));
        }
        for (const Component* component : object->components()) {
            for (const Field& field : component->fields()) {
                if (!isFinite(field)) lines.push_back(fmt::format("{} of {}", field.name, describe(*object)));
            }
        }
    }
    return lines;
}

}  // namespace quendral
