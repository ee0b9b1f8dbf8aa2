#include "engine/graphics/PictureCache.h"

#include "engine/assets/Picture.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <malloc.h>

namespace engine {
namespace {

/// Uploading more than this in one frame could make the frame late.
constexpr std::size_t UPLOAD_BYTES_PER_FRAME = 4 << 20;
/// Blocks from this size on are mapped each for itself, and unmapped when freed. Below it lie the pixels of a whole
/// page in a window up to 800 pixels wide: mapping those afresh would fault in all their memory again for each picture,
/// which costs the frame loop more than keeping them does.
constexpr int LARGE_BLOCK = 4 << 20;
/// The most times that a picture is spared for having come back into view.
constexpr int MOST_SPARED = 8;

std::size_t BytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.size.x * texture.size.y) * sizeof(Pixel);
}

} // namespace

// Pictures are decoded on other threads and freed on this one. Left to itself, glibc raises the size at which it maps a
// block for itself to that of the largest such block freed so far, and from then on keeps freed pictures in the
// arenas of the threads that made them, for blocks that may never come. The process then holds far more than the cache.
PictureCache::PictureCache(RenderDevice& device) : device(device) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

void PictureCache::BeginFrame(std::size_t budget) {
    for (const std::size_t limit = bytes + UPLOAD_BYTES_PER_FRAME; IsLoading() && bytes < limit;) {
        std::optional<DecodeQueue::Result> result = queue.Take();
        if (!result)
            break;
        TakeIn(std::move(*result));
    }
    if (IsLoading())
        CancelOutdated();
    Trim(budget);
    ++frame;
}

std::shared_ptr<const Texture> PictureCache::Get(const Rendition& rendition, bool anySize) {
    Entry& entry = Want(rendition);
    if (entry.texture && entry.shownInFrame != 0 && entry.shownInFrame + 1 < frame)
        entry.spared = std::min(entry.spared + 1, MOST_SPARED);
    entry.shownInFrame = frame;
    if (entry.texture)
        return entry.texture;

    queue.Hurry(rendition);
    Entry* standIn = nullptr;
    auto other = entries.lower_bound({rendition.sprite});
    for (; anySize && other != entries.end() && other->first.sprite == rendition.sprite; ++other)
        if (other->second.texture && other->second.shownInFrame + 1 >= frame)
            standIn = &other->second;
    if (!standIn)
        return nullptr;
    standIn->shownInFrame = frame;
    return standIn->texture;
}

PictureCache::Entry& PictureCache::Want(const Rendition& rendition) {
    const auto [place, isNew] = entries.try_emplace(rendition);
    if (isNew) {
        ++loading;
        queue.Add(rendition);
    }
    place->second.wanted = ++requests;
    return place->second;
}

void PictureCache::TakeIn(DecodeQueue::Result result) {
    --loading;
    Entry& entry = entries.at(result.rendition);
    if (result.error.empty()) {
        entry.texture = device.Upload(std::move(result.bitmap), result.rendition.sprite->opaque);
    } else {
        // Drawn as nothing. The reason names the file, which is said once however many sizes are asked for.
        if (told.insert(result.error).second)
            LogError("{}", result.error);
        entry.texture = device.Upload(Bitmap(1, 1), false);
    }
    bytes += BytesOf(*entry.texture);
}

// While the window is being resized, every frame asks for sizes that the next one has no use for.
void PictureCache::CancelOutdated() {
    loading -= static_cast<int>(std::erase_if(entries, [this](const auto& pair) {
        const Entry& entry = pair.second;
        return !entry.texture && entry.shownInFrame != 0 && entry.shownInFrame < frame && queue.Cancel(pair.first);
    }));
}

void PictureCache::Trim(std::size_t budget) {
    while (bytes > budget) {
        auto oldest = entries.end();
        for (auto place = entries.begin(); place != entries.end(); ++place) {
            const Entry& entry = place->second;
            if (entry.texture && entry.shownInFrame < frame &&
                (oldest == entries.end() || entry.wanted < oldest->second.wanted))
                oldest = place;
        }
        if (oldest == entries.end())
            return;
        if (oldest->second.spared > 0) {
            --oldest->second.spared;
            oldest->second.wanted = ++requests;
            continue;
        }
        bytes -= BytesOf(*oldest->second.texture);
        dropped += BytesOf(*oldest->second.texture);
        entries.erase(oldest);
    }
    // The freed pictures leave holes in the allocator's arenas, which others of other sizes only partly fill. Each
    // time an eighth of the budget has been dropped, the pages of all free blocks go back to the system, so that what
    // the process holds follows the budget. That takes a while, so a decoding thread does it. Once a budget's worth
    // keeps some 7 MiB more at the peak in a window 540 pixels wide.
    if (dropped >= budget / 8) {
        dropped = 0;
        queue.GiveBackFreeMemory();
    }
}

} // namespace engine
