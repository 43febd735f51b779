# The interval dialog: its state (domain) and the dialog EnterDST. Paths are relative to header/.
zel_add_library(zel_header_interval SOURCES IntervalDialog.cpp DEPENDS zel_session zel_wellstore)
zel_add_ui_library(zel_header_interval_ui SOURCES ui/EnterDST.cpp DEPENDS zel_header_interval zel_platform_ui)
zel_add_tests(header_interval_tests SOURCES tests/IntervalDialogTest.cpp DEPENDS zel_header_interval)
zel_add_gui_tests(header_interval_gui_tests SOURCES tests/EnterDSTGuiTest.cpp
  DEPENDS zel_header_interval_ui zel_testing)
