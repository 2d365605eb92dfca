# A cross build with Debian's cross compilers against the multiarch
# packages of the target (libsdl2-dev:arm64 and the like): the target's
# libraries live in /usr/lib/<triplet>, its configuration headers in
# /usr/include/<triplet>, the rest of /usr/include is shared. The toolchain
# file that includes this one sets the processor, HOLIDAY_CROSS_TRIPLET,
# HOLIDAY_CROSS_DEBIAN_ARCH (Debian's name of the architecture) and
# HOLIDAY_CROSS_QEMU, the qemu-user program that runs the target's code here.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${HOLIDAY_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${HOLIDAY_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${HOLIDAY_CROSS_TRIPLET})

# Only the target's libraries and package files; the build machine's stay out.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${HOLIDAY_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})

# Tests, test discovery and every add_test of a target run under qemu-user.
find_program(HOLIDAY_CROSS_EMULATOR ${HOLIDAY_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HOLIDAY_CROSS_EMULATOR})
