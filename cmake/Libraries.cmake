# The libraries that the game is built on. `./dev` installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(sdl2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sdl2_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(sdl2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(gles2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(harfbuzz REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(fribidi REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-uc)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# These pass on macros that the game has no use for, and that do not go with its precompiled headers.
set_target_properties(PkgConfig::sdl2 PkgConfig::sdl2_image PkgConfig::sdl2_mixer
  PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# The game loads these two while it runs, the first time it needs them, so it takes their headers only.
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers SYSTEM INTERFACE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
add_library(sdl2_mixer_headers INTERFACE)
target_include_directories(sdl2_mixer_headers SYSTEM INTERFACE ${sdl2_mixer_INCLUDE_DIRS})
