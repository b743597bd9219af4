# What `cmake --install` puts beside the programs, and the Debian package that CPack makes of it
# (scripts/package.sh): the manual pages compressed, the documentation with the licence as
# Debian's machine-readable copyright file, the demo menu, and SKIPJACK.COM.

# The version is the program's own, from its banner.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/formats/version.h version_line
  REGEX "^#define SKIPJACK_VERSION ")
string(REGEX REPLACE "^.*\"(.*)\".*$" "\\1" SKIPJACK_VERSION "${version_line}")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)
set(man_pages skipjack.1 dvp.1 skipjack-check.1 skipjack.5)
set(man_sources ${man_pages})
list(TRANSFORM man_sources PREPEND ${PROJECT_SOURCE_DIR}/man/)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${man_sources}
  ${PROJECT_SOURCE_DIR}/LICENSE ${packaging}/copyright.head ${packaging}/changelog.in
  ${PROJECT_SOURCE_DIR}/src/formats/version.h)
file(MAKE_DIRECTORY ${generated})

# Compressed as Debian wants them: the best compression, no name or time stamp in the file.
function(skipjack_gzip source target)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

include(GNUInstallDirs)
foreach(page ${man_pages})
  skipjack_gzip(${PROJECT_SOURCE_DIR}/man/${page} ${generated}/${page}.gz)
  string(REGEX REPLACE "^.*\\." "" section ${page})
  install(FILES ${generated}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

# The copyright file: its head, then the licence's terms from LICENSE, each line indented by
# one blank and a blank line written as " .".
file(READ ${packaging}/copyright.head copyright)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE terms)
string(REGEX REPLACE "^.*Copyright \\(c\\)[^\n]*\n\n" "" terms "${terms}")
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
file(WRITE ${generated}/copyright "${copyright} ${terms}\n")

configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
skipjack_gzip(${generated}/changelog ${generated}/changelog.gz)

set(doc ${CMAKE_INSTALL_DATADIR}/doc/skipjack)
install(FILES ${generated}/copyright ${generated}/changelog.gz ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${doc})
# What lintian reports of the package by design, with the reasons (packaging/lintian.md).
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME skipjack)
# The demo: its menu and program information files (README.DVP shows ../README.md).
file(GLOB demo_dvps ${PROJECT_SOURCE_DIR}/examples/*.DVP)
install(FILES ${PROJECT_SOURCE_DIR}/examples/demo.mdf ${demo_dvps} DESTINATION ${doc}/examples)
if(SKIPJACK_REAL_MODE)
  install(FILES ${PROJECT_BINARY_DIR}/SKIPJACK.COM DESTINATION ${CMAKE_INSTALL_DATADIR}/skipjack)
endif()

# scripts/package.sh builds what the package holds; the install step need not build the rest.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skipjack)
set(CPACK_PACKAGE_VERSION ${SKIPJACK_VERSION})
set(CPACK_PACKAGE_CONTACT "The SKIPJACK developers <skipjack@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "application menu for the DESQview multitasker")
set(CPACK_PACKAGE_DESCRIPTION
  "SKIPJACK reads a menu description file, shows its items in a framed window,\n"
  "fills in the program information file of the item picked and starts the\n"
  "application. This package holds the host program skipjack, which runs the\n"
  "menu in a terminal on its own DOS and DESQview environment, the tools dvp\n"
  "(program information files) and skipjack-check (checking a menu), and\n"
  "SKIPJACK.COM, the menu for DOS machines with DESQview 2.01 or later.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dvp and skipjack-check link the shared run-times; skipjack is static, but reads the terminal
# descriptions at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ncurses-base is essential, but the dependency states where the terminal descriptions come from;
# lintian wants it to name a version: that of the ncursesw built in.
string(REGEX MATCH "^[0-9]+\\.[0-9]+" ncurses_version "${NCURSESW_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ncurses-base (>= ${ncurses_version})")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "tmux, dosbox")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
