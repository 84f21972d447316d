/*
 * Converts between pixels, rays and points in the world, and tests spheres against a camera's
 * view. In the eye's frame z points forward, and halfView gives the slopes of the view's edges;
 * rays, screen points and the frustum test all rest on it and so agree. Screen size is asked for
 * at each call, so nothing here has to be refreshed when it changes.
 */
#include "platform/scene/camera.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <glm/trigonometric.hpp>

#include "platform/scene/classes.hpp"
#include "platform/ui/input.hpp"

namespace quendral {

namespace {

// In the order of the enum Clear: reading casts the index to the enum and showing does the
// reverse, so change both together.
constexpr std::array clearNames{"sky", "colour", "depth"};

// The conjugate undoes the rotation only while the quaternion has length one.
Vec3 seenFrom(const Object& eye, const Vec3& point) {
    return glm::conjugate(eye.rotation()) * (point - eye.position());
}

}  // namespace

REGISTER(Camera) {}

Clear Codec<Clear>::read(const Value& value, const Scope& /*scope*/) {
    const auto* found = std::ranges::find(clearNames, value.text());
    if (found == clearNames.end()) value.refuse("clear is sky, colour or depth");
    return static_cast<Clear>(found - clearNames.begin());
}

Value Codec<Clear>::show(const Clear& clear) { return clearNames.at(static_cast<std::size_t>(clear)); }

void Camera::onLoaded() {
    if (fieldOfView <= 0 || fieldOfView >= 180) throw BadValue({}, "fieldOfView lies between 0 and 180");
    if (near <= 0 || far <= near) throw BadValue({}, "near must be above 0, and far above near");
    if (viewport.z <= 0 || viewport.w <= 0) throw BadValue({}, "the viewport needs a width and a height");
}

Vec4 Camera::pixelRect() const {
    const Vec2 screen = input().screenSize();
    return viewport * Vec4{screen, screen};
}

double Camera::aspect() const {
    const Vec4 rect = pixelRect();
    return rect.z / rect.w;
}

Vec2 Camera::halfView() const {
    // The tangent grows with the screen's height, not the angle: at 90 degrees on a screen 1.5
    // times leastScreenHeight, half the height is 1.5.
    const double height = std::tan(glm::radians(fieldOfView) / 2) * input().screenSize().y / leastScreenHeight;
    return {height * aspect(), height};
}

Ray Camera::rayThrough(Vec2 pixel) const {
    const Vec4 rect = pixelRect();
    // Maps the viewport to -1 to 1 on both axes: in one that starts at 500 and is 500 wide, pixel
    // 750 gives 0, the middle.
    const Vec2 fromMiddle = (pixel - Vec2{rect}) / Vec2{rect.z, rect.w} * 2.0 - 1.0;
    return {object().position(), glm::normalize(object().rotation() * Vec3{fromMiddle * halfView(), 1})};
}

Vec3 Camera::toScreen(const Vec3& point) const {
    const Vec3 seen = seenFrom(object(), point);
    // Dividing by this z would fail at the eye and mirror points behind it onto the screen.
    if (seen.z <= 0) return {0, 0, seen.z};
    const Vec4 rect = pixelRect();
    const Vec2 fromMiddle = Vec2{seen} / seen.z / halfView();
    return {Vec2{rect} + (fromMiddle + 1.0) / 2.0 * Vec2{rect.z, rect.w}, seen.z};
}

bool Camera::sees(const Vec3& center, double radius) const {
    return inFrustum(seenFrom(object(), center), radius, halfView(), near, far);
}

bool inFrustum(const Vec3& seen, double radius, const Vec2& half, double near, double far) {
    if (seen.z < near - radius || seen.z > far + radius) return false;
    // Distance beyond the side planes; the root is the length of their normals. With a half width
    // of 1, a point at x 3 and z 1 lies 2 / 1.41, about 1.41, outside, so a radius of 1.5 still
    // reaches in.
    const Vec2 outside = (glm::abs(Vec2{seen}) - half * seen.z) / glm::sqrt(half * half + 1.0);
    return outside.x <= radius && outside.y <= radius;
}

std::vector<Camera*> cameras() {
    std::vector<Camera*> result = Camera::roster();
    // A stable sort keeps cameras of equal order in roster order, which also settles which main
    // camera comes last.
    std::ranges::stable_sort(result, {}, &Camera::order);
    return result;
}

Camera* mainCamera() {
    Camera* result = nullptr;
    for (Camera* camera : cameras()) {
        if (camera->main) result = camera;
    }
    return result;
}

}  // namespace quendral
