/*
 * Draws the surfaces of a scene in every form ahead of need, in small portions over many frames. A
 * portion is drawn only if the eye has not moved since the last call and nothing touches the
 * screen. A change of scene first refills the waiting list, and drawing from it starts on a later
 * call.
 */
#include "platform/host/rehearsal.hpp"

#include <algorithm>
#include <chrono>
#include <set>

#include "platform/host/gather.hpp"
#include "platform/host/gpu.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/input.hpp"

namespace quendral {

namespace {

using Clock = std::chrono::steady_clock;

/// Nothing new is begun after this much of a frame.
constexpr std::chrono::milliseconds spareTime{2};

}  // namespace

void Rehearsal::advance(Gpu& gpu) {
    const Camera* camera = mainCamera();
    if (!camera) return;
    const Vec3 eye = camera->object().position();
    // The eye is stored even when this returns, so the next call compares with this frame.
    if (!samePoint(std::exchange(eye_, eye), eye) || input().touchCount() > 0) return;
    if (std::exchange(scene_, scene().name()) != scene().name()) return takeOnScene(eye);

    for (const auto end = Clock::now() + spareTime; !waiting_.empty() && Clock::now() < end; waiting_.pop_back()) {
        if (!waiting_.back()) continue;
        const Gathered forms = everyFormOf(waiting_.back()->surface());
        gpu.draw(forms.opaque, Gpu::Pass::Opaque);
        gpu.draw(forms.blended, Gpu::Pass::Blended);
        // Returning before pop_back keeps this renderer in the list, so it is drawn again next
        // time.
        if (gpu.behind()) return;
    }
}

void Rehearsal::takeOnScene(const Vec3& eye) {
    std::vector<std::pair<double, Renderer*>> renderers;
    for (Component* component : scene().all(typeName<Renderer>())) {
        renderers.emplace_back(glm::distance(component->object().position(), eye), static_cast<Renderer*>(component));
    }
    std::ranges::sort(renderers);
    std::set<const Surface*> taken;
    waiting_.clear();
    for (const auto& [distance, renderer] : renderers) {
        // Renderers come nearest first, so each surface is represented by its nearest one.
        if (taken.insert(&renderer->surface()).second) waiting_.emplace_back(renderer);
    }
    std::ranges::reverse(waiting_);
}

}  // namespace quendral
