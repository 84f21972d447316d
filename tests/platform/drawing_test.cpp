// Facts about captured pictures. The camera stands at the origin and looks along +z.
#include "fixture.hpp"
#include "platform/drawing/environment.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/host/capture.hpp"
#include "platform/host/display.hpp"
#include "platform/host/gpu.hpp"
#include "platform/host/rehearsal.hpp"
#include "platform/scene/camera.hpp"
#include "platform/storage/photo_folder.hpp"

namespace quendral {
namespace {

// These glow in full, so a pixel can be compared with the pure colour in a scene without lights.
const World::Files paints{{"materials/paints.yaml", R"(
red: {color: "#ff0000", glow: 1}
green: {color: "#00ff00", glow: 1}
blue: {color: "#0000ff", glow: 1}
)"}};
// Layers 0 and 5 are seen, others are not. The line break at the end lets each test add its own
// entries.
const std::string eye = "- {name: Eye, Camera: {main: true, clear: colour, cullingMask: [0, 5]}}\n";

const Vec3 black{0}, red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

// The distance is over all three channels, so a single one may be off by about 25 of 255.
MATCHER_P(Looks, expected, "") { return glm::distance(arg, expected) < 0.1; }

/// At fractions of the picture from its bottom left corner.
Vec3 colorIn(const Bitmap& picture, double x = 0.5, double y = 0.5) {
    // Rows of the bitmap run from the top, hence 1 - y. y has to be above 0 and x below 1, or the
    // pixel lies outside the picture.
    const std::uint8_t* pixel = picture.at(int(x * picture.width), int((1 - y) * picture.height));
    return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0;
}

Vec3 seenAt(double x = 0.5, double y = 0.5) { return colorIn(captureScreen(90, 160), x, y); }

Vec3 seenAt(const Vec3& point) {
    // toScreen() answers in a screen of 1080 by 1920 whatever the size of the capture, so dividing
    // by these gives the fractions.
    const Vec3 pixel = mainCamera()->toScreen(point);
    return seenAt(pixel.x / 1080, pixel.y / 1920);
}

TEST(Drawing, ShowsTheNearestThingWhereTheCameraSaysButNotOtherLayersOrWhatIsOff) {
    // The blue boxes are the nearest at the middle of the picture, so either would hide the green
    // one if its layer or its being off were ignored.
    World world(eye + R"(
- {box: 1, at: [2, 3, 10], material: red}
- {name: Back, box: [40, 40, 1], at: [0, 0, 20], material: green}
- {box: 2, at: [0, 0, 5], layer: 19, material: blue}
- {box: 2, at: [0, 0, 6], active: false, material: blue}
)",
                paints);
    EXPECT_THAT(seenAt(Vec3(2, 3, 10)), Looks(red));
    EXPECT_THAT(seenAt(), Looks(green));
    destroy(&named("Back"));
    world.step();
    EXPECT_THAT(seenAt(), Looks(black));
}

TEST(Drawing, WithoutTimeToPaintAPictureShowsPlainColourUnlessItWasRehearsed) {
    // The plain colour is red and the painted picture green, so the colour seen tells which of the
    // two was drawn.
    World world(eye + R"(
- {name: Sign, quad: 9, at: [0, 0, 9], material: {like: red, picture: {strokes: [], background: "#00ff00"}}}
)",
                paints);
    // Never closed: that unloads the driver, whose leaks can then no longer be told by its name.
    static const Display& fresh = *new Display(Display::Kind::Offscreen, 16, 16);
    const auto seenInAHurry = [&] {
        // An empty ration leaves no time for painting. It is ended after each look so that it does
        // not hold for the rehearsal.
        fresh.gpu().ration({});
        const Vec3 seen = seenAt();
        fresh.gpu().endRationing();
        return seen;
    };
    const Vec3 plain = seenInAHurry();
    EXPECT_TRUE(plain.r > 0.8 && plain.g < 0.1 && fresh.gpu().behind());

    // Switched off, the sign is not drawn while the rehearsal runs, so its picture can only be
    // ready because the rehearsal also prepares what is off.
    named("Sign").setActive(false);
    Rehearsal rehearsal;
    for (int frame = 0; frame < 3; ++frame) rehearsal.advance(fresh.gpu());
    named("Sign").setActive(true);
    EXPECT_THAT(seenInAHurry(), Looks(green));
    EXPECT_FALSE(fresh.gpu().behind());
}

TEST(Drawing, APhotoHoldsWhatTheCameraSees) {
    World world(eye + "- {box: 1, at: [0, 0, 10], material: red}", paints);
    ASSERT_EQ(takePhoto(*mainCamera()), PhotoTaken::yes);
    const SharedBitmap photo = loadPhoto(listPhotos().at(0));
    EXPECT_THAT(colorIn(*photo), Looks(red));
    EXPECT_THAT(colorIn(*photo, 0.1, 0.1), Looks(black));
}

TEST(Drawing, EveryShapeIsDrawnWhereRaysMeetIt) {
    World world(eye + "- {name: Thing, box: [5, 7, 4], at: [0, 0, 12], turn: [-50, 20, 10], material: red}", paints);
    // Goes by index through the names, so a shape added to the list is tested as well.
    for (std::size_t shape = 0; shape < shapeNames.size(); ++shape) {
        named<Renderer>("Thing").shape = static_cast<Shape>(shape);
        const Bitmap picture = captureScreen(90, 160);
        int drawn = 0;
        int differing = 0;
        // Samples pixel centres, every third column and fourth row: 30 x 40 points. At each, the
        // picture and a ray through the same point must agree on whether the shape is there.
        for (double x = 0.5 / 90; x < 1; x += 3.0 / 90) {
            for (double y = 0.5 / 160; y < 1; y += 4.0 / 160) {
                const bool there = colorIn(picture, x, y).r > 0.5;
                drawn += there;
                differing += there != sceneryAlong(mainCamera()->rayThrough({x * 1080, y * 1920})).has_value();
            }
        }
        // Without this a shape that neither the picture nor the rays show would count as
        // agreement. The tenth allowed below is for points on the outline.
        EXPECT_GT(drawn, 30) << shapeNames[shape];
        EXPECT_LE(differing, drawn / 10) << shapeNames[shape];
    }
}

TEST(Drawing, SurfacesBlendTintAndFade) {
    // Each entry is set before or behind a red wall at distance 10. Green added to red gives
    // yellow, and half-transparent green gives half of each. The quad turned by 90 degrees would
    // be seen edge on if it were no billboard. Fog that ends at 9.9 leaves the wall undrawn and
    // the clear colour shows, while fog that ends at 10.1 still draws it, almost wholly in the
    // fog's colour.
    const std::pair<std::string, Vec3> cases[]{
        {"{quad: 2, at: [0, 0, 5], material: {color: '#00ff0080', glow: 1, blend: alpha}}", {0.5, 0.5, 0}},
        {"{quad: 2, at: [0, 0, 5], material: {like: green, blend: additive}}", {1, 1, 0}},
        {"{quad: 2, at: [0, 0, 15], material: {like: green, blend: additive}}", red},
        {"{quad: 2, at: [0, 0, 5], material: {glow: 1, blend: alpha, _TintColor: [1, 1, 1, 0]}}", red},
        {"{quad: 2, at: [0, 0, 5], material: {glow: 1, _MainColor: '#0000ff'}}", blue},
        {"{quad: 2, at: [0, 0, 5], material: {like: green, picture: ■, _ContentColor: '#0000ff'}}", blue},
        {"{quad: 2, at: [0, 0, 5], yaw: 90, material: {like: green, billboard: true}}", green},
        {"{at: [0, 0, 5], Image: {size: [2, 2], color: '#0000ff'}}", blue},
        {"{at: [0, 0, 15], Image: {size: [2, 2], color: '#0000ff'}}", red},
        {"{Line: {points: [[-9, 0, 5], [9, 0, 5]], material: green}}", green},
        {"{at: [0, 0, 5], Particles: {speed: 0, size: 3, rate: 50, prewarm: true, gradient: '#0000ff'}}", {1, 0, 1}},
        {"{Environment: {fog: [1, 9.9], fogColor: '#0000ff'}}", black},
        {"{Environment: {fog: [1, 10.1], fogColor: '#0000ff'}}", blue},
    };
    for (const auto& [entry, expected] : cases) {
        World world(eye + "- {quad: 9, at: [0, 0, 10], material: red}\n- " + entry, paints);
        EXPECT_THAT(seenAt(), Looks(expected)) << entry;
    }
}

TEST(Drawing, ACableIsWholeAtItsBendsAndEndsWhereItIsWritten) {
    World world(eye +
                    "- {quad: 9, at: [0, 0, 10], material: red}\n"
                    "- {Line: {points: [[-1.2, -1.2, 5], [0, 0, 5], [1.2, -1.2, 5]], width: 0.8, material: green}}",
                paints);
    EXPECT_THAT(seenAt(Vec3(0.6, -0.6, 5)), Looks(green));
    // 0.28 above the corner is within half the width, 0.4, but beyond the square end of either
    // stretch, so only a joined bend covers it.
    EXPECT_THAT(seenAt(Vec3(0, 0.28, 5)), Looks(green));  // the outside of the bend
    // Also 0.28 beyond the point, so an end lengthened by half the width would show green here.
    EXPECT_THAT(seenAt(Vec3(1.4, -1.4, 5)), Looks(red));  // past the free end
    EXPECT_THAT(seenAt(Vec3(-1.4, -1.4, 5)), Looks(red));
}

TEST(Drawing, LightComesFromTheSunTheAmbientAndLamps) {
    // The sun is black at first, leaving the ambient alone: the floor faces up and takes the sky's
    // blue, the ceiling takes the ground's green, and the far wall takes the black of the equator.
    World world(eye + R"(
- Environment: {sun: [0, 90], sunColor: "#000000", ambientSky: "#0000ff", ambientEquator: "#000000", ambientGround: "#00ff00"}
- {room: [4, 4, 30], material: {edges: 0}}
- {name: Lamp, at: [0, 0, 13], active: false, Light: {color: "#ff0000"}}
)");
    EXPECT_THAT(seenAt(Vec3(0, -2, 8)), Looks(blue));
    EXPECT_THAT(seenAt(Vec3(0, 2, 8)), Looks(green));
    EXPECT_THAT(seenAt(), Looks(black));
    // The lamp hangs 2 in front of the far wall, which is at z = 15.
    named("Lamp").setActive(true);
    EXPECT_THAT(seenAt(), Looks(red));
    named("Lamp").setActive(false);
    // The sun shines level across the room, so it reaches one side wall and not the one opposite.
    instance<Environment>().sunColor = {1, 0, 0, 1};
    EXPECT_THAT(seenAt(Vec3(-2, 0, 8)), Looks(red));
    EXPECT_THAT(seenAt(Vec3(2, 0, 8)), Looks(black));
}

TEST(Drawing, ReadOutsFollowTheirProperties) {
    World world(eye + R"(
- {name: Bar, quad: [4, 2], at: [0, 2, 10], material: {like: blue, _ContentColor: "#ff0000", readout: {bar: true, x: [0.8, 0.4]}}}
- name: Game
  quad: 4
  at: [0, -2, 10]
  material:
    like: blue
    _ContentColor: "#ff0000"
    readout: {x: [0, -8], y: [0, -8], size: 0.2}
    spot: {x: [0, 1], y: [0, 1], size: 0.5}
)",
                paints);
    // The bar runs from 0.8 to 0.4, so 0.7 fills a quarter of its width of 4: from x = -2 to -1.
    // The two points lie 0.3 to either side of that edge.
    named<Renderer>("Bar").ownMaterial().setVector("_ContertLocation", {0.7, 0.81, 0, 0});
    EXPECT_THAT(seenAt(Vec3(-1.3, 2, 10)), Looks(red));
    EXPECT_THAT(seenAt(Vec3(-0.7, 2, 10)), Looks(blue));

    Material& game = named<Renderer>("Game").ownMaterial();
    // -6 and -2 of -8 are 0.75 and 0.25 of the quad, which puts the mark at (1, -3). The spot at
    // 0.25 and 0.75 is centred on (-1, -1): the blue shows within it and is black outside, while
    // the mark shows without it.
    game.setVector("_ContertLocation", {-6, -2, 0, 0});
    game.setVector("_LightOffset", {0.25, 0.75, 0, 0});
    EXPECT_THAT(seenAt(Vec3(1, -3, 10)), Looks(red));
    EXPECT_THAT(seenAt(Vec3(-1, -1, 10)), Looks(blue));
    EXPECT_THAT(seenAt(Vec3(1, -1, 10)), Looks(black));
}

TEST(Drawing, CamerasLayerInOrderAndAPhotoShowsOneWithoutTheInterface) {
    World world(R"(
- {Camera: {order: 2, clear: depth, cullingMask: [8], viewport: [0.5, 0.5, 0.5, 0.5]}}
- name: Eye
  Camera: {main: true, cullingMask: [0, 5]}
  children: [{layer: 5, Canvas: {}, children: [{at: [0, -480, 0], Image: {size: [400, 400], color: "#00ff00"}}]}]
- {quad: 30, at: [0, 0, 10], material: red}
- {box: 4, at: [0, 0, 20], layer: 8, material: blue}
)",
                paints);
    world.step();
    // The second camera fills the upper right quarter, whose middle is (0.75, 0.75). It clears
    // only depth, so its box at 20 shows over the wall at 10, and the red stays wherever it draws
    // nothing.
    EXPECT_THAT(seenAt(0.75, 0.75), Looks(blue));
    EXPECT_THAT(seenAt(0.55, 0.55), Looks(red));
    // The image is 480 of 1920 below the middle, which is a quarter of the height.
    EXPECT_THAT(seenAt(0.5, 0.25), Looks(green));
    const Bitmap photo = captureCamera(named<Camera>("Eye"), 90, 160);
    EXPECT_THAT(colorIn(photo, 0.75, 0.75), Looks(red));
    EXPECT_THAT(colorIn(photo, 0.5, 0.25), Looks(red));
}

TEST(Drawing, TheSkyTurnsAndGivesWayInACave) {
    World world(R"(
- {name: Eye, pitch: -50, Camera: {main: true}}
- Environment: {sky: {color: "#0000ff", pattern: clouds}}
- {at: [100, 0, 0], Atmosphere: {size: 20, fogColor: "#00ff00"}}
)");
    const Bitmap before = captureScreen(90, 160);
    // Two captures of an unchanged scene must be equal to the pixel, or the difference after the
    // turn would prove nothing.
    EXPECT_TRUE(captureScreen(90, 160).pixels == before.pixels);
    instance<Environment>().sky->setFloat("_Rotation", 90);
    EXPECT_FALSE(captureScreen(90, 160).pixels == before.pixels);
    named("Eye").setPosition({100, 0, 0});
    EXPECT_THAT(seenAt(), Looks(green));
}

}  // namespace
}  // namespace quendral
