# The export dialog, the LAS writer, PPDM and the Geolog exports.
set(_las ${CMAKE_CURRENT_LIST_DIR})
zel_add_library(zel_export SOURCES
  ${_las}/PrintZones.cpp
  ${_las}/ExportShared.cpp
  ${_las}/LasText.cpp
  ${_las}/LasCodeTables.cpp
  ${_las}/LasWriter.cpp
  ${_las}/PpdmExport.cpp
  ${_las}/GeologAscii.cpp
  ${_las}/GeologDat.cpp
  ${_las}/ExportDatabase.cpp
  DEPENDS zel_wellstore)
# The Geolog track file names the program's version.
target_compile_definitions(zel_export PRIVATE ZEL_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  ZEL_VERSION_MINOR=${PROJECT_VERSION_MINOR} ZEL_VERSION_PATCH=${PROJECT_VERSION_PATCH})

# Every writer together, for the dialog and the command line (the SQL, XML and synopsis writers
# live in zel_export_db, which builds on zel_export).
zel_add_library(zel_export_all SOURCES
  ${_las}/ExportDatabaseWriters.cpp
  ${_las}/cli/ExportCommand.cpp
  DEPENDS zel_export zel_export_db)

zel_add_ui_library(zel_export_ui SOURCES
  ${_las}/ui/ExportDatabaseDialog.cpp
  ${_las}/ui/SelectLogsToExport.cpp
  DEPENDS zel_export_all zel_transfer_ui zel_view zel_platform_ui)

zel_add_tests(export_las_tests SOURCES
  ${_las}/tests/las/PrintZonesTest.cpp
  ${_las}/tests/las/FixtureWell.cpp
  ${_las}/tests/las/LasWriterTest.cpp
  ${_las}/tests/las/PpdmExportTest.cpp
  ${_las}/tests/las/GeologAsciiTest.cpp
  ${_las}/tests/las/GeologDatTest.cpp
  ${_las}/tests/las/ExportDatabaseTest.cpp
  ${_las}/tests/las/ExportCommandTest.cpp
  ${_las}/tests/las/CodeTablesTest.cpp
  ${_las}/tests/las/DamagedHeaderTest.cpp
  DEPENDS zel_export_all zel_testing)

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

if(ZEL_BUILD_BENCHMARKS)
  add_executable(export_las_bench ${_las}/bench/LasExportBench.cpp)
  target_link_libraries(export_las_bench PRIVATE zel_export zel_demo zel_testing benchmark::benchmark)
endif()
