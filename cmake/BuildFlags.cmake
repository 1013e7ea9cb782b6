# Flags for our own targets, as interface targets that each of them links, so that
# nothing is set for code we do not own and no flag is global. jumblore_defaults
# gathers them. CI adds -DCMAKE_COMPILE_WARNING_AS_ERROR=ON; the code we build but do
# not own opts out of that where it is built (GoogleTest, in cmake/Testing.cmake).

# Warnings: the build is warning-free with these.
add_library(jumblore_warnings INTERFACE)
target_compile_options(jumblore_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)

# Debian's own hardening, as dpkg-buildflags gives it. Fortification needs an
# optimising build and clashes with the sanitizers, which check more anyway.
add_library(jumblore_hardening INTERFACE)
if(JUMBLORE_HARDEN AND NOT JUMBLORE_SANITIZE AND NOT WIN32)
    # Position-independent executables: every target linking this one is built as
    # position-independent code, and CMake adds -pie where the toolchain supports it
    # (Qt's targets ask for -fPIC, which serves too).
    include(CheckPIESupported)
    check_pie_supported()
    set_target_properties(jumblore_hardening PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
    target_compile_definitions(jumblore_hardening INTERFACE
        $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    # Position-independent code lets any exported function be interposed, so GCC
    # stops inlining across them; in the counting loop that halves the speed of the
    # worst case. Nothing of ours is ever interposed.
    target_compile_options(jumblore_hardening INTERFACE
        -fstack-protector-strong -Wformat -Werror=format-security -fno-semantic-interposition)
    target_link_options(jumblore_hardening INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()

add_library(jumblore_sanitizers INTERFACE)
if(JUMBLORE_SANITIZE)
    # Assertions stay: an invariant that breaks is what the sanitizer build is for.
    # -UNDEBUG comes after the build type's -DNDEBUG on the command line.
    target_compile_options(jumblore_sanitizers INTERFACE -UNDEBUG
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(jumblore_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

add_library(jumblore_defaults INTERFACE)
target_compile_features(jumblore_defaults INTERFACE cxx_std_20)
target_link_libraries(jumblore_defaults INTERFACE
    jumblore_warnings jumblore_hardening jumblore_sanitizers)
