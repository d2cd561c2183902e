# The source folders in dependency order. A folder may include and link only
# the folders it lists under RV_LAYOUT_USES_<folder>. Used at configure time
# and, in script mode, by the layout test.

set(RV_LAYOUT_FOLDERS framework spelling translator common editor controller app classic)
set(RV_LAYOUT_USES_framework "")
set(RV_LAYOUT_USES_spelling framework)
set(RV_LAYOUT_USES_translator framework spelling)
set(RV_LAYOUT_USES_common framework spelling translator)
set(RV_LAYOUT_USES_editor framework spelling translator common)
set(RV_LAYOUT_USES_controller framework spelling translator common editor)
set(RV_LAYOUT_USES_app framework spelling translator common editor controller)
# The classic edition has classes of the same names as rilvane's editor,
# controller and shell, so it never uses them.
set(RV_LAYOUT_USES_classic framework spelling translator common)

set(RV_LAYOUT_PROGRAM_app rilvane)
set(RV_LAYOUT_PROGRAM_classic rilvane-classic)

# The folder a target belongs to, or "" for targets outside the layout.
function(rv_layout_folder_of target out)
    set(result "")
    foreach(folder IN LISTS RV_LAYOUT_FOLDERS)
        if(target STREQUAL "rv_${folder}" OR target STREQUAL "rv::${folder}"
           OR target STREQUAL "${RV_LAYOUT_PROGRAM_${folder}}")
            set(result ${folder})
        endif()
    endforeach()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Checks a link layout file written by rv_write_link_layout: every target's
# libraries, followed through the libraries they link, are of folders it may
# use. Sets <out> to the problems found, one per line.
function(rv_check_link_layout file out)
    file(STRINGS ${file} lines)
    foreach(line IN LISTS lines)
        separate_arguments(deps UNIX_COMMAND "${line}")
        list(POP_FRONT deps target)
        string(REPLACE "::" "_" key "${target}")
        string(REPLACE "-" "_" key "${key}")
        set(links_${key} "${deps}")
        list(APPEND targets ${target})
    endforeach()
    set(problems "")
    foreach(target IN LISTS targets)
        rv_layout_folder_of(${target} folder)
        set(pending ${target})
        set(seen "")
        while(pending)
            list(POP_FRONT pending current)
            string(REPLACE "::" "_" key "${current}")
            string(REPLACE "-" "_" key "${key}")
            foreach(dep IN LISTS links_${key})
                string(REPLACE "rv::" "rv_" dep "${dep}")
                if(dep IN_LIST seen)
                    continue()
                endif()
                list(APPEND seen ${dep})
                list(APPEND pending ${dep})
                rv_layout_folder_of(${dep} depfolder)
                if(depfolder AND NOT depfolder STREQUAL folder
                   AND NOT depfolder IN_LIST RV_LAYOUT_USES_${folder})
                    string(APPEND problems "${target} (${folder}/) links ${dep} (${depfolder}/)\n")
                endif()
            endforeach()
        endwhile()
    endforeach()
    set(${out} "${problems}" PARENT_SCOPE)
endfunction()

# Checks the includes of every source below <source_dir>/<folder>: an include
# of another layout folder ("editor/...", "omx/..." for the framework) must be
# of a folder the including folder may use. Sets <out> to the problems found.
function(rv_check_include_layout source_dir out)
    set(problems "")
    foreach(folder IN LISTS RV_LAYOUT_FOLDERS)
        file(GLOB_RECURSE sources ${source_dir}/${folder}/*.h ${source_dir}/${folder}/*.cpp)
        foreach(source IN LISTS sources)
            file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
            foreach(include IN LISTS includes)
                string(REGEX REPLACE ".*\"([^/\"]+)/.*" "\\1" used "${include}")
                if(used STREQUAL "omq" OR used STREQUAL "omx")
                    set(used framework)
                endif()
                if(NOT used IN_LIST RV_LAYOUT_FOLDERS OR used STREQUAL folder)
                    continue()
                endif()
                if(NOT used IN_LIST RV_LAYOUT_USES_${folder})
                    file(RELATIVE_PATH rel ${source_dir} ${source})
                    string(STRIP "${include}" include)
                    string(APPEND problems "${rel}: ${include} (${folder}/ may not use ${used}/)\n")
                endif()
            endforeach()
        endforeach()
    endforeach()
    set(${out} "${problems}" PARENT_SCOPE)
endfunction()
