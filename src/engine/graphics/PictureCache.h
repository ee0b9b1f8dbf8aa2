#pragma once

#include "engine/graphics/DecodeQueue.h"
#include "engine/graphics/RenderDevice.h"

#include <cstdint>
#include <map>
#include <set>

namespace engine {

/// The textures of the sprites that were shown lately or will be soon. It never makes a frame wait: what is not there
/// is decoded in the background and turns up in a later frame.
class PictureCache {
public:
    /// Sets the process's allocator to give large blocks back at once, as without that the budget would not bound the
    /// memory that pictures take.
    explicit PictureCache(RenderDevice& device);

    /// Takes in what has been decoded, and drops what was wanted longest ago until the rest fits `budget` bytes. What
    /// the last frame showed always stays.
    void BeginFrame(std::size_t budget);

    /// The texture for the present frame. While it is being decoded, the size at which the sprite was just shown stands
    /// in if `anySize` allows it; else there is none.
    std::shared_ptr<const Texture> Get(const Rendition& rendition, bool anySize);
    /// Has it decoded when nothing more urgent is left.
    void Foresee(const Rendition& rendition) { Want(rendition); }

    bool IsLoading() const { return loading > 0; }
    /// Returns once the next BeginFrame has something to take in. Only while loading.
    void Wait() { queue.Wait(); }
    std::size_t Bytes() const { return bytes; }

private:
    struct Entry {
        std::shared_ptr<const Texture> texture; ///< Empty while it is being decoded.
        std::uint64_t wanted = 0;               ///< The count of requests when it was last asked for.
        std::uint64_t shownInFrame = 0;
        /// How many more times it is spared when it is the oldest: one for each time it came back into view after a
        /// frame without it, up to a few. Frames and backdrops that many views share stay so, and are not decoded
        /// again each time that one is opened.
        int spared = 0;
    };

    Entry& Want(const Rendition& rendition);
    void TakeIn(DecodeQueue::Result result);
    void CancelOutdated();
    void Trim(std::size_t budget);

    RenderDevice& device;
    std::map<Rendition, Entry> entries;
    std::uint64_t frame = 1;
    std::uint64_t requests = 0;
    std::size_t bytes = 0;
    std::size_t dropped = 0; ///< Since the allocator last gave free memory back.
    int loading = 0;
    /// The reasons that pictures could not be decoded, each of which has been logged.
    std::set<std::string> told;
    DecodeQueue queue;
};

} // namespace engine
