// The SDL textures of one renderer, made once from what the engine draws
// with: pictures from the asset path (their decoded pixels dropped once the
// texture holds them; kept within a memory budget, the least recently drawn
// going first when a new one would pass it), pixels
// the engine makes, such as label text (kept while drawn: an entry not used
// during a frame goes at the frame's end, and a new version of the same
// pixels replaces it), and the soft round dot of untextured particles. In
// software, pictures stretched to the sizes they are drawn at again and again
// (see stretchedPicture).
//
// A picture's texture holds only the part inside its transparent margins
// (plus one clear pixel where there is room, so filtering at the edge still
// fades out): the game's art is mostly full-screen layers with a little
// drawing on each, and the untouched margin costs blending time in software.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/canvas.h"
#include "engine/resources/texture_cache.h"
#include "platform/window/pixel_geometry.h"
#include "platform/window/sdl_handles.h"

namespace holiday {

class AffinePicture;

struct TextureEntry {
    TexturePtr texture;  // null when nothing of the picture shows
    int fullWidth = 0;   // the whole picture, which texture coordinates 0..1 span
    int fullHeight = 0;
    SDL_Rect kept{0, 0, 0, 0};  // the part the texture holds, in the picture's pixels
    bool opaque = false;        // every pixel kept is fully opaque
    // The kept part in the affine rasteriser's form (software renderers only):
    // made with the texture for pictures, on first use for engine-made pixels.
    std::shared_ptr<const AffinePicture> affine;

    bool isTrimmed() const { return kept.x != 0 || kept.y != 0 || kept.w != fullWidth || kept.h != fullHeight; }
    // The kept part in the picture's texture coordinates.
    UvBox keptUv() const;
};

class TextureStore {
public:
    // Side of the soft dot texture in pixels.
    static constexpr int kSoftDotSize = 64;
    // The pictures' share of memory: a whole walk through the game's screens
    // stays within it, a phone-sized memory too.
    static constexpr std::size_t kDefaultBudget = std::size_t{48} << 20;

    explicit TextureStore(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget);

    // The texture for `ref`; null for Kind::None and for what cannot be
    // loaded or shows nothing (which is then drawn as nothing).
    const TextureEntry* find(const engine::TextureRef& ref);
    // The pixels of `ref`'s texture (found before) in the affine
    // rasteriser's form; null when they cannot be had.
    const AffinePicture* affinePicture(const engine::TextureRef& ref);
    // The texels `source` of that form stretched smoothly to `width` x
    // `height` (AffinePicture::stretched), made when that size is drawn in a
    // second frame and kept for a while after it was last drawn: most
    // stretched pictures keep their size, and a pulsing one comes back to
    // its sizes. Null the first time (AffineRasterizer::stretch draws it).
    const AffinePicture* stretchedPicture(const engine::TextureRef& ref, const SDL_Rect& source, int width, int height);
    // Drops the engine-made pixels not drawn since the last call, and the
    // stretched pictures not drawn for kStretchedFrames frames or over their
    // budget (the least recently drawn first, none this frame drew).
    void endFrame();

    static constexpr std::uint64_t kStretchedFrames = 180;
    static constexpr std::size_t kStretchedBudget = std::size_t{4} << 20;
    std::size_t stretchedBytes() const { return stretchedBytes_; }

    std::size_t pictureCount() const { return pictures_.size(); }
    std::size_t imageCount() const { return images_.size(); }
    bool holdsPicture(std::string_view name) const { return pictures_.find(name) != pictures_.end(); }
    // Memory held for pictures: textures and their rasteriser forms.
    std::size_t pictureBytes() const { return pictureBytes_; }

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
        TextureEntry entry;
        std::uint64_t lastDrawn = 0;  // frame number
        std::size_t bytes = 0;
    };

    const TextureEntry* picture(std::string_view name);
    std::shared_ptr<const AffinePicture> affineForm(const engine::TextureRef& ref);
    void keepWithinBudget();
    const TextureEntry* image(const engine::Image* pixels, std::uint64_t version);
    const TextureEntry* softDot();
    TextureEntry upload(const engine::Image& pixels, const SDL_Rect& part, std::string_view what) const;

    SDL_Renderer* renderer_;
    bool software_ = false;  // pictures also get their rasteriser form, made with the texture
    std::size_t budget_;
    std::map<std::string, PictureEntry, std::less<>> pictures_;
    std::size_t pictureBytes_ = 0;
    std::uint64_t frame_ = 1;
    std::map<const engine::Image*, ImageEntry> images_;
    std::map<StretchKey, Stretched> stretched_;
    std::size_t stretchedBytes_ = 0;
    void keepStretchedWithinBounds();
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
