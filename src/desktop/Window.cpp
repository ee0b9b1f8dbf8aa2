#include "desktop/Window.h"

#include "engine/Application.h"
#include "engine/platform/Host.h"

#include "desktop/ImageFiles.h"

#include <SDL.h>
#include <chrono>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

/// A little under a sixtieth of a second, so that the display's own beat sets the pace where there is one.
constexpr auto FRAME = 16ms;
/// Once nothing has been drawn or pressed for a while, frames come further apart, and further still while nothing is
/// under way at all but what waits for the player. Input ends the wait at once; only what the game starts by itself,
/// on a timer, may begin this late. Composing a frame to find that nothing has changed is most of what a still screen
/// costs. A still frame is never so long that the application drops time from it. An idle one is, so the step is told
/// that the loop rested, and what waits for the player on game time, such as reading on by itself, keeps pace with
/// the clock on the wall.
constexpr auto STILL_AFTER = 500ms;
constexpr auto STILL_FRAME = 90ms;
static_assert(STILL_FRAME < std::chrono::duration<double>(engine::Application::LONGEST_STEP) - 5ms);
constexpr auto IDLE_FRAME = 250ms;
/// Decoding the icon and handing it to the display takes longer than a frame, so it waits until the first screen has
/// come to rest, or at the latest for this many frames.
constexpr int ICON_AFTER_FRAMES = 120;

constexpr int SMALLEST_HEIGHT = 360;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// As tall as fits the display with room for a title bar, and a multiple of 3 so that 2:3 is exact.
int FittingHeight() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::min(usable.h * 8 / 9, usable.w * 3 / 2);
    return std::clamp(height, SMALLEST_HEIGHT, static_cast<int>(engine::PAGE_HEIGHT)) / 3 * 3;
}

} // namespace

bool HasGraphicsCard() {
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!HasGraphicsCard()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Left to itself, SDL would fall back on a driver that shows nothing. Wayland's socket lives among the user's
    // runtime files, and without them its library only complains on the terminal.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const char* display = std::getenv("DISPLAY");
        if (!display && !std::getenv("WAYLAND_DISPLAY"))
            throw std::runtime_error("there is no display to open a window on: DISPLAY is not set");
        Fail(std::string("cannot open a window on the display ") +
             (display ? display : std::getenv("WAYLAND_DISPLAY")));
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title) : window(nullptr, SDL_DestroyWindow), renderer(nullptr, SDL_DestroyRenderer) {
    const int height = FittingHeight();
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 2 / 3, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        Fail("cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_HEIGHT * 2 / 3, SMALLEST_HEIGHT);
    renderer.reset(SDL_CreateRenderer(window.get(), -1, HasGraphicsCard() ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer)
        Fail("cannot draw in the window");
}

Window::Size Window::PixelSize() const {
    Size size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
}

void Window::Run(engine::Application& application) {
    const engine::Host& host = engine::Host::Get();
    engine::Renderer& scene = engine::Renderer::Get();
    bool hasIcon = false;
    int frames = 0;
    auto lastFrame = Time::now() - FRAME;
    auto lastStir = lastFrame;
    bool idle = false;
    // Whether the time since the last frame was an idle rest, which a press may cut short.
    bool rested = false;
    bool due = false;

    while (!host.IsQuitRequested()) {
        const bool still = lastFrame - lastStir >= STILL_AFTER;
        const auto interval = due ? 0ms : !still ? FRAME : idle ? IDLE_FRAME : STILL_FRAME;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(lastFrame + interval - Time::now());
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, application.IsPaused() ? -1 : std::max(0, static_cast<int>(left.count())))) {
            if (Handle(event, application)) {
                lastStir = Time::now();
                idle = false;
            }
            continue;
        }

        const auto now = Time::now();
        const std::chrono::duration<double> rest = rested ? IDLE_FRAME : 0ms;
        application.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count(), rest.count());
        const bool drawn = scene.Draw();
        if (drawn || scene.IsLoading() || engine::Pointer::Get().IsBusy())
            lastStir = now;
        idle = still && !application.IsBusy();
        rested = idle;
        // What a frame has left for the next one, such as a scene to load, does not wait for the beat. So that nothing
        // can leave work for every frame and run away with the pace, only every other frame runs at once.
        due = !due && application.HasWorkDue();
        if (!hasIcon && (idle || ++frames >= ICON_AFTER_FRAMES)) {
            hasIcon = true;
            SetIcon(host.info.packagePath / "icon.png");
        }
    }
}

// A window without its icon is no reason to stop.
void Window::SetIcon(const std::filesystem::path& file) try {
    if (SDL_Surface* icon = ImageFiles::Get().load(file.c_str())) {
        SDL_SetWindowIcon(window.get(), icon);
        SDL_FreeSurface(icon);
    }
} catch (const std::runtime_error&) {
}

// SDL reports the first finger on a touch screen as the mouse.
bool Window::Handle(const SDL_Event& event, engine::Application& application) {
    engine::Pointer& pointer = engine::Pointer::Get();
    const auto pixel = [this](int x, int y) {
        Size points;
        SDL_GetWindowSize(window.get(), &points.width, &points.height);
        return engine::Vec2(x, y) * engine::Screen::Get().Size() / engine::Vec2(points.width, points.height);
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pointer.Press(pixel(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            pointer.Release(pixel(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            pointer.Move(pixel(event.motion.x, event.motion.y));
        return false;
    case SDL_MOUSEWHEEL:
        pointer.Wheel(pixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        return true;
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event, application);
    case SDL_QUIT:
        engine::Host::Get().Quit();
        return false;
    default:
        return false;
    }
}

bool Window::HandleWindowEvent(int kind, engine::Application& application) const {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        application.SetFocused(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
        return true;
    case SDL_WINDOWEVENT_MINIMIZED:
        application.SetPaused(true);
        return false;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        application.SetPaused(false);
        [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: {
        const Size size = PixelSize();
        engine::Screen::Get().width = size.width;
        engine::Screen::Get().height = size.height;
        engine::Renderer::Get().Invalidate();
        return true;
    }
    default:
        return false;
    }
}

} // namespace desktop
