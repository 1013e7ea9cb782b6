/*
 * Checks whether a form's controls are large enough for their text. ClientControls() gathers the
 * widgets, and TextCut() picks the text and the room for one widget by its type, then compares
 * them in that widget's own font. Captions go through DrawnCaption() first, so that mnemonic marks
 * are not measured as text.
 */
#include "text_fit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>

// The form must have a child named "ClientArea", as the result is used unchecked. Radio buttons
// inside a group box are not direct children; TextCut() reaches them through their group.
QList<QWidget*> ClientControls(QWidget* form) {
    return form->findChild<QWidget*>("ClientArea")
        ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// "&Save && E&xit" becomes "Save & Exit". An "&" at the very end has nothing to mark and is kept.
QString DrawnCaption(const QString& caption) {
    QString drawn;
    for (int i = 0; i < caption.size(); ++i) {
        // "&&" draws one "&"; a lone "&" draws nothing, but underlines what follows.
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        drawn += caption.at(i);
    }
    return drawn;
}

QString TextCut(QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    const auto tooSmall = [&](const QString& text, const QRect& room) -> QString {
        if (metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height())
            return QStringLiteral("%1: '%2' needs %3x%4, has %5x%6")
                .arg(widget->objectName(), text)
                .arg(metrics.horizontalAdvance(text))
                .arg(metrics.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    };
    if (auto* label = qobject_cast<QLabel*>(widget))
        return tooSmall(DrawnCaption(label->text()), label->contentsRect());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style reports a different content area for each kind: a radio button's leaves out
        // its indicator.
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        const QRect room = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents
                                                                 : QStyle::SE_PushButtonContents,
                                                           &option, button);
        return tooSmall(DrawnCaption(button->text()), room);
    }
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        // The line edit keeps a small margin either side of its text.
        const QRect room = spin->findChild<QLineEdit*>()->contentsRect().adjusted(2, 0, -2, 0);
        // Measures the largest value the box can take, not the one it shows now.
        return tooSmall(QString::number(spin->maximum()), room);
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QString cut;
        for (auto* radio : group->findChildren<QRadioButton*>())
            if (cut.isEmpty())
                cut = TextCut(radio);
        // The first radio button that is cut decides the result; the title is measured only when
        // they all fit.
        return cut.isEmpty() ? tooSmall(group->title(), group->rect().adjusted(8, 0, -8, 0)) : cut;
    }
    return {};
}
