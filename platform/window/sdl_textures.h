// The SDL textures of one renderer, made once from what the engine draws
// with: pictures from the asset path (kept for the renderer's life), pixels
// the engine makes, such as label text (kept while drawn: an entry not used
// during a frame goes at the frame's end, and a new version of the same
// pixels replaces it), and the soft round dot of untextured particles.
//
// A picture's texture holds only the part inside its transparent margins
// (plus one clear pixel where there is room, so filtering at the edge still
// fades out): the game's art is mostly full-screen layers with a little
// drawing on each, and the untouched margin costs blending time in software.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/canvas.h"
#include "engine/resources/texture_cache.h"
#include "platform/window/pixel_geometry.h"
#include "platform/window/sdl_handles.h"

namespace holiday {

struct TextureEntry {
    TexturePtr texture;  // null when nothing of the picture shows
    int fullWidth = 0;   // the whole picture, which texture coordinates 0..1 span
    int fullHeight = 0;
    SDL_Rect kept{0, 0, 0, 0};  // the part the texture holds, in the picture's pixels
    bool opaque = false;        // every pixel kept is fully opaque

    bool isTrimmed() const { return kept.x != 0 || kept.y != 0 || kept.w != fullWidth || kept.h != fullHeight; }
    // The kept part in the picture's texture coordinates.
    UvBox keptUv() const;
};

class TextureStore {
public:
    // Side of the soft dot texture in pixels.
    static constexpr int kSoftDotSize = 64;

    explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The texture for `ref`; null for Kind::None and for what cannot be
    // loaded or shows nothing (which is then drawn as nothing).
    const TextureEntry* find(const engine::TextureRef& ref);
    // Drops the engine-made pixels not drawn since the last call.
    void endFrame();

    std::size_t pictureCount() const { return pictures_.size(); }
    std::size_t imageCount() const { return images_.size(); }

private:
    struct ImageEntry {
        std::uint64_t version = 0;
        TextureEntry entry;
        bool used = false;
    };

    const TextureEntry* picture(std::string_view name);
    const TextureEntry* image(const engine::Image* pixels, std::uint64_t version);
    const TextureEntry* softDot();
    TextureEntry upload(const engine::Image& pixels, const SDL_Rect& part, std::string_view what) const;

    SDL_Renderer* renderer_;
    std::map<std::string, TextureEntry, std::less<>> pictures_;
    std::map<const engine::Image*, ImageEntry> images_;
    TextureEntry softDot_;
    bool softDotMade_ = false;
};

// The smallest rectangle holding every pixel that is not fully transparent,
// grown by `margin` pixels within the picture; empty when none shows.
SDL_Rect visiblePart(const engine::Image& pixels, int margin);
// The soft dot's pixels: white, alpha falling smoothly from the centre to
// nothing at the edge.
engine::Image makeSoftDot(int size);

}  // namespace holiday
