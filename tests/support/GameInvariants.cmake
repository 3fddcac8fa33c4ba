# The sources of the invariant checker, one file per family of checks, for
# the command-script library of the tests and the fuzz target, which builds
# them itself.
set(WEXEL_GAME_INVARIANTS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameInvariants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInvariantsAlways.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInvariantsTurn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInvariantsCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInvariantsNavigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInvariantsFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInvariantsKeys.cpp
)
