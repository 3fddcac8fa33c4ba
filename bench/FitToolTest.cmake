# Fits the ordering evaluation on a small seeded set of solved moves and
# checks that the fitted weights tell the moves apart better than their
# mean alone, on the moves the fit left out, for every number of empty
# squares. Called by ctest with -DTOOL=<the fitting tool> -DWORK=<a scratch folder>.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${TOOL} label-moves --seed 11 --empties 12-14 --count 240 --threads 2
  OUTPUT_FILE ${WORK}/moves.txt RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "labelling failed: ${status}")
endif()
execute_process(COMMAND ${TOOL} fit ${WORK}/moves.txt
  OUTPUT_FILE ${WORK}/OrderWeights.h ERROR_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fitting failed: ${status}\n${report}")
endif()
file(READ ${WORK}/OrderWeights.h weights)
if(NOT weights MATCHES "OrderWeights\\[OrderWeightsRows\\]\\[OrderWeightTerms\\]")
  message(FATAL_ERROR "no table of weights written:\n${weights}")
endif()

# Lines: empties, samples, fit error, held-out error, error of the mean.
string(REPLACE "\n" ";" lines "${report}")
set(rows 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^ *([0-9]+) +([0-9]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)$")
    set(empties ${CMAKE_MATCH_1})
    set(held ${CMAKE_MATCH_4})
    set(mean ${CMAKE_MATCH_5})
    if(CMAKE_MATCH_2 GREATER 0)
      math(EXPR rows "${rows} + 1")
      if(NOT held LESS mean)
        message(FATAL_ERROR "at ${empties} empty squares the fit's held-out error ${held} is no better than the mean's ${mean}\n${report}")
      endif()
    endif()
  endif()
endforeach()
if(rows EQUAL 0)
  message(FATAL_ERROR "no row of errors reported:\n${report}")
endif()
