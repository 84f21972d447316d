// Turns what a view sees of the scene into pieces, in drawing order.
#pragma once

#include "platform/drawing/renderer.hpp"
#include "platform/host/piece.hpp"
#include "platform/ui/draw_list.hpp"

namespace quendral {

struct Gathered {
    Pieces opaque;
    Pieces blended;
};

std::vector<const Light*> lightsIn(const View& view);
std::vector<const Renderer*> renderersIn(const View& view);

Gathered gatherShapes(const View& view, const std::vector<const Renderer*>& renderers);
/// Those shapes with the lines, particles and signs among them.
Gathered gatherScene(const View& view, const std::vector<const Renderer*>& renderers, const std::vector<Quad>& signs);

/// A piece without area for each shader that a shape with this surface may come to need.
Gathered everyFormOf(const Surface& surface);

Piece pieceOf(const View& view, const Quad& quad);

}  // namespace quendral
