#include "bridge/reward_callbacks.h"

#include <utility>

#include "bridge/reward_state.h"
#include "bridge/vantix_reward_listener.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"

namespace {

// Nothing may unwind into the VM: a failure to queue is logged and dropped.
void postToMainThread(engine::MainThreadQueue::Task task) noexcept {
    try {
        engine::MainThreadQueue::instance().post(std::move(task));
    } catch (...) {
        engine::logError("rewarded-video callback dropped: it could not be queued");
    }
}

// The listener is read when the work runs, not when the host called: one
// that left in between never hears of it.
void notifyListener(void (VantixRewardListener::*callback)()) {
    if (VantixRewardListener* listener = vantixRewardListener) (listener->*callback)();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardADLoaded(JNIEnv*, jobject) {
    postToMainThread([] {
        LockManage = true;
        notifyListener(&VantixRewardListener::onRewardAdLoaded);
    });
}

JNIEXPORT void JNICALL Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardAdFailedToLoad(JNIEnv*, jobject) {
    postToMainThread([] { notifyListener(&VantixRewardListener::onRewardAdFailedToLoad); });
}

JNIEXPORT void JNICALL Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(JNIEnv*, jobject) {
    postToMainThread([] { notifyListener(&VantixRewardListener::onUserEarnedReward); });
}
}
