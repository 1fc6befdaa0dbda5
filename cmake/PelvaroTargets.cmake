# Helpers that turn one source folder into one target, so that adding a file
# needs no CMake edit (the globs are re-checked on every build).

function(pelvaro_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# pelvaro_folder_library(target folder [INCLUDE dir] LINKS ...): a static library of every
# source in the folder.
function(pelvaro_folder_library target dir)
  cmake_parse_arguments(ARG "" "INCLUDE" "LINKS" ${ARGN})
  pelvaro_sources(src "${dir}")
  list(FILTER src EXCLUDE REGEX "/main\\.cpp$")
  list(FILTER src INCLUDE REGEX "\\.(cpp|h)$")
  set(cpp ${src})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${target} STATIC ${src})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    if(ARG_INCLUDE)
      target_include_directories(${target} PUBLIC ${ARG_INCLUDE})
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

# pelvaro_test_folder(folder [MAIN file] LINKS ...): one GoogleTest program per
# test folder; MAIN adds a main() shared by several folders.
function(pelvaro_test_folder dir)
  cmake_parse_arguments(ARG "" "MAIN" "LINKS" ${ARGN})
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
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600
    DISCOVERY_TIMEOUT 60)
endfunction()
