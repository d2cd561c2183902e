# cmake -DSOURCE_DIR=<tree> -DLINK_LAYOUT=<file> -P CheckSourceLayout.cmake
cmake_minimum_required(VERSION 3.25)
# Fails, listing each problem, when a folder includes or links a folder below
# it in the dependency order.
include(${CMAKE_CURRENT_LIST_DIR}/SourceLayout.cmake)

rv_check_include_layout(${SOURCE_DIR} include_problems)
rv_check_link_layout(${LINK_LAYOUT} link_problems)
if(include_problems OR link_problems)
    message(NOTICE "${include_problems}${link_problems}")
    message(FATAL_ERROR "Source layout broken")
endif()
message(STATUS "Source layout holds")
