# The plain look-ahead: the yardstick of the engine's fast search, also timed
# by the benchmark.
if(NOT TARGET wexel_reference_search)
  add_library(wexel_reference_search STATIC ${CMAKE_CURRENT_LIST_DIR}/reference/ReferenceSearch.cpp)
  target_include_directories(wexel_reference_search PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(wexel_reference_search PUBLIC wexel_core)
endif()

add_executable(search_tests
  ${CMAKE_CURRENT_LIST_DIR}/LevelDepthTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchEquivalenceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchStopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchThreadsTest.cpp
)
target_link_libraries(search_tests PRIVATE wexel_test_support wexel_reference_search)
gtest_discover_tests(search_tests)
