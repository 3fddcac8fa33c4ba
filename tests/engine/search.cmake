add_executable(search_tests
  ${CMAKE_CURRENT_LIST_DIR}/LevelDepthTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchEquivalenceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchStopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchThreadsTest.cpp
)
target_link_libraries(search_tests PRIVATE wexel_test_support wexel_reference_search)
gtest_discover_tests(search_tests)
