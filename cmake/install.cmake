# The game finds its content at ../share/quorvash-tembrile from wherever it is installed.
set(content_destination share/${PROJECT_NAME})
set(metainfo_id org.quorvash.tembrile)

install(TARGETS quorvash-tembrile RUNTIME DESTINATION bin)
install(DIRECTORY ${CONTENT_SOURCE}/ DESTINATION ${content_destination} PATTERN README.md EXCLUDE PATTERN icons EXCLUDE)
install(DIRECTORY ${CONTENT_BUILD}/fonts DESTINATION ${content_destination})
foreach(pixels 48 64 128 256 512)
    install(FILES ${CONTENT_SOURCE}/icons/${pixels}.png DESTINATION share/icons/hicolor/${pixels}x${pixels}/apps
            RENAME ${PROJECT_NAME}.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${PROJECT_NAME}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${metainfo_id}.metainfo.xml DESTINATION share/metainfo)

# ./package turns the installed tree into a Debian package in build/.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/build)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "zombie-survival shooter seen from above, for one player or two")
set(CPACK_PACKAGE_DESCRIPTION "Sixteen missions on four difficulties, Onslaught, Defence and Survival, for one \
player or two in split screen, with five weapons, turrets, ten save slots, and English and Spanish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quorvash Tembrile contributors")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# OpenGL and its drivers are opened at run time, so no library names them. The fonts ship inside.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri")
include(CPack)
