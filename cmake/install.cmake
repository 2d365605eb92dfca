# What `cmake --install` (and the package) puts where, under the prefix: the
# program in bin/, the game's files in share/holiday/ (where the program
# looks first, see platform/assets_folder.h), libholiday.so in lib/, the
# licence and the README in share/doc/holiday/. The menu entry, icons and
# manual page come from platform/desktop.
install(TARGETS holiday RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET holiday_shared)
  install(TARGETS holiday_shared LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/res/ DESTINATION ${HOLIDAY_INSTALL_ASSETSDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
