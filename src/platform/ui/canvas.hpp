// The plane in front of a camera on which the interface lies.
#pragma once

#include "platform/drawing/roster.hpp"

namespace quendral {

class Camera;

/// Is a child of its camera, so it is in place however the camera moves.
class Canvas : public Rostered<Canvas> {
public:
    FIELD(Ref<Camera>, camera);  ///< By default the nearest one above it.
    FIELD(double, planeDistance, 1);
    FIELD(double, width, 1080);  ///< Local units across the camera's view.
    FIELD(int, order);           ///< Among one camera's canvases a higher one lies on top.

    Vec2 size() const;  ///< Of the camera's view, in local units.
    bool shown() const;
    /// Takes up changed values now, rather than later in the frame.
    void place();

    void onLoaded() override;
    void onEnable() override;
    void update() override { place(); }
    void lateUpdate() override { place(); }

private:
    friend std::vector<Canvas*> shownCanvases();

    Vec2 anchoredSize_{};
    long loadRank_ = 0;
};

/// Makes its object's written position count from a point of the canvas's rim: -1 is left or bottom, 1 right or top.
class Anchor : public Component {
public:
    FIELD(double, x);
    FIELD(double, y);

    void fit(const Vec2& canvasSize);

private:
    Vec2 shift_{};
};

/// The nearest component of that class on the object or above it, or null.
template <class T> T* findAbove(const Object& object) {
    T* own = object.find<T>();
    return own || !object.parent() ? own : findAbove<T>(*object.parent());
}

Canvas* canvasOf(const Object& object);
bool continuesCanvas(const Object& child);  ///< It is active and no canvas of its own.
std::vector<Canvas*> shownCanvases();       ///< From the bottom to the top.

}  // namespace quendral
