/*
 * Forwards each request to a method of the Java host activity, picked by its name and JNI
 * signature. The calls that return nothing share one helper, while the level label calls HostCall
 * directly because it needs the returned text.
 */
#include "bridge/ad_sponsor.h"

#include <array>
#include <span>

#include "bridge/host_answers.h"
#include "bridge/java_classes.h"
#include "engine/host/host_call.h"

namespace {

using engine::host::Arg;
using engine::host::HostCall;

// The defaults fit a Java method without parameters; otherwise the signature must list the types
// of `args` in the same order.
void callHostActivity(std::string_view name, std::string_view signature = "()V", std::span<const Arg> args = {}) {
    HostCall::callVoid({java_classes::kHostActivity, name, signature}, args);
}

}  // namespace

void AdSponsor::RateGame() { callHostActivity("Review_Popup"); }
void AdSponsor::AppOpenMethod() { callHostActivity("AppOpenMethod"); }
void AdSponsor::showSponsorAds() { callHostActivity("showSponsorAdsMethod"); }
void AdSponsor::showVideoSponsorAds() { callHostActivity("showVideoSponsorAdsMethod"); }

void AdSponsor::setFirebaseEvent(std::string_view name) {
    const std::array<Arg, 1> args{std::string(name)};
    callHostActivity("firebaseEvent", "(Ljava/lang/String;)V", args);
}

std::string AdSponsor::Show_Level_No(int n) {
    const std::array<Arg, 1> args{n};
    return host_answers::textOrEmpty(
        HostCall::callString({java_classes::kHostActivity, "Show_Level_call", "(I)Ljava/lang/String;"}, args).value);
}
