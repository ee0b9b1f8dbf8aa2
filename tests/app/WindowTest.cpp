// The real program, in a window on an X server of the test's own and worked by real presses, held against playtest,
// which draws the same game with no display. The X headers come last: their macros clash with ordinary names.
#include "engine/core/World.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/text/Label.h"
#include "headless/Arguments.h"
#include "headless/Targets.h"
#include "playtest/Player.h"
#include "support/DamagedCopy.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace app {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

/// The window that the program opens on a screen of this size.
constexpr int SCREEN_WIDTH = 720;
constexpr int SCREEN_HEIGHT = 1280;
constexpr int WIDTH = 720;
constexpr int HEIGHT = 1080;

template <class Condition>
bool Eventually(Clock::duration patience, Condition condition) {
    for (const auto end = Clock::now() + patience; Clock::now() < end; std::this_thread::sleep_for(50ms))
        if (condition())
            return true;
    return condition();
}

/// A program of the test's own, with its standard output and error in pipes. It is killed if it is still running
/// at the end.
class Child {
public:
    /// Each setting is added to the environment, or with a name alone, removed from it.
    Child(std::vector<std::string> command, const std::vector<std::string>& settings) {
        std::vector<std::string> environment;
        for (char** each = environ; *each; ++each)
            environment.emplace_back(*each);
        for (const std::string& setting : settings) {
            const std::string name = setting.substr(0, setting.find('=')) + "=";
            std::erase_if(environment, [&](const std::string& each) { return each.starts_with(name); });
            if (setting.size() > name.size() - 1)
                environment.push_back(setting);
        }
        int out[2];
        int err[2];
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        const int failed =
            posix_spawnp(&id, command.front().c_str(), &actions, nullptr, headless::ArgumentPointers(command).data(),
                         headless::ArgumentPointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        close(err[1]);
        output = out[0];
        errors = err[0];
        if (failed != 0)
            throw std::runtime_error("cannot start " + command.front());
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (!status) {
            kill(id, SIGKILL);
            waitpid(id, nullptr, 0);
        }
        close(output);
        close(errors);
    }

    pid_t Id() const { return id; }

    std::string ReadLine() const {
        std::string line;
        for (char next = 0; next != '\n';) {
            pollfd readable{output, POLLIN, 0};
            if (poll(&readable, 1, 20'000) != 1 || read(output, &next, 1) != 1)
                throw std::runtime_error("no line came");
            line += next;
        }
        line.pop_back();
        return line;
    }

    /// The exit status once it has ended, or nothing if it is still running after `patience`.
    std::optional<int> Wait(Clock::duration patience) {
        Eventually(patience, [this] {
            int raw = 0;
            if (!status && waitpid(id, &raw, WNOHANG) == id)
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return status.has_value();
        });
        return status;
    }

    /// What it has written to its standard error so far.
    std::string Errors() {
        char chunk[4096];
        pollfd readable{errors, POLLIN, 0};
        while (poll(&readable, 1, 0) == 1 && (readable.revents & POLLIN)) {
            const ssize_t count = read(errors, chunk, sizeof chunk);
            if (count <= 0)
                break;
            said.append(chunk, static_cast<std::size_t>(count));
        }
        return said;
    }

    /// The times that its main thread has gone to sleep: a measure of how often it wakes.
    long Sleeps() const {
        std::ifstream status(fmt::format("/proc/{0}/task/{0}/status", id));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("voluntary_ctxt_switches:"))
                return std::stol(line.substr(line.find(':') + 1));
        throw std::runtime_error("the program has ended");
    }

private:
    pid_t id = 0;
    int output = -1;
    int errors = -1;
    std::optional<int> status;
    std::string said;
};

/// An X server of the test's own, and what a window manager would read from a window and tell it.
class Display {
public:
    Display()
        : server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                  fmt::format("{}x{}x24", SCREEN_WIDTH, SCREEN_HEIGHT)},
                 {}),
          name(":" + server.ReadLine()), x(XOpenDisplay(name.c_str())) {
        if (!x)
            throw std::runtime_error("cannot reach the X server " + name);
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() { XCloseDisplay(x); }

    /// The top-level window of a process, once it has one.
    ::Window WindowOf(pid_t process) const {
        ::Window found = 0;
        Eventually(30s, [&] {
            ::Window root = 0;
            ::Window parent = 0;
            ::Window* children = nullptr;
            unsigned count = 0;
            XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count);
            for (unsigned i = 0; i < count && !found; ++i)
                if (const auto pid = Numbers(children[i], "_NET_WM_PID"); pid.size() == 1 && pid[0] == process)
                    found = children[i];
            XFree(children);
            return found != 0;
        });
        if (!found)
            throw std::runtime_error("the program opens no window");
        return found;
    }

    std::string Text(::Window window, const char* property) const {
        const std::vector<unsigned char> bytes = Property<unsigned char>(window, property);
        return {bytes.begin(), bytes.end()};
    }

    /// A property of 32-bit items, such as a list of atoms or the icon's size and pixels.
    std::vector<long> Numbers(::Window window, const char* property) const { return Property<long>(window, property); }

    std::pair<int, int> Size(::Window window) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(x, window, &attributes);
        return {attributes.width, attributes.height};
    }

    engine::Bitmap Picture(::Window window) const {
        const auto [width, height] = Size(window);
        XImage* image = XGetImage(x, window, 0, 0, width, height, AllPlanes, ZPixmap);
        engine::Bitmap picture(width, height);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                const unsigned long value = XGetPixel(image, column, row);
                picture.At(column, row) = {static_cast<std::uint8_t>(value >> 16),
                                           static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value),
                                           255};
            }
        XDestroyImage(image);
        return picture;
    }

    /// As a window manager marks a window that it has minimised, and unmarks it when it is restored.
    void SetMinimised(::Window window, bool minimised) const {
        const Atom hidden = XInternAtom(x, "_NET_WM_STATE_HIDDEN", False);
        XChangeProperty(x, window, XInternAtom(x, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&hidden), minimised ? 1 : 0);
        XFlush(x);
    }

    /// As a window manager asks a window to close when its close button is pressed.
    void Close(::Window window) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, window, False, NoEventMask, &event);
        XFlush(x);
    }

    /// A real press and release, through the X server's test extension.
    void Press(::Window window, engine::Vec2 pixel) const {
        Child xdotool({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(int(pixel.x)),
                       std::to_string(int(pixel.y)), "click", "1"},
                      {"DISPLAY=" + name});
        ASSERT_EQ(xdotool.Wait(10s), 0) << xdotool.Errors();
    }

    Child server;
    const std::string name;

private:
    template <class Item>
    std::vector<Item> Property(::Window window, const char* property) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        std::vector<Item> items;
        if (XGetWindowProperty(x, window, XInternAtom(x, property, False), 0, 1 << 22, False, AnyPropertyType, &type,
                               &format, &count, &left, &data) == Success &&
            data && format == (sizeof(Item) == 1 ? 8 : 32))
            items.assign(reinterpret_cast<Item*>(data), reinterpret_cast<Item*>(data) + count);
        XFree(data);
        return items;
    }

    ::Display* x;
};

/// How many pixels differ in colour.
long Differences(const engine::Bitmap& seen, const engine::Bitmap& drawn) {
    if (seen.width != drawn.width || seen.height != drawn.height)
        return std::max(seen.pixels.size(), drawn.pixels.size());
    long count = 0;
    for (std::size_t i = 0; i < seen.pixels.size(); ++i)
        count += seen.pixels[i].r != drawn.pixels[i].r || seen.pixels[i].g != drawn.pixels[i].g ||
                 seen.pixels[i].b != drawn.pixels[i].b;
    return count;
}

/// The program's own settings: no sound card, and a first launch on fresh data.
struct Launch {
    Launch(const Display& display, const std::filesystem::path& data,
           const std::filesystem::path& installed = YORUN_PROGRAM)
        : program({installed}, {"DISPLAY=" + display.name, "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                                "XDG_DATA_HOME=" + data.string(), "ALSOFT_DRIVERS=none"}),
          window(display.WindowOf(program.Id())) {}

    Child program;
    ::Window window;
};

/// Whether the window comes to show what playtest draws now.
bool ShowsAsPlaytest(const Display& display, ::Window window) {
    const engine::Bitmap drawn = engine::Renderer::Get().Capture();
    return Eventually(40s, [&] { return Differences(display.Picture(window), drawn) == 0; });
}

/// Playtest only notes a notice; the desktop lays its own over the scene, as this does.
engine::SceneObject& LayNotice(const playtest::Player& player) {
    engine::SceneObject& notice = engine::SceneLoader::Get().Instantiate("shared/message", engine::World::Get().Root());
    notice.Child("Sheet").Child("Title").Get<engine::Label>().text = player.host.messages.front().title;
    notice.Child("Sheet").Child("Body").Child("Text").Get<engine::Label>().text = player.host.messages.front().text;
    return notice;
}

TEST(Window, ShowsWhatPlaytestDrawsAnswersRealPressesAndRestsWhenStill) {
    const Display display;
    const engine::TemporaryFolder data;
    Launch launch(display, data.Path());
    const ::Window window = launch.window;
    playtest::Player player({.options = {.width = WIDTH, .height = HEIGHT}});

    EXPECT_EQ(display.Text(window, "_NET_WM_NAME"), "よるんの花");
    EXPECT_EQ(display.Size(window), std::pair(WIDTH, HEIGHT));
    // Set after the first frame: a square picture, its size before its pixels.
    EXPECT_TRUE(Eventually(30s, [&] {
        const std::vector<long> icon = display.Numbers(window, "_NET_WM_ICON");
        return icon.size() > 2 && icon[0] == icon[1] && icon.size() == 2 + static_cast<std::size_t>(icon[0] * icon[1]);
    }));

    const auto showsAsPlaytest = [&](const char* moment) {
        const engine::Bitmap drawn = engine::Renderer::Get().Capture();
        long differ = 0;
        const bool same = Eventually(40s, [&] { return (differ = Differences(display.Picture(window), drawn)) == 0; });
        EXPECT_TRUE(same) << moment << ": " << differ << " pixels still differ";
        return same;
    };
    player.Settle();
    ASSERT_TRUE(showsAsPlaytest("the title"));

    // A still screen draws nothing and, half a second after the last change, wakes only for its slow frames: a
    // little over ten times a second.
    std::this_thread::sleep_for(1s);
    const long before = launch.program.Sleeps();
    std::this_thread::sleep_for(2s);
    EXPECT_LE(launch.program.Sleeps() - before, 30);
    EXPECT_EQ(Differences(display.Picture(window), engine::Renderer::Get().Capture()), 0);

    // Minimised, it does not wake at all; restored, it goes on.
    display.SetMinimised(window, true);
    std::this_thread::sleep_for(500ms);
    const long minimised = launch.program.Sleeps();
    std::this_thread::sleep_for(1s);
    EXPECT_LE(launch.program.Sleeps() - minimised, 1);
    display.SetMinimised(window, false);
    std::this_thread::sleep_for(1s);
    EXPECT_GE(launch.program.Sleeps() - minimised, 5);

    // The press fades the title out, brings the opening in and writes its first line.
    display.Press(window, headless::PixelReaching("StartButton"));
    player.Tap("StartButton");
    player.Settle();
    ASSERT_EQ(playtest::OpenDialogue(), "オープニング");
    showsAsPlaytest("the opening");

    display.Close(window);
    EXPECT_EQ(launch.program.Wait(10s), 0);
    EXPECT_EQ(launch.program.Errors(), "warning: There is no sound device, so the game runs silent\n");
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "yorun" / "preferences.json"));
}

TEST(Window, WithoutADisplayTheProgramSaysSoAndEnds) {
    const std::pair<std::string, std::string> cases[] = {
        {"DISPLAY", "error: there is no display to open a window on: DISPLAY is not set\n"},
        {"DISPLAY=:65535", "error: cannot open a window on the display :65535: "}};
    for (const auto& [setting, message] : cases) {
        const engine::TemporaryFolder data;
        Child program({YORUN_PROGRAM},
                      {setting, "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_DATA_HOME=" + data.Path().string()});
        EXPECT_EQ(program.Wait(20s), 1) << setting;
        EXPECT_THAT(program.Errors(), testing::StartsWith(message)) << setting;
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }
}

TEST(Window, WithAnUnwritableDataFolderItSaysSoAndPlaysOn) {
    const Display display;
    const engine::TemporaryFolder temporary;
    // Long enough for the notice to wrap it, between Japanese letters.
    const std::filesystem::path data = temporary.Path() / "あかりのセーブデータを置いておくための長い名前のフォルダ";
    std::filesystem::create_directory(data);
    std::ofstream(data / "yorun") << "a file where the folder should be";
    Launch launch(display, data);
    playtest::Player player({.options = {.data = data / "yorun", .width = WIDTH, .height = HEIGHT}});
    player.Settle();

    ASSERT_EQ(player.host.messages.size(), 1U);
    engine::SceneObject& notice = LayNotice(player);
    player.Step();
    EXPECT_THAT(player.host.messages.front().text, HasSubstr(data.string()));
    EXPECT_TRUE(ShowsAsPlaytest(display, launch.window)) << "the notice";

    display.Press(launch.window, headless::PixelReaching("MessageClose"));
    notice.Destroy();
    player.Step();
    EXPECT_TRUE(ShowsAsPlaytest(display, launch.window)) << "the title, once the notice is closed";

    display.Close(launch.window);
    EXPECT_EQ(launch.program.Wait(10s), 0);
    EXPECT_THAT(launch.program.Errors(), HasSubstr("not being saved"));
}

TEST(Window, ABrokenSceneIsToldWithItsFileAndLineAndClosingTheNoticeEndsTheProgram) {
    const Display display;
    const engine::TemporaryFolder data;
    const support::DamagedCopy copy("scenes/Title.yaml", [](const std::string& text) { return text + "bad: [\n"; });
    Launch launch(display, data.Path(), copy.Install(YORUN_PROGRAM));
    playtest::Player player({.options = {.content = copy.Content(), .width = WIDTH, .height = HEIGHT}});
    player.Settle();

    ASSERT_EQ(player.host.messages.size(), 1U);
    EXPECT_THAT(player.host.messages.front().text, HasSubstr("scenes/Title.yaml:85: "));
    LayNotice(player);
    player.Step();
    EXPECT_TRUE(ShowsAsPlaytest(display, launch.window)) << "the notice";

    display.Press(launch.window, headless::PixelReaching("MessageClose"));
    EXPECT_EQ(launch.program.Wait(10s), 1);
    EXPECT_THAT(launch.program.Errors(), HasSubstr("scenes/Title.yaml:85: "));
}

} // namespace
} // namespace app
