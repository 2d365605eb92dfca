// Every bridge operation reaches the right Java class, method and signature
// with the right arguments, and a missing method costs nothing but the lookup.
#include <functional>
#include <string>
#include <vector>

#include "bridge/ad_sponsor.h"
#include "bridge/java_classes.h"
#include "bridge/vantix.h"
#include "bridge/vtx_native_jni.h"
#include "tests/bridge/bridge_fixture.h"

namespace bridge_testing {
namespace {

using engine::host::Arg;
using testing_support::HostAnswer;

// One row of the table: an operation to run and the single host call it has to produce.
struct VoidOperation {
    const char* label;
    // A std::function holds both a plain static function and a lambda that supplies an argument,
    // so operations with and without parameters share one table.
    std::function<void()> run;
    std::string_view classPath;
    std::string_view method;
    std::string_view signature;
    std::vector<Arg> args;
};

// The Java names are spelled out because they often differ from the C++ ones: showMoreApps calls
// moreApps, RateGame calls Review_Popup. In a signature, "()V" takes nothing and returns nothing,
// and "(I)V" takes one int. RectangleCentre goes out as 4, and the unnamed code 7 passes through
// unchanged. The bytes row gives its length, 4, because the text holds a zero byte: measured as a
// C string it would end after two bytes. All four have to arrive.
std::vector<VoidOperation> voidOperations() {
    using namespace java_classes;
    // clang-format off
    return {
        {"ShowOverlayAD", Vantix::ShowOverlayAD, kAdBridge, "ShowAlertAD", "()V", {}},
        {"showMoreApps", Vantix::showMoreApps, kAdBridge, "moreApps", "()V", {}},
        {"showRewardAds", Vantix::showRewardAds, kAdBridge, "RewardVideoAD", "()V", {}},
        {"showAppOpenAD", Vantix::showAppOpenAD, kAdBridge, "AppOpenAD", "()V", {}},
        {"showBannerAdsTop", Vantix::showBannerAdsTop, kAdBridge, "bannerAdTop", "()V", {}},
        {"showBannerAdsBottom", Vantix::showBannerAdsBottom, kAdBridge, "bannerAdBottom", "()V",
         {}},
        {"hideBannerAds", Vantix::hideBannerAds, kAdBridge, "hideBanner", "()V", {}},
        {"showInterstitialAds", Vantix::showInterstitialAds, kAdBridge, "interstitialAd", "()V",
         {}},
        {"showRectangleBanner",
         [] { Vantix::showRectangleBanner(Vantix::RectangleCentre); },
         kAdBridge, "showRectangleBanner", "(I)V", {4}},
        {"showRectangleBanner(code)",
         [] { Vantix::showRectangleBanner(Vantix::rectangleBannerPostion{7}); },
         kAdBridge, "showRectangleBanner", "(I)V", {7}},
        {"hideRectangleBanner", Vantix::hideRectangleBanner, kAdBridge, "rectangleBannerHide",
         "()V", {}},
        {"RateGame", AdSponsor::RateGame, kHostActivity, "Review_Popup", "()V", {}},
        {"AppOpenMethod", AdSponsor::AppOpenMethod, kHostActivity, "AppOpenMethod", "()V", {}},
        {"setFirebaseEvent",
         [] { AdSponsor::setFirebaseEvent("level_done"); },
         kHostActivity, "firebaseEvent", "(Ljava/lang/String;)V", {std::string("level_done")}},
        {"setFirebaseEvent(bytes)",
         [] { AdSponsor::setFirebaseEvent(std::string_view("a\xFF\0b", 4)); },
         kHostActivity, "firebaseEvent", "(Ljava/lang/String;)V", {std::string("a\xFF\0b", 4)}},
        {"showSponsorAds", AdSponsor::showSponsorAds, kHostActivity, "showSponsorAdsMethod",
         "()V", {}},
        {"showVideoSponsorAds", AdSponsor::showVideoSponsorAds, kHostActivity,
         "showVideoSponsorAdsMethod", "()V", {}},
        {"showNativeAds", VTXNativeJNI::showNativeAds, kNativeAds, "showNativeAds", "()V", {}},
        {"hideNativeAds", VTXNativeJNI::hideNativeAds, kNativeAds, "hideNativeAds", "()V", {}},
    };
    // clang-format on
}

class HostCallsTest : public BridgeTest {};

TEST_F(HostCallsTest, EachVoidOperationCallsItsJavaMethodOnce) {
    for (const VoidOperation& op : voidOperations()) {
        // Names the row in a failure message, as the assertions below are the same for each.
        SCOPED_TRACE(op.label);
        // One fake serves the whole loop, so the calls of the previous row have to go before this
        // one is counted.
        host().clearCalls();
        op.run();
        const auto calls = host().calls();
        // Stops the test here if nothing was called, since calls[0] would then read past the end
        // of an empty vector.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].classPath, op.classPath);
        EXPECT_EQ(calls[0].name, op.method);
        EXPECT_EQ(calls[0].signature, op.signature);
        EXPECT_EQ(calls[0].args, op.args);
        // A void operation must not go out as a call that expects a string back.
        EXPECT_FALSE(calls[0].returnsString);
    }
}

// The fake records a call even when the method is missing, so a count of one means the lookup was
// made and neither repeated nor followed by another call. An exception thrown by the operation
// would fail the test too.
TEST_F(HostCallsTest, AMissingMethodIsLookedUpOnceAndNothingElseHappens) {
    for (const VoidOperation& op : voidOperations()) {
        SCOPED_TRACE(op.label);
        // The answer is tied to class and method together, and has to be in place before the
        // operation runs.
        host().script(op.classPath, op.method, HostAnswer::missing());
        host().clearCalls();
        op.run();
        EXPECT_EQ(host().calls().size(), 1u);
    }
}

// Covers only the outgoing call. The lambdas drop the results, so it doesn't matter what the fake
// answers here.
TEST_F(HostCallsTest, QueriesAskTheAdBridgeForAString) {
    struct Query {
        const char* label;
        std::function<void()> run;
        std::string_view method;
    };
    const std::vector<Query> queries = {
        {"isIconADLoaded", [] { Vantix::isIconADLoaded(); }, "isIconLoaded"},
        {"isInterstitalADLoaded", [] { Vantix::isInterstitalADLoaded(); }, "isLoadinterstitialAd"},
        {"isOverlayADLoaded", [] { Vantix::isOverlayADLoaded(); }, "isAlertLoaded"},
        {"getBannerHeight", [] { Vantix::getBannerHeight(); }, "bannerHeight"},
    };
    for (const Query& query : queries) {
        SCOPED_TRACE(query.label);
        host().clearCalls();
        query.run();
        const auto calls = host().calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].classPath, java_classes::kAdBridge);
        EXPECT_EQ(calls[0].name, query.method);
        // No arguments and a Java string back, even for the yes/no questions and the height: the
        // bridge turns the text into a bool or an int itself.
        EXPECT_EQ(calls[0].signature, "()Ljava/lang/String;");
        EXPECT_TRUE(calls[0].args.empty());
        EXPECT_TRUE(calls[0].returnsString);
    }
}

// The label is worded by the host. The bridge sends the level as an int and hands the answer back
// unchanged.
TEST_F(HostCallsTest, LevelLabelPassesTheLevelAndReturnsTheText) {
    host().script(java_classes::kHostActivity, "Show_Level_call", HostAnswer::value("Level 7"));
    EXPECT_EQ(AdSponsor::Show_Level_No(7), "Level 7");
    const auto calls = host().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].classPath, java_classes::kHostActivity);
    EXPECT_EQ(calls[0].name, "Show_Level_call");
    EXPECT_EQ(calls[0].signature, "(I)Ljava/lang/String;");
    EXPECT_EQ(calls[0].args, std::vector<Arg>{7});
    EXPECT_TRUE(calls[0].returnsString);
}

// Both cases end as an empty string, so a caller can't tell a null answer from a missing method.
// This form of script names the method without its class, and the second answer takes the place of
// the first.
TEST_F(HostCallsTest, LevelLabelIsEmptyForANullAnswerOrAMissingMethod) {
    host().script("Show_Level_call", HostAnswer::null());
    EXPECT_EQ(AdSponsor::Show_Level_No(3), "");
    host().script("Show_Level_call", HostAnswer::missing());
    EXPECT_EQ(AdSponsor::Show_Level_No(3), "");
}

}  // namespace
}  // namespace bridge_testing
