// The rewarded-video callbacks the Java adapter com.sdk.vantix.VantixRewardedAdmob
// calls. They may arrive on any thread, with any (even null) environment:
// each only queues its work for the main thread, where it runs at the next
// frame against the listener registered at that moment.
#pragma once

#include <jni.h>

extern "C" {

// Sets LockManage, then tells the listener a video is ready.
JNIEXPORT void JNICALL Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardADLoaded(JNIEnv* env, jobject self);
JNIEXPORT void JNICALL Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardAdFailedToLoad(JNIEnv* env, jobject self);
JNIEXPORT void JNICALL Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(JNIEnv* env, jobject self);
}
