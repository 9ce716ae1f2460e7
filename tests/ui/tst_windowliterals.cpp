// No text of the window outside its catalogue: every string literal of
// ui/ and app/ that holds Japanese or two English words stands inside tr(),
// translate() or QT_TRANSLATE_NOOP, except the few that are never read as
// text (style sheets, font family names, a font pattern, the messages of
// programming errors), listed here. The rule for English is the one of the
// layers below (tests/i18n/ShownLiterals.h); a Japanese character counts as
// words of its own.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "i18n/ShownLiterals.h"

namespace {

// Each Japanese character becomes two words, so that the rule for English
// finds a literal that holds one; the lines stay where they are.
std::string JapaneseAsWords(const QString &source) {
    static const QRegularExpression japanese(QStringLiteral(
        "[\\x{3000}-\\x{303F}\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    QString marked = source;
    marked.replace(japanese, QStringLiteral("ja ja"));
    return marked.toStdString();
}

// A part of each literal that is not shown, and the file it is in.
const struct {
    const char *file;
    const char *part;
} kNotShown[] = {
    {"ui/mainwindow/ResultNote.cpp", "QLabel {"},
    {"ui/charts/TransportPages.cpp", "QLabel {"},
    {"ui/charttools/ArrheniusTool.cpp", "QLabel {"},
    {"ui/common/UiFonts.cpp", "ＭＳ Ｐ"},
    {"ui/charts/ChartImage.cpp", "Mincho|"},
    {"ui/mainwindow/WindowPlatform.cpp", "no such "},
};

bool NotShown(const QString &file, const QString &literal) {
    for (const auto &entry : kNotShown)
        if (file == QLatin1String(entry.file) &&
            literal.contains(
                QString::fromStdString(JapaneseAsWords(QString::fromUtf8(entry.part)))))
            return true;
    return false;
}

} // namespace

class WindowLiteralsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyShownLiteralIsInTheCatalogue();
};

void WindowLiteralsTest::everyShownLiteralIsInTheCatalogue() {
    const QString root = QStringLiteral(TESSMAR_SOURCE_DIR);
    QStringList outside;
    int files = 0;
    for (const char *folder : {"ui", "app"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString file = path.mid(root.size() + 1);
            QFile source(path);
            QVERIFY(source.open(QIODevice::ReadOnly));
            ++files;
            const QString text = QString::fromUtf8(source.readAll());
            for (const auto &literal :
                 tessmar::test::ShownLiteralsOutsideCatalogue(JapaneseAsWords(text))) {
                const QString shown = QString::fromStdString(literal.text);
                if (!NotShown(file, shown))
                    outside << QStringLiteral("%1:%2: %3").arg(file).arg(literal.line).arg(shown);
            }
        }
    }
    QVERIFY(files > 0);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
}

QTEST_APPLESS_MAIN(WindowLiteralsTest)
#include "tst_windowliterals.moc"
