#include "window_test_support.h"

#include "jumblore/source_reader.h"

#include <QApplication>
#include <QFile>

std::unique_ptr<TJumbloreGenerator> FormWithFont(qreal points) {
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    auto form = std::make_unique<TJumbloreGenerator>();
    QApplication::setFont(original);
    return form;
}

jumblore::RunResult GeneratorRun(const QString& path, const jumblore::GenerationSettings& settings,
                                 int priorRuns) {
    jumblore::GeneratorState state;
    jumblore::OpenSource(state, QFile::encodeName(path).toStdString());
    for (int run = 0; run < priorRuns; ++run)
        jumblore::RunGeneration(state, settings);
    return jumblore::RunGeneration(state, settings);
}

QString MemoTextFor(const std::string& output) {
    QString text = QString::fromUtf8(output);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return QLatin1Char('\n') + text;
}
