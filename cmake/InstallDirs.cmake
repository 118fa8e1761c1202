# Where `cmake --install` puts the programs and turtle3d's own files. The programs find their
# files relative to themselves (files::DataPaths), so the installation can go anywhere.
include(GNUInstallDirs)
set(INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/turtle3d)
set(INSTALL_HELPER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/turtle3d)
file(RELATIVE_PATH DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${INSTALL_DATA_DIR})
file(RELATIVE_PATH HELPERS_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${INSTALL_HELPER_DIR})
