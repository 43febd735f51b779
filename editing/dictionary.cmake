# The shorthand dictionary and the expansion of sample descriptions, with their windows.
zel_add_library(zel_editing_dictionary SOURCES
  dictionary/Dictionary.cpp dictionary/DictionaryFile.cpp dictionary/ProgramDictionary.cpp
  dictionary/ExpandWords.cpp dictionary/ExpandSamples.cpp dictionary/DictionaryBrowser.cpp
  dictionary/cli/ExpandCommand.cpp
  DEPENDS zel_session zel_wellstore)
zel_add_ui_library(zel_editing_dictionary_ui SOURCES
  ui/EditDictionary.cpp ui/SelectAWord.cpp ui/DictionaryCommands.cpp
  DEPENDS zel_editing_dictionary zel_session zel_platform_ui)

# The default dictionary ships in the program directory, copied from its readable source.
add_custom_command(OUTPUT ${ZEL_PROGRAM_DIR}/zel.dic
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/dictionary/data/zel.dic ${ZEL_PROGRAM_DIR}/zel.dic
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/dictionary/data/zel.dic
  COMMENT "Installing the default dictionary")
add_custom_target(zel-dictionary-data ALL DEPENDS ${ZEL_PROGRAM_DIR}/zel.dic)
add_dependencies(zel-install-data zel-dictionary-data)

zel_add_tests(editing_dictionary_tests SOURCES
  dictionary/tests/DictionaryTest.cpp dictionary/tests/DictionaryFileTest.cpp
  dictionary/tests/ExpandWordsTest.cpp dictionary/tests/ExpandSamplesTest.cpp
  dictionary/tests/DictionaryBrowserTest.cpp dictionary/tests/ExpandCommandTest.cpp
  DEPENDS zel_editing_dictionary zel_zelcli zel_testing)
if(TARGET editing_dictionary_tests)
  add_dependencies(editing_dictionary_tests zel-dictionary-data)
endif()
zel_add_gui_tests(editing_dictionary_gui_tests SOURCES dictionary/tests/EditDictionaryGuiTest.cpp
  DEPENDS zel_editing_dictionary_ui zel_testing)
