# rilvane-classic reads its style sheet and tool-bar icons from the resource
# folder: styles/style.css, and themes/*.png painted at build time by the
# framework's host tool rv_painticons.

set(rv_classic_style ${RILVANE_RESOURCE_DIR}/styles/style.css)
set(rv_classic_themes ${RILVANE_RESOURCE_DIR}/themes)
add_custom_command(OUTPUT ${rv_classic_style}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_LIST_DIR}/classic/styles/style.css ${rv_classic_style}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/classic/styles/style.css
    COMMENT "Copying the classic style sheet")
add_custom_command(OUTPUT ${rv_classic_themes}/FileNew.png
    COMMAND ${RV_TOOL_ENV} $<TARGET_FILE:rv_painticons> themes ${rv_classic_themes}
    DEPENDS rv_painticons
    COMMENT "Painting the classic tool-bar icons"
    VERBATIM)
add_custom_target(rv_classic_resources ALL DEPENDS ${rv_classic_style} ${rv_classic_themes}/FileNew.png)
