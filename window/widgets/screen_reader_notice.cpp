/*
 * Makes a zero-sized widget that accessibility tools see as a notification, and shows it again for
 * each announcement.
 */
#include "widgets/screen_reader_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A widget has no role of its own to say that it is a notification.
QAccessibleInterface* NoticeInterface(const QString& className, QObject* object) {
    // A null result lets Qt try its other factories for the object.
    if (className != QLatin1String("ScreenReaderNotice") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

} // namespace

ScreenReaderNotice::ScreenReaderNotice(QWidget* parent)
    : QWidget(parent) {
    // The factory serves the whole process, so only the first notice installs it.
    static const bool installed = [] {
        QAccessible::installFactory(NoticeInterface);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("ScreenReaderNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    hide();
}

void ScreenReaderNotice::Announce(const QString& text) {
    // Showing a visible widget does nothing, so it is hidden first, and the new name is in place
    // before it reappears.
    hide();
    setAccessibleName(text);
    show();
}
