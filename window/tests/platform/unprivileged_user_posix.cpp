/*
 * Drops groups, then gid, then uid: after setuid the earlier calls would be refused.
 */
#include "unprivileged_user.h"

#include <grp.h>
#include <unistd.h>

bool BecomeNobody() {
    return ::geteuid() != 0 ||
           (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0);
}
