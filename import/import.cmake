zel_add_library(zel_import SOURCES
  LineReader.cpp NumberText.cpp CurveWrites.cpp TvdSegment.cpp Diagnostics.cpp
  LasSections.cpp LasScanner.cpp LasRows.cpp LasHeader.cpp LasPairing.cpp LasAutoPairing.cpp LasImport.cpp
  LengthUnits.cpp StepTally.cpp AsciiImport.cpp QdumpImport.cpp
  cli/ImportCommands.cpp
  DEPENDS zel_wellstore)

zel_add_tests(import_tests SOURCES
  tests/ImportFixture.cpp tests/NumberTextTest.cpp tests/LineReaderTest.cpp tests/CurveWritesTest.cpp
  tests/TvdSegmentTest.cpp tests/LasSectionsTest.cpp tests/LasHeaderTest.cpp tests/LasPairingTest.cpp tests/LasImportTest.cpp
  tests/AsciiImportTest.cpp tests/QdumpImportTest.cpp tests/LasRealFilesTest.cpp tests/ImportCommandsTest.cpp
  tests/LasAutoPairingTest.cpp tests/LengthUnitsTest.cpp tests/StepTallyTest.cpp
  DEPENDS zel_import zel_testing)

zel_add_ui_library(zel_import_ui SOURCES
  ui/LASImport.cpp ui/AsciiImport.cpp ui/QdumpEntries.cpp ui/DisplayText.cpp
  DEPENDS zel_import zel_view zel_platform_ui)

zel_add_gui_tests(import_gui_tests SOURCES
  tests/ImportFixture.cpp tests/LASImportGuiTest.cpp tests/AsciiImportGuiTest.cpp tests/QdumpEntriesGuiTest.cpp
  DEPENDS zel_import_ui zel_testing)

# libFuzzer targets for the three readers (clang only): import/fuzz/run-fuzz.sh SECONDS builds and runs them.
if(ZEL_FUZZ)
  foreach(target fuzz_las fuzz_ascii fuzz_qdump)
    add_executable(${target} fuzz/${target}.cpp fuzz/ScratchWell.cpp)
    target_link_libraries(${target} PRIVATE zel_import zel_platform_testing)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address)
  endforeach()
endif()

# Import speed: a generated LAS 2.0 file of 1,000,000 rows x 8 curves (about 100 MB).
if(ZEL_BUILD_BENCHMARKS)
  add_executable(import_bench bench/LasImportBench.cpp fuzz/ScratchWell.cpp)
  target_link_libraries(import_bench PRIVATE zel_import zel_platform_testing benchmark::benchmark)
endif()
