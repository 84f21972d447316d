// Draws pieces with OpenGL ES. What it makes on the card goes with the context.
#pragma once

#include <map>

#include "platform/host/program.hpp"
#include "platform/host/textures.hpp"

namespace quendral {

class Gpu {
public:
    enum class Pass { Opaque, Blended, OnTop };

    void setView(const View& view);
    void draw(const Pieces& pieces, Pass pass);
    /// Fills what nothing opaque has covered.
    void drawSky();
    void endFrame() { textures_.sweep(); }

private:
    Program& use(unsigned features);
    void bind(const Mesh& mesh);
    void drawBatch(const Piece& first, std::size_t offset, std::size_t count);

    View view_{};
    long viewNumber_ = 0;
    unsigned instanceBuffer_ = 0;
    std::map<unsigned, Program> programs_;
    std::map<const Mesh*, unsigned> vertexArrays_;
    Textures textures_;
};

}  // namespace quendral
