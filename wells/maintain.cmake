# Depth-range maintenance: extending, cropping, erasing a range, saving under another name.

zel_add_library(zel_wells_maintain SOURCES
  maintain/WellFiles.cpp maintain/Extend.cpp maintain/Crop.cpp maintain/RangeErase.cpp maintain/SaveAs.cpp
  maintain/cli/MaintainCommands.cpp
  DEPENDS zel_wellstore zel_session)
zel_add_ui_library(zel_wells_maintain_ui SOURCES maintain/ui/RangeEraseDialog.cpp maintain/ui/DepthRangeCommands.cpp
  DEPENDS zel_wells_maintain zel_session zel_platform_ui)
zel_add_tests(wells_maintain_tests SOURCES
  maintain/tests/FileSetRewriteTest.cpp maintain/tests/ExtendTest.cpp maintain/tests/CropTest.cpp
  maintain/tests/RangeEraseTest.cpp maintain/tests/SaveAsTest.cpp maintain/tests/WellLockTest.cpp
  DEPENDS zel_wells_maintain zel_testing)
zel_add_tests(wells_maintain_cli_tests SOURCES maintain/tests/MaintainCliTest.cpp DEPENDS zel_testing)
if(TARGET wells_maintain_cli_tests)
  add_dependencies(wells_maintain_cli_tests zelcli)
  target_compile_definitions(wells_maintain_cli_tests PRIVATE ZELCLI_PATH="$<TARGET_FILE:zelcli>")
endif()
zel_add_gui_tests(wells_maintain_gui_tests SOURCES maintain/tests/MaintainWindowsGuiTest.cpp
  DEPENDS zel_wells_maintain_ui zel_view_ui zel_testing)
if(TARGET wells_maintain_gui_tests)
  add_dependencies(wells_maintain_gui_tests zel-install-data)
endif()
# The window under a comma-decimal locale: numbers still written and read with a point.
zel_add_gui_tests(wells_locale_gui_tests SOURCES maintain/tests/NumberLocaleGuiTest.cpp
  DEPENDS zel_wells_maintain_ui zel_view_ui zel_testing ENVIRONMENT "LC_ALL=de_DE.UTF-8")
