/*
 * Paints cameras one after another into the bound frame buffer. Both entry points first blacken
 * the whole buffer, then run paint for a camera, which keeps to that camera's rectangle, and end
 * the frame once. Within paint the order is opaque pieces, sky, blended pieces and then the
 * interface, since later steps build on the colour and depth left by earlier ones. Renderers that
 * lie on one of the camera's canvases are taken out of the scene and appear only with the
 * interface.
 */
#include "platform/host/painter.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/host/gather.hpp"
#include "platform/host/gpu.hpp"
#include "platform/scene/camera.hpp"
#include "platform/ui/canvas.hpp"

namespace quendral {

namespace {

/// What is held up to the eye must be easy to read in the darkest cave.
void lightAsHeld(View& view) {
    // The sun's direction is fixed relative to the eye, above, behind and to its left, so a held
    // thing keeps its lighting however the camera turns. Fog starts only at the far distance.
    view.air = {.toSun = view.rotation * glm::normalize(Vec3(-0.5, 0.7, -0.6)),
                .sunColor = Color{0.55},
                .ambientSky = Color{0.7},
                .ambientEquator = Color{0.62},
                .ambientGround = Color{0.5},
                .fog = {view.far, 2 * view.far}};
    view.lights.clear();
}

View viewOf(const Camera& camera, const Vec2& halfView, const PixelRect& rect) {
    const Vec3 eye = camera.object().position();
    View view{eye,         camera.object().rotation(), halfView,  camera.near, camera.far,
              rect.height, camera.cullingMask,         airAt(eye)};
    view.lights = lightsIn(view);
    // This must follow lightsIn, because it throws away the lights found there.
    if (camera.clear == Clear::Depth) lightAsHeld(view);
    return view;
}

void wipe(GLbitfield buffers, const glm::vec4& color = {}) {
    // glClear obeys the depth mask, so a draw that had turned it off would leave the old depth in
    // place.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

/// Moves the renderers that lie on a canvas into a list of their own.
std::vector<const Renderer*> takeHeld(std::vector<const Renderer*>& renderers, const Camera& camera) {
    std::vector<const Renderer*> held;
    for (const Canvas* canvas : shownCanvases()) {
        if (canvas->camera.get() != &camera) continue;
        // A renderer leaves the list as soon as it is held, so nested canvases cannot list it
        // twice.
        std::erase_if(renderers, [&](const Renderer* renderer) {
            const bool onCanvas = renderer->object().isWithin(canvas->object());
            if (onCanvas) held.push_back(renderer);
            return onCanvas;
        });
    }
    return held;
}

void paintInterface(Gpu& gpu, const Camera& camera, View view, const std::vector<const Renderer*>& held) {
    Pieces quads;
    for (const Quad& quad : canvasQuads(camera, view.pixelHeight)) quads.push_back(pieceOf(view, quad));
    gpu.draw(quads, Gpu::Pass::OnTop);
    if (held.empty()) return;
    lightAsHeld(view);
    gpu.setView(view);
    // With fresh depth the held shapes cover the scene and the quads, yet still hide one another
    // correctly.
    wipe(GL_DEPTH_BUFFER_BIT);
    const Gathered gathered = gatherShapes(view, held);
    gpu.draw(gathered.opaque, Gpu::Pass::Opaque);
    gpu.draw(gathered.blended, Gpu::Pass::Blended);
}

void paint(Gpu& gpu, const Camera& camera, const Vec2& halfView, const PixelRect& rect, bool withInterface) {
    const View view = viewOf(camera, halfView, rect);
    std::vector<const Renderer*> renderers = renderersIn(view);
    // This must come before gatherScene, or held renderers would be painted as part of the scene
    // too.
    const std::vector<const Renderer*> held = takeHeld(renderers, camera);
    const Gathered gathered = gatherScene(view, renderers, worldQuads(camera, rect.height));

    glViewport(rect.left, rect.bottom, rect.width, rect.height);
    glScissor(rect.left, rect.bottom, rect.width, rect.height);
    // glClear ignores the viewport but obeys the scissor, which keeps one camera from wiping
    // another's part of the screen.
    glEnable(GL_SCISSOR_TEST);
    wipe(GL_DEPTH_BUFFER_BIT | (camera.clear == Clear::Depth ? 0 : GL_COLOR_BUFFER_BIT),
         camera.clear == Clear::Sky ? view.air.fogColor : camera.background);
    gpu.setView(view);
    gpu.draw(gathered.opaque, Gpu::Pass::Opaque);
    if (camera.clear == Clear::Sky) gpu.drawSky();
    gpu.draw(gathered.blended, Gpu::Pass::Blended);
    if (withInterface) paintInterface(gpu, camera, view, held);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void paintScreen(Gpu& gpu, const PixelRect& screen) {
    wipe(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Vec4 size(screen.width, screen.height, screen.width, screen.height);
    for (const Camera* camera : cameras()) {
        // The viewport is in fractions of the screen: (0.5, 0, 0.5, 1) on 800 by 600 gives a part
        // 400 wide and 600 high, starting at 400.
        const glm::ivec4 part(glm::round(camera->viewport * size));
        paint(gpu, *camera, camera->halfView(), {screen.left + part.x, screen.bottom + part.y, part.z, part.w}, true);
    }
    gpu.endFrame();
}

void paintCamera(Gpu& gpu, const Camera& camera, const PixelRect& picture) {
    wipe(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const double halfWidth = camera.halfView().x;
    paint(gpu, camera, {halfWidth, halfWidth * picture.height / picture.width}, picture, false);
    gpu.endFrame();
}

}  // namespace quendral
