# Curve data entry and the curve adjuster.
zel_add_library(zel_curves_entry SOURCES
  entry/DataEntryState.cpp entry/CurveShift.cpp entry/CurveAdjusterState.cpp
  DEPENDS zel_session zel_wellstore)
zel_add_ui_library(zel_curves_entry_ui SOURCES
  entry/ui/DataEntryWindow.cpp entry/ui/CurveAdjusterWindow.cpp entry/ui/CurveEntryTools.cpp
  DEPENDS zel_curves_entry zel_session zel_platform_ui)
zel_add_tests(curves_entry_tests SOURCES
  entry/tests/DataEntryStateTest.cpp entry/tests/CurveShiftTest.cpp
  entry/tests/CurveAdjusterStateTest.cpp
  DEPENDS zel_curves_entry zel_testing)
zel_add_gui_tests(curves_entry_gui_tests SOURCES entry/tests/CurveEntryWindowsGuiTest.cpp
  DEPENDS zel_curves_entry_ui zel_testing)
