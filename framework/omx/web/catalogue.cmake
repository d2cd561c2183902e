# The language catalogue's resources: languages.txt, the single source of the
# catalogue, and a flag picture per code painted at build time by the host
# tool rv_painticons. Both go into one resource, initialised in code as omx_web.

set(omx_web_dir ${CMAKE_CURRENT_BINARY_DIR}/omx_web)
set(omx_web_catalogue ${CMAKE_CURRENT_LIST_DIR}/languages.txt)
set(omx_web_qrc ${omx_web_dir}/omx_web.qrc)
set(omx_web_cpp ${omx_web_dir}/qrc_omx_web.cpp)

add_custom_command(
    OUTPUT ${omx_web_cpp}
    BYPRODUCTS ${omx_web_qrc}
    COMMAND ${RV_TOOL_ENV} $<TARGET_FILE:rv_painticons> flags ${omx_web_catalogue} ${omx_web_dir} ${omx_web_qrc}
    COMMAND Qt5::rcc --name omx_web --output ${omx_web_cpp} ${omx_web_qrc}
    DEPENDS rv_painticons ${omx_web_catalogue}
    COMMENT "Painting the language flags"
    VERBATIM)
set_source_files_properties(${omx_web_cpp} PROPERTIES GENERATED TRUE SKIP_AUTOGEN ON)
target_sources(rv_framework PRIVATE ${omx_web_cpp})
