# The kinds of target that the project is made of.

# pennant_library(<name> [FLAT] [USES <library>...] [PRIVATE <third-party target>...])
#
# Makes a library of the current folder's sources; FLAT leaves out its subfolders. The sources may include only the
# folders of the libraries named in USES and of those that these use in turn; any other include fails the build.
function(pennant_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "FLAT" "" "USES;PRIVATE")
    if(arg_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    endif()
    if(name STREQUAL "ecs")
        list(FILTER sources EXCLUDE REGEX "/ecs/selftest/")
    endif()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    _pennant_check_includes(${name} "${sources}" "${arg_USES}")
endfunction()

# pennant_tests(<folder> <library>...)
#
# Makes the program <folder>_tests of the sources in tests/<folder> and hands each of its tests to CTest.
function(pennant_tests folder)
    string(REPLACE "/" "_" name "${folder}_tests")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

function(_pennant_check_includes name sources uses)
    set(visible "${sources}")
    list(FILTER visible INCLUDE REGEX "\\.h$")
    foreach(used IN LISTS uses)
        get_target_property(headers ${used} PENNANT_VISIBLE_HEADERS)
        if(headers)
            list(APPEND visible ${headers})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${name} PROPERTIES PENNANT_VISIBLE_HEADERS "${visible}")

    set(lists "${CMAKE_CURRENT_BINARY_DIR}/${name}-includes.cmake")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}-includes.stamp")
    set(script "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake")
    file(CONFIGURE OUTPUT "${lists}" CONTENT "set(sources \"@sources@\")\nset(visible \"@visible@\")\n" @ONLY)
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-Droot=${PROJECT_SOURCE_DIR}" "-Dlists=${lists}" -P "${script}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${sources} "${lists}" "${script}"
        COMMENT "Checking the includes of ${name}")
    add_custom_target(${name}_includes ALL DEPENDS "${stamp}")
endfunction()
