# Installs the panel the way Debian expects and describes the .deb that `cpack -G DEB` builds.
include(GNUInstallDirs)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS zaq415xdp926 zaq415xdp926-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A folder of its own: the bench must never pass for a real driver in the system's library search.
install(TARGETS gpib-sim
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/${PROJECT_NAME}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${PACKAGING_DIR}/zaq415xdp926.desktop ${PACKAGING_DIR}/zaq415xdp926-sim.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_DIR}/zaq415xdp926.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Rendered from the SVG: rsvg-convert -w 48 -h 48 zaq415xdp926.svg -o zaq415xdp926.png
install(FILES ${PACKAGING_DIR}/zaq415xdp926.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

# Manual pages and the changelog go in compressed, as Debian wants them: gzip -9n keeps no name or time.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(add_gzipped source destination)
    get_filename_component(name ${source} NAME)
    set(compressed ${PACKAGING_BUILD_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PACKAGING_BUILD_DIR}/${name}
        COMMAND ${GZIP_PROGRAM} -9nf ${PACKAGING_BUILD_DIR}/${name}
        DEPENDS ${source} VERBATIM)
    add_custom_target(packaging_${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${destination})
endfunction()

foreach(page zaq415xdp926.1 zaq415xdp926-sim.1)
    configure_file(${PACKAGING_DIR}/${page}.in ${PACKAGING_BUILD_DIR}/pages/${page} @ONLY)
    add_gzipped(${PACKAGING_BUILD_DIR}/pages/${page} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_gzipped(${PROJECT_SOURCE_DIR}/debian/changelog ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "ZAQ-415 / XDP-926 panel maintainers")
set(CPACK_PACKAGE_CONTACT "ZAQ-415 / XDP-926 panel maintainers <panel-maintainers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "test panel for the ZAQ-415 and XDP-926 GPIB instruments")
# Debian shows the description as written: lines of at most 80 characters, an empty line between
# paragraphs.
set(CPACK_PACKAGE_DESCRIPTION [=[
A desktop window with which an operator exercises two GPIB (IEEE 488)
instruments on board 0: the ZAQ-415 two-channel analog output module and the
XDP-926 digital I/O module. It sets the analog outputs, writes the digital
output byte or one output line, reads either module's status byte and input
port onto rows of lamps, and logs every bus step in Japanese.

zaq415xdp926 loads an NI-488.2-compatible driver library at the first bus
call; zaq415xdp926-sim runs the same panel on a simulated bench, without
hardware. The bench is also installed as a driver library, libgpib-sim.so,
for trying the panel's loader.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's window-system plugins are only recommended by libqt6gui6, and the panel cannot open a window
# without them; the log and the legends are Japanese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
include(CPack)
