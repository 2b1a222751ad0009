/*
 * Keeps callbacks in one queue, each stamped with the frame it was posted in. Pump advances the
 * frame and tests only the front entry, which is what keeps the order.
 */
#include "platform/Core/MainLoop.h"

#include <chrono>

namespace Platform {

MainLoop::MainLoop(Options options) : _options(options) {}

void MainLoop::Post(Delivery deliver) { _queue.push_back(Entry{_frame, {}, std::move(deliver)}); }

void MainLoop::Post(std::future<Delivery> work) { _queue.push_back(Entry{_frame, std::move(work), {}}); }

// Posted at frame 5 with a delay of 2, an entry is due at frame 7, even if its work is unfinished;
// Deliver then blocks on it.
bool MainLoop::Due(Entry& e) const {
    if (_options.Deterministic) return _frame >= e.postedAt + _options.DelayFrames;
    if (_frame <= e.postedAt) return false;
    return !e.work.valid() || e.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void MainLoop::Deliver(Entry& e) {
    try {
        // An exception thrown by the worker resurfaces in get(), so it is reported like one thrown
        // by the delivery.
        Delivery d = e.work.valid() ? e.work.get() : std::move(e.ready);
        if (d) d();
    } catch (const std::exception& ex) {
        if (!_onDeliveryError) throw;
        _onDeliveryError(ex.what());
    }
}

void MainLoop::Pump() {
    ++_frame;
    // Only what was queued before this pump: a delivery that posts again waits for a later frame.
    size_t count = _queue.size();
    while (count-- > 0 && !_queue.empty() && Due(_queue.front())) {
        Entry e = std::move(_queue.front());
        _queue.pop_front();
        Deliver(e);
    }
}

void MainLoop::Drain() {
    while (!_queue.empty()) {
        Entry e = std::move(_queue.front());
        _queue.pop_front();
        Deliver(e);
    }
}

} // namespace Platform
