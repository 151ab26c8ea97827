# Every outside library is found here, once, before the modules are added; a module names the
# imported target in its LIBS. Targets found in this top directory are seen by every module below.

find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(glm CONFIG REQUIRED)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(TinyGLTF REQUIRED)
find_package(CURL REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# The 2D raster: Cairo with Pango's text layout over fontconfig.
pkg_check_modules(RASTER REQUIRED IMPORTED_TARGET cairo pangocairo pango fontconfig)

# Debian's cnats CMake package names a static library it does not ship: find the shared one.
find_library(NATS_LIBRARY NAMES nats REQUIRED)
find_path(NATS_INCLUDE_DIR nats/nats.h REQUIRED)

# cmark-gfm and its extensions (tables, strikethrough) for the rules articles.
find_path(CMARK_GFM_INCLUDE_DIR cmark-gfm.h REQUIRED)
find_library(CMARK_GFM_LIBRARY cmark-gfm REQUIRED)
find_library(CMARK_GFM_EXTENSIONS_LIBRARY cmark-gfm-extensions REQUIRED)
