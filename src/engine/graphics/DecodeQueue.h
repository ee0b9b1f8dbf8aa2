#pragma once

#include "engine/graphics/Rendition.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Decodes pictures off the frame loop, on threads that start with the first request. Only one thread may call it.
class DecodeQueue {
public:
    struct Result {
        Rendition rendition;
        Bitmap bitmap;
        std::string error; ///< Empty if all went well.
    };

    void Add(const Rendition& rendition);
    /// Marks a request as needed by the frame now: it is decoded before any other, even while finished ones wait to be
    /// taken, and its result is taken before theirs.
    void Hurry(const Rendition& rendition);
    /// Takes a request back, and answers whether it had not begun.
    bool Cancel(const Rendition& rendition);

    /// Has a decoding thread return the allocator's free pages to the system, off the caller's thread.
    void GiveBackFreeMemory();

    std::optional<Result> Take();
    /// Returns once there is a result to take. Some request must be open.
    void Wait();

private:
    void Start();
    void Work(const std::stop_token& stop);
    /// Under the lock.
    bool IsHurried(const Rendition& rendition) const;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Rendition> requests;
    std::deque<Result> results;
    std::vector<Rendition> hurried; ///< Requested, begun or finished, until taken or cancelled.
    bool givingBack = false;
    std::vector<std::jthread> workers; ///< Last, so that they end before what they use.
};

} // namespace engine
