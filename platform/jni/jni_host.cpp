/*
 * Carries a host call to a static Java method in a fixed order: get the thread's JNIEnv, open a
 * frame for local references, check and resolve the call, invoke it, clear what it threw. The void
 * and the string call share this path and differ in the result they demand and read. Steps that
 * can throw are followed by a clear, because most JNI functions must not be called while an
 * exception is pending.
 */
#include "platform/jni/jni_host.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "platform/jni/env_out.h"
#include "platform/jni/jni_signature.h"
#include "platform/jni/jni_strings.h"

namespace platform::jni {
namespace {

using engine::host::Arg;
using engine::host::Method;

// Every local reference made inside lives in this frame and is freed with
// it, whichever way the call ends.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {
        // A failed push leaves an OutOfMemoryError pending. No frame exists then, so users must
        // check pushed() before making references.
        if (!pushed_) env_->ExceptionClear();
    }
    ~LocalFrame() {
        // Popping without a successful push would free the references of an outer frame. The null
        // argument means that no reference is carried out.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool pushed() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

// Detaches, when the thread ends, a thread that attachedEnv attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};
// The vm field stays null on a thread that was attached by other means, so its end detaches
// nothing.
thread_local AttachedThread attachedThread;

bool clearPending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string describe(const Method& method) {
    return std::string(method.classPath) + "." + std::string(method.name) + std::string(method.signature);
}

// The first string joins the problem with the class, name and signature, so overloads, and
// different problems of one method, stay distinct.
void warnOnceAbout(const Method& method, std::string_view problem) {
    const std::string what = describe(method);
    engine::warnOnce(std::string(problem) + ":" + what, std::string(problem) + ": " + what);
}

// Clears what the Java method threw; true when it threw.
bool clearThrown(JNIEnv* env, const Method& method) {
    if (!clearPending(env)) return false;
    warnOnceAbout(method, "host method threw (cleared)");
    return true;
}

// The class name, a loaded class, the string arguments and a result.
jint localsNeeded(std::span<const Arg> args) { return static_cast<jint>(4 + args.size()); }

// An empty vector's data() may be null; a call without arguments still passes a valid pointer.
const jvalue* argumentData(const std::vector<jvalue>& values) {
    static const jvalue kNone{};
    return values.empty() ? &kNone : values.data();
}

}  // namespace

// The class and any string arguments are local references, so this is usable only while the
// caller's LocalFrame is open.
struct JniHost::PreparedCall {
    jclass target = nullptr;
    jmethodID method = nullptr;
    std::vector<jvalue> args;
};

JNIEnv* attachedEnv(JavaVM* vm) {
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; another failure, such as an unsupported
    // JNI version, ends here.
    if (state != JNI_EDETACHED) return nullptr;
    char name[] = "holiday-native";
    JavaVMAttachArgs attachArgs{JNI_VERSION_1_6, name, nullptr};
    if (vm->AttachCurrentThread(EnvOut{&env}, &attachArgs) != JNI_OK) {
        return nullptr;
    }
    // Reached only when this call did the attaching, which gives this thread's end the duty to
    // detach.
    attachedThread.vm = vm;
    return env;
}

ClassLoaderRef captureClassLoader(JNIEnv* env, std::string_view anchorClassPath) {
    if (!isPlainAscii(anchorClassPath)) return {};
    LocalFrame frame(env, 8);
    if (!frame.pushed()) return {};
    jclass anchor = env->FindClass(std::string(anchorClassPath).c_str());
    if (clearPending(env) || anchor == nullptr) return {};
    // The class of a class object is java.lang.Class, which declares getClassLoader.
    jclass classClass = env->GetObjectClass(anchor);
    jmethodID getClassLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    if (clearPending(env) || getClassLoader == nullptr) return {};
    jobject loader = env->CallObjectMethod(anchor, getClassLoader);
    // A class of the boot loader reports a null loader, which counts as a failure here.
    if (clearPending(env) || loader == nullptr) return {};
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (clearPending(env) || loaderClass == nullptr) return {};
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (clearPending(env) || loadClass == nullptr) return {};
    // The local reference dies with the frame, so the loader is kept by a global one. The method
    // ID needs none: it stays valid as long as its class is loaded.
    jobject global = env->NewGlobalRef(loader);
    if (global == nullptr) {
        clearPending(env);
        return {};
    }
    return {global, loadClass};
}

JniHost::JniHost(JavaVM* vm, ClassLoaderRef classLoader) : vm_(vm), classLoader_(classLoader) {}

void JniHost::releaseReferences(JNIEnv* env) {
    if (classLoader_.loader != nullptr) env->DeleteGlobalRef(classLoader_.loader);
    // Emptying the pair makes a second release harmless and sends later lookups to FindClass.
    classLoader_ = {};
}

jclass JniHost::findClass(JNIEnv* env, std::string_view classPath) const {
    if (classLoader_.loader == nullptr) {
        jclass found = env->FindClass(std::string(classPath).c_str());
        return clearPending(env) ? nullptr : found;
    }
    // FindClass takes slashes but loadClass wants dots: "java/lang/String" becomes
    // "java.lang.String".
    std::string binaryName(classPath);
    std::replace(binaryName.begin(), binaryName.end(), '/', '.');
    jstring name = newJavaString(env, binaryName);
    if (name == nullptr) return nullptr;
    jobject found = env->CallObjectMethod(classLoader_.loader, classLoader_.loadClass, name);
    // A class that loadClass cannot find arrives as a ClassNotFoundException, not as a null
    // result.
    return clearPending(env) ? nullptr : static_cast<jclass>(found);
}

bool JniHost::prepare(JNIEnv* env, const Method& method, std::span<const Arg> args, bool returnsString,
                      PreparedCall& call) const {
    if (!isPlainAscii(method.classPath) || !isPlainAscii(method.name) || !isPlainAscii(method.signature)) {
        warnOnceAbout(method, "host call with an unusable name");
        return false;
    }
    const std::optional<MethodShape> shape = parseSignature(method.signature);
    const JavaType result = returnsString ? JavaType::String : JavaType::Void;
    if (!shape || !accepts(*shape, result, args)) {
        warnOnceAbout(method, "host call whose arguments do not fit its signature");
        return false;
    }
    call.target = findClass(env, method.classPath);
    if (call.target == nullptr) {
        warnOnceAbout(method, "host class not found");
        return false;
    }
    // This lookup can run the class's static initialiser, so an exception from there is cleared
    // here too and reported as a missing method.
    call.method =
        env->GetStaticMethodID(call.target, std::string(method.name).c_str(), std::string(method.signature).c_str());
    if (clearPending(env) || call.method == nullptr) {
        warnOnceAbout(method, "host method not found");
        return false;
    }
    call.args.reserve(args.size());
    for (const Arg& arg : args) {
        jvalue value{};
        if (const int* number = std::get_if<int>(&arg)) {
            value.i = *number;
        } else {
            value.l = newJavaString(env, std::get<std::string>(arg));
            // Gives up without a warning, unlike the failures above; strings already made are
            // freed with the caller's frame.
            if (value.l == nullptr) return false;
        }
        call.args.push_back(value);
    }
    return true;
}

bool JniHost::callVoid(const Method& method, std::span<const Arg> args) {
    JNIEnv* env = attachedEnv(vm_);
    if (env == nullptr) return false;
    // Two arguments ask for room for 6 references. The frame must come before prepare, which
    // leaves its references in it.
    LocalFrame frame(env, localsNeeded(args));
    PreparedCall call;
    if (!frame.pushed() || !prepare(env, method, args, false, call)) return false;
    env->CallStaticVoidMethodA(call.target, call.method, argumentData(call.args));
    clearThrown(env, method);
    // True even after a throw: the method was found and called, and only the lookup decides the
    // result.
    return true;
}

engine::host::StringResult JniHost::callString(const Method& method, std::span<const Arg> args) {
    JNIEnv* env = attachedEnv(vm_);
    if (env == nullptr) return {};
    LocalFrame frame(env, localsNeeded(args));
    PreparedCall call;
    if (!frame.pushed() || !prepare(env, method, args, true, call)) return {};
    jobject answer = env->CallStaticObjectMethodA(call.target, call.method, argumentData(call.args));
    // The returned reference is not read after a throw. The caller gets found without text, the
    // same as when the method returns a null String.
    if (clearThrown(env, method)) return {true, std::nullopt};
    return {true, readJavaString(env, static_cast<jstring>(answer))};
}

}  // namespace platform::jni
