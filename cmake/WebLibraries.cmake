# The browser build's libraries: static archives scripts/setup-web built from Debian's sources into
# IDLE_RPG_WEB_PREFIX, behind the target names the native build's find modules give, so the
# engine, platform and game link the same names in both builds.
if(NOT IDLE_RPG_WEB_PREFIX)
  message(FATAL_ERROR "IDLE_RPG_WEB_PREFIX is not set: configure through `make web` (scripts/setup-web --prefix)")
endif()
set(_web ${IDLE_RPG_WEB_PREFIX})
foreach(lib SDL2 SDL2_ttf SDL2_image SDL2_mixer harfbuzz freetype png16 z sqlite3)
  if(NOT EXISTS ${_web}/lib/lib${lib}.a)
    message(FATAL_ERROR "${_web}/lib/lib${lib}.a is missing: run scripts/setup-web")
  endif()
endforeach()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
# SDL_ttf before its FreeType and HarfBuzz, SDL_image before libpng and zlib, SDL itself last.
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${_web}/lib/libSDL2_ttf.a ${_web}/lib/libharfbuzz.a ${_web}/lib/libfreetype.a
  ${_web}/lib/libSDL2_image.a ${_web}/lib/libpng16.a ${_web}/lib/libz.a
  ${_web}/lib/libSDL2_mixer.a ${_web}/lib/libSDL2.a)
target_include_directories(PkgConfig::SDL2 INTERFACE ${_web}/include/SDL2)

add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_link_libraries(SQLite::SQLite3 INTERFACE ${_web}/lib/libsqlite3.a)
target_include_directories(SQLite::SQLite3 INTERFACE ${_web}/include)

# Header-only: a copy of Debian's headers that setup-web keeps beside the libraries.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${_web}/include/json)

# Fonts come with the site, line breaking from the browser: these are empty in the browser build.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
add_library(PkgConfig::LIBTHAI INTERFACE IMPORTED)
add_library(PkgConfig::ICU INTERFACE IMPORTED)
add_library(PkgConfig::HTTPLIB INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# Exceptions are the game's error path, so the browser build catches them: with WebAssembly's own
# exceptions (wasm), or emscripten's JavaScript ones (js: slower, every call that may throw goes
# through JavaScript, but older browsers run it). The compiler takes the C++20 coroutine types
# through cmake/web-include/coroutine.
set(IDLE_RPG_WEB_EXCEPTIONS wasm CACHE STRING "How the browser build throws: wasm or js")
if(IDLE_RPG_WEB_EXCEPTIONS STREQUAL "wasm")
  set(_eh -fwasm-exceptions)
else()
  set(_eh -fexceptions)
endif()
add_compile_options(${_eh} -fcoroutines-ts -Wno-deprecated-experimental-coroutine)
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-include)
add_link_options(${_eh})
