# The settings file and the level it gives at start-up.
add_executable(wexel_settings_tests
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartUpLevelTest.cpp
)
target_link_libraries(wexel_settings_tests PRIVATE wexel_test_support)
gtest_discover_tests(wexel_settings_tests)
