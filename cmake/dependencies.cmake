# All of these are Debian packages; tools/setup installs them.
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(glm REQUIRED)
find_package(Freetype REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(NOTO_CJK_FOLDER NotoSansCJK-Regular.ttc PATHS /usr/share/fonts
          PATH_SUFFIXES opentype/noto noto-cjk REQUIRED)
