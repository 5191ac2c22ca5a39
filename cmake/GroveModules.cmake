# Source layout conventions: a folder is a module, and adding a file needs no CMake edit.

# The game's layers, lowest first. Each layer is one static library that links the layer below
# it, and it sees only its own folders and those of lower layers: its include root is a folder
# of links (build/layers/<layer>) to exactly those folders of src/, so an include that points
# upward names a file the compiler cannot find and the build fails.
set(GROVE_LAYERS
  engine        # the engine: scene, physics, tweens, UI widgets, storage; no game words
  container     # dependency injection
  states        # state machines
  core          # pools, timers, number formats, config reading, the window base
  model         # value types every subsystem names: stat types, skill keys, chapter names
  ui            # the shared window kit: builders, palette, formats, canvas windows
  outlets       # analytics and audio, which every subsystem may report to
  save          # the save system and its stores
  economy       # currencies, energy, items, inventory, shop, talents, patrol, the hero's stats
  battle        # the world: units, monsters and their skills, spawning, targeting, drops, level
  skills        # the hero's skills and their registry
  play          # a battle as played: its states, HUD, rewards, chests, pause, the bot
  services      # cloud, profile, rating, sessions, settings, tutorial, ads
  meta_screens  # the lobby's screens and their states
  flow          # the entry point, the game's flow table, the scene's wiring
)

# Makes DIR a folder of links to the named folders of src/.
function(grove_include_view dir)
  file(MAKE_DIRECTORY ${dir})
  foreach(folder ${ARGN})
    if(NOT EXISTS ${dir}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# grove_<layer> for every layer, and grove_game: the whole game, for apps and tests.
function(grove_layer_libraries)
  set(seen "")
  set(below "")
  foreach(layer ${GROVE_LAYERS})
    list(APPEND seen ${layer})
    set(view ${CMAKE_BINARY_DIR}/layers/${layer})
    grove_include_view(${view} ${seen})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${layer}/*.cpp)
    set(name grove_${layer})
    if(sources)
      add_library(${name} STATIC ${sources})
      target_include_directories(${name} PUBLIC ${view})
      grove_warnings(${name})
      if(below)
        target_link_libraries(${name} PUBLIC ${below})
      endif()
    else()
      add_library(${name} INTERFACE)
      target_include_directories(${name} INTERFACE ${view})
      if(below)
        target_link_libraries(${name} INTERFACE ${below})
      endif()
    endif()
    set(below ${name})
  endforeach()
  add_library(grove_game INTERFACE)
  target_link_libraries(grove_game INTERFACE ${below})
endfunction()

set(GROVE_SLOW_SUITES sim battle_frames)
# Suites that run for a minute or more under the sanitizer start first, so on two cores the
# run does not end waiting on one of them alone (ctest orders by COST before it has timings).
set(GROVE_LONG_SUITES sim monkey save battle_frames ui_lint)

# One GoogleTest executable per leaf folder of tests/ that holds .cpp files:
# tests/engine/scene -> test_engine_scene, registered with ctest as engine.scene.
function(grove_test_suites root)
  # Suites keep their scratch folders under the build, so two checkouts (or two builds) testing
  # at once never share a fixed /tmp path.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-tmp)
  file(GLOB_RECURSE all_tests CONFIGURE_DEPENDS ${root}/*.cpp)
  set(dirs "")
  foreach(f ${all_tests})
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d ${dirs})
    file(RELATIVE_PATH rel ${root} ${d})
    if(rel STREQUAL "support" OR rel MATCHES "/support$")
      continue()
    endif()
    # Server suites need the server's packages (GROVE_BUILD_SERVER).
    if(rel MATCHES "^(server|services_cloud)" AND NOT GROVE_BUILD_SERVER)
      continue()
    endif()
    # Window suites need the frontend's packages (GROVE_BUILD_FRONTEND).
    if(rel MATCHES "^frontend_platform" AND NOT GROVE_BUILD_FRONTEND)
      continue()
    endif()
    string(REPLACE "/" "_" exe_suffix ${rel})
    string(REPLACE "/" "." test_name ${rel})
    file(GLOB sources CONFIGURE_DEPENDS ${d}/*.cpp)
    file(GLOB support CONFIGURE_DEPENDS ${root}/support/*.cpp)
    add_executable(test_${exe_suffix} ${sources} ${support})
    target_include_directories(test_${exe_suffix} PRIVATE ${root})
    # Engine suites link the engine alone, so they never wait on game code.
    if(rel MATCHES "^engine")
      set(under_test grove_engine)
    elseif(rel MATCHES "^server/rating")
      # Records real battles to verify, and runs the verifier the server runs.
      set(under_test grove_verify)
    elseif(rel MATCHES "^server")
      set(under_test grove_server)
    elseif(rel MATCHES "^frontend_platform")
      # The window's input code on made-up SDL events; no display is opened.
      set(under_test grove_frontend)
    elseif(rel MATCHES "^services_cloud")
      # The game's cloud client against a real server started by the test.
      set(under_test grove_game grove_server)
    else()
      set(under_test grove_game)
    endif()
    target_link_libraries(test_${exe_suffix} PRIVATE ${under_test} GTest::gtest GTest::gmock GTest::gtest_main)
    grove_warnings(test_${exe_suffix})
    if(GROVE_TEST_FLAGS)
      separate_arguments(test_flags UNIX_COMMAND "${GROVE_TEST_FLAGS}")
      target_compile_options(test_${exe_suffix} PRIVATE ${test_flags})
    endif()
    add_test(NAME ${test_name} COMMAND test_${exe_suffix})
    set_tests_properties(${test_name} PROPERTIES
      ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/data;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/config;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/test-home/state;TMPDIR=${CMAKE_BINARY_DIR}/test-tmp")
    # The frame suite counts allocations with the benchmarks' operator new replacement.
    if(rel STREQUAL "battle_frames")
      target_sources(test_${exe_suffix} PRIVATE ${CMAKE_SOURCE_DIR}/bench/support/AllocationCounter.cpp)
      target_include_directories(test_${exe_suffix} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
    endif()
    # The simulator suite also tests the career's spending rules, which live in the app.
    if(rel STREQUAL "sim")
      target_sources(test_${exe_suffix} PRIVATE ${CMAKE_SOURCE_DIR}/apps/sim/CareerPolicy.cpp
                     ${CMAKE_SOURCE_DIR}/apps/sim/Spending.cpp)
      target_include_directories(test_${exe_suffix} PRIVATE ${CMAKE_SOURCE_DIR}/apps)
    endif()
    # Suites that play whole battles; scripts/check leaves them out (ctest -LE slow).
    if(rel IN_LIST GROVE_SLOW_SUITES)
      set_tests_properties(${test_name} PROPERTIES LABELS slow)
    endif()
    if(rel IN_LIST GROVE_LONG_SUITES)
      set_tests_properties(${test_name} PROPERTIES COST 100)
    endif()
  endforeach()
endfunction()
