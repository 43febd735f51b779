zel_add_library(zel_curves SOURCES
  AddNewCurve.cpp CurveAttributes.cpp ScaleChange.cpp SelectLogTypes.cpp
  ColourNames.cpp cli/CurveCommand.cpp
  DEPENDS zel_session zel_wellstore)
zel_add_ui_library(zel_curves_ui SOURCES
  ui/AddNewCurveDialog.cpp ui/CurveDialogs.cpp ui/EnterCurveAttributes.cpp ui/ScaleChangeDialog.cpp ui/SelectLogTypesDialog.cpp
  DEPENDS zel_curves zel_session zel_platform_ui)
zel_add_tests(curves_tests SOURCES
  tests/AddNewCurveTest.cpp tests/CurveAttributesTest.cpp
  tests/ScaleChangeTest.cpp tests/SelectLogTypesTest.cpp
  tests/ColourNamesTest.cpp tests/CurveCommandTest.cpp
  DEPENDS zel_curves zel_zelcli zel_testing)
zel_add_gui_tests(curves_gui_tests SOURCES tests/CurveDialogsGuiTest.cpp DEPENDS zel_curves_ui zel_testing)
