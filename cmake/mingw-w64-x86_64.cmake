# CMake toolchain file: Windows x86-64 with Debian's mingw-w64 cross compilers.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DTELUM_WINDOWS_PREFIX="$(scripts/build-windows-libs | tail -1)"
#
# TELUM_WINDOWS_PREFIX (a cache variable, or the environment variable of the same name) is the
# folder scripts/build-windows-libs made: the Windows SDL2 and its libraries (bin/ with the DLLs,
# lib/ with the import libraries and the CMake and pkg-config files, include/). find_package,
# find_library and find_path look there and in the mingw-w64 sysroot only, never in the host's
# /usr; programs (the host's tools) are still found on the host.
#
# The -posix compilers are used because the default win32 thread model has no std::thread or
# std::mutex. Programs and DLLs link libgcc and libstdc++ statically, and programs winpthread
# too, so that nothing needs mingw's runtime DLLs beside them. scripts/build-windows-libs builds
# the libraries with this same file.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TELUM_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TELUM_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TELUM_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TELUM_MINGW_TRIPLET}-windres)
# the assembler libjpeg-turbo's SIMD code needs (NASM makes win64 objects natively)
set(CMAKE_ASM_NASM_OBJECT_FORMAT win64)

# where the Windows libraries are: the cache variable, or else the environment
if(NOT TELUM_WINDOWS_PREFIX AND DEFINED ENV{TELUM_WINDOWS_PREFIX})
  set(TELUM_WINDOWS_PREFIX "$ENV{TELUM_WINDOWS_PREFIX}")
endif()
set(TELUM_WINDOWS_PREFIX "${TELUM_WINDOWS_PREFIX}" CACHE PATH
    "Windows libraries made by scripts/build-windows-libs")
# try_compile's inner projects read this file again: hand the prefix on to them too
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TELUM_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${TELUM_MINGW_TRIPLET})
if(TELUM_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${TELUM_WINDOWS_PREFIX}")
  # so that the SDL2 config files' search, and a pkg-config search, start in the prefix
  list(APPEND CMAKE_PREFIX_PATH "${TELUM_WINDOWS_PREFIX}")
  set(ENV{PKG_CONFIG_LIBDIR} "${TELUM_WINDOWS_PREFIX}/lib/pkgconfig:${TELUM_WINDOWS_PREFIX}/share/pkgconfig")
else()
  set(ENV{PKG_CONFIG_LIBDIR} "/usr/${TELUM_MINGW_TRIPLET}/lib/pkgconfig")
endif()
# the host's own .pc files must never answer for Windows ones
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# no mingw runtime DLLs: libgcc and libstdc++ static everywhere; winpthread (which std::thread
# uses) whole into programs, ahead of the compiler's own -lpthread, so none is left to the DLL
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static-libgcc -static-libstdc++ -Wl,-Bstatic,--whole-archive -lwinpthread -Wl,--no-whole-archive,-Bdynamic")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# Wine runs the Windows programs the build itself runs (add_test, try_run, a custom command
# naming a program target); -DCMAKE_CROSSCOMPILING_EMULATOR= turns that off
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TELUM_WINE NAMES wine wine64 wine-stable)
  if(TELUM_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${TELUM_WINE}")
  endif()
endif()
