add_executable(turn_tests
  ${CMAKE_CURRENT_LIST_DIR}/ComputerTurnTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeightsTest.cpp
)
target_link_libraries(turn_tests PRIVATE wexel_test_support wexel_reference_search)
gtest_discover_tests(turn_tests)
