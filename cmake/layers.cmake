include(GoogleTest)

file(CONFIGURE OUTPUT empty.cpp CONTENT "")
set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)

# Two precompiled headers serve the whole build: one for the game and one for its tests.
add_library(game_headers STATIC ${EMPTY_SOURCE})
target_include_directories(game_headers PUBLIC src)
target_link_libraries(game_headers PUBLIC fmt::fmt Boost::json spdlog::spdlog)
target_precompile_headers(game_headers PRIVATE ${COMMON_HEADERS})

add_library(test_headers STATIC ${EMPTY_SOURCE})
target_include_directories(test_headers PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(test_headers PUBLIC game_headers GTest::gmock)
target_precompile_headers(test_headers PRIVATE ${COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

option(QUICK_TEST_BUILD "Leave the tests' own code unoptimised; their time is spent in the game" ON)
if(QUICK_TEST_BUILD)
    target_compile_options(test_headers PUBLIC -O0)
endif()

function(use_headers target headers)
    target_link_libraries(${target} PUBLIC ${headers})
    target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()

# add_layer(<folder> ON <layers below> USES <libraries>) makes a library of src/<folder>, and one
# of the fixtures in tests/<folder>/support, which the tests of all layers above may use.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "ON;USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${EMPTY_SOURCE} ${sources})
    target_link_libraries(${name} PUBLIC ${LAYER_ON} PRIVATE ${LAYER_USES})
    use_headers(${name} game_headers)

    file(GLOB_RECURSE fixtures CONFIGURE_DEPENDS tests/${name}/support/*.cpp)
    add_library(${name}_test_support STATIC ${EMPTY_SOURCE} ${fixtures})
    list(TRANSFORM LAYER_ON APPEND _test_support)
    target_link_libraries(${name}_test_support PUBLIC ${name} ${LAYER_ON} PRIVATE ${LAYER_USES})
    use_headers(${name}_test_support test_headers)
endfunction()

# add_program(<name> <source pattern> <library> [<packaged files it needs>])
function(add_program name pattern library)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${pattern})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${library})
    if(library MATCHES "_test_support$")
        use_headers(${name} test_headers)
    else()
        use_headers(${name} game_headers)
    endif()
    if(ARGN)
        add_dependencies(${name} ${ARGN})
    endif()
endfunction()

add_library(test_main OBJECT tests/main.cpp)
use_headers(test_main test_headers)

# add_tests(<folder> <layer> [<packaged files they need>]) makes <folder>_tests of tests/<folder>.
function(add_tests folder layer)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*_test.cpp)
    add_executable(${folder}_tests ${sources} $<TARGET_OBJECTS:test_main>)
    target_link_libraries(${folder}_tests PRIVATE ${layer}_test_support)
    use_headers(${folder}_tests test_headers)
    if(ARGN)
        add_dependencies(${folder}_tests ${ARGN})
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES LABELS ${folder})
endfunction()

function(add_layer_tests layer)
    add_tests(${layer} ${layer} ${ARGN})
endfunction()
