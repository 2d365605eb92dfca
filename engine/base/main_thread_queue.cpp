/*
 * Collects tasks under a mutex and runs them in the order posted when drain is called.
 */
#include "engine/base/main_thread_queue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(Task task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::drain() {
    std::vector<Task> tasks;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list lets tasks run unlocked, so a task may post another, which waits
        // for the next drain.
        tasks.swap(tasks_);
    }
    for (Task& task : tasks) task();
    return tasks.size();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void MainThreadQueue::clear() {
    std::lock_guard lock(mutex_);
    tasks_.clear();
}

}  // namespace engine
