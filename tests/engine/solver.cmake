# The endgame solver against the plain rules, the published test positions
# and its stop flag (also set at random moments while the threads split).
add_executable(solver_tests ${CMAKE_CURRENT_LIST_DIR}/solver/SolverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/solver/OrderPatternsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/solver/SolverStopStressTest.cpp)
target_link_libraries(solver_tests PRIVATE wexel_test_support)
target_include_directories(solver_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(solver_tests PRIVATE
  WEXEL_ENDGAME_POSITIONS="${PROJECT_SOURCE_DIR}/bench/endgame-positions.txt")
if(WEXEL_SANITIZE)
  target_compile_definitions(solver_tests PRIVATE WEXEL_SANITIZED)
endif()
gtest_discover_tests(solver_tests)
