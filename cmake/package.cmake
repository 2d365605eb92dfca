# `make package`: the installation as one Debian package (cpack, in
# build/package/), its run-time dependencies worked out by dpkg-shlibdeps
# from what the program and libholiday.so link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME holiday)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Holiday activities developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "children's game of seven short holiday activities")
set(CPACK_PACKAGE_DESCRIPTION [=[
An animated splash, a main menu, a scrolling list of picture tiles and
seven short activities for children, played with the mouse or a finger:
connecting dots, cleaning a pool, making a card, pitching a tent, building
a sand castle, repairing a slide and dressing up.
Also holds libholiday.so, the game as the Android app loads it.]=])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build's package is for its target (the toolchain files name it).
if(HOLIDAY_CROSS_DEBIAN_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${HOLIDAY_CROSS_DEBIAN_ARCH})
endif()
set(HOLIDAY_PACKAGE_MAINTAINER "the Holiday activities developers <holiday@example.org>" CACHE STRING
  "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HOLIDAY_PACKAGE_MAINTAINER}")
include(CPack)
