# Everything comes from the packages in tools/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(OpenSSL REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET glesv2 freetype2 fontconfig)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET libcurl libzip libsecret-1)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET sqlite3 cpp-httplib libzip)

# pkg-config's feature macros for SDL would differ from the precompiled header's, and none of them is needed.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# The system's own interpreter: that is the one that sees Debian's python3-pil.
find_program(MORVASK_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
