set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")

# Designated initialisers leave fields out on purpose. Fused multiply-adds would make play differ between processors.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wnon-virtual-dtor -ffp-contract=off)
if(QUORVASH_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# The C++ sources in `folder` and its rooms. Where the systems differ underneath, a file is one system's own:
# `name_windows.cpp` is built for Windows alone, `name_posix.cpp` everywhere else.
function(sources_in folder result)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(WIN32)
        list(FILTER found EXCLUDE REGEX "_posix\\.cpp$")
    else()
        list(FILTER found EXCLUDE REGEX "_windows\\.cpp$")
    endif()
    set(${result} ${found} PARENT_SCOPE)
endfunction()
