# CMake toolchain file: the browser (WebAssembly) with Debian's emscripten package.
#
#   emcmake cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten-web.cmake \
#         -DTELUM_WEB_PREFIX="$(scripts/build-web-libs | tail -1)"
#
# (emcmake is optional: with this file plain cmake does the same.) It includes emscripten's own
# Emscripten.cmake and mends what goes wrong with it on Debian 12:
#
# - the programs CMake's checks run (try_run, emscripten's CheckTypeSize) and add_test run in
#   node. emcmake passes "node;--experimental-wasm-threads", which Node 20 refuses, after which
#   every check that runs a program fails quietly (wrong type sizes). And emscripten 3.1.6's
#   JavaScript loads its .wasm through fetch() when fetch exists, which Node 18 and later have:
#   so node runs with --no-experimental-fetch. An emulator given on the command line is kept,
#   unless it is emcmake's; -DCMAKE_CROSSCOMPILING_EMULATOR= turns it off.
# - emcc's optimizer (any link at -O1 and above) needs node's acorn module, which Debian has in
#   /usr/share/nodejs, where NodeSource's node does not look: links then run with NODE_PATH set.
# - emscripten's sysroot has a stand-in lib/cmake/SDL2/sdl2-config.cmake whose targets mean
#   -sUSE_SDL=2 (its SDL port, which cannot be built here): TELUM_WEB_PREFIX (a cache variable,
#   or the environment variable of the same name), the folder scripts/build-web-libs made, is
#   searched before the sysroot, so SDL2 and the rest are found there; pkg-config looks only
#   there too. Libraries are found as files and linked by their full paths: emcc turns
#   -lSDL2_mixer (what pkg-config would say) into its port.
#
# scripts/build-web-libs builds the libraries with this same file.

if(DEFINED ENV{EMSCRIPTEN} AND EXISTS "$ENV{EMSCRIPTEN}/cmake/Modules/Platform/Emscripten.cmake")
  set(TELUM_EMSCRIPTEN_ROOT "$ENV{EMSCRIPTEN}")
else()
  execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE TELUM_EMSCRIPTEN_ROOT
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT TELUM_EMSCRIPTEN_ROOT)
    set(TELUM_EMSCRIPTEN_ROOT /usr/share/emscripten)
  endif()
endif()
if(NOT EXISTS "${TELUM_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "emscripten not found (scripts/install-deps --web installs it)")
endif()

# what follows runs once per project, not again in each of the checks' inner projects
get_property(_telum_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)

if(NOT _telum_in_try_compile AND
   (NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR OR
    CMAKE_CROSSCOMPILING_EMULATOR MATCHES "--experimental-wasm-threads"))
  find_program(TELUM_NODE NAMES node nodejs)
  if(TELUM_NODE)
    set(_telum_emulator "${TELUM_NODE}")
    execute_process(COMMAND "${TELUM_NODE}" --no-experimental-fetch -e 0
                    RESULT_VARIABLE _telum_result OUTPUT_QUIET ERROR_QUIET)
    if(_telum_result EQUAL 0)
      list(APPEND _telum_emulator --no-experimental-fetch)
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR "${_telum_emulator}" CACHE STRING
        "Runs the programs built for the browser (node)" FORCE)
  endif()
endif()

include("${TELUM_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

if(NOT _telum_in_try_compile AND NOT DEFINED TELUM_WEB_LINK_ENV)
  set(TELUM_WEB_LINK_ENV "")
  find_program(TELUM_NODE NAMES node nodejs)
  if(TELUM_NODE AND EXISTS /usr/share/nodejs/acorn)
    execute_process(COMMAND "${TELUM_NODE}" -e "require('acorn')"
                    RESULT_VARIABLE _telum_result OUTPUT_QUIET ERROR_QUIET)
    if(NOT _telum_result EQUAL 0)
      if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
        set(TELUM_WEB_LINK_ENV "NODE_PATH=/usr/share/nodejs:$ENV{NODE_PATH}")
      else()
        set(TELUM_WEB_LINK_ENV "NODE_PATH=/usr/share/nodejs")
      endif()
    endif()
  endif()
  set(TELUM_WEB_LINK_ENV "${TELUM_WEB_LINK_ENV}" CACHE STRING
      "Environment emcc links in (node's module path for emscripten's optimizer)")
endif()
if(TELUM_WEB_LINK_ENV AND NOT CMAKE_C_LINKER_LAUNCHER AND NOT CMAKE_CXX_LINKER_LAUNCHER)
  set(CMAKE_C_LINKER_LAUNCHER env "${TELUM_WEB_LINK_ENV}")
  set(CMAKE_CXX_LINKER_LAUNCHER env "${TELUM_WEB_LINK_ENV}")
endif()

# where the browser libraries are: the cache variable, or else the environment
if(NOT TELUM_WEB_PREFIX AND DEFINED ENV{TELUM_WEB_PREFIX})
  set(TELUM_WEB_PREFIX "$ENV{TELUM_WEB_PREFIX}")
endif()
set(TELUM_WEB_PREFIX "${TELUM_WEB_PREFIX}" CACHE PATH
    "Browser libraries made by scripts/build-web-libs")
# try_compile's inner projects read this file again: hand the prefix on to them too
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TELUM_WEB_PREFIX)

if(TELUM_WEB_PREFIX)
  # before emscripten's sysroot, whose lib/cmake/SDL2 would otherwise answer for SDL2
  list(PREPEND CMAKE_FIND_ROOT_PATH "${TELUM_WEB_PREFIX}")
  list(PREPEND CMAKE_PREFIX_PATH "${TELUM_WEB_PREFIX}")
  set(ENV{PKG_CONFIG_LIBDIR} "${TELUM_WEB_PREFIX}/lib/pkgconfig:${TELUM_WEB_PREFIX}/share/pkgconfig")
else()
  set(ENV{PKG_CONFIG_LIBDIR} "${EMSCRIPTEN_SYSROOT}/lib/pkgconfig")
endif()
# the host's own .pc files must never answer for the browser's
set(ENV{PKG_CONFIG_PATH} "")
