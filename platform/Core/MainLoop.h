#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <string>

namespace Platform {

// Where the platform services hand their results to the game: the game calls Pump() once a frame,
// between frames, and every result is delivered there, in the order the requests were posted.
//
// Deterministic (headless) loops deliver a result exactly `delayFrames` pumps after it was posted,
// waiting for outside work if it is not done by then, so a scripted run replays frame for frame.
// Otherwise a result is delivered at the first pump after it is ready (never in the pump that
// posted it), and a result not yet ready holds back the ones behind it.
class MainLoop {
public:
    struct Options {
        bool Deterministic = true;
        uint32_t DelayFrames = 2;
    };

    using Delivery = std::function<void()>;

    explicit MainLoop(Options options);
    MainLoop() : MainLoop(Options{}) {}

    // A result that needs no outside work.
    void Post(Delivery deliver);
    // A result that outside work (a worker thread) produces.
    void Post(std::future<Delivery> work);

    // One frame: delivers what is due. A delivery may post again; that waits for a later pump.
    void Pump();
    // Delivers everything still pending, waiting for the work behind it (at exit, in tests).
    void Drain();

    // Where a delivery that throws is reported; the deliveries behind it still come, in order.
    // Without one, the exception leaves Pump (or Drain).
    void OnDeliveryError(std::function<void(const std::string&)> report) { _onDeliveryError = std::move(report); }

    uint64_t Frame() const { return _frame; }
    size_t Pending() const { return _queue.size(); }
    const Options& Settings() const { return _options; }

private:
    struct Entry {
        uint64_t postedAt = 0;
        std::future<Delivery> work;
        Delivery ready;
    };
    bool Due(Entry& e) const;
    void Deliver(Entry& e);

    Options _options;
    uint64_t _frame = 0;
    std::deque<Entry> _queue;
    std::function<void(const std::string&)> _onDeliveryError;
};

} // namespace Platform
