# Every library is a Debian package listed in tools/packages.txt.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(utf8cpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(webp REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(unibreak REQUIRED IMPORTED_TARGET libunibreak)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(uuid REQUIRED IMPORTED_TARGET uuid)
pkg_check_modules(crypto REQUIRED libcrypto) # Loaded on first use, so only its header is needed here.
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
pkg_check_modules(sdl_image REQUIRED SDL2_image) # Loaded on first use, so only its header is needed here.
pkg_check_modules(sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(curl REQUIRED libcurl) # Loaded on first use, so only its header is needed here.
pkg_check_modules(baking REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml libwebp sndfile libcrypto)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)

find_file(YORUN_FONT KleeOne-SemiBold.ttf PATHS /usr/share/fonts/truetype/klee REQUIRED)
find_file(YORUN_SOUND_BANK MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
