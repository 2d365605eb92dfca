/*
 * Turns the game's ad requests into calls on the Java ad bridge, and the bridge's answers into C++
 * values. Commands go out through callAdBridge; queries come back through queryAdBridge as
 * optional text, which host_answers reduces to a bool or an int, so a missing answer reads as
 * false or 0. The listener functions do not call Java: they write the shared pointer that the
 * reward callbacks read when their queued work runs.
 */
#include "bridge/vantix.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "bridge/host_answers.h"
#include "bridge/java_classes.h"
#include "bridge/reward_state.h"
#include "engine/host/host_call.h"
#include "engine/scene/director.h"

namespace {

using engine::host::Arg;
using engine::host::HostCall;

void callAdBridge(std::string_view name, std::string_view signature = "()V", std::span<const Arg> args = {}) {
    HostCall::callVoid({java_classes::kAdBridge, name, signature}, args);
}

std::optional<std::string> queryAdBridge(std::string_view name) {
    return HostCall::callString({java_classes::kAdBridge, name, "()Ljava/lang/String;"}).value;
}

// Truncates towards zero like a plain cast, but a value outside int (or NaN)
// cannot make the cast undefined.
int truncateToInt(float value) {
    if (std::isnan(value)) return 0;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // Clamps in double, which holds both int limits exactly; a float would round the upper one to
    // 2147483648, just outside int.
    const double clamped = std::fmin(std::fmax(static_cast<double>(value), kMin), kMax);
    return static_cast<int>(clamped);
}

}  // namespace

bool Vantix::isIconADLoaded() { return host_answers::isYes(queryAdBridge("isIconLoaded")); }
bool Vantix::isInterstitalADLoaded() { return host_answers::isYes(queryAdBridge("isLoadinterstitialAd")); }
bool Vantix::isOverlayADLoaded() { return host_answers::isYes(queryAdBridge("isAlertLoaded")); }
int Vantix::getBannerHeight() { return host_answers::leadingInt(queryAdBridge("bannerHeight")); }

void Vantix::ShowOverlayAD() { callAdBridge("ShowAlertAD"); }
void Vantix::showMoreApps() { callAdBridge("moreApps"); }
void Vantix::showRewardAds() { callAdBridge("RewardVideoAD"); }
void Vantix::showAppOpenAD() { callAdBridge("AppOpenAD"); }
void Vantix::showBannerAdsTop() { callAdBridge("bannerAdTop"); }
void Vantix::showBannerAdsBottom() { callAdBridge("bannerAdBottom"); }
void Vantix::hideBannerAds() { callAdBridge("hideBanner"); }
void Vantix::showInterstitialAds() { callAdBridge("interstitialAd"); }
void Vantix::hideRectangleBanner() { callAdBridge("rectangleBannerHide"); }

void Vantix::showRectangleBanner(rectangleBannerPostion position) {
    const std::array<Arg, 1> args{static_cast<int>(position)};
    callAdBridge("showRectangleBanner", "(I)V", args);
}

void Vantix::showIconAd(float x, float y, float width, float height) {
    const engine::Director& director = engine::Director::instance();
    const engine::Size design = director.getWinSize();
    const engine::View* view = director.getOpenGLView();
    // Without a view the frame equals the design size, so both scales come out as 1.
    const engine::Size frame = view != nullptr ? view->getFrameSize() : design;
    const float scaleX = design.width > 0 ? frame.width / design.width : 1;
    const float scaleY = design.height > 0 ? frame.height / design.height : 1;

    // x and y are the icon's centre with y pointing up, while the host gets the top left corner
    // with y pointing down. With a 1024 x 768 design on a 2048 x 1536 frame, a 100 x 100 icon at
    // (512, 384) gives left 924 and top 1536 - 868 = 668.
    const float left = (x - width / 2) * scaleX;
    const float top = frame.height - (y + height / 2) * scaleY;
    const std::array<Arg, 4> args{truncateToInt(left), truncateToInt(top), truncateToInt(width * scaleX),
                                  truncateToInt(height * scaleY)};
    callAdBridge("showIconAd", "(IIII)V", args);
}

// Hiding is a show with an empty rectangle: the host receives left 0, top equal to the frame
// height, and zero width and height.
void Vantix::hideIconAd() { showIconAd(0, 0, 0, 0); }

void Vantix::setVantixRewardListener(VantixRewardListener* listener) { vantixRewardListener = listener; }

void Vantix::removeVantixRewardListener() { vantixRewardListener = nullptr; }
