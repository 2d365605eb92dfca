// The VM's entry points into the shipped library: install the JNI host
// backend when the library is loaded, release it when it is unloaded.
#include <jni.h>

#include <memory>

#include "bridge/java_classes.h"
#include "engine/base/log.h"
#include "engine/host/host_call.h"
#include "platform/jni/jni_host.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // The loading thread sees the app's classes; host threads later may not.
    const platform::jni::ClassLoaderRef loader = platform::jni::captureClassLoader(env, java_classes::kHostActivity);
    if (loader.loader == nullptr) {
        engine::logWarning(
            "host activity class not found at load; host classes are looked up "
            "in each calling thread's context");
    }
    try {
        engine::host::HostCall::setBackend(std::make_unique<platform::jni::JniHost>(vm, loader));
    } catch (...) {
        if (loader.loader != nullptr) env->DeleteGlobalRef(loader.loader);
        return JNI_ERR;
    }
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    auto* host = dynamic_cast<platform::jni::JniHost*>(&engine::host::HostCall::backend());
    if (host != nullptr && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
        host->releaseReferences(env);
    }
    engine::host::HostCall::setBackend(nullptr);
}
}
