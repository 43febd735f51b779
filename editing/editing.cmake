# Editing the strip log: pointer actions, texts, labels, deletion, slides, undo and redo.
# Paths are relative to editing/.
zel_add_library(zel_editing SOURCES
  Selections.cpp HitTest.cpp WellAccess.cpp EditHistory.cpp LogEditing.cpp PointerEdits.cpp
  TextEdits.cpp LabelMoves.cpp Deletion.cpp SlideIntervals.cpp
  DEPENDS zel_session zel_view_render zel_catalogs zel_wellstore)
zel_add_ui_library(zel_editing_ui SOURCES ui/LogEditor.cpp ui/TextEditorBox.cpp
  DEPENDS zel_editing zel_view_ui zel_view_render_ui zel_catalogs_ui zel_header_interval_ui)

zel_add_tests(editing_tests SOURCES
  tests/EditFixture.cpp tests/SelectionsTest.cpp tests/PointerEditsTest.cpp tests/TextEditsTest.cpp
  tests/LabelMovesTest.cpp tests/DeletionTest.cpp tests/SlideIntervalsTest.cpp tests/EditHistoryTest.cpp
  DEPENDS zel_editing zel_testing)
zel_add_gui_tests(editing_gui_tests SOURCES tests/LogEditorGuiTest.cpp tests/EditFixture.cpp
  DEPENDS zel_app_ui zel_editing_ui zel_demo zel_testing)
if(TARGET editing_gui_tests)
  add_dependencies(editing_gui_tests zel-install-data)
endif()
