# The target zunvex_options: how every source of this project is compiled.

option(WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)
set(SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ZUNVEX_ROOT)

add_library(zunvex_options INTERFACE)
target_include_directories(zunvex_options INTERFACE ${ZUNVEX_ROOT}/src)
target_compile_definitions(zunvex_options INTERFACE
    QT_NO_KEYWORDS
    $<$<BOOL:${WIN32}>:UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00>)

if(MSVC)
    target_compile_options(zunvex_options INTERFACE /utf-8)
else()
    target_compile_options(zunvex_options INTERFACE
        -Wall -Wextra $<$<BOOL:${WARNINGS_AS_ERRORS}>:-Werror>
        # A failure's report names its source file, but not the folder it was built in.
        -fmacro-prefix-map=${ZUNVEX_ROOT}/=)
endif()

# GCC 12 sees overlapping copies in std::string's own code when it optimises (its bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(zunvex_options INTERFACE -Wno-restrict)
endif()

if(SANITIZE)
    target_compile_options(zunvex_options INTERFACE
        -fsanitize=${SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(zunvex_options INTERFACE -fsanitize=${SANITIZE})
endif()
