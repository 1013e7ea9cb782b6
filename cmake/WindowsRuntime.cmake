# Where the DLLs of a MinGW build come from: Qt's, and the compiler's runtime
# (libstdc++, libgcc, winpthread), which every program and Qt itself load. The
# compiler says where its own are, whichever version or thread model it is.
set(JUMBLORE_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    # A file it does not know it names as it was asked.
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll} of its own")
    endif()
    cmake_path(NORMAL_PATH path)
    list(APPEND JUMBLORE_MINGW_RUNTIME_DLLS ${path})
endforeach()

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
