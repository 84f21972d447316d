/*
 * Compiles and links one shader program for a set of features and translates views, surfaces and
 * skies into its uniforms. glUniform calls act on the program in use, so use must come before the
 * setters. Uniforms that a feature set has trimmed away have the location -1, which OpenGL ignores
 * without an error, so the same setters serve every combination. Values are worked out in the
 * engine's own types and turned into floats just before they are handed over.
 */
#include "platform/host/program.hpp"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x3.hpp>
#include <stdexcept>

#include "platform/host/shaders.hpp"
#include "platform/host/textures.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

namespace {

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 400> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("OpenGL ES refuses a shader: ") + log.data());
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

Color multipliedByAlpha(const Color& color) { return {Vec3(color) * color.a, color.a}; }

}  // namespace

Program::Program(unsigned features) : id_(glCreateProgram()) {
    attach(id_, GL_VERTEX_SHADER, vertexShader(features));
    attach(id_, GL_FRAGMENT_SHADER, fragmentShader(features));
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("OpenGL ES cannot link a shader");
    use();
    glUniform1i(location("pattern"), Textures::PatternUnit);
    glUniform1i(location("picture"), Textures::PictureUnit);
    glUniform1i(location("content"), Textures::ContentUnit);
}

void Program::use() const { glUseProgram(id_); }

void Program::setView(const View& view) {
    const glm::mat3 axes(glm::mat3_cast(view.rotation));
    glUniformMatrix3fv(location("viewAxes"), 1, GL_FALSE, &axes[0].x);
    // The two terms map near to -1 and far to 1 once divided by the distance. With near 1 and far
    // 3 they are 2 and -3: at 1 this gives (2 - 3) / 1 = -1, at 3 it gives (6 - 3) / 3 = 1.
    const double depth = view.far - view.near;
    set("lens", Vec4(view.halfView, (view.far + view.near) / depth, -2 * view.far * view.near / depth));
    const Air& air = view.air;
    set("toSun", air.toSun);
    set("sunColor", Vec3(air.sunColor));
    set("ambientSky", Vec3(air.ambientSky));
    set("ambientEquator", Vec3(air.ambientEquator));
    set("ambientGround", Vec3(air.ambientGround));
    set("fogColor", Vec3(air.fogColor));
    // Fog from 20 to 120 gives 0.01 for each unit, so half of it is reached at 70. The lower bound
    // keeps the division finite when both ends coincide.
    const glm::vec2 fog(air.fog.x, 1 / std::max(air.fog.y - air.fog.x, 1e-3));
    glUniform2fv(location("fog"), 1, &fog.x);
    setLamps(view);
}

// The view must hold at most mostLights lights. Here each lamp is a column; GL_TRUE transposes
// that, so that the shader gets one coordinate of all lamps in each column. Unused lamps stay
// black and add nothing.
void Program::setLamps(const View& view) {
    glm::mat<mostLights, 4, float> places(0);
    glm::mat<mostLights, 3, float> colors(0);
    for (int index = 0; index < std::ssize(view.lights); ++index) {
        const Light& light = *view.lights[index];
        places[index] = Vec4(light.object().position() - view.eye, 1 / (light.range * light.range));
        colors[index] = Vec3(light.color) * light.intensity;
    }
    glUniformMatrix4fv(location("lampPlaces"), 1, GL_TRUE, &places[0].x);
    glUniformMatrix3x4fv(location("lampColors"), 1, GL_TRUE, &colors[0].x);
}

void Program::setScreen(const Surface& surface) {
    const Color tint = multipliedByAlpha(surface.contentColor * surface.tint());
    const ScreenMapping& readout = surface.readout;
    set("pictureTint", surface.picture ? tint : Color{0});
    set("contentTint", readout.used ? tint : Color{0});
    // A bar stretches over its area, given as left, bottom, right and top, and is cut off at its
    // fraction: 0.4 shows the left 40 percent. Other content keeps its size and is centred on its
    // place.
    const Vec2 areaCorner(readout.area);
    const Vec2 size = readout.bar ? Vec2(readout.area.z, readout.area.w) - areaCorner : readout.size;
    const Vec2 corner = readout.bar ? areaCorner : readout.place(surface.contentLocation) - size / 2.0;
    set("contentFrame", Vec4(corner, 1.0 / glm::max(size, 1e-6)));
    set("contentClip", Vec4(0, 0, readout.bar ? std::min(readout.fraction(surface.contentLocation).x, 1.0) : 1, 1));
    // The factor 2 / size makes the spot's rim lie at distance one from its centre. All zeros put
    // every pixel at the centre, so nothing is darkened when there is no spot.
    const ScreenMapping& spot = surface.spot;
    set("spot", spot.used ? Vec4(spot.place(surface.lightOffset), 2.0 / glm::max(spot.size, 1e-6)) : Vec4{0});
}

void Program::setSky(const Surface& sky, double shown) {
    const double turn = glm::radians(sky.rotation);
    set("zenith", Vec3(sky.color * sky.tint()));
    set("horizon", Vec3(sky.secondColor() * sky.tint()));
    set("heavens", Vec4(std::cos(turn), std::sin(turn), sky.glow, shown));
    // Wrapping at 1 keeps the number small enough for a float to move smoothly in a long game.
    glUniform1f(location("drift"), static_cast<float>(std::fmod(gameTime() * 0.002, 1)));
}

// Asks the driver once for each name and remembers a missing one too. The map keeps only a view of
// the name, so callers must pass text that lasts, such as literals.
int Program::location(const char* name) {
    const auto [entry, added] = locations_.try_emplace(name);
    if (added) entry->second = glGetUniformLocation(id_, name);
    return entry->second;
}

void Program::set(const char* name, const Vec3& value) {
    const glm::vec3 single(value);
    glUniform3fv(location(name), 1, &single.x);
}

void Program::set(const char* name, const Vec4& value) {
    const glm::vec4 single(value);
    glUniform4fv(location(name), 1, &single.x);
}

}  // namespace quendral
