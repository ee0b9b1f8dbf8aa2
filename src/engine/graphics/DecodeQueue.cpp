/*
 * Hands renditions to worker threads and their bitmaps back to the caller. A request moves from
 * `requests` to a worker and then to `results`, where Take collects it; `hurried` marks those that
 * go first at each stage. One mutex guards these lists, and one condition variable serves both the
 * workers and Wait, so every change that may let someone proceed notifies all.
 */
#include "engine/graphics/DecodeQueue.h"

#include <algorithm>
#include <exception>
#include <malloc.h>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t WORKERS = 3;
/// Keeps finished bitmaps from piling up while nobody takes them.
constexpr std::size_t MOST_WAITING_PIXELS = 1'000'000;

} // namespace

void DecodeQueue::Start() {
    while (workers.size() < WORKERS)
        workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void DecodeQueue::Add(const Rendition& rendition) {
    Start();
    const std::scoped_lock lock(mutex);
    requests.push_back(rendition);
    changed.notify_all();
}

// Works at whatever stage the request has reached. An open one moves to the front, the only place
// where Work looks for a hurried request; a finished one moves to the front of the results; for
// one being decoded the mark alone is enough, since Work checks it afterwards.
void DecodeQueue::Hurry(const Rendition& rendition) {
    const std::scoped_lock lock(mutex);
    if (IsHurried(rendition))
        return;
    hurried.push_back(rendition);
    if (std::erase(requests, rendition) > 0) {
        requests.push_front(rendition);
        changed.notify_all();
    }
    const auto done = std::ranges::find(results, rendition, &Result::rendition);
    // Keeps the order of the others: hurrying c in [a, b, c] gives [c, a, b].
    if (done != results.end())
        std::rotate(results.begin(), done, std::next(done));
}

bool DecodeQueue::Cancel(const Rendition& rendition) {
    const std::scoped_lock lock(mutex);
    // Once begun, a request keeps its mark and its result still arrives, to be collected by Take.
    if (std::erase(requests, rendition) == 0)
        return false;
    std::erase(hurried, rendition);
    return true;
}

void DecodeQueue::GiveBackFreeMemory() {
    Start();
    const std::scoped_lock lock(mutex);
    givingBack = true;
    changed.notify_all();
}

bool DecodeQueue::IsHurried(const Rendition& rendition) const {
    return std::ranges::find(hurried, rendition) != hurried.end();
}

std::optional<DecodeQueue::Result> DecodeQueue::Take() {
    const std::scoped_lock lock(mutex);
    if (results.empty())
        return std::nullopt;
    Result result = std::move(results.front());
    results.pop_front();
    std::erase(hurried, result.rendition);
    // Taking a bitmap may have made room for a worker that was held back.
    changed.notify_all();
    return result;
}

void DecodeQueue::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !results.empty(); });
}

void DecodeQueue::Work(const std::stop_token& stop) {
    const auto hasRoom = [this] {
        std::size_t pixels = 0;
        for (const Result& result : results)
            pixels += result.bitmap.pixels.size();
        // Bitmaps still being decoded are not counted, so the total can pass the limit: at 900,000
        // waiting pixels another request may begin.
        return pixels < MOST_WAITING_PIXELS;
    };
    // What a frame waits for goes ahead even when the finished results fill the room, as they wait behind it.
    const auto mayBegin = [&] { return !requests.empty() && (hasRoom() || IsHurried(requests.front())); };
    std::unique_lock lock(mutex);
    // A stop ends the thread even if requests are still open.
    while (changed.wait(lock, stop, [&] { return givingBack || mayBegin(); }) && !stop.stop_requested()) {
        // Cleared under the lock, so one worker answers, and calls made before it wakes merge into
        // one.
        if (std::exchange(givingBack, false)) {
            lock.unlock();
#ifdef __GLIBC__
            malloc_trim(0);
#endif
            lock.lock();
            continue;
        }
        Result result{requests.front()};
        // Removed before unlocking, so that no other worker picks the same entry.
        requests.pop_front();
        lock.unlock();
        try {
            result.bitmap = result.rendition.Decode();
        } catch (const std::exception& error) {
            // A failed request still yields a result, so that Wait does not hang on it.
            result.error = error.what();
        }
        lock.lock();
        // Behind the other hurried results, ahead of the rest.
        if (IsHurried(result.rendition))
            results.insert(
                std::ranges::find_if(results, [&](const Result& each) { return !IsHurried(each.rendition); }),
                std::move(result));
        else
            results.push_back(std::move(result));
        changed.notify_all();
    }
}

} // namespace engine
