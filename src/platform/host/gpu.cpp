/*
 * Draws lists of pieces in their given order, with one instanced call for each run of neighbours
 * that share a batch and bitmap. A list is uploaded whole, then each run is drawn in full or, once
 * the rationed time is spent, put off. Programs and vertex arrays are made on first use and kept.
 * A new view reaches a program only when that program is next used, so setView has to come before
 * the drawing it is meant for.
 */
#include "platform/host/gpu.hpp"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

namespace quendral {

namespace {

// These must add up to the layout of Vertex: 16 floats in five attributes. The instance's
// attributes follow from number 5.
constexpr std::array vertexFloats{3, 3, 2, 4, 4};
constexpr GLuint instanceAttributes = sizeof(Instance) / sizeof(glm::vec4);

// Leaves the buffer bound, which bind relies on: the vertex array records the index buffer bound
// while it is current.
template <class T> void fill(GLenum target, GLuint& buffer, const std::vector<T>& items, GLenum usage) {
    if (buffer == 0) glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

void pointAt(GLuint attribute, int floats, GLsizei stride, std::size_t offset) {
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void enable(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void begin(Gpu::Pass pass) {
    enable(GL_DEPTH_TEST, pass != Gpu::Pass::OnTop);
    enable(GL_BLEND, pass != Gpu::Pass::Opaque);
    // Blended pieces are still hidden by opaque ones, but do not hide each other.
    glDepthMask(pass == Gpu::Pass::Opaque);
    glDepthFunc(GL_LEQUAL);
    // Expects colour already multiplied by alpha. Over 0.3, a colour of 0.5 gives 0.8 with alpha
    // 0, which adds light, and 0.5 with alpha 1, which covers.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

}  // namespace

void Gpu::setView(const View& view) {
    view_ = view;
    ++viewNumber_;
}

void Gpu::draw(const Pieces& pieces, Pass pass) {
    if (pieces.empty()) return;
    std::vector<Instance> instances;
    instances.reserve(pieces.size());
    for (const Piece& piece : pieces) instances.push_back(piece.instance);
    fill(GL_ARRAY_BUFFER, instanceBuffer_, instances, GL_STREAM_DRAW);
    begin(pass);
    // Batches A A B A make three calls, since joining the last A to the first two would change the
    // order.
    for (std::size_t from = 0, to = 0; from < pieces.size(); from = to) {
        const Piece& first = pieces[from];
        while (to < pieces.size() && pieces[to].batch == first.batch && pieces[to].bitmap == first.bitmap) ++to;
        drawOrPutOff(first, pass, from * sizeof(Instance), to - from);
    }
}

void Gpu::ration(std::chrono::milliseconds time) {
    timeToMake_ = time;
    behind_ = false;
}

void Gpu::drawOrPutOff(const Piece& first, Pass pass, std::size_t offset, std::size_t count) {
    const Batch& batch = first.batch;
    const std::tuple needs{batch.features, batch.pattern, batch.screen, pass};
    // The interface passes whatever the time left, and is not noted as made.
    if (pass == Pass::OnTop || made_.contains(needs)) return drawBatch(first, offset, count);
    // Checked only beforehand, so one slow shader may overrun: with 5 ms left, one of 20 leaves
    // -15, and the next new one waits.
    if (timeToMake_.count() > 0) {
        const Clock::time_point start = Clock::now();
        drawBatch(first, offset, count);
        timeToMake_ -= Clock::now() - start;
        made_.insert(needs);
        return;
    }
    behind_ = true;
    if (pass == Pass::Opaque) drawBatch({.batch = {.features = Lit, .mesh = batch.mesh}}, offset, count);
}

void Gpu::drawBatch(const Piece& first, std::size_t offset, std::size_t count) {
    const Batch& batch = first.batch;
    Program& program = use(batch.features);
    if (batch.features & Patterned) textures_.bind(batch.pattern);
    if (first.bitmap) textures_.bind(Textures::PictureUnit, first.bitmap);
    if (batch.screen) {
        textures_.bind(Textures::PictureUnit, batch.screen->picture.bitmap());
        textures_.bind(Textures::ContentUnit, batch.screen->content.bitmap());
        program.setScreen(*batch.screen);
    }
    bind(*batch.mesh);
    // OpenGL ES 3.0 cannot start at a later instance, so the attributes are moved to the run's
    // first piece instead. The pointers take the buffer bound at this moment and are stored in the
    // mesh's vertex array, which must be bound already.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint index = 0; index < instanceAttributes; ++index) {
        pointAt(vertexFloats.size() + index, 4, sizeof(Instance), offset + index * sizeof(glm::vec4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()), GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count));
}

void Gpu::drawSky() {
    const Material* sky = view_.air.sky;
    if (!sky || view_.air.skyShown <= 0) return;
    const bool cloudy = sky->pattern == Pattern::Clouds;
    use(Sky | (cloudy ? Patterned : 0U) | (sky->pattern == Pattern::Stars ? Starry : 0U))
        .setSky(*sky, view_.air.skyShown);
    if (cloudy) textures_.bind(Pattern::Clouds);
    // The depth test stays on, so the sky has to follow the opaque pieces.
    begin(Pass::Opaque);
    const Mesh& quad = meshOf(Shape::Quad);
    bind(quad);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quad.indices.size()), GL_UNSIGNED_SHORT, nullptr);
}

Program& Gpu::use(unsigned features) {
    Program& program = programs_.try_emplace(features, features).first->second;
    program.use();
    // A program keeps its view between draws, so it is set once for each view number.
    if (program.viewNumber != viewNumber_) program.setView(view_);
    program.viewNumber = viewNumber_;
    return program;
}

void Gpu::bind(const Mesh& mesh) {
    // Keyed by address, so a mesh must neither move nor change once drawn.
    GLuint& array = vertexArrays_[&mesh];
    if (array != 0) return glBindVertexArray(array);
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    GLuint vertices = 0;
    GLuint indices = 0;
    fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    std::size_t offset = 0;
    for (GLuint index = 0; index < vertexFloats.size(); ++index) {
        glEnableVertexAttribArray(index);
        pointAt(index, vertexFloats[index], sizeof(Vertex), offset);
        // The offsets come to 0, 12, 24, 32 and 48 bytes.
        offset += vertexFloats[index] * sizeof(float);
    }
    // Each draw points these at its own pieces; until then, at the start of the buffer.
    if (instanceBuffer_ == 0) glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint index = 0; index < instanceAttributes; ++index) {
        glEnableVertexAttribArray(vertexFloats.size() + index);
        // Moves on once for each instance, not for each vertex.
        glVertexAttribDivisor(vertexFloats.size() + index, 1);
        pointAt(vertexFloats.size() + index, 4, sizeof(Instance), index * sizeof(glm::vec4));
    }
}

}  // namespace quendral
