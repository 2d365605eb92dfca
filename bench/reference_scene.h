// The reference every window figure is compared with: what a minimal SDL2
// program draws with SDL's software renderer, one opaque full-screen picture
// and 20 moving 128 x 128 pictures with soft edges, every frame. Drawn here
// off screen by the render benchmark and in a window by
// bench_reference_window, so the two measure the same drawing.
#pragma once

#include <SDL2/SDL.h>

namespace bench_reference {

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;
inline constexpr int kSprites = 20;
inline constexpr int kSpriteSide = 128;

class ReferenceScene {
public:
    // Makes its two textures on `renderer`, as SDL_CreateTextureFromSurface
    // makes them from an opaque and a see-through surface.
    explicit ReferenceScene(SDL_Renderer* renderer);
    ~ReferenceScene();
    ReferenceScene(const ReferenceScene&) = delete;
    ReferenceScene& operator=(const ReferenceScene&) = delete;

    bool ready() const { return backdrop_ != nullptr && sprite_ != nullptr; }
    // Frame `frame`: the backdrop, then each sprite at its place for it.
    void draw(int frame);

private:
    SDL_Renderer* renderer_;
    SDL_Texture* backdrop_ = nullptr;
    SDL_Texture* sprite_ = nullptr;
};

}  // namespace bench_reference
