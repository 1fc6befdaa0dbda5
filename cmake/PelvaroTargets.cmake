# Helpers that turn one source folder into one target, so that adding a file
# needs no CMake edit (the globs are re-checked on every build).

# Precompiled headers: the Qt and standard headers most files of a layer
# include, parsed once per layer instead of once per file. Parsing them is most
# of a file's compile time. A target either compiles its own set
# (pelvaro_precompile(target HEADERS CORE)) or reuses the one of a target built
# with the same flags (pelvaro_precompile(target FROM other)).
set(PELVARO_PCH_CORE
  <QString> <QStringList> <QStringView> <QFileInfo> <QDir> <QDate> <QPointF>
  <algorithm> <array> <cmath> <functional> <optional> <vector>)
set(PELVARO_PCH_RENDER ${PELVARO_PCH_CORE} <QPainter> <QImage> <QFont> <QPageSize>)
set(PELVARO_PCH_APP ${PELVARO_PCH_RENDER}
  <QApplication> <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QMessageBox>
  <QCheckBox> <QRadioButton> <QComboBox> <QBoxLayout> <QGridLayout> <QKeyEvent>
  <QPlainTextEdit> <QTimer> <QFileDialog>)
set(PELVARO_PCH_TEST_CORE <gtest/gtest.h> ${PELVARO_PCH_CORE} <QTemporaryDir> <QFile>)
set(PELVARO_PCH_TEST_APP <gtest/gtest.h> ${PELVARO_PCH_APP} <QTemporaryDir> <QFile> <QTest>)

function(pelvaro_precompile target)
  cmake_parse_arguments(ARG "" "HEADERS;FROM" "" ${ARGN})
  if(ARG_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${PELVARO_PCH_${ARG_HEADERS}})
  endif()
endfunction()

function(pelvaro_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# pelvaro_folder_library(target folder [INCLUDE dir] [PCH set | PCH_FROM target] LINKS ...):
# a static library of every source in the folder.
function(pelvaro_folder_library target dir)
  cmake_parse_arguments(ARG "" "INCLUDE;PCH;PCH_FROM" "LINKS" ${ARGN})
  pelvaro_sources(src "${dir}")
  list(FILTER src EXCLUDE REGEX "/main\\.cpp$")
  list(FILTER src INCLUDE REGEX "\\.(cpp|h)$")
  set(cpp ${src})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${target} STATIC ${src})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    # Texts are Unicode from the start: no silent conversion of a char* to or from QString.
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    if(ARG_INCLUDE)
      target_include_directories(${target} PUBLIC ${ARG_INCLUDE})
    endif()
    if(ARG_PCH)
      pelvaro_precompile(${target} HEADERS ${ARG_PCH})
    elseif(ARG_PCH_FROM)
      pelvaro_precompile(${target} FROM ${ARG_PCH_FROM})
    endif()
  else()
    # A folder that holds no code yet still takes part in the link graph.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
    if(ARG_INCLUDE)
      target_include_directories(${target} INTERFACE ${ARG_INCLUDE})
    endif()
  endif()
endfunction()

# pelvaro_test_folder(folder [MAIN file] [PCH set | PCH_FROM target] LINKS ...): one
# GoogleTest program per test folder; MAIN adds a main() shared by several folders.
function(pelvaro_test_folder dir)
  cmake_parse_arguments(ARG "" "MAIN;PCH;PCH_FROM" "LINKS" ${ARGN})
  file(GLOB_RECURSE src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT src)
    return()
  endif()
  if(ARG_MAIN)
    list(APPEND src "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_MAIN}")
  endif()
  string(REPLACE "/" "_" name "test_${dir}")
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    PELVARO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PELVARO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(ARG_PCH)
    pelvaro_precompile(${name} HEADERS ${ARG_PCH})
  elseif(ARG_PCH_FROM)
    pelvaro_precompile(${name} FROM ${ARG_PCH_FROM})
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600
    DISCOVERY_TIMEOUT 60)
endfunction()
