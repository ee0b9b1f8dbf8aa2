// Preloaded into a program that the bench watches. It passes every call on, and tells the bench when it saw it. All
// that it changes is the size of the window, as a window manager might.

#include "bench/Conditions.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <string_view>
#include <unistd.h>

namespace {

bool loadingTitle = false;

template <class Function>
Function* Next(Function*, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Tell(bench::Sighting::Kind kind) {
    const bench::Sighting sighting{kind, std::chrono::steady_clock::now()};
    if (write(bench::PROBE_DESCRIPTOR, &sighting, sizeof sighting) < 0)
        _exit(1); // The bench has gone.
}

} // namespace

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int /*w*/, int /*h*/, Uint32 flags) {
    return Next(SDL_CreateWindow, __func__)(title, x, y, bench::WIDTH, bench::HEIGHT, flags);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto next = Next(SDL_RenderPresent, __func__);
    next(renderer);
    Tell(bench::Sighting::Kind::Frame);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
    static const auto next = reinterpret_cast<FILE* (*)(const char*, const char*)>(dlsym(RTLD_NEXT, __func__));
    if (std::string_view(path).ends_with("/scenes/Title.yaml"))
        loadingTitle = true;
    return next(path, mode);
}

// The game asks for events between frames, so the frame that read the title's file has been run and drawn by now.
int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static const auto next = Next(SDL_WaitEventTimeout, __func__);
    if (loadingTitle)
        Tell(bench::Sighting::Kind::Title);
    loadingTitle = false;
    return next(event, timeout);
}
