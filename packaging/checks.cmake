# Checks of what the install rules put down, on a tree installed by the test itself: the desktop
# entries, the metainfo and the manual pages. The validators are build dependencies of the
# package, so these tests are never skipped.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(GROFF groff REQUIRED)

set(INSTALL_TREE ${CMAKE_BINARY_DIR}/packaging/tree)
set(INSTALLED_DATA ${INSTALL_TREE}/usr/${CMAKE_INSTALL_DATADIR})

add_test(NAME packaging_install_tree
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTREE=${INSTALL_TREE}
        -P ${PACKAGING_DIR}/install-tree.cmake)
set_tests_properties(packaging_install_tree PROPERTIES FIXTURES_SETUP packaging_tree)

# desktop-file-validate exits 0 on warnings and hints; any word from it fails the test.
add_test(NAME packaging_desktop_entries_valid
    COMMAND ${DESKTOP_FILE_VALIDATE}
        ${INSTALLED_DATA}/applications/zaq415xdp926.desktop
        ${INSTALLED_DATA}/applications/zaq415xdp926-sim.desktop)
set_tests_properties(packaging_desktop_entries_valid PROPERTIES FAIL_REGULAR_EXPRESSION ".")

add_test(NAME packaging_desktop_icons
    COMMAND sh ${PACKAGING_DIR}/check-desktop-icons.sh ${INSTALL_TREE}
        ${INSTALLED_DATA}/applications/zaq415xdp926.desktop
        ${INSTALLED_DATA}/applications/zaq415xdp926-sim.desktop)

add_test(NAME packaging_metainfo_valid
    COMMAND sh ${PACKAGING_DIR}/check-metainfo.sh ${APPSTREAMCLI} ${INSTALL_TREE})

add_test(NAME packaging_manual_pages
    COMMAND sh ${PACKAGING_DIR}/check-manual-pages.sh ${GROFF} ${PROJECT_SOURCE_DIR}/README.md
        ${INSTALL_TREE}/usr/${CMAKE_INSTALL_MANDIR}/man1
        ${PROJECT_SOURCE_DIR}/translations/zaq415xdp926_ja.ts
        ${INSTALL_TREE}/usr/${CMAKE_INSTALL_MANDIR}/ja/man1)

# The options the README's tables and the manual pages list are those of the option table.
add_test(NAME packaging_option_docs
    COMMAND sh ${PACKAGING_DIR}/check-option-docs.sh $<TARGET_FILE:print_option_table> ${GROFF}
        ${PROJECT_SOURCE_DIR}/README.md ${INSTALL_TREE}/usr/${CMAKE_INSTALL_MANDIR}/man1
        ${INSTALL_TREE}/usr/${CMAKE_INSTALL_MANDIR}/ja/man1)

set_tests_properties(packaging_desktop_entries_valid packaging_desktop_icons packaging_metainfo_valid
    packaging_manual_pages packaging_option_docs
    PROPERTIES FIXTURES_REQUIRED packaging_tree)
