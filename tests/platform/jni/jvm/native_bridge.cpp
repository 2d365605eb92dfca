// The natives of com.holiday.jvmtest.NativeBridge: a test library, separate
// from the shipped one, through which the JVM test drives the bridge inside
// libholiday.so.
#include <jni.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/globals.h"
#include "bridge/ad_sponsor.h"
#include "bridge/vantix.h"
#include "bridge/vantix_reward_listener.h"
#include "bridge/vtx_native_jni.h"
#include "engine/base/main_thread_queue.h"
#include "engine/host/host_call.h"
#include "engine/scene/director.h"
#include "platform/jni/jni_strings.h"

namespace {

// Written by startGame and read by recordEvent without a lock, so startGame has to run before any
// thread that may raise a listener event. Until then it holds the default id, which equals no
// running thread's, and an event would be tagged "@other" wherever it came from.
std::thread::id mainThread;

// What the listener heard, kept apart from the listener so that it outlives it.
std::mutex eventsMutex;
// Guarded by eventsMutex. Nothing here empties it, neither startGame nor registerListener, so a
// later reading still holds the events of earlier listeners, in the order they were recorded.
std::vector<std::string> events;

// Tags the event with the thread it arrived on, so "loaded" becomes "loaded@main" on the thread
// that called startGame and "loaded@other" elsewhere. The thread is looked at here, in the
// callback itself, because the test's later reading of the list could no longer tell.
void recordEvent(const char* name) {
    const char* where = std::this_thread::get_id() == mainThread ? "@main" : "@other";
    std::lock_guard lock(eventsMutex);
    events.push_back(std::string(name) + where);
}

class TestListener final : public VantixRewardListener {
public:
    void onRewardAdLoaded() override { recordEvent("loaded"); }
    void onRewardAdFailedToLoad() override { recordEvent("failed"); }
    void onUserEarnedReward() override { recordEvent("earned"); }
};
// The one owner. Vantix is handed the raw pointer, so the object lives until destroyListener or
// the next registerListener.
std::unique_ptr<TestListener> listener;

// Maps the names the Java side passes to the bridge calls that take no arguments; those with
// arguments have natives of their own below. The table is built on the first call and not changed
// afterwards, so pointers to its values stay valid for later callers.
const std::map<std::string, std::function<void()>, std::less<>>& operations() {
    static const std::map<std::string, std::function<void()>, std::less<>> table = {
        {"Vantix::ShowOverlayAD", Vantix::ShowOverlayAD},
        {"Vantix::showMoreApps", Vantix::showMoreApps},
        {"Vantix::showRewardAds", Vantix::showRewardAds},
        {"Vantix::showAppOpenAD", Vantix::showAppOpenAD},
        {"Vantix::showBannerAdsTop", Vantix::showBannerAdsTop},
        {"Vantix::showBannerAdsBottom", Vantix::showBannerAdsBottom},
        {"Vantix::hideBannerAds", Vantix::hideBannerAds},
        {"Vantix::showInterstitialAds", Vantix::showInterstitialAds},
        {"Vantix::hideRectangleBanner", Vantix::hideRectangleBanner},
        {"AdSponsor::RateGame", AdSponsor::RateGame},
        {"AdSponsor::AppOpenMethod", AdSponsor::AppOpenMethod},
        {"AdSponsor::showSponsorAds", AdSponsor::showSponsorAds},
        {"AdSponsor::showVideoSponsorAds", AdSponsor::showVideoSponsorAds},
        {"VTXNativeJNI::showNativeAds", VTXNativeJNI::showNativeAds},
        {"VTXNativeJNI::hideNativeAds", VTXNativeJNI::hideNativeAds},
    };
    return table;
}

const std::map<std::string, bool (*)(), std::less<>>& boolQueries() {
    static const std::map<std::string, bool (*)(), std::less<>> table = {
        {"Vantix::isIconADLoaded", Vantix::isIconADLoaded},
        {"Vantix::isInterstitalADLoaded", Vantix::isInterstitalADLoaded},
        {"Vantix::isOverlayADLoaded", Vantix::isOverlayADLoaded},
    };
    return table;
}

// A string that cannot be read comes back empty. No table has an empty key, so in a lookup it
// counts as an unknown name.
std::string text(JNIEnv* env, jstring value) {
    return platform::jni::readJavaString(env, value).value_or(std::string());
}

// Null for an unknown name. Otherwise the pointer leads into the static table, so the caller may
// keep it without owning it.
const std::function<void()>* operation(JNIEnv* env, jstring name) {
    const auto found = operations().find(text(env, name));
    return found == operations().end() ? nullptr : &found->second;
}

}  // namespace

extern "C" {

// Call it first, on the thread that is to count as the main one. The globals and the director are
// reset before the new view is handed over, so a repeated call starts from fresh state and the
// reset cannot touch the view just made. The design size stays 1024 by 768 whatever size the
// caller gives.
JNIEXPORT void JNICALL Java_com_holiday_jvmtest_NativeBridge_startGame(JNIEnv*, jclass, jint width, jint height) {
    mainThread = std::this_thread::get_id();
    app::resetGlobals();
    engine::Director& director = engine::Director::instance();
    director.reset();
    auto view = std::make_unique<engine::View>(engine::Size{static_cast<float>(width), static_cast<float>(height)});
    view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    director.setOpenGLView(std::move(view));
}

// Runs the operation on the calling Java thread. The result tells only whether the name was known,
// not whether the call achieved anything, so a misspelt name shows up as false.
JNIEXPORT jboolean JNICALL Java_com_holiday_jvmtest_NativeBridge_runOperation(JNIEnv* env, jclass, jstring name) {
    const std::function<void()>* run = operation(env, name);
    if (run == nullptr) return JNI_FALSE;
    (*run)();
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_com_holiday_jvmtest_NativeBridge_runOperationOnNativeThread(JNIEnv* env, jclass,
                                                                                            jstring name) {
    const std::function<void()>* run = operation(env, name);
    if (run == nullptr) return JNI_FALSE;
    // A plain std::thread starts without being attached to the JVM, so the operation cannot rely
    // on the caller's env, which belongs to this thread alone. That is also why the name is looked
    // up before the worker starts. The join makes the operation's direct effects complete before
    // Java sees the result.
    std::thread worker(*run);
    worker.join();
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_holiday_jvmtest_NativeBridge_showRectangleBanner(JNIEnv*, jclass, jint position) {
    // The number goes through as it came, with no range check on the way.
    Vantix::showRectangleBanner(Vantix::rectangleBannerPostion{position});
}

JNIEXPORT void JNICALL Java_com_holiday_jvmtest_NativeBridge_showIconAd(JNIEnv*, jclass, jfloat x, jfloat y,
                                                                        jfloat width, jfloat height) {
    Vantix::showIconAd(x, y, width, height);
}

JNIEXPORT void JNICALL Java_com_holiday_jvmtest_NativeBridge_hideIconAd(JNIEnv*, jclass) { Vantix::hideIconAd(); }

JNIEXPORT void JNICALL Java_com_holiday_jvmtest_NativeBridge_setFirebaseEvent(JNIEnv* env, jclass, jbyteArray name) {
    // The name travels as bytes and not as a jstring, so no string conversion can alter it and
    // sequences that are not valid UTF-8 arrive as they were sent. The array must not be null; an
    // empty one gives an empty name.
    std::string bytes(static_cast<std::size_t>(env->GetArrayLength(name)), '\0');
    env->GetByteArrayRegion(name, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    AdSponsor::setFirebaseEvent(bytes);
}

JNIEXPORT jbyteArray JNICALL Java_com_holiday_jvmtest_NativeBridge_showLevelNo(JNIEnv* env, jclass, jint level) {
    const std::string label = AdSponsor::Show_Level_No(level);
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(label.size()));
    // Null means an OutOfMemoryError is pending. Returning at once lets Java throw it.
    if (bytes == nullptr) return nullptr;
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(label.size()), reinterpret_cast<const jbyte*>(label.data()));
    return bytes;
}

JNIEXPORT jboolean JNICALL Java_com_holiday_jvmtest_NativeBridge_query(JNIEnv* env, jclass, jstring name) {
    const auto found = boolQueries().find(text(env, name));
    // An unknown name answers false, just like a query that says no. The end() test comes first so
    // that no missing entry is called.
    return found != boolQueries().end() && found->second() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_com_holiday_jvmtest_NativeBridge_bannerHeight(JNIEnv*, jclass) {
    return Vantix::getBannerHeight();
}

JNIEXPORT jboolean JNICALL Java_com_holiday_jvmtest_NativeBridge_hostCall(JNIEnv* env, jclass, jstring classPath,
                                                                          jstring method, jstring signature) {
    // The locals keep the three texts alive until callVoid returns, whether it copies them or only
    // refers to them.
    const std::string owner = text(env, classPath);
    const std::string name = text(env, method);
    const std::string shape = text(env, signature);
    return engine::host::HostCall::callVoid({owner, name, shape}) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_holiday_jvmtest_NativeBridge_registerListener(JNIEnv*, jclass) {
    listener = std::make_unique<TestListener>();
    Vantix::setVantixRewardListener(listener.get());
}

// The recorded events stay, so listenerEvents still answers afterwards. A second call finds no
// listener and does nothing.
JNIEXPORT void JNICALL Java_com_holiday_jvmtest_NativeBridge_destroyListener(JNIEnv*, jclass) { listener.reset(); }

// Whatever is drained runs on the calling thread, so its listener events read "@main" only if that
// thread also called startGame.
JNIEXPORT jint JNICALL Java_com_holiday_jvmtest_NativeBridge_drainMainThread(JNIEnv*, jclass) {
    return static_cast<jint>(engine::MainThreadQueue::instance().drain());
}

JNIEXPORT jobjectArray JNICALL Java_com_holiday_jvmtest_NativeBridge_listenerEvents(JNIEnv* env, jclass) {
    std::vector<std::string> copy;
    {
        // Copied under the lock and converted after it, so a thread recording an event never waits
        // for JNI calls.
        std::lock_guard lock(eventsMutex);
        copy = events;
    }
    jclass stringClass = env->FindClass("java/lang/String");
    if (stringClass == nullptr) return nullptr;
    jobjectArray result = env->NewObjectArray(static_cast<jsize>(copy.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (result == nullptr) return nullptr;
    for (std::size_t i = 0; i < copy.size(); ++i) {
        jstring item = platform::jni::newJavaString(env, copy[i]);
        env->SetObjectArrayElement(result, static_cast<jsize>(i), item);
        // Each string's local reference is dropped once the array holds it. Otherwise they would
        // pile up until the native returns, and JNI promises room for only 16 unless more is asked
        // for.
        env->DeleteLocalRef(item);
    }
    return result;
}

JNIEXPORT jboolean JNICALL Java_com_holiday_jvmtest_NativeBridge_lockManage(JNIEnv*, jclass) {
    return LockManage ? JNI_TRUE : JNI_FALSE;
}
}
