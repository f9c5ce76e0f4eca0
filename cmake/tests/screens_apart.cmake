# Configures the screens_apart project once per case and expects the screens'
# check to let through what screens may share and to refuse every way one
# screen can link another.
#   cmake -DWORK=<folder> -DGENERATOR=<generator> -DCXX=<compiler> -P screens_apart.cmake
set(project_dir ${CMAKE_CURRENT_LIST_DIR}/screens_apart)
set(failures "")
foreach(case shared screen model whole)
  file(REMOVE_RECURSE ${WORK}/${case})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${project_dir} -B ${WORK}/${case} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
            -DCASE=${case} -DQM_CMAKE_DIR=${CMAKE_CURRENT_LIST_DIR}/..
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(case STREQUAL "shared")
    if(NOT rc EQUAL 0)
      list(APPEND failures "${case}: refused what screens may share:\n${err}")
    endif()
  elseif(rc EQUAL 0 OR NOT err MATCHES "another screen")
    list(APPEND failures "${case}: a screen linking another was let through (${rc}):\n${err}")
  endif()
endforeach()
if(failures)
  string(JOIN "\n" text ${failures})
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "every case as expected")
