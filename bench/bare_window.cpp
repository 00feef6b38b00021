// The floor of our stack: a bare SDL2 program that opens the same borderless window, draws one
// string with SDL_ttf and presents, then waits for events like the real program does.
// With --frames N it instead times N frames of fill, string and present, and prints mean and p95.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr SDL_Color kInk{0, 0, 128, 255};
constexpr int kFontPixels = 64;
// Frames painted before timing starts, as in frame_bench.
constexpr int kWarmUpFrames = 10;

struct Window {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Surface* text = nullptr;
};

void PaintFrame(const Window& w) {
  SDL_FillRect(w.surface, nullptr, SDL_MapRGB(w.surface->format, 0x00, 0x80, 0x00));
  SDL_Rect at{8, 8, w.text->w, w.text->h};
  SDL_BlitSurface(w.text, nullptr, w.surface, &at);
  SDL_UpdateWindowSurface(w.window);
}

int TimeFrames(const Window& w, int frames) {
  for (int i = 0; i < kWarmUpFrames; ++i) PaintFrame(w);
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    PaintFrame(w);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    SDL_PumpEvents();
  }
  double sum = 0;
  for (double m : ms) sum += m;
  std::sort(ms.begin(), ms.end());
  const size_t p95 = static_cast<size_t>(std::ceil(0.95 * ms.size())) - 1;
  std::printf("frame_mean_ms %.3f\nframe_p95_ms %.3f\n", sum / ms.size(), ms[p95]);
  return 0;
}

void WaitUntilQuit(const Window& w) {
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) return;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) PaintFrame(w);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc == 3 && std::strcmp(argv[1], "--frames") == 0 ? std::atoi(argv[2]) : 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_DisplayMode mode;
  SDL_GetDesktopDisplayMode(0, &mode);
  Window w;
  w.window =
      SDL_CreateWindow("Сложение чисел", 0, 0, mode.w, mode.h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  TTF_Font* font = TTF_OpenFont(BARE_WINDOW_FONT, kFontPixels);
  if (!w.window || !font) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  w.surface = SDL_GetWindowSurface(w.window);
  w.text = TTF_RenderUTF8_Blended(font, "Сложение чисел", kInk);
  PaintFrame(w);
  const int status = frames > 0 ? TimeFrames(w, frames) : (WaitUntilQuit(w), 0);
  SDL_FreeSurface(w.text);
  TTF_CloseFont(font);
  SDL_DestroyWindow(w.window);
  TTF_Quit();
  SDL_Quit();
  return status;
}
