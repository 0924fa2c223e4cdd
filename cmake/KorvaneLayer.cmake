# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
#
# korvane_add_layer(<name> [FOLDER <dir>])
# Makes the static library of one layer from every source below the calling folder, so that
# people working on different parts of a layer never edit the same list. Precompiled Qt
# headers keep the per-file cost of Qt low.
function(korvane_add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/CMakeFiles/")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    set(scope PUBLIC)
  else()
    # A layer nobody has written yet still exists, so the layers above can link it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    set(scope INTERFACE)
  endif()
  set(KORVANE_LAYER_SCOPE ${scope} PARENT_SCOPE)
endfunction()

# korvane_add_test_executable(<name> LAYER <lib> [GUI] [LABELS ...] [GL])
# One GoogleTest executable per layer, linked against that layer's library. Unit tests are
# discovered one CTest test per case and also run once more as a whole under a German locale,
# so a number formatted with the process locale fails. GL tests run under a virtual X server.
function(korvane_add_test_executable name)
  cmake_parse_arguments(arg "GUI;GL;NO_LOCALE_RUN" "" "LINK;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(arg_GUI OR arg_GL)
    target_link_libraries(${name} PRIVATE korvane_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE korvane_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gtest GTest::gmock)

  set(env "LC_ALL=C.UTF-8")
  if(arg_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()

  if(arg_GL)
    # One virtual X server for the whole executable rather than one per case.
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1920x1200x24" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}" ENVIRONMENT "${env}")
    return()
  endif()

  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    PROPERTIES LABELS "${arg_LABELS}" ENVIRONMENT "${env}"
    DISCOVERY_TIMEOUT 60)

  if(NOT arg_NO_LOCALE_RUN)
    set(de_env "LC_ALL=de_DE.UTF-8" "LANG=de_DE.UTF-8")
    if(arg_GUI)
      list(APPEND de_env "QT_QPA_PLATFORM=offscreen")
    endif()
    add_test(NAME ${name}.de_DE COMMAND ${name})
    set_tests_properties(${name}.de_DE PROPERTIES LABELS "${arg_LABELS};locale" ENVIRONMENT "${de_env}")
  endif()
endfunction()
