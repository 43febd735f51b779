zel_add_library(zel_import SOURCES
  LineReader.cpp CurveWrites.cpp TvdSegment.cpp Diagnostics.cpp
  LasSections.cpp LasScanner.cpp LasRows.cpp LasHeader.cpp LasPairing.cpp LasAutoPairing.cpp LasImport.cpp
  LengthUnits.cpp StepTally.cpp AsciiImport.cpp QdumpImport.cpp
  cli/ImportCommands.cpp
  DEPENDS zel_session zel_wellstore)

zel_add_tests(import_tests SOURCES
  tests/ImportFixture.cpp tests/LineReaderTest.cpp tests/CurveWritesTest.cpp tests/PlainDecimalTest.cpp tests/DiagnosticsTest.cpp
  tests/TvdSegmentTest.cpp tests/LasSectionsTest.cpp tests/LasHeaderTest.cpp tests/LasPairingTest.cpp tests/LasImportTest.cpp
  tests/AsciiImportTest.cpp tests/QdumpImportTest.cpp tests/LasRealFilesTest.cpp tests/ImportCommandsTest.cpp
  tests/LasAutoPairingTest.cpp tests/LengthUnitsTest.cpp tests/StepTallyTest.cpp
  DEPENDS zel_import zel_zelcli zel_testing)

zel_add_ui_library(zel_import_ui SOURCES
  ui/LASImport.cpp ui/AsciiImportDialog.cpp ui/QdumpEntries.cpp ui/DisplayText.cpp
  DEPENDS zel_import zel_session zel_platform_ui)

zel_add_gui_tests(import_gui_tests SOURCES
  tests/ImportFixture.cpp tests/LASImportGuiTest.cpp tests/AsciiImportGuiTest.cpp tests/QdumpEntriesGuiTest.cpp
  DEPENDS zel_import_ui zel_testing)
