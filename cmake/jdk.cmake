# The JDK: jni.h for the exported callbacks and the JNI host backend; javac
# and java for the JVM integration test. libjvm is found but never linked:
# the VM loads the game, not the other way round.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  # Without a default-java link the JDK is found from javac on the PATH.
  find_program(HOLIDAY_JAVAC javac)
  if(HOLIDAY_JAVAC)
    file(REAL_PATH "${HOLIDAY_JAVAC}" _holiday_javac)
    cmake_path(GET _holiday_javac PARENT_PATH _holiday_jdk_bin)
    cmake_path(GET _holiday_jdk_bin PARENT_PATH JAVA_HOME)
  endif()
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java COMPONENTS Development Runtime)
