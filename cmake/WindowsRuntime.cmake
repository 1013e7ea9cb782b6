# Where the DLLs of a MinGW build come from: Qt's, and the compiler's runtime
# (libstdc++, libgcc, winpthread), which every program and Qt itself load.
find_file(JUMBLORE_LIBSTDCXX_DLL libstdc++-6.dll
          PATHS /usr/lib/gcc/${MINGW_TRIPLET}/12-posix NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(JUMBLORE_LIBGCC_DLL libgcc_s_seh-1.dll
          PATHS /usr/lib/gcc/${MINGW_TRIPLET}/12-posix NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(JUMBLORE_WINPTHREAD_DLL libwinpthread-1.dll
          PATHS /usr/${MINGW_TRIPLET}/lib NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(JUMBLORE_MINGW_RUNTIME_DLLS ${JUMBLORE_LIBSTDCXX_DLL} ${JUMBLORE_LIBGCC_DLL}
    ${JUMBLORE_WINPTHREAD_DLL})

set(dll_folders)
foreach(dll IN LISTS JUMBLORE_MINGW_RUNTIME_DLLS)
    get_filename_component(folder ${dll} DIRECTORY)
    list(APPEND dll_folders ${folder})
endforeach()
if(JUMBLORE_BUILD_WINDOW)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
    get_filename_component(JUMBLORE_QT_BIN ${qt_core_dll} DIRECTORY)
    get_filename_component(JUMBLORE_QT_PLUGINS ${JUMBLORE_QT_BIN}/../plugins ABSOLUTE)
    list(APPEND dll_folders ${JUMBLORE_QT_BIN})
    # Qt's own translations, qtbase_LANG.qm, are the same files on every system:
    # Debian's (qt6-translations-l10n), shipped beside the program.
    find_path(JUMBLORE_QT_TRANSLATIONS_DIR qtbase_de.qm PATHS /usr/share/qt6/translations
              NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
endif()
list(REMOVE_DUPLICATES dll_folders)
# WINEPATH takes ';' between folders, which a CMake list would split: use \;.
string(REPLACE ";" "\\;" JUMBLORE_WINDOWS_DLL_PATH "${dll_folders}")
