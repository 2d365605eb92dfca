// The Java classes the bridge calls, as JNI names them (slash-separated).
// The rewarded-video adapter, com.sdk.vantix.VantixRewardedAdmob, is not
// called from here: it calls us, and its name is fixed by the exported
// callback symbols.
#pragma once

#include <string_view>

namespace java_classes {

// The host activity: review prompt, app-open call, analytics, sponsor ads, level label.
inline constexpr std::string_view kHostActivity = "com/holiday/app/HolidayActivity";
// The ad SDK bridge: banners, interstitials, icon ad, rectangle banner, videos, queries.
inline constexpr std::string_view kAdBridge = "com/sdk/vantix/VantixAds";
// The native-ad helper.
inline constexpr std::string_view kNativeAds = "com/sdk/vantix/VTXNativeAds";

}  // namespace java_classes
