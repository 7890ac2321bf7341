# gradix_library(NAME FOLDER [LINKS...]): one folder, one static library.
#
# The library's include path holds its own folder and nothing else; it sees another
# folder's headers only through a library it links. Each folder is staged as a symbolic
# link under build/include/, so `#include "scales/X.h"` resolves only where the scales
# are linked, and an include that runs up a layer fails the build.
function(gradix_stage_headers name folder visibility)
    string(REPLACE "/" "_" stage ${folder})
    set(stage_root ${CMAKE_BINARY_DIR}/include/${stage})
    get_filename_component(stage_parent ${stage_root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${stage_parent})
    if(NOT EXISTS ${stage_root}/${folder})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${stage_root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${name} ${visibility} ${stage_root})
endfunction()

function(gradix_library name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    gradix_stage_headers(${name} ${folder} PUBLIC)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# A folder of headers only.
function(gradix_header_library name folder)
    add_library(${name} INTERFACE)
    gradix_stage_headers(${name} ${folder} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()

# platform_library(CONCERN [LINKS...]): the platform's library platform_CONCERN, of the
# folder platform/CONCERN.
function(platform_library concern)
    gradix_library(platform_${concern} platform/${concern} ${ARGN})
endfunction()

# precompile_with_clang(TARGET HEADERS...): the toolkit's and the test framework's largest headers,
# parsed once for the target rather than once for each file; a build without a compiler cache
# spends most of its time on them. Only with clang: GCC 12 loses, for a precompiled header, that
# its code lies in system headers, and then warns of false bounds errors inside std::string.
function(precompile_with_clang target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()
