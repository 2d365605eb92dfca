# jni.h alone, for a build that needs only its declarations: the web page,
# the ARM cross builds (whose target has no JDK here), and a build without
# HOLIDAY_JNI (make play), where only the bridge's exported callbacks need
# it. The build machine's JDK serves when there is one: jni.h and
# linux/jni_md.h are the same for every Linux processor (jni_md.h picks
# jlong's type by _LP64). Without a JDK, Android's own jni.h
# (android-libnativehelper-dev, a few hundred kilobytes) serves, so a player
# needs no JDK.
file(GLOB holiday_jni_headers "${JAVA_HOME}/include/jni.h" "$ENV{JAVA_HOME}/include/jni.h"
  /usr/lib/jvm/default-java/include/jni.h /usr/lib/jvm/*/include/jni.h)
if(NOT holiday_jni_headers AND EXISTS /usr/include/android/nativehelper/jni.h)
  set(holiday_jni_headers /usr/include/android/nativehelper/jni.h)
endif()
if(NOT holiday_jni_headers)
  message(FATAL_ERROR "The bridge's callbacks are declared with jni.h: install openjdk-17-jdk-headless, "
    "or android-libnativehelper-dev for Android's header alone")
endif()
list(GET holiday_jni_headers 0 holiday_jni_header)
cmake_path(GET holiday_jni_header PARENT_PATH JAVA_INCLUDE_PATH)
# A JDK's jni.h includes the jni_md.h beside it in linux/; Android's has none.
set(JAVA_INCLUDE_PATH2 "")
if(EXISTS "${JAVA_INCLUDE_PATH}/linux/jni_md.h")
  set(JAVA_INCLUDE_PATH2 "${JAVA_INCLUDE_PATH}/linux")
endif()
