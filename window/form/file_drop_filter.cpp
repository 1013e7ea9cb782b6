#include "form/file_drop_filter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

std::optional<QString> SingleLocalFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    return urls.front().toLocalFile();
}

FileDropFilter::FileDropFilter(QObject* parent, std::function<void(const QString&)> open)
    : QObject(parent)
    , open_(std::move(open)) {}

void FileDropFilter::watch(QWidget* widget) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    for (QWidget* inner : widget->findChildren<QWidget*>())
        if (inner->acceptDrops())
            inner->installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const QMimeData* mime = drag->mimeData();
    if (!mime->hasUrls())
        return false; // plain text and the like: the widget's own business

    const std::optional<QString> file = SingleLocalFile(mime);
    if (!file) {
        drag->ignore(); // the no-drop cursor, and the widget never sees it
        return true;
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (type == QEvent::Drop) {
        // Open once the drop is over, so that an error dialog does not hold up the
        // program the file was dragged from.
        QTimer::singleShot(0, this, [this, path = *file] { open_(path); });
    }
    return true;
}
