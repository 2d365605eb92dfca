#include "platform/window/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/window/affine_picture.h"

namespace holiday {
namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool finite(const PixelVertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.u) && std::isfinite(v.v);
}

SDL_BlendMode sdlBlend(engine::BlendMode blend) {
    return blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

Tint tintOf(const RectQuad& quad) { return Tint{byte(quad.r), byte(quad.g), byte(quad.b), byte(quad.a)}; }

// A stretched copy that the software renderer can make: within a pixel of the output.
bool withinOutput(const SDL_Rect& target, engine::Size output) {
    const auto inside = [](int from, int length, float size) {
        return from >= -1 && from + length <= static_cast<int>(size) + 1;
    };
    return inside(target.x, target.w, output.width) && inside(target.y, target.h, output.height);
}

// The rectangle a polygon of four upright corners spans (an upright
// picture, cut or not to its kept texels); nothing for any other polygon.
std::optional<SDL_FRect> uprightRect(const Polygon& polygon) {
    if (polygon.size() != 4) return std::nullopt;
    float left = polygon[0].x, right = left, top = polygon[0].y, bottom = top;
    for (const PixelVertex& v : polygon) {
        left = std::min(left, v.x), right = std::max(right, v.x);
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
    }
    for (const PixelVertex& v : polygon) {
        if ((v.x != left && v.x != right) || (v.y != top && v.y != bottom)) return std::nullopt;
    }
    return SDL_FRect{left, top, right - left, bottom - top};
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, TextureStore& textures) : renderer_(renderer), textures_(textures) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlCanvas::begin(const PixelMapping& mapping, SDL_Surface* target, std::optional<SDL_Rect> area) {
    mapping_ = mapping;
    if (!software_ || !affine_.begin(target)) affine_.begin(nullptr);
    const SDL_Rect output{0, 0, static_cast<int>(mapping.output.width), static_cast<int>(mapping.output.height)};
    area_ = area ? sharedPixels(output, *area) : output;
    wholeOutput_ = sameRect(area_, output);
    clips_.clear();
    applied_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    applyClip();
}

PixelVertex SdlCanvas::toPixels(const engine::Vertex& v) const {
    const engine::Vec2 p = mapping_.toPixels(v.position);
    return PixelVertex{p.x,
                       p.y,
                       v.uv.x,
                       v.uv.y,
                       static_cast<float>(v.color.r),
                       static_cast<float>(v.color.g),
                       static_cast<float>(v.color.b),
                       static_cast<float>(v.color.a)};
}

void SdlCanvas::drawTriangles(const engine::TextureRef& texture, std::span<const engine::Vertex> vertices,
                              engine::BlendMode blend) {
    if (const SDL_Rect drawable = drawableRect(); drawable.w <= 0 || drawable.h <= 0) return;
    if (engine::showsNothing(vertices)) return;
    TextureEntry* entry = textures_.find(texture);
    if (texture.kind != engine::TextureRef::Kind::None && entry == nullptr) return;

    mapped_.clear();
    for (const engine::Vertex& v : vertices) mapped_.push_back(toPixels(v));
    pending_.clear();
    std::size_t i = 0;
    while (i + 2 < mapped_.size()) {
        if (i + 5 < mapped_.size()) {
            const auto quad = asRectQuad(std::span<const PixelVertex, 6>(mapped_.data() + i, 6));
            if (quad && finite(mapped_[i]) && copyRect(*quad, entry, blend)) {
                i += 6;
                continue;
            }
            if (affineQuad(std::span<const PixelVertex, 6>(mapped_.data() + i, 6), entry, blend)) {
                i += 6;
                continue;
            }
        }
        if (affineTriangle(std::span<const PixelVertex, 3>(mapped_.data() + i, 3), entry, blend)) {
            i += 3;
            continue;
        }
        addTriangle(mapped_[i], mapped_[i + 1], mapped_[i + 2], entry);
        i += 3;
    }
    flushTriangles(entry, blend);
}

bool SdlCanvas::copyRect(const RectQuad& quad, TextureEntry* texture, engine::BlendMode blend) {
    if (texture == nullptr) {
        flushTriangles(texture, blend);
        clearIfPending();
        const int left = roundToPixel(quad.left), top = roundToPixel(quad.top);
        const SDL_Rect rect{left, top, roundToPixel(quad.right) - left, roundToPixel(quad.bottom) - top};
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
        SDL_SetRenderDrawColor(renderer_, byte(quad.r), byte(quad.g), byte(quad.b), byte(quad.a));
        if (rect.w > 0 && rect.h > 0) SDL_RenderFillRect(renderer_, &rect);
        return true;
    }
    const auto plan = planCopy(quad, texture->fullWidth, texture->fullHeight, texture->kept);
    if (!plan) return false;
    const bool mirrorX = plan->mirrorX, mirrorY = plan->mirrorY, stretched = plan->stretched();
    // A stretched copy in software is made through a buffer the size of the
    // whole target rectangle, however much of it shows: one reaching beyond
    // the output goes as triangles, which are clipped to it first.
    if (software_ && stretched && !withinOutput(plan->target, mapping_.output)) return false;
    // Where a clip cuts a stretched or mirrored copy SDL samples other texels
    // than the whole copy would, and it stretches a tinted copy through a
    // scratch surface, call by call (particles by the hundred). In software
    // a stretched copy in its own colours is a copy of the picture stretched
    // smoothly beforehand (softwareCopy); the others the rasteriser draws in
    // place. Either way the pixels do not depend on where a clip cuts them.
    const Tint tint = tintOf(quad);
    const bool tinted = !tint.plain();
    if (affine_.active() && (mirrorX || mirrorY || (stretched && tinted))) return false;
    flushTriangles(texture, blend);
    if (plan->empty()) return true;

    const Uint8 alpha = tint.a;
    const bool plainCopy = texture->opaque && alpha == 255 && blend == engine::BlendMode::Alpha;
    const SDL_Rect &src = plan->source, &dst = plan->target;
    // A faded opaque picture over all of a cleared area: onto black at once.
    if (clearPending_ && tinted && !stretched && !mirrorX && !mirrorY && texture->opaque && texture->affine &&
        blend == engine::BlendMode::Alpha && affine_.active() && coversOutput(dst)) {
        clearPending_ = false;
        SDL_RenderFlush(renderer_);
        affine_.copyOverBlack(*texture->affine, src, SDL_Point{dst.x, dst.y}, drawableRect(), tint);
        return true;
    }
    if (plainCopy && coversOutput(dst)) clearPending_ = false;
    clearIfPending();
    if (!mirrorX && !mirrorY && softwareCopy(*texture, src, dst, blend, tint)) return true;
    SDL_Texture* sdl = textures_.sdlTexture(*texture);
    if (sdl == nullptr) return true;
    SDL_SetTextureBlendMode(sdl, plainCopy ? SDL_BLENDMODE_NONE : sdlBlend(blend));
    SDL_SetTextureColorMod(sdl, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdl, alpha);
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0)
        SDL_RenderCopy(renderer_, sdl, &src, &dst);
    else
        SDL_RenderCopyEx(renderer_, sdl, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

const AffinePicture* SdlCanvas::affineSource(std::span<const PixelVertex> vertices, const TextureEntry* texture) const {
    if (!affine_.active() || texture == nullptr) return nullptr;
    const PixelVertex& first = vertices.front();
    for (const PixelVertex& v : vertices) {
        if (!finite(v) || v.r != first.r || v.g != first.g || v.b != first.b || v.a != first.a) return nullptr;
    }
    return texture->affine.get();
}

SDL_Rect SdlCanvas::drawableRect() const { return clips_.empty() ? area_ : sharedPixels(area_, clips_.back()); }

// Two triangles over the whole of an upright texel rectangle, under one map:
// a turned or skewed picture, drawn within that rectangle of texels.
bool SdlCanvas::affineQuad(std::span<const PixelVertex, 6> quad, TextureEntry* texture, engine::BlendMode blend) {
    if (!affine_.active() || texture == nullptr) return false;
    const SDL_FPoint texels{static_cast<float>(texture->fullWidth), static_cast<float>(texture->fullHeight)};
    const SDL_Point origin{texture->kept.x, texture->kept.y};
    const auto map = texelMapOf(quad[0], quad[1], quad[2], texels, origin);
    if (!map) return false;
    const auto shape = texelQuadOf(quad, *map, texels, origin);
    if (!shape) return false;
    const AffinePicture* picture = affineSource(quad, texture);
    if (picture == nullptr) return false;
    polygon_.clear();
    for (std::size_t corner : shape->corners) polygon_.push_back(quad[corner]);
    drawAffine(*picture, shape->texels, *map, texture, quad[0], blend);
    return true;
}

// Any other triangle of a picture in one colour.
bool SdlCanvas::affineTriangle(std::span<const PixelVertex, 3> triangle, TextureEntry* texture,
                               engine::BlendMode blend) {
    if (!affine_.active() || texture == nullptr) return false;
    const SDL_FPoint texels{static_cast<float>(texture->fullWidth), static_cast<float>(texture->fullHeight)};
    const auto map =
        texelMapOf(triangle[0], triangle[1], triangle[2], texels, SDL_Point{texture->kept.x, texture->kept.y});
    if (!map) return true;  // no area: nothing to draw
    const AffinePicture* picture = affineSource(triangle, texture);
    if (picture == nullptr) return false;
    polygon_.assign(triangle.begin(), triangle.end());
    drawAffine(*picture, SDL_Rect{0, 0, picture->width(), picture->height()}, *map, texture, triangle[0], blend);
    return true;
}

// polygon_, cut to the kept texels, straight into the software renderer's pixels.
void SdlCanvas::drawAffine(const AffinePicture& picture, const SDL_Rect& source, const TexelMap& map,
                           TextureEntry* texture, const PixelVertex& colour, engine::BlendMode blend) {
    if (texture->isTrimmed()) clipToUvBox(polygon_, texture->keptUv());
    if (polygon_.size() < 3) return;
    flushTriangles(texture, blend);
    clearIfPending();
    // What SDL has queued goes first, so the order of drawing holds.
    SDL_RenderFlush(renderer_);
    const Tint tint{byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
    if (map.b == 0 && map.d == 0) {
        if (const auto rect = uprightRect(polygon_)) {
            affine_.drawUpright(picture, source, map, *rect, tint, blend, drawableRect());
            return;
        }
    }
    affine_.drawPolygon(picture, source, map, polygon_, tint, blend, drawableRect());
}

// SDL blends every pixel of a copy (and converts it, when the output's
// layout is not the texture's, as a window's often is); most of a picture is
// clear or solid, which the rasteriser skips or moves whole.
bool SdlCanvas::softwareCopy(const TextureEntry& texture, const SDL_Rect& src, const SDL_Rect& dst,
                             engine::BlendMode blend, Tint tint) {
    if (!affine_.active() || !texture.affine) return false;
    const AffinePicture& picture = *texture.affine;
    SDL_RenderFlush(renderer_);
    if (src.w == dst.w && src.h == dst.h) {
        affine_.copy(picture, src, SDL_Point{dst.x, dst.y}, blend, drawableRect(), tint);
    } else if (const AffinePicture* stretched = textures_.stretchedPicture(texture, src, dst.w, dst.h)) {
        affine_.copy(*stretched, SDL_Rect{0, 0, dst.w, dst.h}, SDL_Point{dst.x, dst.y}, blend, drawableRect());
    } else {
        affine_.stretch(picture, src, dst, blend, drawableRect());
    }
    return true;
}

std::optional<CopyPlan> SdlCanvas::snappedCopy(const RectQuad& quad, const TextureEntry& texture, engine::Size output) {
    auto plan = planCopy(quad, texture.fullWidth, texture.fullHeight, texture.kept);
    if (!plan || plan->mirrorX || plan->mirrorY) return std::nullopt;
    if (plan->stretched() && (!tintOf(quad).plain() || !withinOutput(plan->target, output))) return std::nullopt;
    return plan;
}

void SdlCanvas::addTriangle(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, TextureEntry* texture) {
    if (!finite(a) || !finite(b) || !finite(c)) return;
    polygon_.assign({a, b, c});
    if (texture != nullptr && texture->isTrimmed()) clipToUvBox(polygon_, texture->keptUv());
    if (software_) {
        const SDL_FRect output{-1, -1, mapping_.output.width + 2, mapping_.output.height + 2};
        clipToRect(polygon_, output);
    }
    appendFan(polygon_, pending_);
}

// In software the whole batch is split to one depth, so that neighbouring
// triangles keep sharing their edges (see pixel_geometry.h for why it is split).
void SdlCanvas::flushTriangles(TextureEntry* texture, engine::BlendMode blend) {
    if (pending_.empty()) return;
    const std::vector<PixelVertex>* triangles = &pending_;
    if (software_) {
        const int side = texture != nullptr ? std::max({texture->kept.w, texture->kept.h, 1}) : 1;
        double largest = 0;
        for (std::size_t i = 0; i + 2 < pending_.size(); i += 3) {
            largest = std::max(largest, triangleArea(pending_[i], pending_[i + 1], pending_[i + 2]));
        }
        const int depth = splitDepth(largest, kSafeAreaTimesTexels / side);
        if (depth > 0) {
            split_.clear();
            for (std::size_t i = 0; i + 2 < pending_.size(); i += 3) {
                appendSplit(pending_[i], pending_[i + 1], pending_[i + 2], depth, split_);
            }
            triangles = &split_;
        }
    }
    clearIfPending();
    sdlVertices_.clear();
    for (const PixelVertex& v : *triangles) sdlVertices_.push_back(toSdlVertex(v));
    pending_.clear();
    SDL_Texture* sdl = texture != nullptr ? textures_.sdlTexture(*texture) : nullptr;
    if (sdl != nullptr) {
        // Copies may have left a tint on the texture; here the vertices carry it.
        SDL_SetTextureColorMod(sdl, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdl, 255);
        SDL_SetTextureBlendMode(sdl, sdlBlend(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
    }
    if (!software_) {
        SDL_RenderGeometry(renderer_, sdl, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()), nullptr, 0);
        return;
    }
    // The software renderer tries to merge neighbouring triangles of one call
    // into rectangles and then loses some of them: one call per triangle.
    for (std::size_t i = 0; i + 2 < sdlVertices_.size(); i += 3) {
        SDL_RenderGeometry(renderer_, sdl, sdlVertices_.data() + i, 3, nullptr, 0);
    }
}

void SdlCanvas::clearIfPending() {
    if (!clearPending_) return;
    clearPending_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (wholeOutput_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    } else {
        // SDL_RenderClear would ignore the clip and wipe all of the output.
        SDL_RenderSetClipRect(renderer_, &area_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &area_);
    }
    SDL_RenderSetClipRect(renderer_, applied_ ? &*applied_ : nullptr);
}

// Without a clip of the nodes' own the whole area is drawn over.
bool SdlCanvas::coversOutput(const SDL_Rect& dst) const {
    return clips_.empty() && dst.x <= area_.x && dst.y <= area_.y && dst.x + dst.w >= area_.x + area_.w &&
           dst.y + dst.h >= area_.y + area_.h;
}

void SdlCanvas::pushClip(const engine::Rect& worldRect) {
    const SDL_Rect rect = mapping_.toPixelRect(worldRect);
    clips_.push_back(clips_.empty() ? rect : sharedPixels(clips_.back(), rect));
    applyClip();
}

void SdlCanvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

// Only changes reach the renderer: most nodes of a frame share one clip (none).
void SdlCanvas::applyClip() {
    if (clips_.empty() && wholeOutput_) {
        if (applied_) SDL_RenderSetClipRect(renderer_, nullptr);
        applied_.reset();
        return;
    }
    const SDL_Rect rect = drawableRect();
    if (applied_ && sameRect(*applied_, rect)) return;
    // An empty clip draws nothing (drawTriangles returns early), so the
    // renderer need not be told.
    if (rect.w > 0 && rect.h > 0) SDL_RenderSetClipRect(renderer_, &rect);
    applied_ = rect;
}

}  // namespace holiday
