/*
 * Sets the children side by side and shifts them by a scroll position counted in pages. A drag
 * moves that position directly, its end merely picks the page, and the frame update slides there.
 */
#include "platform/ui/paging_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

// In pages.
constexpr double dragThatTurns = 0.12;
constexpr double slowestSlide = 0.3;

constexpr double slideRate = 12;
constexpr double giveBeyondEnds = 0.3;

}  // namespace

REGISTER(PagingView) {}

int PagingView::nearestPage(int page) const {
    // Without children the upper bound is -1, and the max still gives 0.
    return std::max(0, std::min(page, static_cast<int>(object().children().size()) - 1));
}

void PagingView::scrollTo(double page) {
    scroll_ = page;
    int index = 0;
    for (Object* child : object().children()) child->setLocalX((index++ - scroll_) * size.x);
}

void PagingView::refresh() {
    dragging_ = false;
    currentPage = nearestPage(startingPage);
    scrollTo(currentPage);
}

void PagingView::drag(double distance) {
    dragging_ = true;
    const double wanted = currentPage - std::clamp(distance / size.x, -1.0, 1.0);
    const double within = std::clamp<double>(wanted, nearestPage(currentPage - 1), nearestPage(currentPage + 1));
    // Between pages both values agree; past either end they differ, and the view gives way by just
    // part of the excess.
    scrollTo(blend(within, wanted, giveBeyondEnds));
}

void PagingView::endDrag() {
    if (!std::exchange(dragging_, false)) return;
    const double dragged = scroll_ - currentPage;
    if (std::abs(dragged) > dragThatTurns) currentPage = nearestPage(currentPage + (dragged > 0 ? 1 : -1));
}

void PagingView::update() {
    currentPage = nearestPage(currentPage);
    if (dragging_ || scroll_ == currentPage) return;
    // From one page away it starts at 12 pages a second; nearer than 0.025 pages the floor of 0.3
    // holds.
    const double speed = std::max(std::abs(currentPage - scroll_) * slideRate, slowestSlide);
    scrollTo(moveTowards(scroll_, currentPage, speed * frameSeconds));
}

}  // namespace quendral
