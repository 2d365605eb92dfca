/*
 * Turns the engine's pictures into what the renderer can draw and decides how long each is kept.
 * find sends a reference to one of three sources, asset pictures, engine-made pixels or the soft
 * dot, and they all build their entries with make, which gives an AffinePicture for a software
 * renderer and a texture otherwise. frame_ is the clock they share: pictures and stretched forms
 * are stamped with it when drawn, and the budgets drop the oldest stamps first. endFrame belongs
 * after all of a frame's drawing, since it advances that clock and clears the marks on engine-made
 * pixels.
 */
#include "platform/window/sdl_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "platform/window/affine_picture.h"

namespace holiday {
namespace {

// Rows lie one after another without padding, four bytes a pixel. Nothing is checked here, so x
// and y must lie inside a picture whose buffer is full size.
const std::uint8_t* pixelAt(const engine::Image& pixels, int x, int y) {
    return pixels.rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) + static_cast<std::size_t>(x)) * 4;
}

bool allOpaque(const engine::Image& pixels, const SDL_Rect& part) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        const std::uint8_t* p = pixelAt(pixels, part.x, y);
        for (int x = 0; x < part.w; ++x, p += 4) {
            if (p[3] != 255) return false;
        }
    }
    return true;
}

// Guards the unchecked reads of pixelAt. The sides are widened before multiplying so that a large
// picture does not overflow int; spare bytes at the end are accepted.
bool wellFormed(const engine::Image& pixels) {
    return pixels.width > 0 && pixels.height > 0 &&
           pixels.rgba.size() >= static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4;
}

SDL_Rect whole(const engine::Image& pixels) { return SDL_Rect{0, 0, pixels.width, pixels.height}; }

// The part of an RGBA picture as ARGB words, the renderer's own layout.
std::vector<std::uint32_t> argbOf(const engine::Image& pixels, const SDL_Rect& part) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h));
    std::uint32_t* out = argb.data();
    for (int y = part.y; y < part.y + part.h; ++y) {
        const std::uint8_t* p = pixelAt(pixels, part.x, y);
        // Opaque red, the bytes 255, 0, 0, 255, becomes 0xFFFF0000.
        for (int x = 0; x < part.w; ++x, p += 4)
            *out++ = std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
    return argb;
}

}  // namespace

// For a picture 200 x 100 that keeps 100 x 100 from x = 50, the box runs from (0.25, 0) to (0.75,
// 1). The full size must not be zero, so this is for entries filled by make.
UvBox TextureEntry::keptUv() const {
    const float w = static_cast<float>(fullWidth), h = static_cast<float>(fullHeight);
    return UvBox{static_cast<float>(kept.x) / w, static_cast<float>(kept.y) / h,
                 static_cast<float>(kept.x + kept.w) / w, static_cast<float>(kept.y + kept.h) / h};
}

std::size_t TextureEntry::bytes() const {
    const std::size_t texels = static_cast<std::size_t>(kept.w) * static_cast<std::size_t>(kept.h);
    return (affine ? affine->bytes() : 0) + (texture ? texels * 4 : 0);
}

TextureStore::TextureStore(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {
    SDL_RendererInfo info{};
    // If the renderer cannot be queried, software_ stays false and pictures are made as textures.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureStore::~TextureStore() = default;

TextureEntry* TextureStore::find(const engine::TextureRef& ref) {
    TextureEntry* entry = nullptr;
    switch (ref.kind) {
        case engine::TextureRef::Kind::None:
            return nullptr;
        case engine::TextureRef::Kind::Picture:
            entry = picture(ref.picture);
            break;
        case engine::TextureRef::Kind::Image:
            entry = image(ref.image, ref.imageVersion);
            break;
        case engine::TextureRef::Kind::SoftDot:
            entry = softDot();
            break;
    }
    // An entry that holds no form is reported as null, so callers need only one test for missing,
    // empty and failed pictures.
    return entry != nullptr && entry->shows() ? entry : nullptr;
}

TextureEntry* TextureStore::picture(engine::PictureId id) {
    if (id == engine::kNoPicture) return nullptr;
    // Ids start at 1 and id n lives at index n - 1, so growing to id places is just enough.
    if (pictures_.size() < id) pictures_.resize(id);
    PictureEntry& slot = pictures_[id - 1];
    // Stamped before loading, so that the budget pass below cannot drop the very picture being
    // returned.
    slot.lastDrawn = frame_;
    if (slot.loaded) return &slot.entry;
    // The texture cache warns once about a missing or unreadable picture;
    // the empty entry keeps it from being tried again.
    slot.loaded = true;
    engine::TextureCache& cache = engine::TextureCache::instance();
    if (const auto pixels = cache.take(id); pixels && wellFormed(*pixels))
        slot.entry = make(*pixels, visiblePart(*pixels, 1), cache.nameOf(id));
    keepWithinBudget();
    return &slot.entry;
}

// Clears the loaded mark along with the pixels, so the next find of this picture loads it afresh.
void TextureStore::unload(PictureEntry& slot) {
    if (slot.entry.affine) {
        // Its stretched forms go with it.
        for (auto it = stretched_.begin(); it != stretched_.end();) {
            if (it->second.from != slot.entry.affine) {
                ++it;
                continue;
            }
            // stretchedBytes_ counts only forms already made; an entry still waiting for its
            // second frame added nothing.
            if (it->second.picture) stretchedBytes_ -= it->second.picture->bytes();
            it = stretched_.erase(it);
        }
    }
    slot = PictureEntry{};
}

std::size_t TextureStore::pictureBytes() const {
    std::size_t bytes = 0;
    for (const PictureEntry& slot : pictures_) bytes += slot.entry.bytes();
    return bytes;
}

std::size_t TextureStore::pictureCount() const {
    return static_cast<std::size_t>(
        std::count_if(pictures_.begin(), pictures_.end(), [](const PictureEntry& slot) { return slot.loaded; }));
}

bool TextureStore::holdsPicture(std::string_view name) const {
    const engine::PictureId id = engine::TextureCache::instance().resolve(name);
    return id != engine::kNoPicture && id <= pictures_.size() && pictures_[id - 1].loaded;
}

// Pictures drawn in this frame stay, whatever the budget says: the frame (and
// most likely the next) needs them.
void TextureStore::keepWithinBudget() {
    std::size_t bytes = pictureBytes();
    // Each round unloads a slot that holds memory, so the loop ends either within the budget or
    // with nothing left that may go.
    while (bytes > budget_) {
        PictureEntry* oldest = nullptr;
        for (PictureEntry& slot : pictures_) {
            // Slots without memory are passed over: dropping them would gain nothing and would
            // make a missing picture be tried again.
            if (slot.entry.bytes() == 0 || slot.lastDrawn == frame_) continue;
            if (oldest == nullptr || slot.lastDrawn < oldest->lastDrawn) oldest = &slot;
        }
        // What remains was drawn this frame, so the total may stay above the budget for now.
        if (oldest == nullptr) return;
        bytes -= oldest->entry.bytes();
        unload(*oldest);
    }
}

void TextureStore::dropUnheld() {
    const engine::TextureCache& cache = engine::TextureCache::instance();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        PictureEntry& slot = pictures_[i];
        if (slot.loaded && cache.holders(static_cast<engine::PictureId>(i + 1)) == 0) unload(slot);
    }
}

SDL_Texture* TextureStore::sdlTexture(TextureEntry& entry) {
    // With a GPU renderer the texture was made at load, so this step is for software entries. The
    // added memory is weighed against the budget at the end of the frame.
    if (!entry.texture && entry.affine) {
        const std::vector<std::uint32_t> argb = entry.affine->straightArgb();
        entry.texture = upload(argb.data(), entry.kept, "a picture drawn by SDL");
    }
    return entry.texture.get();
}

const AffinePicture* TextureStore::stretchedPicture(const TextureEntry& entry, const SDL_Rect& source, int width,
                                                    int height) {
    if (!entry.affine || width <= 0 || height <= 0) return nullptr;
    const StretchKey key{entry.affine.get(), source.x, source.y, source.w, source.h, width, height};
    auto it = stretched_.find(key);
    if (it == stretched_.end()) it = stretched_.emplace(key, Stretched{entry.affine, nullptr, frame_, frame_}).first;
    Stretched& stretched = it->second;
    stretched.lastDrawn = frame_;
    // A size first drawn in frame 10 gives null for the whole of that frame, however often it is
    // asked for. If it is drawn again in frame 11, the form is made then and returned from there
    // on.
    if (!stretched.picture && stretched.firstDrawn != frame_) {
        stretched.picture = std::make_shared<const AffinePicture>(stretched.from->stretched(source, width, height));
        stretchedBytes_ += stretched.picture->bytes();
    }
    return stretched.picture.get();
}

TextureEntry* TextureStore::image(const engine::Image* pixels, std::uint64_t version) {
    if (pixels == nullptr || !wellFormed(*pixels)) return nullptr;
    // The key is the address of the pixels, not their content, so a change in place is noticed
    // only through the version.
    ImageEntry& slot = images_[pixels];
    if (!slot.entry.shows() || slot.version != version) {
        // Kept whole, unlike asset pictures, which are trimmed to their visible part.
        slot.entry = make(*pixels, whole(*pixels), "text picture");
        slot.version = version;
    }
    slot.used = true;
    return &slot.entry;
}

TextureEntry* TextureStore::softDot() {
    if (!softDotMade_) {
        const engine::Image dot = makeSoftDot(kSoftDotSize);
        softDot_ = make(dot, whole(dot), "soft dot");
        // Set even if the texture could not be made, so the dot is attempted only once.
        softDotMade_ = true;
    }
    return &softDot_;
}

void TextureStore::endFrame() {
    // Must come before the frame number advances: pictures drawn in the frame now ending are
    // spared because their stamp still equals frame_.
    keepWithinBudget();
    ++frame_;
    for (auto it = images_.begin(); it != images_.end();) {
        if (!it->second.used) {
            it = images_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    keepStretchedWithinBounds();
}

void TextureStore::keepStretchedWithinBounds() {
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        // A form last drawn in frame 10 survives while frame_ is at most 190 and goes at 191.
        if (frame_ - it->second.lastDrawn > kStretchedFrames) {
            if (it->second.picture) stretchedBytes_ -= it->second.picture->bytes();
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
    while (stretchedBytes_ > kStretchedBudget) {
        auto oldest = stretched_.end();
        for (auto it = stretched_.begin(); it != stretched_.end(); ++it) {
            // endFrame has already advanced frame_, so a stamp one behind it means the frame just
            // finished.
            if (!it->second.picture || it->second.lastDrawn + 1 == frame_)
                continue;  // none, or the frame just drawn needs it
            if (oldest == stretched_.end() || it->second.lastDrawn < oldest->second.lastDrawn) oldest = it;
        }
        // Everything left was just drawn or has no form yet, so the budget is exceeded until a
        // later frame.
        if (oldest == stretched_.end()) return;
        stretchedBytes_ -= oldest->second.picture->bytes();
        stretched_.erase(oldest);
    }
}

TextureEntry TextureStore::make(const engine::Image& pixels, const SDL_Rect& part, std::string_view what) const {
    TextureEntry entry;
    entry.fullWidth = pixels.width;
    entry.fullHeight = pixels.height;
    entry.kept = part;
    // A fully transparent picture ends here with its size known but no form, so shows() is false
    // and find returns null.
    if (part.w <= 0 || part.h <= 0) return entry;
    entry.opaque = allOpaque(pixels, part);
    if (software_) {
        entry.affine = std::make_shared<const AffinePicture>(pixels, part);
    } else {
        const std::vector<std::uint32_t> argb = argbOf(pixels, part);
        entry.texture = upload(argb.data(), part, what);
    }
    return entry;
}

// Textures are kept in the renderer's own 32-bit layout, so that drawing them
// needs no conversion (the software renderer blits ARGB8888 fastest).
TexturePtr TextureStore::upload(const std::uint32_t* argb, const SDL_Rect& part, std::string_view what) const {
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, part.w, part.h));
    if (!texture) {
        engine::warnOnce("texture:" + std::string(what),
                         "cannot make a texture for " + std::string(what) + ": " + SDL_GetError());
        return nullptr;
    }
    // The pitch is the width of the part, not of the full picture, because argb holds only the
    // part, tightly packed.
    if (SDL_UpdateTexture(texture.get(), nullptr, argb, part.w * 4) != 0) {
        engine::warnOnce("texture:" + std::string(what),
                         "cannot fill the texture for " + std::string(what) + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SDL_Rect visiblePart(const engine::Image& pixels, int margin) {
    // The bounds start inside out, so the first visible pixel sets them all, and maxX still at -1
    // afterwards means none was found.
    int minX = pixels.width, minY = pixels.height, maxX = -1, maxY = -1;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixelAt(pixels, 0, y);
        int first = 0;
        while (first < pixels.width && row[first * 4 + 3] == 0) ++first;
        if (first == pixels.width) continue;
        // The scan back from the right needs no lower limit, because this row is known to hold a
        // visible pixel.
        int last = pixels.width - 1;
        while (row[last * 4 + 3] == 0) --last;
        minX = std::min(minX, first);
        maxX = std::max(maxX, last);
        minY = std::min(minY, y);
        maxY = y;
    }
    if (maxX < 0) return SDL_Rect{0, 0, 0, 0};
    // The margin is cut off at the picture's edges: with columns 0 to 40 visible in a width of
    // 100, a margin of 1 keeps columns 0 to 41, which is 42 wide.
    minX = std::max(0, minX - margin);
    minY = std::max(0, minY - margin);
    maxX = std::min(pixels.width - 1, maxX + margin);
    maxY = std::min(pixels.height - 1, maxY + margin);
    return SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

engine::Image makeSoftDot(int size) {
    engine::Image dot{size, size,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4)};
    const float centre = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are measured from the middle of each pixel in units of the radius: at size
            // 64, column 0 gives (0.5 - 32) / 32, about -0.98, and column 63 the same on the other
            // side.
            const float dx = (static_cast<float>(x) + 0.5f - centre) / centre;
            const float dy = (static_cast<float>(y) + 0.5f - centre) / centre;
            // One minus the squared distance goes negative in the corners, outside the circle, so
            // it is held at 0 there.
            const float fall = std::max(0.0f, 1 - (dx * dx + dy * dy));
            std::uint8_t* p =
                &dot.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) *
                          4];
            p[0] = p[1] = p[2] = 255;
            // Squaring the fall again softens the rim: halfway out it is 0.75, which gives 255 *
            // 0.5625, or alpha 143.
            p[3] = static_cast<std::uint8_t>(std::lround(255 * fall * fall));
        }
    }
    return dot;
}

}  // namespace holiday
