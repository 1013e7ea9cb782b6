#pragma once

#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>

// A pseudo-terminal in canonical mode without echo, as a shell leaves one: what is
// written to `master` is typed at the terminal, and a Ctrl-D on an empty line ends
// its input once. Open() fails where the system has none to give.
class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal() {
        for (const int fd : {slave, master})
            if (fd >= 0)
                ::close(fd);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool Open() {
        char path[256] = {};
        if (::openpty(&master, &slave, path, nullptr, nullptr) != 0)
            return false;
        name = path;
        termios settings{};
        ::tcgetattr(slave, &settings);
        settings.c_lflag |= ICANON;
        settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        return ::tcsetattr(slave, TCSANOW, &settings) == 0;
    }

    // Types `text` at the terminal; true when all of it went in.
    bool Type(const std::string& text) const {
        return ::write(master, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    int master = -1;
    int slave = -1;
    std::string name; // the terminal's device, such as /dev/pts/3
};
