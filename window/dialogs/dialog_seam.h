#pragma once

#include <QString>
#include <functional>
#include <utility>

class QWidget;

// A modal dialog that asks the user for a path, behind a seam: the real dialog
// `Show` by default, or whatever a test puts in its place to answer as the user would.
// One seam for each kind of dialog, told apart by its request and its real dialog.
template <typename Request, QString (*Show)(QWidget* parent, const Request& request)>
class DialogSeam {
public:
    // Returns the chosen path, or an empty string when the user cancels.
    using Chooser = std::function<QString(QWidget* parent, const Request& request)>;

    static QString Ask(QWidget* parent, const Request& request) {
        return Current()(parent, request);
    }
    static void Replace(Chooser chooser) { Current() = std::move(chooser); }
    static void Restore() { Current() = Show; }

private:
    static Chooser& Current() {
        static Chooser chooser = Show;
        return chooser;
    }
};
