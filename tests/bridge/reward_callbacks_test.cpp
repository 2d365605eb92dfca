// The exported callbacks only queue their work; it runs on the main thread at
// the next drain, against the listener registered at that moment.
#include <memory>
#include <thread>
#include <vector>

#include "app/globals.h"
#include "bridge/reward_callbacks.h"
#include "bridge/vantix.h"
#include "engine/base/main_thread_queue.h"
#include "tests/bridge/bridge_fixture.h"

namespace bridge_testing {
namespace {

using Callback = void (*)(JNIEnv*, jobject);

// One exported callback, the listener event it must cause, and whether it also sets LockManage.
struct CallbackCase {
    const char* label;
    Callback callback;
    RewardEvent event;
    bool setsLockManage;
};

const std::vector<CallbackCase> kCallbacks = {
    {"loaded", Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardADLoaded, RewardEvent::Loaded, true},
    {"failed", Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardAdFailedToLoad, RewardEvent::Failed, false},
    {"earned", Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward, RewardEvent::Earned, false},
};

// Runs the queued work on the calling thread and returns how many tasks ran.
std::size_t drainMainThread() { return engine::MainThreadQueue::instance().drain(); }

class RewardCallbacksTest : public BridgeTest {};

TEST_F(RewardCallbacksTest, EachCallbackReachesItsListenerMethodAtTheNextDrain) {
    for (const CallbackCase& c : kCallbacks) {
        SCOPED_TRACE(c.label);
        LockManage = false;
        // A new listener for each row keeps seen() to the events of that row.
        RecordingListener listener;
        Vantix::setVantixRewardListener(&listener);
        // No Java VM runs here, so the callbacks have to manage with a null environment and
        // object.
        c.callback(nullptr, nullptr);
        // Neither the listener nor the flag may change before the drain, since the callback has
        // only queued its work.
        EXPECT_TRUE(listener.seen().empty());
        EXPECT_FALSE(LockManage);

        EXPECT_EQ(drainMainThread(), 1u);
        ASSERT_EQ(listener.seen().size(), 1u);
        EXPECT_EQ(listener.seen()[0].event, c.event);
        EXPECT_EQ(listener.seen()[0].thread, std::this_thread::get_id());
        EXPECT_EQ(LockManage, c.setsLockManage);
    }
}

TEST_F(RewardCallbacksTest, LoadedSetsLockManageBeforeTellingTheListener) {
    RecordingListener listener;
    Vantix::setVantixRewardListener(&listener);
    Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardADLoaded(nullptr, nullptr);
    drainMainThread();
    ASSERT_EQ(listener.seen().size(), 1u);
    // The listener noted the flag inside its own call. Were it set only afterwards, the noted
    // value would be false although LockManage ends up true.
    EXPECT_TRUE(listener.seen()[0].lockManage);
}

TEST_F(RewardCallbacksTest, WithoutAListenerOnlyLoadedLeavesATrace) {
    for (const CallbackCase& c : kCallbacks) {
        SCOPED_TRACE(c.label);
        LockManage = false;
        c.callback(nullptr, nullptr);
        // The task is queued and counted even though there is no listener to tell.
        EXPECT_EQ(drainMainThread(), 1u);
        EXPECT_EQ(LockManage, c.setsLockManage);
    }
}

TEST_F(RewardCallbacksTest, TheListenerIsTheOneRegisteredWhenTheWorkRuns) {
    RecordingListener early;
    RecordingListener late;
    Vantix::setVantixRewardListener(&early);
    Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(nullptr, nullptr);
    // The reward is already queued while early is registered. The work looks up the listener only
    // when it runs, so late gets it.
    Vantix::setVantixRewardListener(&late);
    drainMainThread();
    EXPECT_TRUE(early.seen().empty());
    EXPECT_EQ(late.count(RewardEvent::Earned), 1);

    Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(nullptr, nullptr);
    Vantix::removeVantixRewardListener();
    drainMainThread();
    // Still 1, not 2: the second reward was queued before the removal but ran after it, and found
    // no listener.
    EXPECT_EQ(late.count(RewardEvent::Earned), 1);
}

TEST_F(RewardCallbacksTest, ARewardForAListenerDestroyedMeanwhileReachesNobody) {
    auto listener = std::make_unique<RecordingListener>();
    Vantix::setVantixRewardListener(listener.get());
    Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(nullptr, nullptr);
    // Destroying the listener must also clear its registration, which the last check confirms.
    // Otherwise the queued reward would call an object that no longer exists.
    listener.reset();
    EXPECT_EQ(drainMainThread(), 1u);
    EXPECT_EQ(vantixRewardListener, nullptr);
}

TEST_F(RewardCallbacksTest, ACallbackFromAHostThreadRunsOnTheDrainingThread) {
    RecordingListener listener;
    Vantix::setVantixRewardListener(&listener);
    std::thread host([] { Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardADLoaded(nullptr, nullptr); });
    // Joining first makes sure the report is queued before the checks, and that the other thread
    // no longer runs while they read the listener and the flag.
    host.join();
    EXPECT_TRUE(listener.seen().empty());
    EXPECT_FALSE(LockManage);

    drainMainThread();
    ASSERT_EQ(listener.seen().size(), 1u);
    EXPECT_EQ(listener.seen()[0].thread, std::this_thread::get_id());
    EXPECT_TRUE(LockManage);
}

}  // namespace
}  // namespace bridge_testing
