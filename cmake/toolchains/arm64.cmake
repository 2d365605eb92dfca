# 64-bit ARM (arm64-v8a on Android): see debian-cross.cmake.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(HOLIDAY_CROSS_TRIPLET aarch64-linux-gnu)
set(HOLIDAY_CROSS_DEBIAN_ARCH arm64)
set(HOLIDAY_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
