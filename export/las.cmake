# Tests and benchmark of the LAS writer, PPDM, the Geolog exports, the dialog's sequence and the
# export command.
set(_las ${CMAKE_CURRENT_LIST_DIR})

zel_add_tests(export_las_tests SOURCES
  ${_las}/tests/las/AnsiTextWriterTest.cpp
  ${_las}/tests/las/TextLinesTest.cpp
  ${_las}/tests/las/FixtureWell.cpp
  ${_las}/tests/las/LasWriterTest.cpp
  ${_las}/tests/las/PpdmExportTest.cpp
  ${_las}/tests/las/GeologAsciiTest.cpp
  ${_las}/tests/las/GeologDatTest.cpp
  ${_las}/tests/las/ExportDatabaseTest.cpp
  ${_las}/tests/las/ExportJobTest.cpp
  ${_las}/tests/las/ExportSharedTest.cpp
  ${_las}/tests/las/ExportCommandTest.cpp
  ${_las}/tests/las/CodeTablesTest.cpp
  ${_las}/tests/las/DamagedHeaderTest.cpp
  DEPENDS zel_export zel_zelcli zel_testing)

# The peak heap of every writer on a short and a long well; its own program, as it counts every
# allocation through a replaced operator new.
zel_add_tests(export_memory_tests SOURCES
  ${_las}/tests/las/ExportMemoryTest.cpp
  DEPENDS zel_export zel_demo zel_testing)

zel_add_gui_tests(export_las_gui_tests SOURCES
  ${_las}/tests/las/ExportDatabaseGuiTest.cpp
  ${_las}/tests/las/FixtureWell.cpp
  DEPENDS zel_export_ui zel_testing)

# The LAS files must parse in an independent reader: a node script with the reader installed
# under tests/las/reader by the install script ("npm ci" there).
if(ZEL_BUILD_TESTS)
  add_executable(export_las_fixture_writer ${_las}/tests/las/WriteFixtureLas.cpp ${_las}/tests/las/FixtureWell.cpp)
  target_link_libraries(export_las_fixture_writer PRIVATE zel_export zel_testing)
  set_target_properties(export_las_fixture_writer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(export_las_fixture_writer PRIVATE ZEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  find_program(ZEL_NODE node)
  if(ZEL_NODE)
    add_test(NAME export_las_independent_reader
      COMMAND ${ZEL_NODE} ${_las}/tests/las/reader/check_las.js $<TARGET_FILE:export_las_fixture_writer>
              ${CMAKE_BINARY_DIR}/tests/las-reader-check)
  else()
    add_test(NAME export_las_independent_reader COMMAND ${CMAKE_COMMAND} -E echo "node is not installed")
    set_tests_properties(export_las_independent_reader PROPERTIES WILL_FAIL ON)
  endif()
endif()
