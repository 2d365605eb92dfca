// The engine's Canvas over an SDL renderer. World design points become
// output pixels through the exact fit; clip rectangles become the
// renderer's clip rectangle. Upright quads with straight texture
// coordinates (most sprites and labels) are drawn as copies: in software by
// the affine rasteriser (affine_rasterizer.h) straight into the output's
// pixels, faded and tinted ones through its blending, stretched ones in
// their own colours as copies of the picture stretched smoothly to their
// size; with a GPU as texture copies with colour and alpha modulation. In
// software, pictures turned, skewed, bent, mirrored or tinted and stretched,
// in one colour, are drawn by the rasteriser too; every other triangle goes
// to SDL_RenderGeometry with its vertex colours. Blend is alpha or additive;
// fully opaque pictures drawn at full opacity are copied without blending.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/canvas.h"
#include "platform/window/affine_rasterizer.h"
#include "platform/window/pixel_geometry.h"
#include "platform/window/pixel_mapping.h"
#include "platform/window/rect_quad.h"
#include "platform/window/sdl_textures.h"

namespace holiday {

class SdlCanvas final : public engine::Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, TextureStore& textures);

    // Starts a frame on an output of this mapping, with no clip. `target`:
    // the pixels the software renderer draws into, when known. With an
    // `area` (output pixels) nothing outside it is touched: the frame is
    // drawn again over just that part.
    void begin(const PixelMapping& mapping, SDL_Surface* target = nullptr, std::optional<SDL_Rect> area = std::nullopt);
    // The output (or the area) is cleared to black before the frame's first
    // drawing, unless that drawing is an opaque copy covering all of it
    // (every screen starts with one, and clearing first would fill it twice).
    void clearBeforeFirstDraw() { clearPending_ = true; }
    // Clears now if nothing was drawn since clearBeforeFirstDraw.
    void finishFrame() { clearIfPending(); }

    void drawTriangles(const engine::TextureRef& texture, std::span<const engine::Vertex> vertices,
                       engine::BlendMode blend) override;
    void pushClip(const engine::Rect& worldRect) override;
    void popClip() override;

    // The copy a quad of `texture` is drawn as on an output of this size,
    // when its pixels depend on nothing else (on no more than where its
    // sides round to): neither mirrored nor stretched tinted or beyond the
    // output. Nothing for any other quad.
    static std::optional<CopyPlan> snappedCopy(const RectQuad& quad, const TextureEntry& texture, engine::Size output);

private:
    PixelVertex toPixels(const engine::Vertex& v) const;
    // False when the quad cannot be a plain copy (a texture rectangle that
    // does not fall on whole texels); it is then drawn as triangles.
    bool copyRect(const RectQuad& quad, TextureEntry* texture, engine::BlendMode blend);
    // A copy of a picture by the affine rasteriser: unscaled (tinted or
    // not), or of the picture stretched to `dst`'s size first.
    bool softwareCopy(const TextureEntry& texture, const SDL_Rect& src, const SDL_Rect& dst, engine::BlendMode blend,
                      Tint tint);
    bool affineQuad(std::span<const PixelVertex, 6> quad, TextureEntry* texture, engine::BlendMode blend);
    bool affineTriangle(std::span<const PixelVertex, 3> triangle, TextureEntry* texture, engine::BlendMode blend);
    // The picture in the rasteriser's form, when these vertices may be drawn by it.
    const AffinePicture* affineSource(std::span<const PixelVertex> vertices, const TextureEntry* texture) const;
    void drawAffine(const AffinePicture& picture, const SDL_Rect& source, const TexelMap& map, TextureEntry* texture,
                    const PixelVertex& colour, engine::BlendMode blend);
    SDL_Rect drawableRect() const;
    void addTriangle(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, TextureEntry* texture);
    void flushTriangles(TextureEntry* texture, engine::BlendMode blend);
    void applyClip();
    void clearIfPending();
    bool coversOutput(const SDL_Rect& dst) const;

    SDL_Renderer* renderer_;
    TextureStore& textures_;
    bool software_ = false;  // SDL's software rasteriser needs its triangles kept small
    bool clearPending_ = false;
    PixelMapping mapping_;
    SDL_Rect area_{0, 0, 0, 0};        // what this pass may draw on
    bool wholeOutput_ = true;          // the area is the whole output: no clip is needed for it
    std::vector<SDL_Rect> clips_;      // in pixels, each inside the one before
    std::optional<SDL_Rect> applied_;  // the renderer's clip; none: the whole output
    // Scratch buffers, kept to spare allocations every frame.
    std::vector<PixelVertex> mapped_;
    std::vector<PixelVertex> pending_;
    std::vector<PixelVertex> split_;
    Polygon polygon_;
    AffineRasterizer affine_;
    std::vector<SDL_Vertex> sdlVertices_;
};

}  // namespace holiday
