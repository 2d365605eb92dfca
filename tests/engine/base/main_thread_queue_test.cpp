/*
 * Checks a queue that takes tasks from several threads and runs them on whichever thread calls
 * drain, in the order they were posted.
 */
#include "engine/base/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using engine::MainThreadQueue;

TEST(MainThreadQueue, RunsTasksInPostingOrderOnTheDrainingThread) {
    MainThreadQueue queue;
    std::vector<int> order;
    const auto mainId = std::this_thread::get_id();
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i) {
            queue.post([&, i] {
                EXPECT_EQ(std::this_thread::get_id(), mainId);
                order.push_back(i);
            });
        }
    });
    // Joining first makes sure that all three tasks are queued before the drain.
    poster.join();
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(MainThreadQueue, TaskPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    queue.post([&] {
        ++runs;
        // A drain runs just the tasks present when it began; otherwise a task that reposts itself
        // would keep it going forever.
        queue.post([&] { ++runs; });
    });
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.pending(), 1u);
    queue.drain();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, ManyPostersLoseNothing) {
    MainThreadQueue queue;
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) queue.post([&] { ++ran; });
        });
    }
    // With the posters finished, one drain has to run all 4 * 1000 tasks.
    for (auto& t : threads) t.join();
    queue.drain();
    EXPECT_EQ(ran.load(), 4000);
}
