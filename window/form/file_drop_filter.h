#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

// The one local file a drag carries, or nothing when it carries several files, a
// remote address or no file at all.
std::optional<QString> SingleLocalFile(const QMimeData* mime);

// Takes a drop of one local file on `widget` and hands its path to `open`, after the
// drop has finished; refuses drags of several files or of addresses that are not
// local files; leaves every other drag (plain text on a text field) to the widget.
class FileDropFilter : public QObject {
    Q_OBJECT

public:
    FileDropFilter(QObject* parent, std::function<void(const QString&)> open);

    // Watches `widget` and every widget inside it that accepts drops of its own.
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> open_;
};
