# Installing Tessmar and building its Debian package.
#
#   cmake --install build --prefix /usr/local
#   (cd build && cpack -G DEB)     # or scripts/package
#
# The two programs go to bin/, the Python module to the system Python's
# dist-packages (python/CMakeLists.txt), the desktop entry and the icon to where
# desktops look for them. The package declares the shared libraries the
# programs link to (found by dpkg-shlibdeps, from dpkg-dev) and the Japanese
# fonts the windows are drawn in.
include(GNUInstallDirs)

install(TARGETS tessmar-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tessmar-cli-catalogues LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tessmar)
if(TARGET tessmar)
  install(TARGETS tessmar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/tessmar.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/tessmar.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
endif()

set(TESSMAR_PACKAGE_MAINTAINER "Tessmar developers <tessmar@localhost>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME tessmar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Fermi level and carrier densities of a doped semiconductor against temperature")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tessmar sweeps the temperature of a doped, silicon-like semiconductor with up to two\n"
    "donor and two acceptor levels, finds the charge-neutral Fermi level at each\n"
    "temperature and plots it with the electron and hole densities against 1000/T.\n"
    "The window program has a Japanese user interface; tessmar-cli runs the same\n"
    "computation from the command line.")
set(CPACK_PACKAGE_CONTACT "${TESSMAR_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSMAR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: the fonts that stand in for the window's Japanese
# fonts, and Qt's Japanese texts for the file dialogs.
# The Python module (import tessmar) needs the system's Python and numpy.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
if(TARGET _tessmar)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${TESSMAR_PYTHON_DEPENDS}")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

set(CPACK_GENERATOR DEB)
include(CPack)
