# Installs the panel the way Debian expects; debian/ builds the package from these rules.
include(GNUInstallDirs)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)

set(PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/${PROJECT_NAME})
# Every program's own file lies in the package's folder, the commands are links to them; the
# panels' window library lies beside them, where they load it from (links resolved).
function(install_command program)
    install(CODE "file(CREATE_LINK ../${PRIVATE_LIBDIR}/${program}
        \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program} SYMBOLIC)")
endfunction()
if(WIN32)
    install(TARGETS zaq415xdp926 zaq415xdp926-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
    install(TARGETS zaq415xdp926 zaq415xdp926-sim RUNTIME DESTINATION ${PRIVATE_LIBDIR})
    install(TARGETS zaq415xdp926-window LIBRARY DESTINATION ${PRIVATE_LIBDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    install(DIRECTORY DESTINATION ${CMAKE_INSTALL_BINDIR})
    install_command(zaq415xdp926)
    install_command(zaq415xdp926-sim)
endif()
# A folder of its own: the bench must never pass for a real driver in the system's library search.
install(TARGETS gpib-sim
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/${PROJECT_NAME}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# gpib-trace lies beside its shim, in the same folder of its own; the command is a link to it.
if(TARGET gpib-trace)
    install(TARGETS gpib-trace RUNTIME DESTINATION ${PRIVATE_LIBDIR})
    install(TARGETS gpib-trace-shim LIBRARY DESTINATION ${PRIVATE_LIBDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    install_command(gpib-trace)
endif()
install(FILES ${PACKAGING_DIR}/zaq415xdp926.desktop ${PACKAGING_DIR}/zaq415xdp926-sim.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Each program its own icon: the simulated panel must not pass for the real one in the menu.
install(FILES ${PACKAGING_DIR}/zaq415xdp926.svg ${PACKAGING_DIR}/zaq415xdp926-sim.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Rendered from the SVGs: rsvg-convert -w 48 -h 48 NAME.svg -o NAME.png
install(FILES ${PACKAGING_DIR}/zaq415xdp926.png ${PACKAGING_DIR}/zaq415xdp926-sim.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

# The metainfo names the changelog's first entry as its release; the manual pages carry its date.
include(${PACKAGING_DIR}/release-date.cmake)
set(APPSTREAM_ID invalid.zaq415xdp926.panel)
configure_file(${PACKAGING_DIR}/zaq415xdp926.metainfo.xml.in
    ${PACKAGING_BUILD_DIR}/${APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PACKAGING_BUILD_DIR}/${APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual's guides to the log and the trace are the README's, turned into man(7) text whenever the README changes.
set(README ${PROJECT_SOURCE_DIR}/README.md)
set(MARKDOWN_TO_MAN ${PACKAGING_DIR}/markdown-section-to-man.awk)
find_program(AWK_PROGRAM awk REQUIRED)
execute_process(
    COMMAND ${AWK_PROGRAM} -v "section=Reading the log" -f ${MARKDOWN_TO_MAN} ${README}
    OUTPUT_VARIABLE READING_THE_LOG OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${AWK_PROGRAM} -v "section=Reading a trace" -f ${MARKDOWN_TO_MAN} ${README}
    OUTPUT_VARIABLE READING_A_TRACE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${README} ${MARKDOWN_TO_MAN})
# The Japanese pages, translated beside the English ones, are what man shows in a Japanese locale.
foreach(page zaq415xdp926.1 zaq415xdp926-sim.1 gpib-trace.1)
    configure_file(${PACKAGING_DIR}/${page}.in ${PACKAGING_BUILD_DIR}/man/${page} @ONLY)
    install(FILES ${PACKAGING_BUILD_DIR}/man/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    configure_file(${PACKAGING_DIR}/ja/${page}.in ${PACKAGING_BUILD_DIR}/man/ja/${page} @ONLY)
    install(FILES ${PACKAGING_BUILD_DIR}/man/ja/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
endforeach()

if(BUILD_TESTING)
    include(${PACKAGING_DIR}/checks.cmake)
endif()
