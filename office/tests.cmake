# Tests of the office database. Paths are relative to office/.
if(ZEL_BUILD_TESTS)
  add_library(zel_office_testing STATIC tests/MemOfficeStore.cpp tests/OfficeFixture.cpp)
  target_link_libraries(zel_office_testing PUBLIC zel_office zel_demo zel_testing)
endif()

# The logic against an office database held in memory.
zel_add_tests(office_tests SOURCES tests/OfficeUrlTest.cpp tests/WellCutTest.cpp tests/PublishPlanTest.cpp
  tests/PublishTest.cpp tests/OfficeLoginTest.cpp
  DEPENDS zel_office zel_office_testing zel_testing)
