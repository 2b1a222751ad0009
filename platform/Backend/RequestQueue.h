#pragma once

#include "platform/Backend/BackendTypes.h"
#include "platform/Core/MainLoop.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Platform {

// The worker thread of a backend client: requests run on it one at a time, in the order they were
// made, and each outcome (its result, or the error it threw) is delivered through the MainLoop.
class RequestQueue {
public:
    using Delivery = MainLoop::Delivery;

    explicit RequestQueue(MainLoop& loop);
    // Finishes the requests already queued (their results are not delivered) and ends the thread.
    ~RequestQueue();
    RequestQueue(const RequestQueue&) = delete;
    RequestQueue& operator=(const RequestQueue&) = delete;

    template <typename R>
    void Submit(std::function<R()> work, std::function<void(const R&)> done, ErrorCallback error) {
        static_assert(!std::is_void_v<R>);
        std::packaged_task<Delivery()> task(
            [work = std::move(work), done = std::move(done), error = std::move(error)]() -> Delivery {
                try {
                    R result = work();
                    return [done, result] {
                        if (done) done(result);
                    };
                } catch (const std::exception& e) {
                    BackendError err{e.what(), std::string("backend request failed: ") + e.what()};
                    return [error, err] {
                        if (error) error(err);
                    };
                }
            });
        _loop.Post(task.get_future());
        Enqueue(std::move(task));
    }

    void SubmitDone(std::function<void()> work, DoneCallback done, ErrorCallback error);
    // Work with no result to deliver (opening the store).
    void Perform(std::function<void()> work);

private:
    void Enqueue(std::packaged_task<Delivery()> task);
    void Run();

    MainLoop& _loop;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::packaged_task<Delivery()>> _tasks;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Platform
