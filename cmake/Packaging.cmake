# Installation beyond the program folder, and the Debian package.
#
#   cmake --install build --prefix /usr/local     installs everything
#   cpack -G DEB  (in build/)                     builds vellamor-stoupe_<version>_<arch>.deb
#
# The program itself and its data folders go to lib/vellamor-stoupe/ (app/,
# assets/content/); the desktop files are installed by assets/desktop/. This
# adds the operator commands, manual pages and the package documents.

include(GNUInstallDirs)

set(STOUPE_MAINTAINER "Vellamor Ltd <stoupe@vellamor.com>" CACHE STRING
    "Maintainer line of the Debian package and its changelog")
set(packaging_src ${PROJECT_SOURCE_DIR}/tools/packaging)
set(packaging_bin ${CMAKE_BINARY_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vellamor-stoupe)

# The operator commands, on the PATH beside the wizard's link.
foreach(command stoupe-res stoupe-request vellamor-service zavtool)
  if(TARGET ${command})
    install(TARGETS ${command} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# Manual pages and the changelog, compressed as Debian expects (gzip -9n: no
# name or time stamp, so the package is the same whenever it is built).
find_program(STOUPE_GZIP gzip REQUIRED)
set(STOUPE_CHANGELOG_DATE "Fri, 11 Dec 2026 12:00:00 +0000")
configure_file(${packaging_src}/changelog.in ${packaging_bin}/changelog @ONLY)
file(GLOB man_pages CONFIGURE_DEPENDS ${packaging_src}/man/*.1)
set(compressed "")
foreach(source IN LISTS man_pages ITEMS ${packaging_bin}/changelog)
  get_filename_component(name ${source} NAME)
  set(target ${packaging_bin}/${name}.gz)
  add_custom_command(
    OUTPUT ${target}
    COMMAND ${STOUPE_GZIP} -9n -c ${source} > ${target}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  list(APPEND compressed ${target})
endforeach()
add_custom_target(stoupe_package_docs ALL DEPENDS ${compressed})
foreach(page IN LISTS man_pages)
  get_filename_component(name ${page} NAME)
  install(FILES ${packaging_bin}/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${packaging_bin}/changelog.gz ${packaging_src}/copyright DESTINATION ${doc_dir})
install(FILES ${packaging_src}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME vellamor-stoupe)

# The Debian package. Dependencies come from the binaries (dpkg-shlibdeps);
# what the program loads or starts at run time without linking to it is named
# here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellamor-stoupe)
set(CPACK_PACKAGE_VENDOR "Vellamor Ltd")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${STOUPE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${STOUPE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${STOUPE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugins (xcb, wayland, offscreen) are loaded, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The pictures' labels are drawn in DejaVu Sans; web pages and the help
# document open through xdg-open; "Place points for me" reads the face
# detector's cascades from opencv-data and says so when they are missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils, opencv-data")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "wizard that prepares photographs and details for a 3D head likeness
Vellamor Stoupe is a desktop wizard with which you prepare the data from
which the Vellamor service builds a three-dimensional likeness of your head:
a photograph of your face from the front and one in profile with the feature
points placed on them, your personal details and measurements, and a generic
head, hair style and spectacles with their colours. An acquisition can be
saved to a .zav file and loaded again later.

The package also holds the operator commands vellamor-service (a local
stand-in for the online service), stoupe-request (sends one request and
prints the answer), stoupe-res (lists what a resource library delivers) and
zavtool (checks, shows and builds acquisition files).")
include(CPack)
