# Without HOLIDAY_JNI only the bridge's exported callbacks need jni.h, for
# their declarations: Android's own header (android-libnativehelper-dev, a
# few hundred kilobytes) serves, so a player needs no JDK; a JDK's header
# does too where one is installed.
file(GLOB holiday_jdk_includes /usr/lib/jvm/default-java/include /usr/lib/jvm/*/include)
find_path(HOLIDAY_JNI_INCLUDE jni.h
  PATHS /usr/include/android/nativehelper ${holiday_jdk_includes}
  NO_DEFAULT_PATH)
if(NOT HOLIDAY_JNI_INCLUDE)
  message(FATAL_ERROR "The bridge's callbacks are declared with jni.h: install android-libnativehelper-dev (or a JDK)")
endif()
set(JAVA_INCLUDE_PATH "${HOLIDAY_JNI_INCLUDE}")
# A JDK's jni.h includes the jni_md.h beside it in linux/; Android's has none.
set(JAVA_INCLUDE_PATH2 "")
if(EXISTS "${HOLIDAY_JNI_INCLUDE}/linux/jni_md.h")
  set(JAVA_INCLUDE_PATH2 "${HOLIDAY_JNI_INCLUDE}/linux")
endif()
