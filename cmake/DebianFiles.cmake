# Runs inside CPack after the install into its staging tree, before the package is made:
# adds what Debian expects of every package beyond the installed tree.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${usr}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_GRADIX_DEBIAN_FILES}/copyright ${doc}/copyright)

execute_process(COMMAND date -u -R -d "${CPACK_GRADIX_RELEASE_DATE}"
    OUTPUT_VARIABLE GRADIX_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CPACK_GRADIX_DEBIAN_FILES}/changelog.in ${doc}/changelog @ONLY)

# -n leaves the name and time out of the header, so that equal inputs give an equal package.
# The English manual and each translated one in share/man/CODE/man1.
file(GLOB manuals ${usr}/share/man/man1/gradix.1 ${usr}/share/man/*/man1/gradix.1)
execute_process(COMMAND gzip -9nf ${doc}/changelog ${manuals} COMMAND_ERROR_IS_FATAL ANY)

# What dh_strip removes as well: the compiler's comment and the notes.
execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
    ${usr}/lib/${CPACK_PACKAGE_NAME}/${CPACK_PACKAGE_NAME} COMMAND_ERROR_IS_FATAL ANY)
