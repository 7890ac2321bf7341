# The installed tree and the Debian package. The program stays beside its data in lib/gradix,
# because it finds its picture and sounds next to its real path; bin/ only links to it.

set(GRADIX_APP_ID org.orlenby.Gradix)
set(GRADIX_HOMEPAGE "https://orlenby.org/gradix/" CACHE STRING "Home page named by the package and the AppStream data")
set(GRADIX_MAINTAINER "Orlenby Gradix maintainers <gradix@orlenby.org>" CACHE STRING "Maintainer of the Debian package")
# The day this version was released; move it with the version in project().
set(GRADIX_RELEASE_DATE 2026-12-16)

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)
configure_file(${packaging}/${GRADIX_APP_ID}.metainfo.xml ${generated}/${GRADIX_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/gradix.1.in ${generated}/gradix.1 @ONLY)

# The desktop entry and the AppStream data take their translations from po/ through gettext.
find_program(MSGFMT msgfmt REQUIRED)
file(GLOB GRADIX_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
add_custom_command(OUTPUT ${generated}/${GRADIX_APP_ID}.desktop
    COMMAND ${MSGFMT} --desktop --template=${packaging}/${GRADIX_APP_ID}.desktop -d ${CMAKE_SOURCE_DIR}/po
        -o ${generated}/${GRADIX_APP_ID}.desktop
    DEPENDS ${packaging}/${GRADIX_APP_ID}.desktop ${GRADIX_PO_FILES} ${CMAKE_SOURCE_DIR}/po/LINGUAS)
add_custom_command(OUTPUT ${generated}/${GRADIX_APP_ID}.translated.metainfo.xml
    COMMAND ${MSGFMT} --xml --template=${generated}/${GRADIX_APP_ID}.metainfo.xml -d ${CMAKE_SOURCE_DIR}/po
        -o ${generated}/${GRADIX_APP_ID}.translated.metainfo.xml
    DEPENDS ${generated}/${GRADIX_APP_ID}.metainfo.xml ${GRADIX_PO_FILES} ${CMAKE_SOURCE_DIR}/po/LINGUAS)

# The manual page takes its translations from po/man through po4a, one page for each CODE.po
# there; each translated page then gets the version and the date as the English one does, and
# its language's hyphenation and line breaks.
find_program(PO4A po4a REQUIRED)
find_program(PERL perl REQUIRED)
file(GLOB GRADIX_MAN_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/man/*.po)
set(GRADIX_MAN_LANGUAGES "")
set(translated_manual_sources "")
foreach(po ${GRADIX_MAN_PO_FILES})
    get_filename_component(code ${po} NAME_WE)
    list(APPEND GRADIX_MAN_LANGUAGES ${code})
    list(APPEND translated_manual_sources ${generated}/man/${code}/gradix.1.in)
endforeach()
add_custom_command(OUTPUT ${translated_manual_sources}
    COMMAND ${PO4A} --quiet --no-update --force --srcdir ${CMAKE_SOURCE_DIR} --destdir ${generated}
        ${CMAKE_SOURCE_DIR}/po/man/po4a.cfg
    WORKING_DIRECTORY ${generated}
    DEPENDS ${packaging}/gradix.1.in ${CMAKE_SOURCE_DIR}/po/man/po4a.cfg ${GRADIX_MAN_PO_FILES})
set(GRADIX_TRANSLATED_MANUALS "")
foreach(code ${GRADIX_MAN_LANGUAGES})
    set(page ${generated}/man/${code}/gradix.1)
    add_custom_command(OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${page}.in -DOUTPUT=${page} -DPROJECT_VERSION=${PROJECT_VERSION}
            -DGRADIX_RELEASE_DATE=${GRADIX_RELEASE_DATE} -P ${CMAKE_SOURCE_DIR}/cmake/ConfigureFile.cmake
        COMMAND ${PERL} ${CMAKE_SOURCE_DIR}/po/man/localize_page.pl ${code} ${page}
        DEPENDS ${page}.in ${CMAKE_SOURCE_DIR}/cmake/ConfigureFile.cmake ${CMAKE_SOURCE_DIR}/po/man/localize_page.pl)
    list(APPEND GRADIX_TRANSLATED_MANUALS ${page})
endforeach()

add_custom_target(gradix_metadata ALL
    DEPENDS ${generated}/${GRADIX_APP_ID}.desktop ${generated}/${GRADIX_APP_ID}.translated.metainfo.xml
        ${GRADIX_TRANSLATED_MANUALS})
file(CREATE_LINK ../lib/gradix/gradix ${generated}/gradix SYMBOLIC)

install(TARGETS gradix DESTINATION lib/gradix)
install(FILES ${GRADIX_RUNTIME_FILES} ${GRADIX_QM_FILES} DESTINATION lib/gradix)
install(FILES ${generated}/gradix DESTINATION bin)
install(FILES ${generated}/${GRADIX_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${generated}/${GRADIX_APP_ID}.translated.metainfo.xml DESTINATION share/metainfo
    RENAME ${GRADIX_APP_ID}.metainfo.xml)
install(FILES ${packaging}/icons/${GRADIX_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 48 64 128 256)
    install(FILES ${packaging}/icons/${size}/${GRADIX_APP_ID}.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${generated}/gradix.1 DESTINATION share/man/man1)
foreach(code ${GRADIX_MAN_LANGUAGES})
    install(FILES ${generated}/man/${code}/gradix.1 DESTINATION share/man/${code}/man1)
endforeach()
install(FILES ${packaging}/gradix.bash-completion DESTINATION share/bash-completion/completions RENAME gradix)

set(CPACK_PACKAGE_NAME gradix)
set(CPACK_PACKAGE_VENDOR Orlenby)
set(CPACK_PACKAGE_CONTACT "${GRADIX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pocket measuring kit: true-size rulers, protractor, height meter")
set(CPACK_PACKAGE_DESCRIPTION [=[
Gradix turns a screen into measuring instruments: a true-size straight
ruler in centimetres and inches, a ruler along the screen diagonal, a
protractor, and a sight-line meter that finds the height or the distance
of a far object from two lines tapped onto the screen.

It runs on a Linux phone, full screen on a monitor, or in a desktop
window that shows a handheld's screen at any zoom. The rulers are
calibrated against an ID-1 bank card held to the screen.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GRADIX_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The labels' font is opened by its path and the sound libraries when the first sound plays,
# which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsndfile1, libasound2")
# On a phone shell or any Wayland desktop Qt needs its Wayland plugin; X11 works without it.
# Qt's own translations give the file dialog's remaining words in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# Debian wants the manuals compressed and a copyright file and changelog beside every package.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianFiles.cmake)
set(CPACK_GRADIX_DEBIAN_FILES ${packaging}/debian)
set(CPACK_GRADIX_RELEASE_DATE ${GRADIX_RELEASE_DATE})
include(CPack)

if(BUILD_TESTING)
    add_subdirectory(tests/install)
endif()
