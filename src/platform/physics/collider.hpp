// A box or sphere that rays, the pointer and triggers can meet.
#pragma once

#include "platform/drawing/roster.hpp"
#include "platform/physics/volume.hpp"

namespace quendral {

/// Given neither a box nor a sphere, it takes the bounds of its object's Renderer.
class Collider : public Rostered<Collider> {
public:
    FIELD(Vec3, box);       ///< Width, height and depth.
    FIELD(double, sphere);  ///< Diameter.
    FIELD(Vec3, center);
    FIELD(bool, trigger);       ///< Tells of overlaps with the other colliders of its group.
    FIELD(std::string, group);  ///< Without one it overlaps nothing.
    FIELD(bool, catchesRays);   ///< Makes rays meet it although it is a trigger.

    const Volume& volume() const;  ///< Where it is now.

    void onLoaded() override;
    void onEnable() override;

private:
    void fitToRenderer();

    mutable Volume volume_;
    mutable std::optional<unsigned> volumePose_;
};

}  // namespace quendral
