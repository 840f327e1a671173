# The Windows resources of a program: its icon (made from the PNG by icoutils' icotool), its
# manifest and its version information from the project's version.
find_program(ICOTOOL icotool REQUIRED)

# windows_resources(TARGET PNG DESCRIPTION): TARGET's program carries PNG as its icon.
function(windows_resources target png description)
    set(RESOURCE_PROGRAM ${target})
    set(RESOURCE_DESCRIPTION ${description})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
    set(RESOURCE_ICON ${dir}/${target}.ico)
    set(RESOURCE_MANIFEST ${dir}/${target}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${RESOURCE_MANIFEST}
        @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${dir}/${target}.rc @ONLY)
    add_custom_command(OUTPUT ${RESOURCE_ICON}
        COMMAND ${ICOTOOL} -c -o ${RESOURCE_ICON} ${png}
        DEPENDS ${png}
        VERBATIM)
    set_source_files_properties(${dir}/${target}.rc PROPERTIES
        OBJECT_DEPENDS "${RESOURCE_ICON};${RESOURCE_MANIFEST}")
    target_sources(${target} PRIVATE ${dir}/${target}.rc)
endfunction()
