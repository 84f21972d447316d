// Resumable routines: `co_await nextFrame();` and `co_await seconds(2);` in a function returning Routine.
// Take parameters by value, and never write one as a lambda that captures.
#pragma once

#include <coroutine>
#include <utility>

namespace quendral {

struct Pause {
    double seconds;
};

inline Pause nextFrame() { return {0}; }
inline Pause seconds(double duration) { return {duration}; }

/// Does nothing until a component starts it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double pause = 0;  ///< What the last step asked for; at least one frame passes.

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Pause request) {
            pause = request.seconds;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle handle() const { return handle_; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace quendral
