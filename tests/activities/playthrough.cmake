# The activities' play-throughs: playthrough.cpp and each activity's
# <name>/<name>_playthrough.cpp. The end-to-end test plays every activity to
# its end with them and the program's guided monkey plays their steps, so
# they are built with or without the tests and need nothing of GoogleTest.
file(GLOB holiday_playthrough_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/*_playthrough.cpp)
add_library(holiday_playthrough STATIC ${CMAKE_CURRENT_LIST_DIR}/playthrough.cpp ${holiday_playthrough_sources})
holiday_layer_headers(holiday_playthrough tests)
target_link_libraries(holiday_playthrough PUBLIC holiday_script holiday_kit PRIVATE holiday_warnings)
foreach(activity card dots dressup pool sandcastle slide tent)
  target_link_libraries(holiday_playthrough PUBLIC holiday_activity_${activity})
endforeach()
