# The Debian package: `make package` from the project root builds the program and writes
# build/zentiq_<version>_<arch>.deb. Its dependencies are those dpkg-shlibdeps finds for the
# executable, plus the font that the windows fall back to.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentiq)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZENTIQ_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zentiq.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "desktop binary clock
Zentiq shows the local time of day in one of five binary notations:
binary-coded decimal digits on round lamps, plain binary on small lamps,
eight-digit binary texts, a twelve-hour panel with a ring of second lamps,
and a grid of symbol tiles, or all five side by side.")
include(CPack)
