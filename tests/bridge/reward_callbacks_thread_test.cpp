// Host threads fire the callbacks all at once while the main thread steps
// frames and switches listeners: every report arrives exactly once, on the
// main thread. Run under the thread sanitizer, this checks the hand-over.
#include <atomic>
#include <thread>
#include <vector>

#include "app/globals.h"
#include "bridge/reward_callbacks.h"
#include "bridge/vantix.h"
#include "engine/base/main_thread_queue.h"
#include "engine/scene/director.h"
#include "tests/bridge/bridge_fixture.h"
#include "tests/support/engine_fixture.h"

namespace bridge_testing {
namespace {

constexpr int kHostThreads = 4;
constexpr int kRoundsPerThread = 200;

class RewardCallbacksThreadTest : public BridgeTest {};

TEST_F(RewardCallbacksThreadTest, CallbacksFromManyThreadsAllRunOnTheMainThread) {
    testing_support::EngineHarness harness;
    harness.runScene();
    RecordingListener even;
    RecordingListener odd;
    // Set before the hosts start: on a busy machine they may all be done
    // before the loop below runs once.
    Vantix::setVantixRewardListener(&even);

    std::atomic<int> finished{0};
    std::vector<std::thread> hosts;
    for (int t = 0; t < kHostThreads; ++t) {
        hosts.emplace_back([&finished] {
            for (int round = 0; round < kRoundsPerThread; ++round) {
                Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardADLoaded(nullptr, nullptr);
                Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardAdFailedToLoad(nullptr, nullptr);
                Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(nullptr, nullptr);
            }
            finished.fetch_add(1);
        });
    }
    // The main thread keeps stepping frames and switching the listener, as
    // screens do, while the reports come in.
    for (std::uint64_t frame = 0; finished.load() < kHostThreads; ++frame) {
        Vantix::setVantixRewardListener(frame % 2 == 0 ? &even : &odd);
        harness.frames(1);
    }
    for (std::thread& host : hosts) host.join();
    harness.frames(1);

    constexpr int kEach = kHostThreads * kRoundsPerThread;
    EXPECT_EQ(engine::MainThreadQueue::instance().pending(), 0u);
    for (RewardEvent event : {RewardEvent::Loaded, RewardEvent::Failed, RewardEvent::Earned}) {
        EXPECT_EQ(even.count(event) + odd.count(event), kEach);
    }
    for (const RecordingListener* listener : {&even, &odd}) {
        for (const RecordingListener::Seen& seen : listener->seen()) {
            ASSERT_EQ(seen.thread, std::this_thread::get_id());
        }
    }
    EXPECT_TRUE(LockManage);
}

}  // namespace
}  // namespace bridge_testing
