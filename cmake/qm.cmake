# qm_add_test(<name> SOURCES <files…> LIBS <targets…>)
# A GoogleTest program whose cases run one by one under CTest, without a
# display and with QM_HOME pointing into the build tree unless a case sets it.
function(qm_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QM_BUILD_DIR=${CMAKE_BINARY_DIR};QM_SOURCE_DIR=${CMAKE_SOURCE_DIR};QM_OUTPUT_DIR=${QM_OUTPUT_DIR}")
endfunction()

# qm_add_bench(<name> SOURCES <files…> LIBS <targets…>)
# A benchmark program in the build's bench/ folder; CTest runs it only with --quick.
function(qm_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_test(NAME ${name}_quick COMMAND ${name} --quick WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name}_quick PROPERTIES LABELS bench ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QM_SOURCE_DIR=${CMAKE_SOURCE_DIR};QM_OUTPUT_DIR=${QM_OUTPUT_DIR}")
endfunction()

# qm_component(<target>) names a shared library after the file the web server
# and the registry know it by (QMOCX.OCX, QMDLL_OSTA.DLL, QMdown).
function(qm_component target file_name)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name} PREFIX "" SUFFIX "")
endfunction()
