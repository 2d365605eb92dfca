# The WebAssembly build (make web): SDL2, SDL2_mixer and pugixml come from
# the cache tools/build-web-deps fills from Debian's sources; the header-only
# libraries are linked into the same cache's include folder, each on its own,
# so the host's /usr/include never shadows emscripten's system headers.
set(HOLIDAY_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
  "Where tools/build-web-deps installed the WebAssembly libraries")
if(NOT EXISTS "${HOLIDAY_WEB_PREFIX}/.stamp")
  message(FATAL_ERROR "No WebAssembly libraries in ${HOLIDAY_WEB_PREFIX}: run tools/build-web-deps (make web does)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${HOLIDAY_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${HOLIDAY_WEB_PREFIX}")

find_package(Threads REQUIRED)
# Only from the cache: emscripten's sysroot has an SDL2 of its own that would
# download its port at build time.
foreach(package pugixml SDL2 SDL2_mixer)
  find_package(${package} REQUIRED CONFIG PATHS "${HOLIDAY_WEB_PREFIX}" NO_DEFAULT_PATH)
endforeach()

# The names the native build gets from pkg-config and the Debian packages.
add_library(PkgConfig::SDL2_MIXER INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_MIXER INTERFACE SDL2_mixer::SDL2_mixer-static)
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE "${HOLIDAY_WEB_PREFIX}/include/stb")
target_link_libraries(PkgConfig::STB INTERFACE "${HOLIDAY_WEB_PREFIX}/lib/libstb.a")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${HOLIDAY_WEB_PREFIX}/include")

# The bridge's exported callbacks are declared as JNI functions (declarations
# only, nothing of Java runs in the page).
include(${CMAKE_CURRENT_LIST_DIR}/jni_headers.cmake)
