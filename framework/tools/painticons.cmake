# The host tool that paints the pictures the build needs: the catalogue's
# flags here, rilvane's tool bar (controller/) and rilvane-classic's tool bars
# (resources/). Run as ${RV_TOOL_ENV} $<TARGET_FILE:rv_painticons> <kind> ...
add_executable(rv_painticons
    ${CMAKE_CURRENT_LIST_DIR}/painticons/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/painticons/Icons.h
    ${CMAKE_CURRENT_LIST_DIR}/painticons/Drawings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/painticons/FlagIcons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/painticons/ThemeIcons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/painticons/ToolBarIcons.cpp)
target_link_libraries(rv_painticons PRIVATE Qt5::Gui)
set_target_properties(rv_painticons PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/tools
    AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
