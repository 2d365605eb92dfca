# 32-bit ARM, hard float (ARMv7 with VFPv3-D16: Debian's armhf, close to
# armeabi-v7a on Android): see debian-cross.cmake.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(HOLIDAY_CROSS_TRIPLET arm-linux-gnueabihf)
set(HOLIDAY_CROSS_DEBIAN_ARCH armhf)
set(HOLIDAY_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
