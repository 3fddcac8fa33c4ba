# The fast search against the plain one on seeded games, on positions left by
# board setup and on a table of positions that reach its rarest paths; and
# the maker of that table.
add_library(wexel_search_cases STATIC ${CMAKE_CURRENT_LIST_DIR}/SearchCases.cpp)
target_include_directories(wexel_search_cases PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(wexel_search_cases PUBLIC wexel_test_support wexel_reference_search wexel_tool_support)

add_executable(make_search_cases ${CMAKE_CURRENT_LIST_DIR}/MakeSearchCases.cpp)
target_link_libraries(make_search_cases PRIVATE wexel_search_cases)

add_executable(search_guard_tests ${CMAKE_CURRENT_LIST_DIR}/SearchGuardTest.cpp)
target_link_libraries(search_guard_tests PRIVATE wexel_search_cases)
target_compile_definitions(search_guard_tests PRIVATE
  WEXEL_SEARCH_CASES="${CMAKE_CURRENT_LIST_DIR}/data/search-cases.txt")
# Sanitizer builds play fewer games, the thread sanitizer's compares fewer
# of their positions; the table they search whole.
if(WEXEL_SANITIZE)
  target_compile_definitions(search_guard_tests PRIVATE WEXEL_SANITIZED_TESTS)
endif()
if(WEXEL_SANITIZE MATCHES "thread")
  target_compile_definitions(search_guard_tests PRIVATE WEXEL_THREAD_SANITIZED_TESTS)
endif()
gtest_discover_tests(search_guard_tests PROPERTIES LABELS long)
