# Tests of the office database. Paths are relative to office/.
if(ZEL_BUILD_TESTS)
  add_library(zel_office_testing STATIC tests/MemOfficeStore.cpp tests/OfficeFixture.cpp)
  target_link_libraries(zel_office_testing PUBLIC zel_office zel_demo zel_testing)
endif()

# The logic against an office database held in memory.
zel_add_tests(office_tests SOURCES tests/OfficeUrlTest.cpp tests/WellCutTest.cpp tests/PublishPlanTest.cpp
  tests/PublishTest.cpp tests/OfficeLoginTest.cpp
  DEPENDS zel_office zel_office_testing zel_testing)

# Against private MariaDB servers started by the scripts (office/tests/server/).
if(ZEL_BUILD_TESTS)
  add_executable(office_edit_steps tests/EditStepsTool.cpp)
  target_link_libraries(office_edit_steps PRIVATE zel_wellstore)
  set_target_properties(office_edit_steps PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Each script starts its own servers in a private folder and stops them at its end.
  foreach(_script roundtrip crash replica tls)
    add_test(NAME office_server_${_script}
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/server/${_script}.sh $<TARGET_FILE:zelcli> ${CMAKE_SOURCE_DIR}
              ${CMAKE_BINARY_DIR}/tests/office_${_script} $<TARGET_FILE:office_edit_steps>)
    set_tests_properties(office_server_${_script} PROPERTIES TIMEOUT 300)
  endforeach()
endif()

# Publish, republish and pull of a 100,000-step well (run by hand: office/bench/run-bench.sh).
if(ZEL_BUILD_BENCHMARKS)
  add_executable(office_bench bench/OfficeBench.cpp)
  target_link_libraries(office_bench PRIVATE zel_office_mariadb zel_demo zel_platform_testing)
  set_target_properties(office_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
