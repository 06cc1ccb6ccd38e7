# Builds for Windows x86-64 with MinGW-w64 and its POSIX threads, against the libraries that
# scripts/windows-libraries built. Programs are run with Wine, through the launcher beside this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT DEFINED QUORVASH_WINDOWS_PREFIXES)
    if(DEFINED ENV{QUORVASH_WINDOWS_CACHE})
        set(cache $ENV{QUORVASH_WINDOWS_CACHE})
    elseif(DEFINED ENV{XDG_CACHE_HOME})
        set(cache $ENV{XDG_CACHE_HOME}/quorvash-tembrile/windows)
    else()
        set(cache $ENV{HOME}/.cache/quorvash-tembrile/windows)
    endif()
    if(NOT EXISTS ${cache}/libraries.cmake)
        message(FATAL_ERROR "The libraries for Windows are not built yet: scripts/windows-libraries builds them.")
    endif()
    include(${cache}/libraries.cmake)
endif()
# Passed on to the small projects that CMake builds to try the compiler.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVASH_WINDOWS_PREFIXES)

# Nothing of the Linux system's own is found: only MinGW's and our libraries.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QUORVASH_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(pkg_config_folders)
foreach(prefix ${QUORVASH_WINDOWS_PREFIXES})
    list(APPEND pkg_config_folders ${prefix}/lib/pkgconfig ${prefix}/share/pkgconfig)
endforeach()
string(REPLACE ";" ":" pkg_config_folders "${pkg_config_folders}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_folders}")
unset(ENV{PKG_CONFIG_PATH})

# The C and C++ runtimes go inside each program and DLL; Windows has no copy of them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# The DLLs: the libraries' own, and MinGW's threads, which C++ threads need.
set(QUORVASH_WINDOWS_DLL_FOLDERS /usr/x86_64-w64-mingw32/lib)
foreach(prefix ${QUORVASH_WINDOWS_PREFIXES})
    if(IS_DIRECTORY ${prefix}/bin)
        list(APPEND QUORVASH_WINDOWS_DLL_FOLDERS ${prefix}/bin)
    endif()
endforeach()
string(REPLACE ";" ":" dll_folders "${QUORVASH_WINDOWS_DLL_FOLDERS}")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run ${dll_folders})
