// The host-call backend inside the app: static Java methods reached through
// JNI. Any thread may call; one the VM does not know is attached on demand
// and detached when it ends. Classes are resolved through the class loader
// captured at load time, because a natively started thread would otherwise
// see only the system classes. A failed lookup or a Java exception is
// cleared and reported as not found (a lookup) or a null result (a throw).
#pragma once

#include <jni.h>

#include <span>
#include <string_view>

#include "engine/host/host_call.h"

namespace platform::jni {

// The application's class loader (a global reference) and its loadClass.
struct ClassLoaderRef {
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
};

// Takes the loader of `anchorClassPath` (one of the app's own classes, looked
// up on the loading thread, which sees them). Empty when it cannot; no
// exception is left pending.
ClassLoaderRef captureClassLoader(JNIEnv* env, std::string_view anchorClassPath);

class JniHost final : public engine::host::Backend {
public:
    // Takes over the loader's global reference. Without a loader, classes are
    // looked up with FindClass in the calling thread's context.
    JniHost(JavaVM* vm, ClassLoaderRef classLoader);
    // Leaves the global reference alone: at process exit the VM may be gone
    // already. releaseReferences frees it while the VM is still there.
    ~JniHost() override = default;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    void releaseReferences(JNIEnv* env);

    bool callVoid(const engine::host::Method& method, std::span<const engine::host::Arg> args) override;
    engine::host::StringResult callString(const engine::host::Method& method,
                                          std::span<const engine::host::Arg> args) override;

private:
    struct PreparedCall;
    // Resolves the class and method and converts the arguments, all as local
    // references of the caller's frame; false when anything is missing.
    bool prepare(JNIEnv* env, const engine::host::Method& method, std::span<const engine::host::Arg> args,
                 bool returnsString, PreparedCall& call) const;
    jclass findClass(JNIEnv* env, std::string_view classPath) const;

    JavaVM* vm_;
    ClassLoaderRef classLoader_;
};

// The JNIEnv of the calling thread, attaching it to the VM if it is not yet;
// null when the VM refuses.
JNIEnv* attachedEnv(JavaVM* vm);

}  // namespace platform::jni
