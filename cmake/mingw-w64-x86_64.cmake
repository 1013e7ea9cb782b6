# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread model,
# which std::thread and Qt need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run the programs they build under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# A Qt built for Windows lives in a prefix of its own (windows.sh's cache), which the
# searches confined to the target's root must see too.
if(JUMBLORE_QT_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${JUMBLORE_QT_PREFIX})
endif()
