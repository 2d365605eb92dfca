/*
 * Forwards show and hide to static Java methods of the native-ad helper, keeping no state on this
 * side.
 */
#include "bridge/vtx_native_jni.h"

#include "bridge/java_classes.h"
#include "engine/host/host_call.h"

void VTXNativeJNI::showNativeAds() {
    engine::host::HostCall::callVoid({java_classes::kNativeAds, "showNativeAds", "()V"});
}

void VTXNativeJNI::hideNativeAds() {
    engine::host::HostCall::callVoid({java_classes::kNativeAds, "hideNativeAds", "()V"});
}
