// The reference scene (reference_scene.h) in a real window at 60 frames a
// second, for the window benchmark to measure beside the game: a minimal
// SDL2 program with SDL's software renderer. Like the game's window it
// hands its frames straight to the window, not through OpenGL. It runs
// until closed (SDL turns SIGTERM into closing), then prints the same
// frame line the game does.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "bench/reference_scene.h"

int main() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "reference: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          bench_reference::kWidth, bench_reference::kHeight, 0);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "reference: %s\n", SDL_GetError());
        return 1;
    }
    int frames = 0;
    double firstMs = 0;
    {
        bench_reference::ReferenceScene scene(renderer);
        const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        Clock::time_point due = Clock::now();
        for (bool open = true; open;) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) open = open && event.type != SDL_QUIT;
            scene.draw(frames);
            SDL_RenderPresent(renderer);
            if (frames++ == 0) firstMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            due += interval;
            std::this_thread::sleep_until(due);
        }
    }
    std::fprintf(stderr, "reference: frames: %d, the first %.1f ms after the start\n", frames, firstMs);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
