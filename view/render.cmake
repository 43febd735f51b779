# Drawing the log picture: the drawing surface, curve plotting, every band and the display labels.
# Paths are relative to view/.
zel_add_library(zel_view_render SOURCES
  render/RecordingSurface.cpp render/PlotCurves.cpp render/Columns.cpp render/DisplayLabels.cpp
  render/PaintLog.cpp
  DEPENDS zel_session zel_catalogs zel_wellstore)

# Painting onto Qt images needs Qt's GUI module only, so the command line can render without widgets.
if(ZEL_BUILD_GUI)
  add_library(zel_view_render_qt STATIC render/qt/QtLogSurface.cpp render/qt/RenderImage.cpp)
  target_include_directories(zel_view_render_qt PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(zel_view_render_qt PUBLIC zel_view_render Qt6::Gui)
endif()
zel_add_ui_library(zel_view_render_ui SOURCES render/qt/LabelWidgets.cpp DEPENDS zel_view_render_qt)

zel_add_tests(render_tests SOURCES
  render/tests/PlotCurvesTest.cpp render/tests/ColumnsTest.cpp render/tests/DisplayLabelsTest.cpp
  render/tests/PaintLogTest.cpp
  DEPENDS zel_view_render zel_testing)
zel_add_gui_tests(render_gui_tests SOURCES render/tests/QtLogSurfaceTest.cpp render/tests/RenderImageTest.cpp
  render/tests/LabelWidgetsTest.cpp
  DEPENDS zel_view_render_ui zel_demo zel_testing)

# zelcli render: paints a well into a PNG file. It needs Qt's GUI module, which the command-line
# tool links only through this library; a build without Qt gets a command that says so.
if(ZEL_BUILD_GUI)
  add_library(zel_view_render_cli STATIC render/cli/RenderCommand.cpp)
  target_link_libraries(zel_view_render_cli PUBLIC zel_view_render_qt zel_platform_gui)
  if(TARGET render_gui_tests)
    target_sources(render_gui_tests PRIVATE render/tests/RenderCommandTest.cpp)
    target_link_libraries(render_gui_tests PRIVATE zel_view_render_cli zel_zelcli)
    add_dependencies(render_gui_tests zel-install-data)
  endif()
else()
  add_library(zel_view_render_cli STATIC render/cli/RenderCommandNoGui.cpp)
endif()
target_include_directories(zel_view_render_cli PUBLIC ${CMAKE_SOURCE_DIR})
# app/ is added after view/, so the link is made once the whole tree is read.
function(zel_link_render_cli)
  if(TARGET zelcli)
    target_link_libraries(zelcli PRIVATE zel_view_render_cli)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zel_link_render_cli)
