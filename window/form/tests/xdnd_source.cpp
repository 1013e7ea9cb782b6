// xdnd_source TARGET X Y ACTION URI...: drags the URIs (text/uri-list) onto the X
// window TARGET at the root position X,Y through XDND, as a file manager does: it
// offers copy, move and link and proposes ACTION (copy, move, link or ask), and offers
// the URIs as text too, so that a text field that took the drop would show them. Prints
// the target's answers, one line each:
//   status ACCEPTED ACTION      the XdndStatus to the position
//   finished ACCEPTED ACTION    the XdndFinished to the drop (only after a drop)
// A drag the target refuses is left (XdndLeave), as a source does once the button is
// released over a no-drop cursor. Exits 2 on a wrong command line, 1 when the target
// does not answer within 20 s.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <time.h>

namespace {

Display* display;
Window source;
Window target;
std::string uriList;

Atom Intern(const char* name) {
    return XInternAtom(display, name, False);
}

// The types a file manager offers a file in: its address, and the address as text.
const char* const offered[] = {"text/uri-list", "text/plain;charset=utf-8", "text/plain",
                               "UTF8_STRING"};

bool IsOffered(Atom type) {
    for (const char* name : offered)
        if (type == Intern(name))
            return true;
    return false;
}

void Send(const char* type, long l1, long l2, long l3, long l4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = target;
    event.xclient.message_type = Intern(type);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(source);
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
}

std::string ActionName(Atom action) {
    if (action == None)
        return "none";
    char* name = XGetAtomName(display, action);
    std::string text = name;
    XFree(name);
    const std::string prefix = "XdndAction";
    if (text.rfind(prefix, 0) == 0) {
        text = text.substr(prefix.size());
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// A server time for the selection, as a source takes it from the button's event.
Time ServerTime() {
    XChangeProperty(display, source, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(display, source, PropertyChangeMask, &event);
    return event.xproperty.time;
}

// Waits for the client message `type` from the target, answering requests for the
// selection meanwhile. False after 20 s.
bool WaitFor(const char* type, XClientMessageEvent* answer) {
    const Atom wanted = Intern(type);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == wanted &&
                static_cast<Window>(event.xclient.data.l[0]) == target) {
                *answer = event.xclient;
                return true;
            }
            if (event.type == SelectionRequest) {
                const XSelectionRequestEvent& request = event.xselectionrequest;
                XEvent reply{};
                reply.xselection.type = SelectionNotify;
                reply.xselection.display = display;
                reply.xselection.requestor = request.requestor;
                reply.xselection.selection = request.selection;
                reply.xselection.target = request.target;
                reply.xselection.time = request.time;
                reply.xselection.property = None;
                const Atom property = request.property != None ? request.property : request.target;
                if (IsOffered(request.target)) {
                    XChangeProperty(display, request.requestor, property, request.target, 8,
                                    PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(uriList.data()),
                                    static_cast<int>(uriList.size()));
                    reply.xselection.property = property;
                } else if (request.target == Intern("TARGETS")) {
                    const Atom targets[] = {Intern("TARGETS"), Intern("text/uri-list")};
                    XChangeProperty(display, request.requestor, property, XA_ATOM, 32,
                                    PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(targets), 2);
                    reply.xselection.property = property;
                }
                XSendEvent(display, request.requestor, False, NoEventMask, &reply);
                XFlush(display);
            }
        }
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec - start.tv_sec > 20)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: xdnd_source TARGET X Y ACTION URI...\n");
        return 2;
    }
    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xdnd_source: no X display\n");
        return 1;
    }
    target = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const long x = std::strtol(argv[2], nullptr, 10);
    const long y = std::strtol(argv[3], nullptr, 10);
    const std::string proposed = argv[4];
    Atom action = None;
    if (proposed == "copy")
        action = Intern("XdndActionCopy");
    else if (proposed == "move")
        action = Intern("XdndActionMove");
    else if (proposed == "link")
        action = Intern("XdndActionLink");
    else if (proposed == "ask")
        action = Intern("XdndActionAsk");
    else {
        std::fprintf(stderr, "xdnd_source: unknown action %s\n", argv[4]);
        return 2;
    }
    for (int i = 5; i < argc; ++i)
        uriList += std::string(argv[i]) + "\r\n";

    source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, source, PropertyChangeMask);
    // What file managers offer: every action, the user's choice among them.
    const Atom actions[] = {Intern("XdndActionCopy"), Intern("XdndActionMove"),
                            Intern("XdndActionLink")};
    XChangeProperty(display, source, Intern("XdndActionList"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(actions), 3);
    const Time time = ServerTime();
    XSetSelectionOwner(display, Intern("XdndSelection"), source, time);

    // The version both sides speak, the target's at most 5.
    long version = 5;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* aware = nullptr;
    if (XGetWindowProperty(display, target, Intern("XdndAware"), 0, 1, False, XA_ATOM, &type,
                           &format, &count, &after, &aware) != Success ||
        count == 0) {
        std::fprintf(stderr, "xdnd_source: the target is not XdndAware\n");
        return 1;
    }
    version = std::min(version, *reinterpret_cast<long*>(aware));
    XFree(aware);

    // More than three types: they are listed on the source window.
    Atom types[4];
    for (int i = 0; i < 4; ++i)
        types[i] = Intern(offered[i]);
    XChangeProperty(display, source, Intern("XdndTypeList"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(types), 4);
    Send("XdndEnter", (version << 24) | 1, static_cast<long>(types[0]), static_cast<long>(types[1]),
         static_cast<long>(types[2]));
    Send("XdndPosition", 0, (x << 16) | y, static_cast<long>(time), static_cast<long>(action));
    XClientMessageEvent status{};
    if (!WaitFor("XdndStatus", &status)) {
        std::fprintf(stderr, "xdnd_source: no XdndStatus\n");
        return 1;
    }
    const bool accepted = (status.data.l[1] & 1) != 0;
    std::printf("status %d %s\n", accepted ? 1 : 0,
                ActionName(static_cast<Atom>(status.data.l[4])).c_str());
    std::fflush(stdout);
    if (!accepted) {
        Send("XdndLeave", 0, 0, 0, 0);
        XCloseDisplay(display);
        return 0;
    }
    Send("XdndDrop", 0, static_cast<long>(time), 0, 0);
    XClientMessageEvent finished{};
    if (!WaitFor("XdndFinished", &finished)) {
        std::fprintf(stderr, "xdnd_source: no XdndFinished\n");
        return 1;
    }
    std::printf("finished %d %s\n", (finished.data.l[1] & 1) != 0 ? 1 : 0,
                ActionName(static_cast<Atom>(finished.data.l[2])).c_str());
    XCloseDisplay(display);
    return 0;
}
