#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

// The return type of a routine (a C++20 coroutine run by Routines):
//
//     Engine::Routine Blink(Engine::Ref<Engine::GameObject> obj) {
//         for (;;) {
//             co_await Engine::WaitSeconds(0.5f);
//             ...
//         }
//     }
//     Engine::Routines::Run(Blink(obj), "blink", obj);
//
// Nothing runs until it is handed to Routines::Run. With GCC 12 keep routines plain: no
// capturing lambdas as routines, no reference parameters, no temporaries with destructors in
// a co_await expression.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame, Routine };
        Wait WaitKind = Wait::None;
        double WakeAt = 0.0;            // game time, for Seconds
        std::uint64_t SuspendFrame = 0; // frame in which it suspended
        std::uint64_t WaitFor = 0;      // routine id, for Routine
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

// Resumes in the first frame whose game time is at least (time when awaited) + seconds, and
// never in the frame in which it was awaited (so WaitSeconds(0) waits for the next frame).
struct WaitSeconds {
    explicit WaitSeconds(float seconds) : Seconds(seconds) {}
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase after the routine with that id has ended (or at once if
// it is not running).
struct WaitRoutine {
    explicit WaitRoutine(std::uint64_t routineId) : RoutineId(routineId) {}
    std::uint64_t RoutineId;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace Engine
