# Shared compile settings and the helpers that turn a folder of sources into a target.

add_library(skyhub_options INTERFACE)
target_compile_options(skyhub_options INTERFACE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                                                -Wnon-virtual-dtor -Woverloaded-virtual)
if(SKYHUB_WARNINGS_AS_ERRORS)
  target_compile_options(skyhub_options INTERFACE -Werror)
endif()
if(SKYHUB_SANITIZE)
  target_compile_options(skyhub_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(skyhub_options INTERFACE -fsanitize=address,undefined)
endif()
if(SKYHUB_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SKYHUB_FUZZ needs clang (the fuzz preset chooses it; scripts/fuzz installs it)")
  endif()
  # Everything the fuzz targets reach is instrumented for coverage; the targets link libFuzzer itself.
  target_compile_options(skyhub_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                  -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(skyhub_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(skyhub_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(skyhub_options INTERFACE SKYHUB_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# skyhub_folder_library(<target> [DEPENDS <targets...>] [EXCLUDE <files...>])
# Builds every .cpp below the calling folder into one static library (an empty folder gives an
# interface library, so the folders above can name it already). DEPENDS names the folders directly
# below this one: the game's folders form a stack, and skyhub_check_layers() refuses any include of
# a folder that is not below.
function(skyhub_folder_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC skyhub_options ${ARG_DEPENDS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE skyhub_options ${ARG_DEPENDS})
  endif()
  # The folders this one may include: everything below what it depends on.
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(below "")
  foreach(dependency IN LISTS ARG_DEPENDS)
    if(dependency MATCHES "^skyhub_(.+)$")
      get_property(dependency_below GLOBAL PROPERTY SKYHUB_BELOW_${CMAKE_MATCH_1})
      list(APPEND below ${CMAKE_MATCH_1} ${dependency_below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES below)
  set_property(GLOBAL PROPERTY SKYHUB_BELOW_${folder} ${below})
  set_property(GLOBAL APPEND PROPERTY SKYHUB_FOLDERS ${folder})
endfunction()

# Writes the allowed includes of every folder for cmake/CheckLayers.cmake and checks them now, so a
# configure that would build a cycle stops here; tests/ runs the same check as a test, which catches
# an include added later without a new configure.
function(skyhub_check_layers)
  get_property(folders GLOBAL PROPERTY SKYHUB_FOLDERS)
  set(table "set(SKYHUB_FOLDERS ${folders})\n")
  foreach(folder IN LISTS folders)
    get_property(below GLOBAL PROPERTY SKYHUB_BELOW_${folder})
    string(APPEND table "set(SKYHUB_BELOW_${folder} ${below})\n")
  endforeach()
  set(SKYHUB_LAYER_TABLE ${PROJECT_BINARY_DIR}/SkyhubLayers.cmake PARENT_SCOPE)
  file(WRITE ${PROJECT_BINARY_DIR}/SkyhubLayers.cmake "${table}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSKYHUB_LAYERS=${PROJECT_BINARY_DIR}/SkyhubLayers.cmake
                          -DSKYHUB_SOURCES=${PROJECT_SOURCE_DIR}/src -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "src/ includes a folder that is not below the including one (see above)")
  endif()
endfunction()

# skyhub_folder_tests(<name> [ENGINE_ONLY] [DEPENDS <targets...>])
# One GoogleTest program per test folder; every test is registered with CTest, labelled with its
# folder (ctest -L core). ENGINE_ONLY tests link the engine without the game above it.
function(skyhub_folder_tests name)
  cmake_parse_arguments(ARG "ENGINE_ONLY" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target skyhub_${name}_tests)
  add_executable(${target} ${sources})
  if(ARG_ENGINE_ONLY)
    set(support skyhub_test_support)
  else()
    set(support skyhub_game_test_support)
  endif()
  target_link_libraries(${target} PRIVATE ${support} ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES LABELS ${name})
  # gtest_discover_tests flattens a list-valued property (only its first item stayed ENVIRONMENT),
  # so the environment is put on the discovered tests by a file CTest reads after the discovery.
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(WRITE ${environment_file}
       "if(${target}_TESTS)\n"
       "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \"${SKYHUB_TEST_ENVIRONMENT}\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()
