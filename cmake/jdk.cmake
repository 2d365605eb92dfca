# The JDK: jni.h for the exported callbacks and the JNI host backend; javac
# and java for the JVM integration test (HOLIDAY_JAVA, the command that
# starts a VM). libjvm is found but never linked: the VM loads the game, not
# the other way round.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  # Without a default-java link the JDK is found from javac on the PATH.
  find_program(HOLIDAY_JAVAC javac)
  if(HOLIDAY_JAVAC)
    file(REAL_PATH "${HOLIDAY_JAVAC}" _holiday_javac)
    cmake_path(GET _holiday_javac PARENT_PATH _holiday_jdk_bin)
    cmake_path(GET _holiday_jdk_bin PARENT_PATH JAVA_HOME)
  endif()
endif()
if(CMAKE_CROSSCOMPILING)
  # The build machine's JDK gives jni.h and compiles the test's classes; the
  # target's own java (Debian's multiarch JRE, openjdk-17-jre-headless:arm64
  # and the like) runs them under the emulator.
  include(${CMAKE_CURRENT_LIST_DIR}/jni_headers.cmake)
  find_package(Java COMPONENTS Development)
  find_program(HOLIDAY_TARGET_JAVA java
    PATHS /usr/lib/jvm/java-17-openjdk-${HOLIDAY_CROSS_DEBIAN_ARCH}/bin NO_DEFAULT_PATH)
  if(HOLIDAY_TARGET_JAVA)
    set(HOLIDAY_JAVA ${CMAKE_CROSSCOMPILING_EMULATOR} ${HOLIDAY_TARGET_JAVA})
  endif()
  return()
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java COMPONENTS Development Runtime)
if(Java_JAVA_EXECUTABLE)
  set(HOLIDAY_JAVA ${Java_JAVA_EXECUTABLE})
endif()
