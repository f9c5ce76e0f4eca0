# The project's CMake helpers: folders, tests, benchmarks, components, screens
# and the checks that keep model targets free of widgets.

# qm_add_folders(<folder>…)
# Adds each named subfolder. A folder that is named but has no CMakeLists.txt
# stops the configure, so a folder is never skipped silently: a new one is one
# more name here.
function(qm_add_folders)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} is named in CMake but has no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

# qm_add_each_folder()
# Adds every subfolder that has a CMakeLists.txt (the screens, the benchmarks).
# The build checks the folder list on every run, so a new folder is picked up
# without a hand reconfigure.
function(qm_add_each_folder)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# qm_add_test(<name> SOURCES <files…> LIBS <targets…>)
# A GoogleTest program whose cases run one by one under CTest, without a
# display, in a home of its own (cmake/test_env.cpp); each case that keeps
# files sets QM_HOME to a temporary folder itself.
# Every source file of it sees the printers of Qt's values (testing/support/QtPrinters.h)
# before its first line, so a failing comparison of texts shows the texts.
function(qm_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/test_env.cpp)
  target_compile_definitions(${name} PRIVATE
    QM_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QM_TEST_BUILD_DIR="${CMAKE_BINARY_DIR}"
    QM_TEST_OUTPUT_DIR="${QM_OUTPUT_DIR}")
  target_compile_options(${name} PRIVATE "SHELL:-include ${PROJECT_SOURCE_DIR}/testing/support/QtPrinters.h")
  target_link_libraries(${name} PRIVATE ${T_LIBS} qm_test_printers GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests QM_TEST TRUE)
  # The environment (offscreen platform, source, build and output folders) comes
  # from cmake/test_env.cpp: discovery passes no list-valued properties intact.
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# qm_add_check(<name> [WORKING_DIRECTORY <folder>] COMMAND <command> <arguments…>)
# A check of CTest's that is no GoogleTest program (a script, a configure, a
# benchmark's quick run), run in a home of its own (cmake/test_home.sh). Every
# test is added through this or qm_add_test: qm_require_own_homes() refuses
# one added past them, which would run in the user's own home.
function(qm_add_check name)
  cmake_parse_arguments(C "" "WORKING_DIRECTORY" "COMMAND" ${ARGN})
  set(where "")
  if(C_WORKING_DIRECTORY)
    set(where WORKING_DIRECTORY ${C_WORKING_DIRECTORY})
  endif()
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/cmake/test_home.sh ${C_COMMAND} ${where})
  set_property(GLOBAL APPEND PROPERTY QM_OWN_HOME_TESTS ${name})
endfunction()

# qm_require_own_homes()
# Fails the configure when a test was added past qm_add_check. Called at the
# end of the top-level CMakeLists.txt, once every test exists; the cases of
# the test programs are listed only when they run, and have their home from
# the program itself.
function(qm__tests_below dir out)
  get_property(tests DIRECTORY ${dir} PROPERTY TESTS)
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    qm__tests_below(${folder} below)
    list(APPEND tests ${below})
  endforeach()
  set(${out} ${tests} PARENT_SCOPE)
endfunction()

function(qm_require_own_homes)
  qm__tests_below(${CMAKE_SOURCE_DIR} tests)
  get_property(own GLOBAL PROPERTY QM_OWN_HOME_TESTS)
  foreach(test IN LISTS tests)
    if(NOT test IN_LIST own)
      message(FATAL_ERROR "The test ${test} is added past qm_add_check (cmake/qm.cmake): it would run in the user's own home")
    endif()
  endforeach()
endfunction()

# qm_add_desktop_tests(<test program> <Suite.Case>…)
# Runs each named case of a test program (qm_add_test) once more on a desktop
# of its own, an X server with a window manager (testing/desktop/run-on-desktop),
# as the CTest test <program>.on_desktop.<Suite.Case>, beside the offscreen run
# every case has: for what shows only there (a new window shown inactive, the
# activation handed back after a modal window, input through the X server).
# Skipped where Xvfb or the window manager is missing; each case has a display
# of its own, so they run in parallel. A name that matches no case fails.
function(qm_add_desktop_tests target)
  foreach(case IN LISTS ARGN)
    if(NOT case MATCHES "^[A-Za-z0-9_/]+\\.[A-Za-z0-9_/]+$")
      message(FATAL_ERROR "qm_add_desktop_tests(${target}): ${case} is not one case named Suite.Case")
    endif()
    set(name ${target}.on_desktop.${case})
    qm_add_check(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      COMMAND ${PROJECT_SOURCE_DIR}/testing/desktop/run-on-desktop $<TARGET_FILE:${target}> --gtest_filter=${case})
    set_tests_properties(${name} PROPERTIES
      LABELS desktop
      SKIP_RETURN_CODE 77
      TIMEOUT 900
      FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests")
  endforeach()
endfunction()

# qm_add_bench(<name> SOURCES <files…> LIBS <targets…>)
# A benchmark program in the build's bench/ folder; CTest runs it only with --quick.
function(qm_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  qm_add_check(${name}_quick COMMAND $<TARGET_FILE:${name}> --quick WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name}_quick PROPERTIES LABELS bench ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QM_SOURCE_DIR=${CMAKE_SOURCE_DIR};QM_OUTPUT_DIR=${QM_OUTPUT_DIR}")
endfunction()

# qm_component(<target>) names a shared library after the file the web server
# and the registry know it by (QMOCX.OCX, QMDLL_OSTA.DLL, QMdown).
function(qm_component target file_name)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name} PREFIX "" SUFFIX "")
endfunction()

# qm_add_screen(<code> SOURCES <files…> LIBS <targets…>)
# An inquiry screen as the static library qm_screen_<code>, linked whole into
# the inquiry program so that its QM_REGISTER_SCREEN registrar runs. Test
# support would ride into the program with it, so it is refused here; so is
# another screen, which a screen opens through the screen registry instead
# (qm_require_screens_apart checks every link once all targets exist).
function(qm_add_screen code)
  cmake_parse_arguments(S "" "" "SOURCES;LIBS" ${ARGN})
  foreach(lib IN LISTS S_LIBS)
    if(lib MATCHES "^(qm_test_|GTest::|Qt6::Test$)" OR lib IN_LIST QM_TEST_LIBRARIES)
      message(FATAL_ERROR "qm_add_screen(${code}): ${lib} is test support; link it to the screen's tests instead")
    endif()
    if(lib MATCHES "qm_screen_")
      message(FATAL_ERROR "qm_add_screen(${code}): ${lib} is another screen; open it through the screen registry")
    endif()
  endforeach()
  string(TOLOWER "${code}" lower)
  set(target qm_screen_${lower})
  add_library(${target} STATIC ${S_SOURCES})
  target_link_libraries(${target} PUBLIC qm_frame qm_frame_message qm_frame_tooltip ${S_LIBS})
  set_property(GLOBAL APPEND PROPERTY QM_SCREEN_LIBRARIES ${target})
  set_property(GLOBAL APPEND PROPERTY QM_SCREEN_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# qm_require_no_widgets(<target>…)
# Fails the configure when a target reaches Qt Widgets through anything it
# links. Called at the end of the top-level CMakeLists.txt, once every target exists.
function(qm__links_of target out)
  set(seen ${${out}})
  if(NOT TARGET ${target} OR ${target} IN_LIST seen)
    set(${out} ${seen} PARENT_SCOPE)
    return()
  endif()
  list(APPEND seen ${target})
  get_target_property(imported ${target} IMPORTED)
  set(links "")
  if(NOT imported)
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    # A library linked with a feature (whole archive) is linked all the same.
    if(link MATCHES "^\\$<LINK_LIBRARY:[^,>]+,(.*)>$")
      string(REPLACE "," ";" featured "${CMAKE_MATCH_1}")
      foreach(lib IN LISTS featured)
        qm__links_of(${lib} seen)
      endforeach()
      continue()
    endif()
    if(link MATCHES "^\\$<")
      continue()
    endif()
    qm__links_of(${link} seen)
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(qm_require_no_widgets)
  foreach(target IN LISTS ARGN)
    set(reached "")
    qm__links_of(${target} reached)
    if("Qt6::Widgets" IN_LIST reached)
      message(FATAL_ERROR "${target} must not link Qt Widgets, but reaches them through: ${reached}")
    endif()
  endforeach()
endfunction()

# qm_require_screens_apart()
# Fails the configure when a target of one screen's folder reaches a target of
# another screen's folder through anything it links: a screen opens another
# through the screen registry, and what two screens share lives in app/services
# or below. Tests may link several screens, as the program does. Called at the
# end of the top-level CMakeLists.txt, once every target exists.
function(qm_require_screens_apart)
  get_property(folders GLOBAL PROPERTY QM_SCREEN_FOLDERS)
  foreach(folder IN LISTS folders)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(is_test ${target} QM_TEST)
      if(is_test)
        continue()
      endif()
      set(reached "")
      qm__links_of(${target} reached)
      foreach(link IN LISTS reached)
        if(NOT TARGET ${link})
          continue()
        endif()
        get_target_property(imported ${link} IMPORTED)
        if(imported)
          continue()
        endif()
        get_target_property(link_folder ${link} SOURCE_DIR)
        if(NOT link_folder STREQUAL folder AND link_folder IN_LIST folders)
          message(FATAL_ERROR "${target} links ${link} of another screen (${link_folder}): "
                              "open a screen through the screen registry and share code through app/services")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
