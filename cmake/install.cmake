# The game finds its content at ../share/quorvash-tembrile from wherever it is installed.
set(content_destination share/${PROJECT_NAME})
set(metainfo_id org.quorvash.tembrile)

install(DIRECTORY ${CONTENT_SOURCE}/ DESTINATION ${content_destination} PATTERN README.md EXCLUDE PATTERN icons EXCLUDE)
if(WIN32)
    install(TARGETS quorvash-tembrile RUNTIME DESTINATION bin)
    install(DIRECTORY ${CONTENT_BUILD}/fonts DESTINATION ${content_destination})
else()
    # A game goes in games/, which stands beside share/ as bin/ does.
    install(TARGETS quorvash-tembrile RUNTIME DESTINATION games)

    # The fonts stay where their packages put them, and the game's font folder links to them. The links are relative,
    # as Debian wants them within /usr, and so are worked out for the prefix that the install is for.
    install(CODE "set(system_fonts \"${SYSTEM_FONTS}\")
                  set(font_links ${PROJECT_BINARY_DIR}/font_links)
                  set(font_folder \"\${CMAKE_INSTALL_PREFIX}/${content_destination}/fonts\")")
    install(CODE [[
        file(REMOVE_RECURSE ${font_links})
        file(MAKE_DIRECTORY ${font_links})
        foreach(font IN LISTS system_fonts)
            cmake_path(GET font FILENAME face)
            file(RELATIVE_PATH target ${font_folder} ${font})
            file(CREATE_LINK ${target} ${font_links}/${face} SYMBOLIC)
        endforeach()
        file(INSTALL ${font_links}/ DESTINATION ${font_folder})
    ]])

    foreach(pixels 48 64 128 256 512)
        install(FILES ${CONTENT_SOURCE}/icons/${pixels}.png DESTINATION share/icons/hicolor/${pixels}x${pixels}/apps
                RENAME ${PROJECT_NAME}.png)
    endforeach()
    # The desktop entry starts the game by where it is installed.
    install(CODE "set(program \"\${CMAKE_INSTALL_PREFIX}/games/${PROJECT_NAME}\")
                  configure_file(${CMAKE_CURRENT_LIST_DIR}/${PROJECT_NAME}.desktop.in
                                 ${PROJECT_BINARY_DIR}/${PROJECT_NAME}.desktop @ONLY)")
    install(FILES ${PROJECT_BINARY_DIR}/${PROJECT_NAME}.desktop DESTINATION share/applications)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${metainfo_id}.metainfo.xml DESTINATION share/metainfo)

    # The manual page and the changelog are compressed as Debian wants them: at most, with no name or time inside.
    set(documents)
    foreach(document ${PROJECT_NAME}.6 changelog)
        add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${document}.gz
                           COMMAND gzip -9 --no-name --stdout ${CMAKE_CURRENT_LIST_DIR}/${document}
                                   > ${PROJECT_BINARY_DIR}/${document}.gz
                           DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${document} VERBATIM)
        list(APPEND documents ${PROJECT_BINARY_DIR}/${document}.gz)
    endforeach()
    add_custom_target(compressed_documents ALL DEPENDS ${documents})
    install(FILES ${PROJECT_BINARY_DIR}/${PROJECT_NAME}.6.gz DESTINATION share/man/man6)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
            DESTINATION share/doc/${PROJECT_NAME})
endif()

# ./package turns the installed tree into a Debian package in build/.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/build)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "zombie-survival shooter seen from above, for one player or two")
set(CPACK_PACKAGE_DESCRIPTION "Quorvash Tembrile is a 3D shooter seen from above, in which one player, or two
in split screen, holds off the walking dead with five weapons and with turrets
that shoot or slow them.

Sixteen missions on four difficulties lead through eight maps, from a
facility's corridors to a snowed-in road and a beach, each with a time
challenge and a hidden golden skull. In Onslaught waves of zombies and their
mother come from the portals, in Defence they go for a supply crate, and
Survival never ends. Progress is kept in ten save slots, and the game speaks
English and Spanish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quorvash Tembrile contributors")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# OpenGL and its drivers are opened at run time, so no library names them, and the fonts are the system's.
list(JOIN FONT_PACKAGES ", " font_packages)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri, ${font_packages}")
include(CPack)
