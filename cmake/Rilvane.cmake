# Helpers shared by the folders' lists.

# rv_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [XVFB])
# A QtTest executable registered with ctest. Tests run headless on the
# offscreen platform; XVFB wraps the run in xvfb-run for tests that need a
# real X server.
function(rv_add_test name)
    cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt5::Test)
    target_compile_definitions(${name} PRIVATE RV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
    if(ARG_XVFB)
        add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
        set(platform xcb)
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(platform offscreen)
    endif()
    # Each test keeps its settings, user data and single-instance channels in
    # a home of its own.
    set(home ${CMAKE_BINARY_DIR}/testhome/${name})
    file(MAKE_DIRECTORY ${home}/runtime)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=${platform};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime"
        TIMEOUT 300)
endfunction()

# Adds every folder below the current one that has a list of its own.
function(rv_add_subdirectories)
    file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
            add_subdirectory(${entry})
        endif()
    endforeach()
endfunction()
