// Blends the scene's environment with the atmospheres round a point.
#include "platform/drawing/environment.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <glm/vector_relational.hpp>

#include "platform/scene/classes.hpp"
#include "platform/scene/scene.hpp"

namespace quendral {

namespace {

Air openAir(const Environment& open) {
    return {.toSun = fromEuler({-open.sun.x, open.sun.y, 0}) * Vec3(0, 0, 1),
            .sunColor = open.sunColor,
            .ambientSky = open.ambientSky,
            .ambientEquator = open.ambientEquator,
            .ambientGround = open.ambientGround,
            .fogColor = open.fogColor,
            .fog = open.fog,
            .sky = open.sky.get(),
            .skyShown = 1};
}

// The weight is 1 inside the box and falls smoothly to 0 at `edge` outside it. For a box 10 wide
// with an edge of 2, a point 6 from the centre along one axis is 1 beyond the side and weighs 0.5.
double weightAt(const Atmosphere& volume, const Vec3& point) {
    const Vec3 beyond = glm::abs(volume.object().toLocal(point)) - Vec3(volume.size) / 2.0;
    // Negative parts mean inside along that axis and are cut to 0. The least edge keeps a box
    // without one from dividing by zero.
    return 1 - glm::smoothstep(0.0, std::max(volume.edge, 1e-6), glm::length(glm::max(beyond, 0.0)));
}

// Lights are scaled from the open air, not from what earlier volumes made of it. Deep inside two
// volumes with an ambient of 0.5, the light is therefore halved once, not twice.
void takeOn(Air& air, const Air& open, const Atmosphere& volume, double weight) {
    air.sunColor = blend(air.sunColor, open.sunColor * volume.sun, weight);
    for (const auto light : {&Air::ambientSky, &Air::ambientEquator, &Air::ambientGround}) {
        air.*light = blend(air.*light, open.*light * volume.ambient, weight);
    }
    air.fogColor = blend(air.fogColor, volume.fogColor, weight);
    air.fog = blend(air.fog, volume.fog, weight);
    air.skyShown = blend(air.skyShown, volume.sky ? 1.0 : 0.0, weight);
}

}  // namespace

Air airAt(const Vec3& point) {
    const Environment* environment = findInstance<Environment>();
    const Air open = environment ? openAir(*environment) : openAir(Environment{});
    std::vector<Atmosphere*> volumes = Atmosphere::roster();
    // The largest box is applied first, so a small one inside it has the last word.
    std::ranges::sort(volumes, std::greater{},
                      [](const Atmosphere* box) { return box->size.x * box->size.y * box->size.z; });
    Air air = open;
    for (const Atmosphere* volume : volumes) takeOn(air, open, *volume, weightAt(*volume, point));
    return air;
}

void Light::onLoaded() {
    // Single numbers are spread over a whole Color so that one comparison serves all three.
    const std::pair<std::string_view, Color> numbers[] = {
        {"color", color}, {"range", Color(range)}, {"intensity", Color(intensity)}};
    for (const auto& [name, values] : numbers) {
        // NaN is not within them either.
        if (!glm::all(glm::lessThanEqual(glm::abs(values), Color(Material::largestNumber)))) {
            throw BadValue({}, fmt::format("'{}' must lie within {} of 0", name, Material::largestNumber));
        }
    }
}

REGISTER(Environment) { type.singleton(); }
REGISTER(Atmosphere) {}
REGISTER(Light) {}

}  // namespace quendral
