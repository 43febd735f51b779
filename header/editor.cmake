# The header editor: the state of its twelve tabs, the log-type lists, the header files, the
# "zelcli header" command, and the WellProperties window.
zel_add_library(zel_header_editor SOURCES
  HeaderBoxes.cpp HeaderDates.cpp HeaderEditor.cpp HeaderFields.cpp HeaderFiles.cpp LogTypeList.cpp
  cli/HeaderCommand.cpp
  DEPENDS zel_session zel_wellstore)
zel_add_ui_library(zel_header_editor_ui SOURCES ui/WellProperties.cpp ui/HeaderCommands.cpp
  DEPENDS zel_header_editor zel_session zel_platform_ui)

# The logging companies' log-type lists ship in the program directory, copied from their sources.
set(_lists baker.txt computalog.txt reeves.txt schlumberger.txt tucker.txt)
set(_installed)
foreach(_f ${_lists})
  add_custom_command(OUTPUT ${ZEL_PROGRAM_DIR}/${_f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/data/${_f} ${ZEL_PROGRAM_DIR}/${_f}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/${_f}
    COMMENT "Installing the log-type list ${_f}")
  list(APPEND _installed ${ZEL_PROGRAM_DIR}/${_f})
endforeach()
add_custom_target(zel-log-type-lists ALL DEPENDS ${_installed})
add_dependencies(zel-install-data zel-log-type-lists)

zel_add_tests(header_editor_tests SOURCES
  tests/HeaderDatesTest.cpp tests/HeaderEditorTest.cpp tests/LogTypeListTest.cpp tests/HeaderFilesTest.cpp
  tests/HeaderCommandTest.cpp
  DEPENDS zel_header_editor zel_zelcli zel_testing)
if(TARGET header_editor_tests)
  add_dependencies(header_editor_tests zel-log-type-lists)
endif()
zel_add_gui_tests(header_editor_gui_tests SOURCES tests/WellPropertiesGuiTest.cpp
  DEPENDS zel_header_editor_ui zel_testing)

# The paperwork entries of the main window, wired at start-up.
zel_add_gui_tests(paperwork_wiring_gui_tests SOURCES tests/PaperworkWiringGuiTest.cpp DEPENDS zel_app_ui zel_testing)
if(TARGET paperwork_wiring_gui_tests)
  add_dependencies(paperwork_wiring_gui_tests zel-install-data)
endif()
