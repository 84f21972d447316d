/*
 * Builds the quads that a camera draws, in painting order. Canvases are walked from parent to
 * child, handing down the tint of pressed buttons and the paging view that clips; images and texts
 * in the world come from their rosters and are sorted by distance. Bitmaps are asked for at the
 * density of the real pixels being drawn, and for images only after the quad has proved visible.
 */
#include "platform/ui/draw_list.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/paging_view.hpp"
#include "platform/ui/text.hpp"

namespace quendral {
namespace {

constexpr double faintest = 0.002;

// A text in the world is painted with an em of a power of two pixels between these.
constexpr double smallestWorldEm = 16;
constexpr double largestWorldEm = 128;

Quad quadOn(const Object& object, const Vec2& centre, const Vec2& size, const Color& color) {
    const Vec2 half = size * Vec2{object.scale()} / 2.0;
    return {object.toWorld({centre, 0}), object.right() * half.x, object.up() * half.y, color};
}

/// Cuts off what lies beside the view; false when nothing is left.
bool clip(Quad& quad, const PagingView& view) {
    const Object& frame = view.object();
    // Works in the view's own x, and `half` is negative for a mirrored quad. With edge 100, middle
    // 80 and half 40, from is -1 and to is 20 / 40 = 0.5: the centre moves to 70, the half width
    // becomes 30, and uRight 0.75.
    const double middle = frame.toLocal(quad.centre).x;
    const double half = frame.toLocal(quad.centre + quad.right).x - middle;
    const double edge = view.size.x / 2;
    // A quad with no breadth along the view's x cannot be divided by; it is kept or dropped whole.
    if (std::abs(half) < 1e-6) return std::abs(middle) < edge;

    const double from = std::max((-std::copysign(edge, half) - middle) / half, -1.0);
    const double to = std::min((std::copysign(edge, half) - middle) / half, 1.0);
    quad.centre += quad.right * (from + to) / 2.0;
    quad.right *= (to - from) / 2;
    quad.uLeft = (from + 1) / 2;
    quad.uRight = (to + 1) / 2;
    // For a quad wholly beside the view `to` is below `from`. The quad has been altered by then,
    // so the caller must discard it.
    return to - from > 1e-6;
}

class Collector {
public:
    Collector(const Camera& camera, int pixelHeight) : camera_(camera), pixelHeight_(pixelHeight) {}

    // The tint is passed by value, so a pressed button colours its own subtree and not its
    // siblings.
    void addTree(const Object& object, Color tint, const PagingView* view) {
        if (const auto* button = object.find<Button>(); button && button->pressed()) tint *= button->pressedTint;
        if (auto* image = object.find<Image>(); image && image->enabled()) addImage(*image, tint, view);
        if (auto* text = object.find<Text>(); text && text->enabled()) addCanvasText(*text, tint, view);
        // Set after the object's own image and text, so a view clips its children but not itself.
        // An inner view replaces the outer one.
        if (const auto* own = object.find<PagingView>()) view = own;
        for (const Object* child : object.children()) {
            if (continuesCanvas(*child)) addTree(*child, tint, view);
        }
    }

    void addImage(Image& image, const Color& tint = Color{1}, const PagingView* view = nullptr) {
        const Vec2 size = image.extent();
        Quad quad = quadOn(image.object(), {}, size, image.tint() * tint);
        if (size.x <= 0 || size.y <= 0 || !visible(quad, view)) return;
        quad.bitmap = image.bitmap(density(image.object()));
        quads.push_back(std::move(quad));
    }

    void addWorldText(Text& text) {
        // A first test with the text's box spares the painting; the quad of the finished lettering
        // is tested again below.
        if (text.text.empty() || text.fontSize <= 0 || !visible(quadOn(text.object(), {}, text.size, text.color)))
            return;
        const double em = density(text.object()) * text.fontSize;
        if (em < 1) return;
        // Rounding up to a power of two keeps the raster's size steady while the camera moves a
        // little: an em of 45 pixels gives 64, one of 5 gives 16 and one of 200 gives 128.
        const double stepped = std::clamp(std::exp2(std::ceil(std::log2(em))), smallestWorldEm, largestWorldEm);
        Quad quad = lettering(text, stepped / text.fontSize, Color{1});
        if (quad.bitmap && visible(quad)) quads.push_back(std::move(quad));
    }

    bool facesFromTheWorld(const Object& object) const {
        // Forward points away from the viewer, so a positive product means that the front is seen.
        return camera_.cullingMask.has(object.layer) &&
               glm::dot(object.position() - camera_.object().position(), object.forward()) > 0 && !canvasOf(object);
    }

    double depth(const Vec3& point) const { return glm::dot(point - eye_, ahead_); }

    std::vector<Quad> quads;

private:
    /// Real pixels for each world unit at that point.
    double pixelsAt(const Vec3& point) const {
        // At depth d the view is 2 * halfView().y * d units high: 1000 pixels, a half view of 0.5
        // and depth 10 give 100 pixels a unit. The near distance keeps the divisor from reaching
        // zero or below at or behind the eye.
        return pixelHeight_ / (2 * camera_.halfView().y * std::max(depth(point), camera_.near));
    }

    double density(const Object& object) const {
        const Vec3 scale = glm::abs(object.scale());
        return pixelsAt(object.position()) * std::max(scale.x, scale.y);
    }

    bool visible(const Quad& quad) const {
        // Half the diagonal, the radius of a sphere around the quad.
        const double radius = glm::length(quad.right + quad.up);
        return quad.color.a > faintest && radius > 0 && camera_.sees(quad.centre, radius);
    }

    bool visible(Quad& quad, const PagingView* view) const { return visible(quad) && (!view || clip(quad, *view)); }

    static Quad lettering(Text& text, double pixelsPerUnit, const Color& tint) {
        const Text::Raster& raster = text.raster(pixelsPerUnit);
        Quad quad = quadOn(text.object(), raster.centre, raster.size, text.color * tint);
        quad.bitmap = raster.bitmap;
        return quad;
    }

    void addCanvasText(Text& text, const Color& tint, const PagingView* view) {
        const double pixelsPerUnit = density(text.object());
        if (text.color.a * tint.a <= faintest || pixelsPerUnit * text.fontSize < 1) return;
        Quad quad = lettering(text, pixelsPerUnit, tint);
        // Snapped before clipping, while the lower left corner is still the raster's own.
        snapToPixels(quad);
        if (quad.bitmap && visible(quad, view)) quads.push_back(std::move(quad));
    }

    void snapToPixels(Quad& quad) const {
        const Vec4 viewport = camera_.pixelRect();
        const Vec2 corner = Vec2{camera_.toScreen(quad.centre - quad.right - quad.up)} - Vec2{viewport};
        const Vec2 pixel = corner * (pixelHeight_ / viewport.w);
        // Moves the corner to a whole pixel so that letters are not smeared over two. A corner at
        // 10.3 with 100 pixels a unit shifts by -0.3 / 100 = -0.003 units.
        const Vec2 shift = (glm::round(pixel) - pixel) / pixelsAt(quad.centre);
        quad.centre += camera_.object().right() * shift.x + camera_.object().up() * shift.y;
    }

    const Camera& camera_;
    double pixelHeight_;
    // Initialised from camera_, which must therefore stay declared above.
    Vec3 eye_ = camera_.object().position();
    Vec3 ahead_ = camera_.object().forward();
};

}  // namespace

std::vector<Quad> canvasQuads(const Camera& camera, int pixelHeight) {
    Collector collector(camera, pixelHeight);
    for (Canvas* canvas : shownCanvases()) {
        if (canvas->camera.get() == &camera) collector.addTree(canvas->object(), Color{1}, nullptr);
    }
    return std::move(collector.quads);
}

std::vector<Quad> worldQuads(const Camera& camera, int pixelHeight) {
    Collector collector(camera, pixelHeight);
    for (Image* image : Image::roster()) {
        if (collector.facesFromTheWorld(image->object())) collector.addImage(*image);
    }
    for (Text* text : Text::roster()) {
        if (collector.facesFromTheWorld(text->object())) collector.addWorldText(*text);
    }
    // By the distance of their planes, so that a text stays in front of its plate when seen from the side.
    const Vec3 eye = camera.object().position();
    std::ranges::stable_sort(collector.quads, std::greater{}, [&](const Quad& quad) {
        const Vec3 normal = glm::cross(quad.right, quad.up);
        // Rounding to thousandths lets nearly level planes tie, and the stable sort then keeps
        // images before texts: a plate at 2.0001 and its text at 2.0004 both give 2000. The tiny
        // divisor guards quads without area.
        return std::round(1000 * std::abs(glm::dot(quad.centre - eye, normal)) / std::max(glm::length(normal), 1e-30));
    });
    return std::move(collector.quads);
}

}  // namespace quendral
