#include "startup/display_check.h"

// Windows always has its desktop to show a window on.
DisplayCheck CheckDisplay() {
    return DisplayCheck::Ready;
}
