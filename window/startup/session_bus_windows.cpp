#include "startup/session_bus.h"

// The toolkit uses no D-Bus on Windows.
void UseOnlyTheSessionsBus() {}
