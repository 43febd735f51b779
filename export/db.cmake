# Tests and benchmark of the SQL script, XML and synopsis writers.
set(_db ${CMAKE_CURRENT_LIST_DIR})
if(ZEL_BUILD_TESTS)
  # The hand-made fixture well and the checked-in outputs it must give.
  add_library(zel_export_db_fixture STATIC ${_db}/tests/db/DbFixtureWell.cpp)
  target_link_libraries(zel_export_db_fixture PUBLIC zel_export zel_wellstore)
  target_compile_definitions(zel_export_db_fixture PRIVATE ZEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

  zel_add_tests(export_db_tests SOURCES
    ${_db}/tests/db/SqlScriptTest.cpp
    ${_db}/tests/db/XmlExportTest.cpp
    ${_db}/tests/db/SynopsisTest.cpp
    ${_db}/tests/db/RichTextTest.cpp
    ${_db}/tests/db/SqlXmlFilesTest.cpp
    DEPENDS zel_export zel_export_db_fixture zel_testing)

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
  target_link_libraries(export_db_bench PRIVATE zel_export zel_demo zel_platform_testing benchmark::benchmark
    benchmark::benchmark_main)
endif()
