#pragma once
// Where nodes submit what they draw: textured, coloured triangles with a blend mode. Submissions in a row that
// share texture and blend mode go out as one draw call, across nodes; what lies wholly outside the output or the
// current clip is dropped before it is submitted.
//
//   void Badge::draw(engine::Renderer& r, const engine::DrawState& s) {
//       r.drawQuad(s, _texture.get(), engine::BlendMode::Normal, {{0, 0}, contentSize()}, _texturePixels);
//   }

#include <memory>
#include <span>
#include <vector>

#include "engine/render/BlendMode.h"
#include "engine/render/DrawState.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Rect.h"

namespace engine {

class Texture;
struct SpriteFrame;

class Renderer {
public:
    struct Backend;
    explicit Renderer(Backend& backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Triangles in output pixels; texture may be null for plain colour. Indices count from the first of
    // these vertices.
    void submit(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                std::span<const int> indices);

    // A rectangle of the node's space showing a rectangle of the texture (texture pixels, from the top-left).
    void drawQuad(const DrawState& state, const Texture* texture, BlendMode blend, const Rect& local,
                  const Rect& texturePixels);
    // A sprite frame in its original box local (trim offset applied), as sprites draw it.
    void drawFrame(const DrawState& state, const SpriteFrame& frame, BlendMode blend, const Rect& local,
                   bool flipX = false, bool flipY = false);
    // A plain coloured rectangle of the node's space; the colour multiplies state.color.
    void fillRect(const DrawState& state, const Rect& local, Color4 color);

    // Restricts drawing to the bounding box of a rectangle of the node's space, within the current clip.
    void pushClip(const DrawState& state, const Rect& local);
    void popClip();
    // The current clip, in output pixels (y down).
    [[nodiscard]] const Rect& clip() const;
    // False when a box of output pixels lies wholly outside the current clip: such things are not submitted.
    [[nodiscard]] bool isVisible(const Rect& pixels) const;

    // Starts a picture: the clip becomes the whole output (whose size may have changed) and the counts restart.
    void begin();
    // Sends what is batched.
    void flush();
    [[nodiscard]] int drawCalls() const { return _drawCalls; }
    [[nodiscard]] int quads() const { return _quads; }
    void resetStats() {
        _drawCalls = 0;
        _quads = 0;
    }

private:
    void copyRect(const Texture* texture, BlendMode blend, Vec2 lowerLeft, Vec2 upperRight, const Rect& px,
                  Color4 color);
    // Copies a picture turned by a quarter: lowerLeft, lowerRight and upperLeft are the output pixels of those
    // corners of the local box.
    void copyTurned(const Texture* texture, BlendMode blend, Vec2 lowerLeft, Vec2 lowerRight, Vec2 upperLeft,
                    const Rect& px, Color4 color);
    // Copies the texture pixels px to the output box out, turned clockwise by degrees and flipped as flip says
    // (a px of negative size flips it once more).
    void copyEx(const Texture* texture, BlendMode blend, const Rect& px, const Rect& out, double degrees, int flip,
                Color4 color);

    Backend& _backend;
    const Texture* _texture = nullptr;
    BlendMode _blend = BlendMode::Normal;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Rect> _clips;
    int _drawCalls = 0;
    int _quads = 0;
    bool _exactRects = false;  // the software renderer: copy large upright pictures instead of mapping triangles
};

}  // namespace engine
