# The Windows installer, zaq415xdp926-VERSION-setup.exe in the build folder, made by Debian's NSIS
# from both programs (stripped of their debugging symbols) and the licence; and its test under Wine.
find_program(MAKENSIS makensis REQUIRED)
set(INSTALLER_DIR ${CMAKE_CURRENT_LIST_DIR})
set(INSTALLER_STAGE ${CMAKE_BINARY_DIR}/installer)
set(SETUP_PROGRAM ${CMAKE_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-setup.exe)
add_custom_command(OUTPUT ${SETUP_PROGRAM}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${INSTALLER_STAGE}
    COMMAND ${CMAKE_STRIP} -o ${INSTALLER_STAGE}/zaq415xdp926.exe $<TARGET_FILE:zaq415xdp926>
    COMMAND ${CMAKE_STRIP} -o ${INSTALLER_STAGE}/zaq415xdp926-sim.exe $<TARGET_FILE:zaq415xdp926-sim>
    COMMAND ${MAKENSIS} -V2 -WX -DVERSION=${PROJECT_VERSION}
        -DPANEL=${INSTALLER_STAGE}/zaq415xdp926.exe -DSIM_PANEL=${INSTALLER_STAGE}/zaq415xdp926-sim.exe
        -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DOUTFILE=${SETUP_PROGRAM}
        ${INSTALLER_DIR}/installer.nsi
    DEPENDS zaq415xdp926 zaq415xdp926-sim ${INSTALLER_DIR}/installer.nsi ${PROJECT_SOURCE_DIR}/LICENSE
    VERBATIM)
add_custom_target(installer ALL DEPENDS ${SETUP_PROGRAM})

add_test(NAME Installer.InstallsBothProgramsAndUninstallsToNothing
    COMMAND bash ${INSTALLER_DIR}/check-installer.sh ${CMAKE_CROSSCOMPILING_EMULATOR} ${SETUP_PROGRAM}
        ${PROJECT_VERSION})
