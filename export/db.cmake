# The SQL script, XML and synopsis exports.
set(_db ${CMAKE_CURRENT_LIST_DIR})
zel_add_library(zel_export_db SOURCES
  ${_db}/SqlCodeTables.cpp
  ${_db}/SqlXmlFiles.cpp
  ${_db}/SqlScript.cpp
  ${_db}/XmlExport.cpp
  ${_db}/RichText.cpp
  ${_db}/Synopsis.cpp
  ${_db}/SqlXmlCommand.cpp
  DEPENDS zel_export zel_printing zel_wellstore)

if(ZEL_BUILD_TESTS)
  # The hand-made fixture well and the checked-in outputs it must give.
  add_library(zel_export_db_fixture STATIC ${_db}/tests/db/DbFixtureWell.cpp)
  target_link_libraries(zel_export_db_fixture PUBLIC zel_export_db zel_wellstore)
  target_compile_definitions(zel_export_db_fixture PRIVATE ZEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

  zel_add_tests(export_db_tests SOURCES
    ${_db}/tests/db/SqlScriptTest.cpp
    ${_db}/tests/db/XmlExportTest.cpp
    ${_db}/tests/db/SynopsisTest.cpp
    ${_db}/tests/db/RichTextTest.cpp
    DEPENDS zel_export_db zel_export_db_fixture zel_testing)

  add_executable(write_db_fixture ${_db}/tests/db/WriteDbFixture.cpp)
  target_link_libraries(write_db_fixture PRIVATE zel_export_db_fixture)
  set_target_properties(write_db_fixture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

  # The outputs read by programs nobody here wrote: xmllint, MariaDB and an RTF reader.
  foreach(_check xmllint mariadb unrtf)
    add_test(NAME export_db_reader_${_check}
      COMMAND sh ${_db}/tests/db/check_${_check}.sh $<TARGET_FILE:zelcli> $<TARGET_FILE:write_db_fixture>
              ${CMAKE_BINARY_DIR}/tests/export_db_${_check})
    set_tests_properties(export_db_reader_${_check} PROPERTIES TIMEOUT 120)
  endforeach()
endif()

if(ZEL_BUILD_BENCHMARKS)
  add_executable(export_db_bench ${_db}/bench/SqlXmlExportBench.cpp)
  target_link_libraries(export_db_bench PRIVATE zel_export_db zel_demo benchmark::benchmark benchmark::benchmark_main)
endif()
