# Helpers shared by the folders' lists.

# rv_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [XVFB])
# A QtTest executable registered with ctest. Tests run headless on the
# offscreen platform; XVFB wraps the run in xvfb-run for tests that need a
# real X server.
function(rv_add_test name)
    cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt5::Test)
    # Header-only helpers of tests/support need no link.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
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

# rv_split_test(<name> <parts>)
# Runs a test registered by rv_add_test as <parts> tests side by side, each
# with RV_TALL_TEXT_PART set to its part of the rows, and a longer timeout:
# each row of such a test runs in a process of its own, and QtTest's own
# watchdog waits longer than a row's limit on that process.
function(rv_split_test name parts)
    get_test_property(${name} ENVIRONMENT environment)
    set(environment "${environment};QTEST_FUNCTION_TIMEOUT=1000000")
    math(EXPR last "${parts} - 1")
    foreach(part RANGE 1 ${last})
        add_test(NAME ${name}_${part} COMMAND ${name})
        set_tests_properties(${name}_${part} PROPERTIES
            ENVIRONMENT "${environment};RV_TALL_TEXT_PART=${part}/${parts}" TIMEOUT 3600)
    endforeach()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${environment};RV_TALL_TEXT_PART=0/${parts}" TIMEOUT 3600)
endfunction()

# rv_use_editor_form(<target> PANE <header> SOURCES <files...>)
# Builds the editor form that both programs share (common/RVEditorView.ui)
# into <target>. The form's two panes are of the class RVTextEdit declared in
# <header> ("editor/RVTextEdit.h" in rilvane, "classic/RVTextEdit.h" in the
# classic edition), so each program gets the form over its own panes. SOURCES
# are the target's files that include "ui_RVEditorView.h"; the view holds the
# form as a base, so whoever links <target> sees the generated header too.
function(rv_use_editor_form target)
    cmake_parse_arguments(ARG "" "PANE" "SOURCES" ${ARGN})
    set(form ${PROJECT_SOURCE_DIR}/common/RVEditorView.ui)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_form)
    file(CONFIGURE OUTPUT ${dir}/RVTextEdit.h CONTENT "#include \"${ARG_PANE}\"\n")
    add_custom_command(OUTPUT ${dir}/ui_RVEditorView.h
        COMMAND Qt5::uic -o ${dir}/ui_RVEditorView.h ${form}
        DEPENDS ${form} Qt5::uic
        COMMENT "Generating the editor form of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${dir}/ui_RVEditorView.h)
    set_source_files_properties(${dir}/ui_RVEditorView.h PROPERTIES SKIP_AUTOGEN ON GENERATED ON)
    set_source_files_properties(${ARG_SOURCES} PROPERTIES SKIP_AUTOUIC ON)
    target_include_directories(${target} PUBLIC ${dir})
endfunction()

# The folders in dependency order and what each may use; the layout check
# (cmake/CheckSourceLayout.cmake) reads the same list.
include(${CMAKE_CURRENT_LIST_DIR}/SourceLayout.cmake)

# rv_write_link_layout(<file>)
# Writes every library and program of the layout with the targets it links
# directly, one "<target> <dep> <dep>..." line each, and stops the configuration
# when a target links a library it may not use.
function(rv_write_link_layout file)
    set(lines "")
    foreach(folder IN LISTS RV_LAYOUT_FOLDERS)
        foreach(target rv_${folder} ${RV_LAYOUT_PROGRAM_${folder}})
            if(TARGET ${target})
                get_target_property(deps ${target} LINK_LIBRARIES)
                if(NOT deps)
                    set(deps "")
                endif()
                list(JOIN deps " " deps)
                string(APPEND lines "${target} ${deps}\n")
            endif()
        endforeach()
    endforeach()
    file(WRITE ${file} "${lines}")
    rv_check_link_layout(${file} problems)
    if(problems)
        message(NOTICE "${problems}")
        message(FATAL_ERROR "Source layout broken: a folder links a folder it may not use")
    endif()
endfunction()

# The environment of the build-time picture tools: offscreen, with a runtime
# folder of their own so that Qt has nothing to warn about.
set(RV_TOOL_RUNTIME_DIR ${CMAKE_BINARY_DIR}/tool-runtime)
file(MAKE_DIRECTORY ${RV_TOOL_RUNTIME_DIR})
file(CHMOD ${RV_TOOL_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(RV_TOOL_ENV ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${RV_TOOL_RUNTIME_DIR})
