#pragma once

// Run as root, becomes the user nobody (uid and gid 65534, no other groups) for good;
// run as anyone else, stays that user, whom permissions stop already. False if the
// change was refused or the system has no such user.
bool BecomeNobody();
