/*
 * Feeds raw byte strings to TextFromBytes and compares the text that comes back with what a reader
 * should see. Each row pairs some bytes with their text, and the one test function runs once per
 * row. Together the rows fix the rule: well-formed UTF-8 is decoded, and a byte outside it becomes
 * its windows-1252 character.
 */
#include "form/byte_text.h"
#include "window_test_support.h"

#include <QTest>

class ByteTextTest : public QObject {
    Q_OBJECT

private slots:
    void showsBytesAsText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("the cat") << QStringLiteral("the cat");
        QTest::newRow("crlf is one break")
            << QByteArray("a \r\n b\r\n") << QStringLiteral("a \n b\n");
        QTest::newRow("utf-8 stays") << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80")
                                     << QString::fromUtf8("café € 😀");
        QTest::newRow("latin-1 byte") << QByteArray("caf\xe9") << QString::fromUtf8("café");
        QTest::newRow("windows-1252 range")
            << QByteArray("\x80\x85\x93\x94\x9f") << QString::fromUtf8("€…“”Ÿ");
        QTest::newRow("undefined in windows-1252")
            << QByteArray("\x81\x8d\x8f\x90\x9d")
            << QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D);
        // Good and bad bytes share one string: C3 BB is a whole sequence and gives û, while the
        // last C3 lacks its second byte and shows alone as Ã.
        QTest::newRow("cut at the end") << QByteArray("br\xc3\xbb"
                                                      "l\xc3")
                                        << QString::fromUtf8("brûlÃ");
        QTest::newRow("overlong form") << QByteArray("\xc0\x80") << QString::fromUtf8("À€");
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80")
                                   << QString::fromUtf8("í") + QChar(0xA0) + QString::fromUtf8("€");
        QTest::newRow("stray continuation") << QByteArray("a\xa9z") << QString::fromUtf8("a©z");
    }
    void showsBytesAsText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextFromBytes(bytes.toStdString()), text);
    }
};

int RunSuite(int argc, char** argv) {
    ByteTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "byte_text_test.moc"
