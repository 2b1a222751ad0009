#include "platform/Backend/RequestQueue.h"

namespace Platform {

namespace {
// The browser build has no threads: a request runs when it is made, and its result is still
// delivered through the loop, at a later pump, as a worker's would be.
#ifdef __EMSCRIPTEN__
constexpr bool RunsInline = true;
#else
constexpr bool RunsInline = false;
#endif
} // namespace

RequestQueue::RequestQueue(MainLoop& loop) : _loop(loop) {
    if (!RunsInline) _thread = std::thread([this] { Run(); });
}

RequestQueue::~RequestQueue() {
    if (RunsInline) return;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void RequestQueue::SubmitDone(std::function<void()> work, DoneCallback done, ErrorCallback error) {
    Submit<bool>(
        [work = std::move(work)] {
            work();
            return true;
        },
        [done = std::move(done)](const bool&) {
            if (done) done();
        },
        std::move(error));
}

// The task's future is dropped, so an exception from work disappears; work must record its own
// failure.
void RequestQueue::Perform(std::function<void()> work) {
    Enqueue(std::packaged_task<Delivery()>([work = std::move(work)] {
        work();
        return Delivery{};
    }));
}

void RequestQueue::Enqueue(std::packaged_task<Delivery()> task) {
    if (RunsInline) {
        task();
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _wake.notify_one();
}

void RequestQueue::Run() {
    for (;;) {
        std::packaged_task<Delivery()> task;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
            if (_tasks.empty()) return; // stopping, and everything sent has been done
            task = std::move(_tasks.front());
            _tasks.pop_front();
        }
        task();
    }
}

} // namespace Platform
