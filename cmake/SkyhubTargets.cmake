# Shared compile settings and the helpers that turn a folder of sources into a target.

add_library(skyhub_options INTERFACE)
target_compile_options(skyhub_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                                -Woverloaded-virtual)
if(SKYHUB_WARNINGS_AS_ERRORS)
  target_compile_options(skyhub_options INTERFACE -Werror)
endif()
if(SKYHUB_SANITIZE)
  target_compile_options(skyhub_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(skyhub_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(skyhub_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(skyhub_options INTERFACE SKYHUB_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# skyhub_folder_library(<target> [GAME] [DEPENDS <targets...>])
# Builds every .cpp below the calling folder into one static library. GAME libraries (every folder
# above the engine) talk to each other through the event bus and the data hub, so they may refer to
# one another in both directions; skyhub_game links them as one group.
function(skyhub_folder_library target)
  cmake_parse_arguments(ARG "GAME" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC skyhub_options ${ARG_DEPENDS})
  if(ARG_GAME)
    target_link_libraries(${target} PUBLIC skyhub_engine)
    set_property(GLOBAL APPEND PROPERTY SKYHUB_GAME_LIBRARIES ${target})
  endif()
endfunction()

# The whole game above the engine, linked as one group so the order of the folders does not matter.
function(skyhub_define_game_target)
  get_property(libraries GLOBAL PROPERTY SKYHUB_GAME_LIBRARIES)
  add_library(skyhub_game INTERFACE)
  target_link_libraries(skyhub_game INTERFACE skyhub_engine)
  if(libraries)
    list(JOIN libraries "," joined)
    target_link_libraries(skyhub_game INTERFACE "$<LINK_GROUP:RESCAN,${joined}>")
  endif()
endfunction()

# skyhub_folder_tests(<name> [ENGINE_ONLY] [DEPENDS <targets...>])
# One GoogleTest program per test folder; every test is registered with CTest. ENGINE_ONLY tests
# link the engine without the game above it.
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
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
