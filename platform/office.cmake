# The spreadsheet program: LibreOffice Calc driven through its UNO bridge by a helper script that
# lives in the program directory.
zel_add_library(zel_platform_office SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ChildProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LibreOfficeSpreadsheet.cpp
  DEPENDS zel_platform)
configure_file(${CMAKE_CURRENT_LIST_DIR}/office/zel-office.py ${ZEL_PROGRAM_DIR}/zel-office.py COPYONLY)
zel_add_tests(platform_office_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/LibreOfficeSpreadsheetTest.cpp
  DEPENDS zel_platform_office zel_testing)
