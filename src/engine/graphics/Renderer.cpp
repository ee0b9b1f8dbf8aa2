/*
 * Composes the scene into a list of quads and hands it to the device only if it differs from the
 * frame last shown. Draw fills `next`, rehearses what was prefetched, and swaps `next` with
 * `shown` once the frame is presented; a list that still lacks a picture is dropped, and the next
 * call composes afresh. Painting goes back to front: surroundings, world, canvases, overlay. Each
 * pass paints through a Painter that is given the caches in State.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DepthKey.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Mount.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/PictureCache.h"
#include "engine/graphics/Roster.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// How many whole pages of pictures are kept: 20 MiB in a window 540 pixels wide. A page is decoded in a few
/// milliseconds from its half-size copy, so what comes back after a while is cheaper to decode again than to keep.
constexpr float CACHED_PAGES = 12;
/// Older requests to prefetch are forgotten, as their pictures would not stay in the cache anyway.
constexpr std::size_t MOST_FORESEEN = 18;

// Without a camera there are no limits of depth.
struct View {
    Projection projection;
    const Camera* camera;

    bool Shows(const Pose& pose) const {
        const bool inRange = !camera || (pose.position.z >= camera->nearest && pose.position.z <= camera->farthest);
        return inRange && projection.MayShow(pose);
    }
};

/// The main one first.
std::vector<View> Views() {
    std::vector<View> views{{Camera::MainProjection(), Camera::FindMain()}};
    for (const Camera* camera : Roster<Camera>::All())
        if (camera != views.front().camera)
            views.push_back({camera->Project(), camera});
    return views;
}

// Gives each visual to the first view that shows it, so one in sight of two cameras is painted
// once, and through the main view if that shows it.
void PaintWorld(Painter& painter) {
    struct Shown {
        DepthKey depth;
        Visual* visual;
        Placement placement;
    };
    const std::vector<View> views = Views();
    std::vector<Shown> shown;
    for (Visual* visual : Roster<Visual>::All()) {
        const Pose pose = visual->Object().WorldPose();
        const auto view = std::ranges::find_if(views, [&](const View& each) { return each.Shows(pose); });
        if (view != views.end())
            shown.push_back({{visual->Object(), pose.position.z}, visual, view->projection.Place(pose)});
    }
    // Stable, so that visuals with equal keys keep their order in the roster and do not swap
    // places between frames.
    std::ranges::stable_sort(shown, std::less(), &Shown::depth);
    for (const Shown& each : shown) {
        painter.placement = each.placement;
        each.visual->Paint(painter);
    }
}

} // namespace

struct Renderer::State {
    explicit State(RenderDevice& device) : device(device), pictures(device), glyphs(device) {}

    Painter MakePainter(Painter::Mode mode) { return {device, pictures, glyphs, next, mode}; }

    /// Fills `next` with the scene as it is now.
    void Compose(Painter::Mode mode) {
        const float scale = Projection::Into(Screen::Get().Bounds()).pixelScale;
        const float pagePixels = PAGE_WIDTH * PAGE_HEIGHT * scale * scale;
        // The budget grows with the square of the scale: twice the scale, four times the bytes.
        // This must precede all painting, as it takes in decoded pictures and starts the cache's
        // new frame.
        pictures.BeginFrame(static_cast<std::size_t>(CACHED_PAGES * pagePixels) * sizeof(Pixel));

        next.Clear();
        Painter painter = MakePainter(mode);
        PaintSurroundings(painter);
        PaintWorld(painter);
        Canvas::VisitAll(Canvas::Purpose::Drawing, [&](Visual& visual, const Placement& placement) {
            painter.placement = placement;
            visual.Paint(painter);
        });
        if (Overlay::Exists())
            Overlay::Get().Paint(painter);
    }

    void PaintSurroundings(Painter& painter) {
        const Box screen = Screen::Get().Bounds();
        const Camera* camera = Camera::FindMain();
        const Projection projection = Camera::MainProjection();
        const Box viewport = camera ? camera->WindowViewport() : screen;
        painter.placement = {.clip = screen};
        if (viewport != screen)
            painter.Fill(screen, BLACK);
        // A translucent background is blended onto black here.
        painter.Fill(projection.page, Over(camera ? camera->background : INK, BLACK));
        mount.Paint(painter, viewport, projection.page, projection.pixelScale);
    }

    // Paints only to make the painter ask for pictures. It is given the same `next` as the real
    // frame, which Draw reads afterwards, so this mode must leave that list alone.
    void Rehearse(SceneObject& root) {
        Painter painter = MakePainter(Painter::Mode::Rehearsal);
        const Projection projection = Camera::MainProjection();
        for (Tinted* visual : root.FindAll<Tinted>(true)) {
            const SceneObject& object = visual->Object();
            if (!dynamic_cast<SpriteRenderer*>(visual) && !dynamic_cast<Image*>(visual))
                continue;
            // Pictures are cached by size, so each is placed as it would be when shown; one
            // decoded for another scale would not be found.
            painter.placement = Canvas::Above(object) ? Canvas::Locate(object) : projection.Place(object.WorldPose());
            visual->Paint(painter);
        }
    }

    // Must outlive the renderer, as the caches and lists below hold its textures.
    RenderDevice& device;
    PictureCache pictures;
    GlyphCache glyphs;
    Mount mount;
    DrawList next;
    DrawList shown;
    Box shownBounds; ///< Of the screen when `shown` was drawn; empty if that frame is lost.
    std::deque<Ref<SceneObject>> foreseen;
};

Renderer::Renderer(RenderDevice& device) : state(std::make_unique<State>(device)) {}

// Defaulted here because the unique_ptr can only delete State where that type is complete.
Renderer::~Renderer() = default;

bool Renderer::Draw() {
    const Box screen = Screen::Get().Bounds();
    if (screen.IsEmpty())
        return false;
    state->Compose(Painter::Mode::Live);
    // The list is emptied first, so each request is rehearsed once, even if this frame is then
    // held back. An object may be gone by now, hence the test.
    for (const Ref<SceneObject>& object : std::exchange(state->foreseen, {}))
        if (object)
            state->Rehearse(*object);

    if (!state->next.IsComplete())
        return false;
    // After a resize or a lost frame the old contents are no basis for a difference, so the whole
    // window counts as changed.
    const Box changed = screen == state->shownBounds ? state->next.ChangedSince(state->shown) : screen;
    if (changed.IsEmpty())
        return false;
    state->device.Draw(state->next.Quads(), changed);
    state->device.Present();
    // From here `next` holds an older, complete frame, so IsHeldBack answers no until the next
    // Compose clears it.
    std::swap(state->shown, state->next);
    state->shownBounds = screen;
    return true;
}

void Renderer::Invalidate() {
    // Draw gives up on an empty screen, so empty bounds never match there and force a full frame.
    state->shownBounds = {};
}

bool Renderer::IsLoading() const {
    // Prefetches still in the list count too, as it takes another Draw to turn them into decoding.
    return state->pictures.IsLoading() || !state->foreseen.empty();
}

bool Renderer::IsHeldBack() const {
    return !state->next.IsComplete();
}

void Renderer::Prefetch(SceneObject& object) {
    // Asking again moves an object to the back instead of listing it twice. With 18 others
    // waiting, the one asked for longest ago makes room.
    std::erase(state->foreseen, Ref(object));
    if (state->foreseen.size() == MOST_FORESEEN)
        state->foreseen.pop_front();
    state->foreseen.emplace_back(object);
}

std::size_t Renderer::PictureBytes() const {
    return state->pictures.Bytes();
}

Bitmap Renderer::Capture() {
    // Blocks until nothing is missing: each Compose takes in what Wait has waited for, and may
    // find more to wait for.
    for (state->Compose(Painter::Mode::Exact); !state->next.IsComplete(); state->Compose(Painter::Mode::Exact))
        state->pictures.Wait();
    state->device.Draw(state->next.Quads(), Screen::Get().Bounds());
    // The device's last frame is now this one and not `shown`, so the next Draw must not send a
    // mere difference.
    Invalidate();
    return state->device.Read();
}

void Renderer::Save(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The comparison minds case: "a.JPG" is written as a PNG.
    const std::string bytes =
        state->device.Encode(bitmap, file.extension() == ".jpg" ? ImageFormat::Jpg : ImageFormat::Png);
    // Flushing inside the test makes a late write error, such as a full disk, raise here.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace engine
