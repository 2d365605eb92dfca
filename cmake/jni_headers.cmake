# jni.h alone, from the build machine's JDK, for a build whose target has no
# JDK here (the web page, the ARM cross builds): the bridge's exported
# callbacks and the JNI host backend need only its declarations. jni.h and
# linux/jni_md.h are the same for every Linux processor (jni_md.h picks
# jlong's type by _LP64), so the build machine's serve the target.
file(GLOB holiday_jni_headers "${JAVA_HOME}/include/jni.h" "$ENV{JAVA_HOME}/include/jni.h"
  /usr/lib/jvm/default-java/include/jni.h /usr/lib/jvm/*/include/jni.h)
if(NOT holiday_jni_headers)
  message(FATAL_ERROR "The bridge's callbacks are declared with the JDK's jni.h: install openjdk-17-jdk-headless")
endif()
list(GET holiday_jni_headers 0 holiday_jni_header)
cmake_path(GET holiday_jni_header PARENT_PATH JAVA_INCLUDE_PATH)
set(JAVA_INCLUDE_PATH2 "${JAVA_INCLUDE_PATH}/linux")
