// Numbers in the windows and in result files do not follow the process
// locale: under a German locale (decimal comma) the readout and the saved
// file are byte for byte those written under C.
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <cstring>

#include "ModalDriver.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

namespace {

struct Outputs {
    QStringList memo;
    QByteArray file;
    QStringList reloadedEdits;
};

Outputs RunAndSave(const QString &path) {
    Forms forms;
    const MainControls &c = forms.controls();
    // Fractional temperatures and step, so that decimal points are read and written.
    c.Edit1->setText(QStringLiteral("39.5"));
    c.Edit5->setText(QStringLiteral("1.5E16"));
    c.Edit9->setText(QStringLiteral("690.5"));
    c.Edit10->setText(QStringLiteral("700.25"));
    c.ComboBox1->setCurrentIndex(2); // 0.5
    Click(c.Button1);
    c.Edit11->setText(QStringLiteral("695.25"));
    Click(c.Button2);

    Outputs out;
    out.memo = MemoLines(c);
    ModalDriver driver;
    driver.Then(ModalDriver::ChooseFile(path));
    c.Save1->trigger();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) out.file = file.readAll();

    Click(c.Button3);
    driver.Then(ModalDriver::ChooseFile(path));
    c.Open1->trigger();
    for (int e = 1; e <= 10; ++e)
        out.reloadedEdits << c.EditBox(e)->text();
    return out;
}

} // namespace

class LocaleTest : public QObject {
    Q_OBJECT

  private slots:
    void germanLocaleChangesNoOutput();
};

void LocaleTest::germanLocaleChangesNoOutput() {
    QTemporaryDir dir;
    std::setlocale(LC_ALL, "C");
    const Outputs c = RunAndSave(dir.filePath(QStringLiteral("c.dat")));

    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QSKIP("the de_DE.UTF-8 locale is not installed");
    QCOMPARE(std::strcmp(std::localeconv()->decimal_point, ","), 0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Outputs de = RunAndSave(dir.filePath(QStringLiteral("de.dat")));
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());

    QVERIFY(c.memo.size() > 1);
    QVERIFY(!c.file.isEmpty());
    QCOMPARE(de.memo, c.memo);
    QCOMPARE(de.file, c.file);
    QCOMPARE(de.reloadedEdits, c.reloadedEdits);
    QCOMPARE(c.reloadedEdits.mid(8), (QStringList{"690.5", "700.25"}));
}

TESSMAR_UI_TEST(tst_locale, LocaleTest)
#include "tst_locale.moc"
