// The floor of a window's memory: a bare SDL program that opens a 1280 x 720 window drawn in
// software into its own surface (as the client's window is), fills it and shows it at 60 frames a
// second for two seconds, then prints its peak resident memory (VmHWM). bench/window_cost.py
// compares the client's window with it.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <string>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 720, SDL_WINDOW_SHOWN);
  if (!window) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  for (int frame = 0; frame < 120; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 20, 90 + frame % 60, 50));
      SDL_UpdateWindowSurface(window);
    }
    SDL_Delay(16);
  }
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) std::printf("%s\n", line.c_str());
  }
  SDL_DestroyWindow(window);
  return 0;
}
