// Shows one of its children at a time; a sideways drag turns to the next.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class PagingView : public Component {
public:
    FIELD(Vec2, size, 1080, 1920);  ///< Of the view and of each page.
    FIELD(int, startingPage);
    FIELD(int, currentPage);  ///< From 0. When it is written the view slides there.

    /// Jumps to the starting page; also while inactive.
    void refresh();

    /// The finger is that many local units to the right of where it went down.
    void drag(double distance);
    void endDrag();

    void onLoaded() override { refresh(); }
    void update() override;

private:
    int nearestPage(int page) const;
    void scrollTo(double page);

    double scroll_ = 0;  ///< In pages.
    bool dragging_ = false;
};

}  // namespace quendral
