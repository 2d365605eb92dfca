// One AttachCurrentThread call for both declarations of jni.h: the JDK's
// (the out-parameter as void**, what this build compiles against) and
// Android's (JNIEnv**, stood in for here, since the NDK is not on the build
// machines).
#include "platform/jni/env_out.h"

#include <gtest/gtest.h>

namespace {

struct JdkStyleVm {
    JNIEnv* attached;
    jint AttachCurrentThread(void** env, void*) {
        *env = attached;
        return JNI_OK;
    }
};

struct AndroidStyleVm {
    JNIEnv* attached;
    jint AttachCurrentThread(JNIEnv** env, void*) {
        *env = attached;
        return JNI_OK;
    }
};

template <typename Vm>
JNIEnv* attach(Vm vm) {
    JNIEnv* env = nullptr;
    EXPECT_EQ(vm.AttachCurrentThread(platform::jni::EnvOut{&env}, nullptr), JNI_OK);
    return env;
}

TEST(EnvOut, HandsBackTheEnvWhicheverWayJniHDeclaresIt) {
    JNIEnv env{};
    EXPECT_EQ(attach(JdkStyleVm{&env}), &env);
    EXPECT_EQ(attach(AndroidStyleVm{&env}), &env);
}

}  // namespace
