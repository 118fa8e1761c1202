# What `cmake --install` puts where, and the Debian package CPack makes of it:
#   bin/                     turtle3d, clipshow
#   libexec/turtle3d/        turtle3d-xreader, the model reader only turtle3d starts
#   share/turtle3d/          bmp.mte, 00.x, AniMesh.jx, help/
#   share/doc/oze3d/         README.md, under the package's name as Debian keeps documents
# and the menu entries, icons, metainfo and manual pages (packaging/).
install(TARGETS turtle3d clipshow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS turtle3d-xreader RUNTIME DESTINATION ${INSTALL_HELPER_DIR})
install(FILES ${PROGRAM_DIR}/bmp.mte ${DATA_DIR}/00.x ${DATA_DIR}/AniMesh.jx DESTINATION ${INSTALL_DATA_DIR})
install(DIRECTORY ${PROGRAM_DIR}/help DESTINATION ${INSTALL_DATA_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/oze3d)

# Installing installs what has been built; building the package (as ./test does after its build)
# starts no build of its own.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oze3d)
set(CPACK_PACKAGE_CONTACT "Oze 3D <oze3d@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D turtle graphics for children, and a film player")
set(CPACK_PACKAGE_DESCRIPTION "turtle3d is a 3D turtle-graphics workspace with a Polish user interface: \
a child leads an animated turtle over a 3D floor one command at a time and draws with it. \
clipshow plays one AVI film of the course's disc.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the programs link come from dpkg-shlibdeps; what Qt and Mesa load at run time
# does not show there: the X11 platform plugin, software OpenGL, Qt's Polish texts, the font,
# the speech library's Polish voice.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libgl1-mesa-dri, qt6-translations-l10n, fonts-dejavu-core, espeak-ng-data")
include(CPack)
