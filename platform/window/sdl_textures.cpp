#include "platform/window/sdl_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "platform/window/affine_picture.h"

namespace holiday {
namespace {

std::uint8_t alphaAt(const engine::Image& pixels, int x, int y) {
    return pixels
        .rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) + static_cast<std::size_t>(x)) * 4 +
              3];
}

bool allOpaque(const engine::Image& pixels, const SDL_Rect& part) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        for (int x = part.x; x < part.x + part.w; ++x) {
            if (alphaAt(pixels, x, y) != 255) return false;
        }
    }
    return true;
}

bool wellFormed(const engine::Image& pixels) {
    return pixels.width > 0 && pixels.height > 0 &&
           pixels.rgba.size() >= static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4;
}

SDL_Rect whole(const engine::Image& pixels) { return SDL_Rect{0, 0, pixels.width, pixels.height}; }

}  // namespace

UvBox TextureEntry::keptUv() const {
    const float w = static_cast<float>(fullWidth), h = static_cast<float>(fullHeight);
    return UvBox{static_cast<float>(kept.x) / w, static_cast<float>(kept.y) / h,
                 static_cast<float>(kept.x + kept.w) / w, static_cast<float>(kept.y + kept.h) / h};
}

TextureStore::TextureStore(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

const TextureEntry* TextureStore::find(const engine::TextureRef& ref) {
    const TextureEntry* entry = nullptr;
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
    return entry != nullptr && entry->texture ? entry : nullptr;
}

const TextureEntry* TextureStore::picture(std::string_view name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) {
        it->second.lastDrawn = frame_;
        return &it->second.entry;
    }
    // The texture cache warns once about a missing or unreadable picture;
    // the empty entry keeps it from being tried again.
    PictureEntry slot;
    slot.lastDrawn = frame_;
    if (const auto pixels = engine::TextureCache::instance().take(name); pixels && wellFormed(*pixels)) {
        slot.entry = upload(*pixels, visiblePart(*pixels, 1), name);
        if (slot.entry.texture) {
            slot.bytes = static_cast<std::size_t>(slot.entry.kept.w) * static_cast<std::size_t>(slot.entry.kept.h) * 4;
            // Made now, while the decoded pixels are at hand.
            if (software_) slot.entry.affine = std::make_shared<const AffinePicture>(*pixels, slot.entry.kept);
            if (slot.entry.affine) slot.bytes += slot.entry.affine->bytes();
        }
    }
    pictureBytes_ += slot.bytes;
    const TextureEntry* entry = &pictures_.emplace(std::string(name), std::move(slot)).first->second.entry;
    keepWithinBudget();
    return entry;
}

// Pictures drawn in this frame stay, whatever the budget says: the frame (and
// most likely the next) needs them.
void TextureStore::keepWithinBudget() {
    while (pictureBytes_ > budget_) {
        auto oldest = pictures_.end();
        for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
            if (it->second.bytes == 0 || it->second.lastDrawn == frame_) continue;
            if (oldest == pictures_.end() || it->second.lastDrawn < oldest->second.lastDrawn) oldest = it;
        }
        if (oldest == pictures_.end()) return;
        pictureBytes_ -= oldest->second.bytes;
        pictures_.erase(oldest);
    }
}

const AffinePicture* TextureStore::affinePicture(const engine::TextureRef& ref) { return affineForm(ref).get(); }

std::shared_ptr<const AffinePicture> TextureStore::affineForm(const engine::TextureRef& ref) {
    switch (ref.kind) {
        case engine::TextureRef::Kind::None:
            return nullptr;
        case engine::TextureRef::Kind::Picture: {
            // Made with the texture, while the decoded pixels were at hand.
            const auto it = pictures_.find(ref.picture);
            return it != pictures_.end() ? it->second.entry.affine : nullptr;
        }
        case engine::TextureRef::Kind::Image: {
            const auto it = images_.find(ref.image);
            if (it == images_.end() || !it->second.entry.texture || it->second.version != ref.imageVersion)
                return nullptr;
            TextureEntry& entry = it->second.entry;
            if (!entry.affine) entry.affine = std::make_shared<const AffinePicture>(*ref.image, entry.kept);
            return entry.affine;
        }
        case engine::TextureRef::Kind::SoftDot:
            if (!softDot_.texture) return nullptr;
            if (!softDot_.affine)
                softDot_.affine = std::make_shared<const AffinePicture>(makeSoftDot(kSoftDotSize), softDot_.kept);
            return softDot_.affine;
    }
    return nullptr;
}

const AffinePicture* TextureStore::stretchedPicture(const engine::TextureRef& ref, const SDL_Rect& source, int width,
                                                    int height) {
    std::shared_ptr<const AffinePicture> from = affineForm(ref);
    if (!from || width <= 0 || height <= 0) return nullptr;
    const StretchKey key{from.get(), source.x, source.y, source.w, source.h, width, height};
    auto it = stretched_.find(key);
    if (it == stretched_.end()) it = stretched_.emplace(key, Stretched{std::move(from), nullptr, frame_, frame_}).first;
    Stretched& entry = it->second;
    entry.lastDrawn = frame_;
    if (!entry.picture && entry.firstDrawn != frame_) {
        entry.picture = std::make_shared<const AffinePicture>(entry.from->stretched(source, width, height));
        stretchedBytes_ += entry.picture->bytes();
    }
    return entry.picture.get();
}

const TextureEntry* TextureStore::image(const engine::Image* pixels, std::uint64_t version) {
    if (pixels == nullptr || !wellFormed(*pixels)) return nullptr;
    ImageEntry& slot = images_[pixels];
    if (!slot.entry.texture || slot.version != version) {
        slot.entry = upload(*pixels, whole(*pixels), "text picture");
        slot.version = version;
    }
    slot.used = true;
    return &slot.entry;
}

const TextureEntry* TextureStore::softDot() {
    if (!softDotMade_) {
        const engine::Image dot = makeSoftDot(kSoftDotSize);
        softDot_ = upload(dot, whole(dot), "soft dot");
        softDotMade_ = true;
    }
    return &softDot_;
}

void TextureStore::endFrame() {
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
            if (!it->second.picture || it->second.lastDrawn + 1 == frame_)
                continue;  // none, or the frame just drawn needs it
            if (oldest == stretched_.end() || it->second.lastDrawn < oldest->second.lastDrawn) oldest = it;
        }
        if (oldest == stretched_.end()) return;
        stretchedBytes_ -= oldest->second.picture->bytes();
        stretched_.erase(oldest);
    }
}

// Textures are kept in the renderer's own 32-bit layout, so that drawing them
// needs no conversion (the software renderer blits ARGB8888 fastest).
TextureEntry TextureStore::upload(const engine::Image& pixels, const SDL_Rect& part, std::string_view what) const {
    TextureEntry entry;
    entry.fullWidth = pixels.width;
    entry.fullHeight = pixels.height;
    entry.kept = part;
    if (part.w <= 0 || part.h <= 0) return entry;
    entry.opaque = allOpaque(pixels, part);
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, part.w, part.h));
    if (!texture) {
        engine::warnOnce("texture:" + std::string(what),
                         "cannot make a texture for " + std::string(what) + ": " + SDL_GetError());
        return entry;
    }
    const int pitch = pixels.width * 4;
    const std::uint8_t* first = pixels.rgba.data() +
                                static_cast<std::size_t>(part.y) * static_cast<std::size_t>(pitch) +
                                static_cast<std::size_t>(part.x) * 4;
    std::vector<std::uint8_t> argb(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h) * 4);
    if (SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_RGBA32, first, pitch, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                          part.w * 4) != 0 ||
        SDL_UpdateTexture(texture.get(), nullptr, argb.data(), part.w * 4) != 0) {
        engine::warnOnce("texture:" + std::string(what),
                         "cannot fill the texture for " + std::string(what) + ": " + SDL_GetError());
        return entry;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry.texture = std::move(texture);
    return entry;
}

SDL_Rect visiblePart(const engine::Image& pixels, int margin) {
    int minX = pixels.width, minY = pixels.height, maxX = -1, maxY = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (alphaAt(pixels, x, y) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return SDL_Rect{0, 0, 0, 0};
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
            const float dx = (static_cast<float>(x) + 0.5f - centre) / centre;
            const float dy = (static_cast<float>(y) + 0.5f - centre) / centre;
            const float fall = std::max(0.0f, 1 - (dx * dx + dy * dy));
            std::uint8_t* p =
                &dot.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) *
                          4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(255 * fall * fall));
        }
    }
    return dot;
}

}  // namespace holiday
