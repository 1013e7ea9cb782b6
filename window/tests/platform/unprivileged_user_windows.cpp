#include "unprivileged_user.h"

// Windows has no user that a test could become without its password.
bool BecomeNobody() {
    return false;
}
