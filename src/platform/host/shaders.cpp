// One shader for every surface, trimmed by its features, and one for the sky. Colours leave multiplied by alpha,
// so that additive and covering pieces share one way of blending. A software rasteriser reads a uniform anew for
// every few pixels, so what most pixels need many of, the lamps and the sky's colours, comes as flat varyings.
#include "platform/host/shaders.hpp"

#include <array>

#include "platform/host/piece.hpp"

namespace quendral {

namespace {

/// In the order of Feature.
constexpr std::array featureNames{"LIT",     "EDGED",  "PATTERNED", "OVERLAID", "SHINY",
                                  "LAMPLIT", "SCREEN", "TEXTURED",  "SKY",      "STARRY"};

// Shared by both stages, so that a uniform used in both is declared alike, as linking demands. The
// precision line is needed because fragment shaders have no default for floats. The columns of
// viewAxes are the eye's axes in the world.
constexpr const char* frame = R"(
precision highp float;
uniform mat3 viewAxes;
uniform vec4 lens;  // Half the view at a distance of one, and the two terms of depth.
uniform vec3 toSun, sunColor, ambientSky, ambientEquator, ambientGround, fogColor;
uniform vec2 fog;   // Where it begins, and its share for each unit.
)";

// VARYING becomes out in the vertex stage and in in the fragment stage, so one text keeps both
// sides matching. Flat values are not interpolated across a triangle.
constexpr const char* surfaceVaryings = R"(
VARYING vec3 position, normal, light;
VARYING vec2 place, patternPlace;
flat VARYING vec4 color, color2, finish, face;
#ifdef LAMPLIT
flat VARYING mat4 places;    // A column for x, y, z and one over the range squared; a row for each lamp.
flat VARYING mat3x4 colors;
#endif
)";

// The colours and the sun do not change across the sky, so only the ray is interpolated.
constexpr const char* skyVaryings = R"(
VARYING vec3 ray;
flat VARYING vec3 overhead, lowDown, haze, sun;
flat VARYING vec4 state;
)";

// The axes carry the size of the shape, so a normal is divided by the squared size before it is
// turned by them; otherwise slanted faces of stretched shapes would be lit wrongly. Multiplying
// position from the left of viewAxes takes it into the eye's axes without an inverse. A positive
// mapping.x repeats the pattern by real length, so a side of 3 units at 2 repeats a unit shows 6;
// otherwise the pattern fits the face once, turned about its middle. Sunlight is 1 for a face
// towards the sun, 0.1 sideways and 0 away from it.
constexpr const char* surfaceVertex = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 facing;
layout(location = 2) in vec2 onFace;
layout(location = 3) in vec4 across;
layout(location = 4) in vec4 along;
layout(location = 5) in vec4 axisX;
layout(location = 6) in vec4 axisY;
layout(location = 7) in vec4 axisZ;
layout(location = 8) in vec4 ownColor;
layout(location = 9) in vec4 ownColor2;
layout(location = 10) in vec4 ownFinish;
layout(location = 11) in vec4 mapping;
uniform mat4 lampPlaces;
uniform mat3x4 lampColors;

void main() {
    mat3 axes = mat3(axisX.xyz, axisY.xyz, axisZ.xyz);
    vec3 size = vec3(length(axes[0]), length(axes[1]), length(axes[2]));
    position = axes * corner + vec3(axisX.w, axisY.w, axisZ.w);
    normal = normalize(axes * (facing / (size * size)));
    vec3 seen = position * viewAxes;
    gl_Position = vec4(seen.xy / lens.xy, seen.z * lens.z + lens.w, seen.z);

    color = ownColor;
    color2 = ownColor2;
    finish = ownFinish;
    face = vec4(dot(across.xyz, size), dot(along.xyz, size), vec2(across.w, along.w) * ownFinish.y);
    place = onFace;
#ifdef TEXTURED
    place = vec2(mix(mapping.z, mapping.w, onFace.x + 0.5), 0.5 - onFace.y);
#endif
#ifdef PATTERNED
    vec2 turn = vec2(cos(mapping.y), sin(mapping.y));
    patternPlace = mapping.x > 0.0 ? (onFace + 0.5) * face.xy * mapping.x + vec2(0.0, mapping.y)
                                   : mat2(turn, -turn.y, turn.x) * onFace + 0.5;
#endif
#ifdef LAMPLIT
    places = lampPlaces;
    colors = lampColors;
#endif
#ifdef LIT
    float sunward = dot(normal, toSun);
    light = mix(ambientEquator, normal.y > 0.0 ? ambientSky : ambientGround, abs(normal.y));
    light += sunColor * (0.8 * max(sunward, 0.0) + 0.1 * sunward + 0.1);
    float height = (axes * corner).y / dot(abs(vec3(axisX.y, axisY.y, axisZ.y)), vec3(1.0001) + 1e-6);
    light *= 1.0 + 0.24 * min(ownFinish.y, 1.0) * (height - 0.1) * (1.0 - normal.y * normal.y);
    light = mix(light, vec3(0.86 + 0.26 * abs(dot(normal, normalize(position))) + 0.14 * sunward), ownColor2.w);
#endif
}
)";

// Colour is multiplied by alpha before any layer goes on, because over expects that. At the end
// finish.w scales alpha alone: at 0 the piece only adds light, and since fogColor is multiplied by
// the same alpha, it fades out in fog instead of turning fog-coloured. Lamplight handles four
// lamps at once, one in each vector component: with range 10 and distance 5, reach is 1 - 25 *
// 0.01 = 0.75, squared to about 0.56. The small 1e-4 keeps the inverse root finite at the lamp
// itself. Without LIT the glow is the only light.
constexpr const char* surfaceFragment = R"(
uniform sampler2D pattern, picture, content;
uniform vec4 pictureTint, contentTint, contentFrame, contentClip, spot;
out vec4 pixel;

vec4 over(vec4 top, vec4 below) { return top + below * (1.0 - top.a); }

vec4 withScreen(vec4 paint) {
    vec2 at = place + 0.5;
    paint = over(texture(picture, vec2(at.x, 1.0 - at.y), -0.5) * pictureTint, paint);
    vec2 fromSpot = (at - spot.xy) * spot.zw;
    paint = mix(paint, vec4(0.0, 0.0, 0.0, 1.0), 0.97 * smoothstep(0.35, 1.0, dot(fromSpot, fromSpot)));
    vec2 within = (at - contentFrame.xy) * contentFrame.zw;
    vec2 inside = step(contentClip.xy, within) * step(within, contentClip.zw);
    return over(texture(content, vec2(within.x, 1.0 - within.y)) * contentTint * inside.x * inside.y, paint);
}

// Faces darken towards their rims, corners more than ridges, and a ridge has a bright bevel.
float edgeShade(float away) {
    vec2 inward = (0.5 - abs(place)) * face.xy;
    float narrow = min(face.x, face.y);
    vec2 rim = max(1.0 - inward / min(0.35 * narrow, face.w < 0.0 ? 5.0 : 1.6), 0.0);
    float shade = dot(rim * rim, max(0.13 * face.zw, -0.36 * face.zw));
    float bevel = min(0.07 * narrow, 0.13);
    float blurred = bevel + 0.002 * away;
    vec2 ridge = clamp(2.0 - 2.0 * inward / blurred, 0.0, 1.0) * face.zw;
    return 1.0 - shade + 0.42 * max(max(ridge.x, ridge.y), 0.0) * bevel / blurred;
}

#ifdef LAMPLIT
vec3 lamplight(vec3 facing) {
    mat3x4 toLamps = mat3x4(places[0] - position.x, places[1] - position.y, places[2] - position.z);
    vec4 squared = toLamps[0] * toLamps[0] + toLamps[1] * toLamps[1] + toLamps[2] * toLamps[2] + 1e-4;
    vec4 reach = max(1.0 - squared * places[3], 0.0);
    vec4 lean = max(toLamps * (0.75 * facing) * inversesqrt(squared) + 0.25, 0.0);
    return (reach * reach * lean) * colors;
}
#endif

void main() {
    float away = length(position);
    vec4 paint = color;
    float shade = 0.8;
#ifdef PATTERNED
    vec2 grain = texture(pattern, patternPlace, -0.6).rg;
    shade = grain.r;
#ifdef OVERLAID
    shade += 0.6 * (texture(pattern, patternPlace.yx * 0.2).r - 0.6);
#endif
    paint = vec4(mix(color2.rgb, color.rgb, shade * 1.25), color.a * grain.g);
#endif
    paint.rgb *= paint.a;
#ifdef TEXTURED
    paint *= texture(picture, place, -0.5);
#endif
#ifdef SCREEN
    paint = withScreen(paint);
#endif
    vec3 facing = normalize(normal);
#ifdef LIT
    vec3 falling = light;
#ifdef LAMPLIT
    falling += lamplight(facing) * (1.0 - color2.w);
#endif
#ifdef EDGED
    falling *= edgeShade(away);
#endif
    paint.rgb *= falling;
#else
    paint.rgb *= color2.w;
#endif
#ifdef SHINY
    vec3 mirrored = reflect(position / away, facing);
    float glint = max(dot(mirrored, toSun), 0.0);
    glint *= glint;
    glint *= glint;
    float grazing = 1.0 - abs(dot(facing, position)) / away;
    vec3 sheen = sunColor * (glint * glint * glint * shade) + ambientSky * (0.5 * grazing * grazing * grazing);
    paint.rgb += sheen * (finish.x * min(4.0 * paint.a, 1.0));
#endif
    float haze = clamp((away - fog.x) * fog.y, 0.0, 1.0) * finish.z;
    haze *= mix(1.0, haze, min(color2.w, 1.0));  // What glows carries further.
    paint.a *= finish.w;
    pixel = vec4(mix(paint.rgb, fogColor * paint.a, haze * (1.5 - 0.5 * haze)), paint.a);
}
)";

// Doubling a corner at 0.5 gives 1, the rim of the view, so a square of side one fills it without
// any placing. Depth 1 puts the sky at the far end, behind whatever was drawn nearer. Here
// viewAxes stands on the left, the reverse of the surface shader, to turn the ray from the eye's
// axes into the world's. The fragment stage normalises it.
constexpr const char* skyVertex = R"(
layout(location = 0) in vec3 corner;
uniform vec3 zenith, horizon;
uniform vec4 heavens;  // The cosine and sine of its turn, the sun's brightness, and how much of the sky shows.

void main() {
    overhead = zenith;
    lowDown = horizon;
    haze = fogColor;
    sun = toSun;
    state = heavens;
    ray = viewAxes * vec3(2.0 * corner.xy * lens.xy, 1.0);
    gl_Position = vec4(2.0 * corner.xy, 1.0, 1.0);
}
)";

// At and below the horizon only the haze remains, so that distant fogged shapes merge with the
// sky; from a height of 0.2 the sky shows as far as state.w allows. The 0.22 keeps the clouds'
// stretching finite at the horizon, where they also fade out. Stars come from a number for each
// cell of a grid: only values above 11 / 12 give one, and 0.96 gives a brightness of 0.52. Clouds
// and stars follow the sky's turn, while the sun keeps its own direction.
constexpr const char* skyFragment = R"(
uniform sampler2D pattern;
uniform float drift;
out vec4 pixel;

void main() {
    vec3 look = normalize(ray);
    float up = max(look.y, 0.0);
    vec2 turned = mat2(state.xy, -state.y, state.x) * look.xz;
    vec3 paint = mix(overhead, lowDown, (1.0 - up) * (1.0 - up) * (1.0 - up));
    float sunward = max(dot(look, sun), 0.0);
    float glare = 0.012 / (1.02 - sunward) + smoothstep(0.9990, 0.9994, sunward);
    paint += vec3(1.0, 0.92, 0.75) * (glare * state.z);
#ifdef PATTERNED
    vec2 cloud = textureLod(pattern, turned * (0.24 / (up + 0.22)) + drift, 0.0).rg;
    paint = mix(paint, mix(lowDown * 0.8, 0.5 * lowDown + 0.58, cloud.r), cloud.g * min(5.0 * up, 1.0));
#endif
#ifdef STARRY
    vec3 point = vec3(turned, look.y) * 90.0;
    vec3 chance = fract(floor(point) * vec3(0.1031, 0.1137, 0.0973));
    chance += dot(chance, chance.yzx + 33.33);
    float star = max(fract((chance.x + chance.y) * chance.z) * 12.0 - 11.0, 0.0);
    paint += star * smoothstep(0.3, 0.05, length(fract(point) - 0.5));
#endif
    pixel = vec4(mix(haze, paint, smoothstep(0.0, 0.2, up) * state.w), 1.0);
}
)";

// The version must be the first line of a shader, and the defines must stand before the varyings,
// which already depend on them.
std::string preamble(unsigned features, const std::string& varying) {
    std::string source = "#version 300 es\n#define VARYING " + varying + "\n";
    for (std::size_t bit = 0; bit < featureNames.size(); ++bit) {
        // The bit's number picks the name, so features 5, with bits 0 and 2 set, defines LIT and
        // PATTERNED. A new Feature needs its name at the same place in the list.
        if (features >> bit & 1U) source.append("#define ").append(featureNames[bit]).append("\n");
    }
    return source + frame + (features & Sky ? skyVaryings : surfaceVaryings);
}

}  // namespace

// Both stages must be built from the same features, or their varyings would not match when linked.
std::string vertexShader(unsigned features) {
    return preamble(features, "out") + (features & Sky ? skyVertex : surfaceVertex);
}

std::string fragmentShader(unsigned features) {
    return preamble(features, "in") + (features & Sky ? skyFragment : surfaceFragment);
}

}  // namespace quendral
