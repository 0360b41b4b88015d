# Everything comes from the system; packages.txt names the Debian packages.

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SDL2 REQUIRED)
find_package(yaml-cpp REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(LibMd REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SdlImage REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(Utf8Proc REQUIRED IMPORTED_TARGET libutf8proc)

list(TRANSFORM CMAKE_SYSTEM_PREFIX_PATH APPEND /share/fonts/truetype OUTPUT_VARIABLE font_folders)
find_file(PENNANT_FONT_BOLD comfortaa/Comfortaa-Bold.ttf PATHS ${font_folders} REQUIRED)
find_file(PENNANT_FONT_REGULAR comfortaa/Comfortaa-Regular.ttf PATHS ${font_folders} REQUIRED)
find_file(PENNANT_FONT_FALLBACK droid/DroidSansFallbackFull.ttf PATHS ${font_folders} REQUIRED)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
