zel_add_library(zel_wells_create SOURCES
  create/CreateWell.cpp create/CreateWellInView.cpp create/ProjectDirectory.cpp create/cli/CreateCommand.cpp
  DEPENDS zel_wellstore zel_curves zel_session)
zel_add_ui_library(zel_wells_create_ui SOURCES create/ui/CreateWellFromDialog.cpp
  DEPENDS zel_wells_create zel_curves_ui zel_session zel_platform_ui)
zel_add_tests(wells_create_tests SOURCES
  create/tests/CreateCommandTest.cpp create/tests/CreateWellInViewTest.cpp create/tests/CreateWellTest.cpp
  create/tests/ProjectDirectoryTest.cpp
  DEPENDS zel_wells_create zel_zelcli zel_testing)
zel_add_gui_tests(wells_create_gui_tests SOURCES create/tests/CreateWellFromDialogGuiTest.cpp
  DEPENDS zel_wells_create_ui zel_testing)
