# The game finds its content at ../share/quorvash-tembrile from wherever it is installed.
set(content_destination share/${PROJECT_NAME})

install(TARGETS quorvash-tembrile RUNTIME DESTINATION bin)
install(DIRECTORY ${CONTENT_SOURCE}/ DESTINATION ${content_destination} PATTERN README.md EXCLUDE)
install(DIRECTORY ${CONTENT_BUILD}/fonts DESTINATION ${content_destination})
install(FILES ${CONTENT_SOURCE}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME ${PROJECT_NAME}.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${PROJECT_NAME}.desktop DESTINATION share/applications)
