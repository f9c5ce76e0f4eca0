# The control library: its class table for programs that link the controls,
# and the component QMOCX.OCX that hosts load by ProgID.
add_library(qm_controls STATIC
  ${CMAKE_CURRENT_LIST_DIR}/component/ComponentClasses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component/ComponentClasses.h
)
target_link_libraries(qm_controls PUBLIC qm_controls_entry qm_controls_layout qm_controls_grid qm_com)

add_library(qm_controls_component SHARED ${CMAKE_CURRENT_LIST_DIR}/component/Component.cpp)
target_link_libraries(qm_controls_component PRIVATE qm_controls)
qm_component(qm_controls_component "QMOCX.OCX")

qm_add_test(qm_controls_component_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/component/tests/component_test.cpp
  LIBS qm_controls qm_test_support Qt6::Test)
target_compile_definitions(qm_controls_component_tests PRIVATE
  QM_CONTROLS_COMPONENT="$<TARGET_FILE:qm_controls_component>")
add_dependencies(qm_controls_component_tests qm_controls_component)
