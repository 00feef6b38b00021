# `cpack -G DEB` in a build folder makes column-addition_<version>_<arch>.deb, installed under /usr
# whatever prefix the build was configured with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME column-addition)
set(CPACK_PACKAGE_VERSION ${COLUMN_ADDITION_VERSION})
set(CPACK_PACKAGE_CONTACT "${COLUMN_ADDITION_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "column addition trainer for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "A full-screen program that teaches a child of six or seven written (column)\n\
addition: two numbers are shown one above the other, and the child types the\n\
digits of the sum on an on-screen keypad, marking each carry. A right sum drops\n\
a smiley into a treasure chest that shows the score, and the tasks grow harder\n\
as the score grows. Every text on the screen is Russian.\n\
\n\
Two pupils, a girl and a boy, keep a score each; every user of the computer has\n\
scores of their own. The program is in the Education menu.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME column-addition)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come from the binary (SQLite, which keeps the pupils' history, named too); the fonts
# are looked up by name at run time: Tahoma from fonts-wine, else DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsqlite3-0, fonts-wine | fonts-dejavu-core")
# The starter shows why it cannot start in a window of whichever of these is installed; the parents'
# page is opened in the desktop's browser with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "x11-utils | zenity | kdialog, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
