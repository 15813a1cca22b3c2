# Each folder of src/ is one library that includes only the folders before it in this list
# (tools/check-layers enforces the order on the #include lines).
set(TALSUN_LAYERS base common engine bridge framework model battle widgets screens app)

# talsun_layer(<folder> [DEPS <targets>...])
# Builds src/<folder>/**/*.cpp into the library talsun_<folder>; includes are written from src/.
function(talsun_layer folder)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    set(target talsun_${folder})
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_compile_options(${target} PRIVATE ${TALSUN_WARNINGS})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
        talsun_unity(${target})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# talsun_test(<name> DEPS <targets>... [ENVIRONMENT <NAME=value>...])
# One test executable per folder of tests/, registered with ctest test by test. Paths that a test needs (of this
# checkout, or generator expressions such as $<TARGET_FILE:x>) go in ENVIRONMENT, not in compile definitions:
# a definition that names this folder would keep a clone in another folder from reusing the compiler cache.
function(talsun_test name)
    cmake_parse_arguments(ARG "" "" "DEPS;ENVIRONMENT" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    target_compile_options(test_${name} PRIVATE ${TALSUN_WARNINGS})
    target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)  # "support/Screens.h"
    target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    talsun_unity(test_${name})
    include(GoogleTest)
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST TEST_LIST test_${name}_TESTS)
    # Pictures for people to look at land in build/screens, beside the build folders of every preset.
    get_filename_component(build_root ${CMAKE_BINARY_DIR} DIRECTORY)
    set(environment "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TALSUN_ASSETS=${TALSUN_ASSET_DIR}")
    string(APPEND environment ";TALSUN_SCREENS=${build_root}/screens")
    foreach(variable IN LISTS ARG_ENVIRONMENT)
        string(APPEND environment ";${variable}")
    endforeach()
    # The discovery module drops the separators of a list-valued property, so the environment is set on the
    # discovered tests by a file that ctest reads after the discovery's own.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/test_${name}_environment.cmake)
    string(CONCAT content "if(test_${name}_TESTS)\n"
        "  set_tests_properties(\${test_${name}_TESTS} PROPERTIES ENVIRONMENT \"${environment}\")\n"
        "endif()\n")
    file(GENERATE OUTPUT ${script} CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
