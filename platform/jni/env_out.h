// JavaVM::AttachCurrentThread hands back the thread's JNIEnv through an
// out-parameter that the JDK's jni.h declares as void** and Android's as
// JNIEnv**. EnvOut converts to either, so one call compiles with both.
#pragma once

#include <jni.h>

namespace platform::jni {

struct EnvOut {
    JNIEnv** env;
    operator void**() const { return reinterpret_cast<void**>(env); }
    operator JNIEnv**() const { return env; }
};

}  // namespace platform::jni
