# Installs the build in BUILD_DIR afresh into the folder TREE, prefix /usr, as the package does.
file(REMOVE_RECURSE ${TREE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${TREE}/usr
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
