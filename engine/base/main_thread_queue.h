// Work handed to the main thread. Any thread may post; the director drains the
// queue at the start of each frame, so posted work runs on the main thread in
// the order it was posted.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    static MainThreadQueue& instance();

    void post(Task task);
    // Runs the tasks posted before this call; tasks they post run next time.
    // Returns how many ran.
    std::size_t drain();
    std::size_t pending() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
};

}  // namespace engine
