# Fails when one of a library's `sources` includes a project header that is not `visible` to it, or a platform
# library from anywhere but the engine's inside: its .cpp files and its `internal` folders.

cmake_minimum_required(VERSION 3.25)
include("${lists}")

set(platform_headers "<(SDL|GLES|EGL|bt|Bullet|LinearMath|AL/|ft2build|freetype|yaml-cpp)")

foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown "${root}" "${source}")
    file(STRINGS "${source}" includes REGEX "^#include ")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "^#include \"([^\"]+)\"" project_include "${line}")
        if(project_include AND NOT "${root}/${CMAKE_MATCH_1}" IN_LIST visible)
            message(SEND_ERROR "${shown}: ${line}: not a header of this library or of one below it")
        elseif(line MATCHES "${platform_headers}|/internal/" AND NOT shown MATCHES "^engine/(.*\\.cpp$|.*internal/)")
            message(SEND_ERROR "${shown}: ${line}: only the engine's inside may include this")
        endif()
    endforeach()
endforeach()
