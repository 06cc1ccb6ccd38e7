# The Windows game: its resources, what it installs, and the installer and the zip that `./package windows` makes.
# The game, its DLLs and its content share one folder, as a Windows player expects of a program.
enable_language(RC)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(title "Quorvash Tembrile")
set(vendor "The Quorvash Tembrile contributors")
set(windows_files ${CMAKE_CURRENT_LIST_DIR}/windows)
set(windows_build ${PROJECT_BINARY_DIR}/windows)

# The icon of the .exe, its window and its shortcuts, and the installer's pictures, from the same pictures as the Linux
# icons.
set(pictures ${windows_files}/pictures.py)
set(icon ${windows_build}/${PROJECT_NAME}.ico)
set(welcome ${windows_build}/welcome.bmp)
set(header ${windows_build}/header.bmp)
set(icon_pictures)
foreach(pixels 48 64 128 256)
    list(APPEND icon_pictures ${CONTENT_SOURCE}/icons/${pixels}.png)
endforeach()
add_custom_command(OUTPUT ${icon} COMMAND Python3::Interpreter ${pictures} icon ${icon} ${icon_pictures}
                   DEPENDS ${pictures} ${icon_pictures} VERBATIM)
set(welcome_icon ${CONTENT_SOURCE}/icons/128.png)
set(header_icon ${CONTENT_SOURCE}/icons/48.png)
add_custom_command(OUTPUT ${welcome} ${header}
                   COMMAND Python3::Interpreter ${pictures} bitmap ${welcome} 164 314 18 40 ${welcome_icon}
                   COMMAND Python3::Interpreter ${pictures} bitmap ${header} 150 57 98 4 ${header_icon}
                   DEPENDS ${pictures} ${welcome_icon} ${header_icon} VERBATIM)
add_custom_target(windows_pictures DEPENDS ${icon} ${welcome} ${header})
add_dependencies(quorvash-tembrile windows_pictures)

set(ICON ${icon})
set(MANIFEST ${windows_build}/${PROJECT_NAME}.manifest)
set(TITLE ${title})
set(VENDOR ${vendor})
set(COPYRIGHT "Copyright ${vendor}")
configure_file(${windows_files}/${PROJECT_NAME}.manifest ${MANIFEST} @ONLY)
configure_file(${windows_files}/${PROJECT_NAME}.rc.in ${windows_build}/${PROJECT_NAME}.rc @ONLY)
target_sources(quorvash-tembrile PRIVATE ${windows_build}/${PROJECT_NAME}.rc)
set_source_files_properties(${windows_build}/${PROJECT_NAME}.rc PROPERTIES OBJECT_DEPENDS "${icon};${MANIFEST}")
# A program of the desktop: Windows opens no console for it.
set_target_properties(quorvash-tembrile PROPERTIES WIN32_EXECUTABLE ON)

# The libraries that go beside the game, each with its licence, and the versions that the installer lists.
# A library is named by its source package, with the name of its folder in the cache and the licence that it is under.
set(shipped_libraries
    "libsdl2|SDL 2|zlib licence"
    "openal-soft|OpenAL Soft|LGPL 2 or later"
    "libogg|libogg|BSD 3-clause"
    "libvorbis|libvorbis|BSD 3-clause"
    "zlib|zlib|zlib licence"
    "libpng1.6|libpng|libpng licence"
    "freetype|FreeType|FreeType licence"
    "libepoxy|libepoxy|MIT"
    "fmtlib|fmt|MIT"
    "libsimpleini|SimpleIni|MIT"
    "glm|GLM|MIT"
    "tomlplusplus|toml++|MIT")
set(library_list)
foreach(library ${shipped_libraries})
    string(REPLACE "|" ";" library ${library})
    list(GET library 0 package)
    list(GET library 1 name)
    list(GET library 2 licence)
    set(version)
    foreach(prefix ${QUORVASH_WINDOWS_PREFIXES})
        get_filename_component(folder ${prefix} NAME)
        if(folder MATCHES "^${package}_(.*)$")
            string(REPLACE "%" ":" version ${CMAKE_MATCH_1})
            install(FILES ${prefix}/share/licences/${package}.txt DESTINATION licences RENAME ${package}.txt)
            file(GLOB dlls ${prefix}/bin/*.dll)
            list(FILTER dlls EXCLUDE REGEX "vorbisenc")  # for making sounds, which only the studio does
            install(FILES ${dlls} DESTINATION .)
        endif()
    endforeach()
    string(APPEND library_list "  ${name}, from Debian's ${package} ${version}: ${licence}\r\n")
endforeach()
# The runtime of MinGW-w64's threads, which OpenAL Soft's threads need.
install(FILES /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll DESTINATION .)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licences RENAME mingw-w64.txt)
string(APPEND library_list "  MinGW-w64's threads and GCC's C++ runtime: MIT, and GPL 3 with the GCC Runtime \
Library Exception\r\n")
set(LIBRARY_LIST ${library_list})
configure_file(${windows_files}/licences.txt.in ${windows_build}/licences.txt @ONLY NEWLINE_STYLE CRLF)

install(TARGETS quorvash-tembrile RUNTIME DESTINATION .)
install(DIRECTORY ${CONTENT_SOURCE}/ DESTINATION content PATTERN README.md EXCLUDE PATTERN icons EXCLUDE)
install(DIRECTORY ${CONTENT_BUILD}/fonts DESTINATION content)
install(FILES ${windows_build}/licences.txt DESTINATION .)

# An installer that puts it under Program Files with a Start menu entry and an uninstaller, and a zip to unpack
# anywhere. Neither touches the saves, which the game keeps in the user's application data.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGE_NAME ${title})
set(CPACK_PACKAGE_VENDOR ${vendor})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${title})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${title})
set(CPACK_PACKAGE_EXECUTABLES ${PROJECT_NAME} ${title})
set(CPACK_RESOURCE_FILE_LICENSE ${windows_build}/licences.txt)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME ${title})
set(CPACK_NSIS_DISPLAY_NAME ${title})
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${icon})
set(CPACK_NSIS_MUI_UNIICON ${icon})
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${welcome})
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${welcome})
set(CPACK_PACKAGE_ICON ${header})
# In place of NSIS's own name at the foot of each page. CPack's way of setting it asks makensis for a trimming that
# only its Windows build has.
set(CPACK_NSIS_DEFINES "BrandingText '${title} ${PROJECT_VERSION}'")
set(CPACK_NSIS_INSTALLED_ICON_NAME ${PROJECT_NAME}.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN ${PROJECT_NAME}.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_PROJECT_CONFIG_FILE ${windows_files}/package-names.cmake)
include(CPack)
