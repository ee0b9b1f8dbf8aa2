#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {
class Application;
}

namespace desktop {

/// Without a graphics card, OpenGL is emulated at far greater cost than SDL's own software renderer.
bool HasGraphicsCard();

/// The game's resizable portrait window, and the loop that runs an application in it. Minimising and restoring it
/// are the application's pause and resume.
class Window {
public:
    /// Raises if there is no display.
    explicit Window(const std::string& title);

    SDL_Renderer& Renderer() const { return *renderer; }

    struct Size {
        int width = 0;
        int height = 0;
    };
    /// In real pixels.
    Size PixelSize() const;

    /// Returns when the window is closed or the host is asked to quit.
    void Run(engine::Application& application);

private:
    /// SDL's video system.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void SetIcon(const std::filesystem::path& file);
    /// Answers whether the event calls for a frame.
    bool Handle(const SDL_Event& event, engine::Application& application);
    bool HandleWindowEvent(int kind, engine::Application& application) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

} // namespace desktop
