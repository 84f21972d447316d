// Draws pieces with OpenGL ES. What it makes on the card goes with the context.
#pragma once

#include <chrono>
#include <map>
#include <set>
#include <tuple>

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

    /// From now on, once making shaders and textures has taken that long, a surface that needs more of them is
    /// drawn in plain colour, or if transparent left out. The interface is always drawn in full.
    void ration(std::chrono::milliseconds time);
    void endRationing() { timeToMake_ = Clock::duration::max(); }
    /// Something was put off since the last ration.
    bool behind() const { return behind_; }

    void paintPatternsAhead() { textures_.paintAhead(); }

private:
    using Clock = std::chrono::steady_clock;

    void drawOrPutOff(const Piece& first, Pass pass, std::size_t offset, std::size_t count);
    Program& use(unsigned features);
    void bind(const Mesh& mesh);
    void drawBatch(const Piece& first, std::size_t offset, std::size_t count);

    View view_{};
    long viewNumber_ = 0;
    unsigned instanceBuffer_ = 0;
    std::map<unsigned, Program> programs_;
    std::map<const Mesh*, unsigned> vertexArrays_;
    Textures textures_;

    std::set<std::tuple<unsigned, Pattern, const Surface*, Pass>> made_;
    Clock::duration timeToMake_ = Clock::duration::max();
    bool behind_ = false;
};

}  // namespace quendral
