# Our own code's warnings (errors with HOLIDAY_WERROR); third-party headers
# come in as SYSTEM.
add_library(holiday_warnings INTERFACE)
target_compile_options(holiday_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wimplicit-fallthrough -Wformat=2)
if(HOLIDAY_WERROR)
  target_compile_options(holiday_warnings INTERFACE -Werror)
endif()
# GCC 12 at -O2 and above reports -Wrestrict inside libstdc++'s own string
# concatenation ("literal" + std::string), a known false positive of that
# compiler (its bug 105651); the check stays on everywhere else.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(holiday_warnings INTERFACE -Wno-restrict)
endif()
# 32-bit ARM: GCC notes where version 7.1 changed how it passes some
# arguments, which matters only when linking with code built before it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
  target_compile_options(holiday_warnings INTERFACE -Wno-psabi)
endif()
