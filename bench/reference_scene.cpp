/*
 * Draws a repeatable moving scene with plain SDL calls: a backdrop, then many copies of one
 * soft-edged sprite. The constructor paints both pictures in memory and turns them into textures,
 * which the destructor frees. draw works out every position from the frame number alone, so a
 * given frame looks the same in any order of calls. The renderer is borrowed and must outlive the
 * scene.
 */
#include "bench/reference_scene.h"

#include <cmath>

namespace bench_reference {
namespace {

// A picture in stripes of colour, opaque (no alpha channel, so SDL copies it unblended).
SDL_Surface* makeBackdrop() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < kHeight; ++y) {
        // Rows are pitch bytes apart, which can be more than the width times the pixel size.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kWidth; ++x) {
            row[x * 3] = static_cast<Uint8>(x / 4);
            row[x * 3 + 1] = static_cast<Uint8>(y / 3);
            row[x * 3 + 2] = static_cast<Uint8>((x + y) / 8);
        }
    }
    return surface;
}

// A round drawing on a clear ground, its edge fading out.
SDL_Surface* makeSprite() {
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the writes by index
    // rely on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSpriteSide, kSpriteSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    const float centre = kSpriteSide / 2.0f;
    for (int y = 0; y < kSpriteSide; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kSpriteSide; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            // Fades over the outer 8 pixels: 4 pixels inside the edge gives 0.5, stored as 128.
            // Corners come out negative and are clamped to clear.
            const float alpha = std::fmin(1.0f, std::fmax(0.0f, (centre - d) / 8));
            row[x * 4] = 250;
            row[x * 4 + 1] = static_cast<Uint8>(2 * x);
            row[x * 4 + 2] = static_cast<Uint8>(2 * y);
            row[x * 4 + 3] = static_cast<Uint8>(std::lround(alpha * 255));
        }
    }
    return surface;
}

// Takes over the surface and frees it even when no texture could be made; null passes through as
// null.
SDL_Texture* textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace

ReferenceScene::ReferenceScene(SDL_Renderer* renderer)
    : renderer_(renderer), backdrop_(textureOf(renderer, makeBackdrop())), sprite_(textureOf(renderer, makeSprite())) {}

ReferenceScene::~ReferenceScene() {
    if (backdrop_ != nullptr) SDL_DestroyTexture(backdrop_);
    if (sprite_ != nullptr) SDL_DestroyTexture(sprite_);
}

// Each sprite bounces about the screen at its own speed.
void ReferenceScene::draw(int frame) {
    SDL_RenderCopy(renderer_, backdrop_, nullptr, nullptr);
    // A triangle wave of period 2 * span: start 0, speed 3 and span 100 at frame 50 give 150,
    // which folds back to 50. The span must be positive.
    const auto bounce = [frame](int start, int speed, int span) {
        const int travelled = (start + speed * frame) % (2 * span);
        return travelled < span ? travelled : 2 * span - travelled;
    };
    for (int i = 0; i < kSprites; ++i) {
        // The spans leave out the sprite's side, so it stays wholly on the screen.
        const SDL_Rect at{bounce(i * 149, 3 + i % 5, kWidth - kSpriteSide),
                          bounce(i * 83, 2 + i % 3, kHeight - kSpriteSide), kSpriteSide, kSpriteSide};
        SDL_RenderCopy(renderer_, sprite_, nullptr, &at);
    }
}

}  // namespace bench_reference
