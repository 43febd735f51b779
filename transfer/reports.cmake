# Morning and evening reports in LibreOffice Calc, and transmissions of a depth interval.
set(_rep ${CMAKE_CURRENT_LIST_DIR})

zel_add_library(zel_transfer_reports SOURCES
  ${_rep}/reports/ReportDate.cpp
  ${_rep}/reports/AmPmReport.cpp
  ${_rep}/reports/cli/ReportCommand.cpp
  DEPENDS zel_session zel_wellstore zel_platform_office)

zel_add_library(zel_transfer_xmt SOURCES
  ${_rep}/xmt/XmtFiles.cpp
  ${_rep}/xmt/XmtSend.cpp
  ${_rep}/xmt/XmtReceive.cpp
  ${_rep}/xmt/XmtPassword.cpp
  ${_rep}/xmt/XmtPrinter.cpp
  ${_rep}/xmt/cli/XmtCommands.cpp
  DEPENDS zel_transfer zel_transfer_reports zel_transfer_archive zel_platform_settings zel_wells_maintain zel_session)

zel_add_ui_library(zel_transfer_reports_ui SOURCES
  ${_rep}/ui/DateBoxesFrame.cpp
  ${_rep}/ui/CreateAM_PM_Report.cpp
  ${_rep}/ui/QtXmtPrinter.cpp
  ${_rep}/ui/ImportExportXMT.cpp
  DEPENDS zel_transfer_reports zel_transfer_xmt zel_session zel_platform_ui)

# The blank reports of the installation, converted from the flat spreadsheets of reports/blanks
# by LibreOffice (a profile of the build's own, so that a running LibreOffice is not disturbed).
# Without LibreOffice the "Blanks" folder stays empty and "Create" says which blank is missing.
set(ZEL_BLANKS_DIR ${ZEL_PROGRAM_DIR}/Blanks)
file(MAKE_DIRECTORY ${ZEL_BLANKS_DIR})
find_program(ZEL_SOFFICE soffice)
if(ZEL_SOFFICE)
  set(_blank_sources ${_rep}/reports/blanks/report.blank.fax.fods ${_rep}/reports/blanks/report.blank.hub.fods)
  set(_blanks ${ZEL_BLANKS_DIR}/report.blank.fax.xls ${ZEL_BLANKS_DIR}/report.blank.hub.xls)
  add_custom_command(OUTPUT ${_blanks}
    COMMAND ${ZEL_SOFFICE} -env:UserInstallation=file://${CMAKE_BINARY_DIR}/office-profile --headless
            --convert-to xls --outdir ${ZEL_BLANKS_DIR} ${_blank_sources}
    DEPENDS ${_blank_sources}
    COMMENT "Converting the blank reports")
  add_custom_target(zel-report-blanks ALL DEPENDS ${_blanks})
else()
  message(STATUS "LibreOffice (soffice) not found: the blank reports are not made")
  add_custom_target(zel-report-blanks)
endif()

zel_add_tests(transfer_reports_tests SOURCES
  ${_rep}/reports/tests/ReportDateTest.cpp
  ${_rep}/reports/tests/AmPmReportTest.cpp
  DEPENDS zel_transfer_reports zel_testing)

zel_add_tests(transfer_xmt_tests SOURCES
  ${_rep}/xmt/tests/XmtWells.cpp
  ${_rep}/xmt/tests/XmtSendTest.cpp
  ${_rep}/xmt/tests/XmtReceiveTest.cpp
  ${_rep}/xmt/tests/XmtReportsTest.cpp
  DEPENDS zel_transfer_xmt zel_testing)

zel_add_gui_tests(transfer_reports_gui_tests SOURCES
  ${_rep}/reports/tests/CreateAmPmReportGuiTest.cpp
  ${_rep}/xmt/tests/XmtWells.cpp
  ${_rep}/xmt/tests/ImportExportXmtGuiTest.cpp
  DEPENDS zel_transfer_reports_ui zel_testing)

# A report made by zelcli in a real LibreOffice: the test starts a headless instance on a pipe of
# its own, has zelcli attach to it, reads the cells back through a conversion to CSV, and also lets
# zelcli start and end an instance by itself.
if(ZEL_BUILD_TESTS)
  if(ZEL_SOFFICE)
    add_test(NAME transfer_report_libreoffice_round_trip
      COMMAND python3 ${_rep}/reports/tests/report_round_trip.py $<TARGET_FILE:zelcli> ${ZEL_PROGRAM_DIR}
              ${CMAKE_BINARY_DIR}/tests/report-round-trip)
    set_tests_properties(transfer_report_libreoffice_round_trip PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
  else()
    add_test(NAME transfer_report_libreoffice_round_trip COMMAND ${CMAKE_COMMAND} -E echo "LibreOffice is not installed")
    set_tests_properties(transfer_report_libreoffice_round_trip PROPERTIES WILL_FAIL ON)
  endif()
endif()

# zelcli xmt-send and xmt-receive between demo wells, every archive checked with 7-Zip.
if(ZEL_BUILD_TESTS)
  add_test(NAME transfer_xmt_command_line
    COMMAND python3 ${_rep}/xmt/tests/xmt_cli.py $<TARGET_FILE:zelcli> ${CMAKE_BINARY_DIR}/tests/xmt-cli)
endif()
