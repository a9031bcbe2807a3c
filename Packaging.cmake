# The Debian package of an install under /usr, made by scripts/package (cpack -G DEB).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vellorin")
set(CPACK_PACKAGE_CONTACT "Vellorin maintainers <maintainers@users.noreply.c-seed-9ccf4d9f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rune card readings on a table, in Japanese")
# One string: separate arguments would become a list joined by ";".
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Vellorin lays out rune castings on a table and lets the reader shuffle, cut, reverse,\n"
    "draw and open the runes one by one, showing each rune's picture, name and meaning\n"
    "for its position. Readings are recorded and can be listed, copied and printed;\n"
    "castings, meanings and pictures are edited in the program. The program speaks\n"
    "Japanese; each user's settings, castings and history live in their own data folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the executable's links; the Japanese fonts, Qt's own Japanese
# texts and Qt's SQLite driver (the journal's database) are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont, qt6-translations-l10n, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, qt6-wayland")
include(CPack)
