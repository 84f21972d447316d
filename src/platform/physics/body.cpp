/*
 * Moves bodies by the forces and torques gathered since their last step. A push wakes a body and
 * enters it into a shared list; each fixed step advances the listed bodies and drops those that
 * have come to rest. Sliding and turning are separate motions that share one integrator, mass and
 * drag.
 */
#include "platform/physics/body.hpp"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

namespace {

// Drag alone only shrinks a speed and would not bring it to 0, so below this it counts as rest.
constexpr double restingSpeed = 1e-4;

struct MovingBodies : System {
    std::vector<Ref<Body>> all;
};

/// Steps one degree of freedom and returns its new place. An end stop takes all its speed.
double integrate(double place, double& speed, double acceleration, double drag, const Vec2& stops) {
    // Dividing by the drag term cannot flip the speed's sign, however long the step. At drag 5 and
    // a step of 0.02, a speed of 2 becomes 2 / 1.1, about 1.82.
    speed = (speed + acceleration * deltaTime()) / (1 + drag * deltaTime());
    const double unhindered = place + speed * deltaTime();
    const double reached = stops.x < stops.y ? std::clamp(unhindered, stops.x, stops.y) : unhindered;
    if (reached != unhindered || (std::abs(speed) < restingSpeed && std::abs(acceleration) < restingSpeed)) speed = 0;
    return reached;
}

}  // namespace

REGISTER(Body) {}

void Body::onLoaded() {
    if (mass <= 0 || drag < 0) throw BadValue({}, "a Body needs a mass above 0 and a drag of at least 0");
    if (range.x > range.y) throw BadValue({}, "a Body's range is [lowest, highest]");
}

void Body::addForce(const Vec3& force) {
    force_ += force;
    if (force != Vec3{}) wake();
}

void Body::addTorque(const Vec3& torque) {
    torque_ += torque;
    if (torque != Vec3{}) wake();
}

void Body::wake() {
    // The flag mirrors membership of the list, so a body pushed twice is entered, and moved, only
    // once.
    if (!std::exchange(awake_, true)) engine().system<MovingBodies>().all.emplace_back(this);
}

bool Body::advanceSlide() {
    if (slide == Vec3{}) return false;
    const Vec3 axis = glm::normalize(slide);
    const Object* parent = object().parent();
    // The axis is in the parent's space but forces are in world space, so it is rotated before
    // they are compared.
    const double push = glm::dot(force_, parent ? parent->rotation() * axis : axis);
    const double place = glm::dot(object().localPosition(), axis);
    const double reached = integrate(place, speed_, push / mass, drag, range);
    // Replaces only the part along the axis. On a y axis, (3, 1, 0) with 1.5 reached becomes (3,
    // 1.5, 0).
    object().setLocalPosition(object().localPosition() - axis * place + axis * reached);
    return speed_ != 0;
}

bool Body::advanceTurn() {
    if (hinge == Vec3{}) return false;
    const Vec3 axis = glm::normalize(hinge);
    // The spring pulls against the angle: 2 per degree at 30 degrees gives -60.
    const double push = glm::dot(torque_, object().rotation() * axis) - spring * angle_;
    const double reached = integrate(angle_, spin_, push / mass, drag, {-swing, swing});
    const double half = glm::radians(reached - angle_) / 2;
    angle_ = reached;
    // Multiplying on the right turns it about its own axis; normalizing keeps rounding errors from
    // piling up.
    object().setLocalRotation(glm::normalize(object().localRotation() * Quat{std::cos(half), axis * std::sin(half)}));
    // At an end stop the spin is 0 but the spring may still pull, so the body must stay awake to
    // swing back.
    return spin_ != 0 || std::abs(spring * angle_ / mass) >= restingSpeed;
}

bool Body::advance() {
    if (running()) {
        const bool slides = advanceSlide();
        // Both motions must advance, so the slide's result is stored first; a short-circuit would
        // skip one.
        awake_ = advanceTurn() || slides;
    } else {
        speed_ = spin_ = 0;
        awake_ = false;
    }
    // Forces last one step, so a steady push has to be added again in each.
    force_ = torque_ = {};
    return awake_;
}

void Body::moveAll() {
    std::erase_if(engine().system<MovingBodies>().all, [](const Ref<Body>& body) { return !body || !body->advance(); });
}

}  // namespace quendral
