// The pictures of one renderer, each held once in the form that draws it:
// for a GPU renderer an SDL texture; for SDL's software renderer the affine
// rasteriser's form (affine_picture.h), which draws nearly everything there,
// an SDL texture being made from it only for a drawing that needs SDL's own
// (and then counted too). Made from what the engine draws with: pictures
// from the asset path, looked up by their picture id (the decoded pixels
// dropped once the store's form holds them); pixels the engine makes, such
// as label text (kept while drawn: an entry not used during a frame goes at
// the frame's end, and a new version of the same pixels replaces it); and
// the soft round dot of untextured particles. In software, pictures
// stretched to the sizes they are drawn at again and again (see
// stretchedPicture).
//
// Pictures go when no node holds them any more, looked at whenever the scene
// stack changes (a screen replaced frees what only it showed), and, as a cap,
// when a new one would pass the memory budget: the least recently drawn first.
//
// A picture's form holds only the part inside its transparent margins
// (plus one clear pixel where there is room, so filtering at the edge still
// fades out): the game's art is mostly full-screen layers with a little
// drawing on each, and the untouched margin costs blending time in software.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string_view>

#include "engine/render/canvas.h"
#include "engine/resources/texture_cache.h"
#include "platform/window/pixel_geometry.h"
#include "platform/window/sdl_handles.h"

namespace holiday {

class AffinePicture;

struct TextureEntry {
    int fullWidth = 0;  // the whole picture, which texture coordinates 0..1 span
    int fullHeight = 0;
    SDL_Rect kept{0, 0, 0, 0};  // the part the store holds, in the picture's pixels
    bool opaque = false;        // every pixel kept is fully opaque
    // Software renderers: the kept part in the affine rasteriser's form.
    std::shared_ptr<const AffinePicture> affine;
    // GPU renderers: the kept part as a texture. In software made from the
    // rasteriser's form by TextureStore::sdlTexture, for SDL's own drawing.
    TexturePtr texture;

    // Something of the picture shows (and it could be loaded).
    bool shows() const { return affine != nullptr || texture != nullptr; }
    bool isTrimmed() const { return kept.x != 0 || kept.y != 0 || kept.w != fullWidth || kept.h != fullHeight; }
    // The kept part in the picture's texture coordinates.
    UvBox keptUv() const;
    // Memory held for it.
    std::size_t bytes() const;
};

class TextureStore {
public:
    // Side of the soft dot texture in pixels.
    static constexpr int kSoftDotSize = 64;
    // The pictures' share of memory: a cap that every screen's pictures stay
    // well within (held once each, the most a screen holds is about 7 MiB).
    static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;

    explicit TextureStore(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Whether pictures are held in the rasteriser's form (a software renderer).
    bool software() const { return software_; }

    // The entry for `ref`, loaded on first use and counted as drawn this
    // frame; null for Kind::None and for what cannot be loaded or shows
    // nothing (which is then drawn as nothing).
    TextureEntry* find(const engine::TextureRef& ref);
    // The entry's SDL texture, made on first need in software; null when it
    // cannot be made.
    SDL_Texture* sdlTexture(TextureEntry& entry);
    // The texels `source` of an entry's rasteriser form stretched smoothly
    // to `width` x `height` (AffinePicture::stretched), made when that size
    // is drawn in a second frame and kept for a while after it was last
    // drawn: most stretched pictures keep their size, and a pulsing one
    // comes back to its sizes. Null the first time (AffineRasterizer::stretch
    // draws it).
    const AffinePicture* stretchedPicture(const TextureEntry& entry, const SDL_Rect& source, int width, int height);
    // Drops the engine-made pixels not drawn since the last call, and the
    // stretched pictures not drawn for kStretchedFrames frames or over their
    // budget (the least recently drawn first, none this frame drew).
    void endFrame();
    // Drops the pictures no handle holds any more (no node of any scene can
    // show them).
    void dropUnheld();

    static constexpr std::uint64_t kStretchedFrames = 180;
    static constexpr std::size_t kStretchedBudget = std::size_t{4} << 20;
    std::size_t stretchedBytes() const { return stretchedBytes_; }

    std::size_t pictureCount() const;
    std::size_t imageCount() const { return images_.size(); }
    bool holdsPicture(std::string_view name) const;
    // Memory held for pictures, each counted once in every form it has.
    std::size_t pictureBytes() const;

private:
    struct ImageEntry {
        std::uint64_t version = 0;
        TextureEntry entry;
        bool used = false;
    };
    struct StretchKey {
        const AffinePicture* picture;
        int x, y, w, h, width, height;
        auto operator<=>(const StretchKey&) const = default;  // NOLINT(modernize-use-nullptr): no pointer literal here
    };
    struct Stretched {
        std::shared_ptr<const AffinePicture> from;     // keeps its address from being reused while the key is
        std::shared_ptr<const AffinePicture> picture;  // null until drawn in a second frame
        std::uint64_t firstDrawn = 0, lastDrawn = 0;   // frame numbers
    };
    struct PictureEntry {
        bool loaded = false;  // tried: a missing picture is not tried again
        TextureEntry entry;
        std::uint64_t lastDrawn = 0;  // frame number
    };

    TextureEntry* picture(engine::PictureId id);
    void unload(PictureEntry& slot);
    void keepWithinBudget();
    TextureEntry* image(const engine::Image* pixels, std::uint64_t version);
    TextureEntry* softDot();
    // The part of `pixels` in this store's form.
    TextureEntry make(const engine::Image& pixels, const SDL_Rect& part, std::string_view what) const;
    TexturePtr upload(const std::uint32_t* argb, const SDL_Rect& part, std::string_view what) const;
    void keepStretchedWithinBounds();

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::size_t budget_;
    std::deque<PictureEntry> pictures_;  // by picture id; a deque keeps entries in place as it grows
    std::uint64_t frame_ = 1;
    std::map<const engine::Image*, ImageEntry> images_;
    std::map<StretchKey, Stretched> stretched_;
    std::size_t stretchedBytes_ = 0;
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
