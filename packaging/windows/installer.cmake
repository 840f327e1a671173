# The Windows installer, zaq415xdp926-VERSION-setup.exe in the build folder, made by Debian's NSIS
# from both programs (stripped of their debugging symbols) and the licence; and its test under Wine.
find_program(MAKENSIS makensis REQUIRED)
set(INSTALLER_DIR ${CMAKE_CURRENT_LIST_DIR})
set(INSTALLER_STAGE ${CMAKE_BINARY_DIR}/installer)
set(SETUP_PROGRAM ${CMAKE_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-setup.exe)
# The licence page's text in Japanese: a reference translation, then the English original, in
# UTF-8 with the byte-order mark by which NSIS reads it as UTF-8.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${INSTALLER_DIR}/LICENSE.ja.txt.in)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE LICENSE_TEXT)
file(READ ${INSTALLER_DIR}/LICENSE.ja.txt.in LICENSE_JA_TEMPLATE)
string(CONFIGURE "${LICENSE_JA_TEMPLATE}" LICENSE_JA_TEXT @ONLY)
string(ASCII 239 187 191 UTF8_BYTE_ORDER_MARK)
set(LICENSE_JA ${INSTALLER_STAGE}/LICENSE.ja.txt)
file(WRITE ${LICENSE_JA} "${UTF8_BYTE_ORDER_MARK}${LICENSE_JA_TEXT}")
add_custom_command(OUTPUT ${SETUP_PROGRAM}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${INSTALLER_STAGE}
    COMMAND ${CMAKE_STRIP} -o ${INSTALLER_STAGE}/zaq415xdp926.exe $<TARGET_FILE:zaq415xdp926>
    COMMAND ${CMAKE_STRIP} -o ${INSTALLER_STAGE}/zaq415xdp926-sim.exe $<TARGET_FILE:zaq415xdp926-sim>
    COMMAND ${MAKENSIS} -V2 -WX -DVERSION=${PROJECT_VERSION}
        -DPANEL=${INSTALLER_STAGE}/zaq415xdp926.exe -DSIM_PANEL=${INSTALLER_STAGE}/zaq415xdp926-sim.exe
        -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DLICENSE_JA=${LICENSE_JA} -DOUTFILE=${SETUP_PROGRAM}
        ${INSTALLER_DIR}/installer.nsi
    DEPENDS zaq415xdp926 zaq415xdp926-sim ${INSTALLER_DIR}/installer.nsi ${PROJECT_SOURCE_DIR}/LICENSE
        ${LICENSE_JA}
    VERBATIM)
add_custom_target(installer ALL DEPENDS ${SETUP_PROGRAM})

add_test(NAME Installer.InstallsBothProgramsAndUninstallsToNothing
    COMMAND bash ${INSTALLER_DIR}/check-installer.sh ${CMAKE_CROSSCOMPILING_EMULATOR} ${SETUP_PROGRAM}
        ${PROJECT_VERSION})
