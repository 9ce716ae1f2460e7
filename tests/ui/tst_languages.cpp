// The window in both languages: started in English, no window a user opens
// (main window with every page, model dialog, fit dialog, chart window,
// progress window, About box) shows a Japanese character; started in
// Japanese, none shows the English the engine's names once leaked (level
// names, the model line). The two window catalogues hold the same ids, all
// translated; the language of a start is --lang, then TESSMAR_LANG, then
// the choice remembered from the menu, then Japanese.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cstdlib>
#include <set>

#include "AppSetup.h"
#include "ChartWindow.h"
#include "FitDialog.h"
#include "LanguageChoice.h"
#include "LevelTable.h"
#include "ModalDriver.h"
#include "ModelDialog.h"
#include "ModelLine.h"
#include "ShownTexts.h"
#include "TempDir.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;
using i18n::Language;

namespace {

const QString kExample = QStringLiteral(TESSMAR_HALL_EXAMPLE);
const QString kTranslations = QStringLiteral(TESSMAR_TRANSLATIONS_DIR);

// The language menu names each language in itself, whatever the window speaks.
const QStringList kBothLanguages = {QStringLiteral("Language1")};

// Accurate, Fermi–Dirac, silicon and one further donor: the model line then
// names solver, statistics, material and the number of levels.
void FillModel(ui::ModelDialog &dialog) {
    Choose(Named<QComboBox>(dialog, "SolverList"), static_cast<int>(SolverKind::Accurate));
    Choose(Named<QComboBox>(dialog, "StatisticsList"),
           static_cast<int>(physics::Statistics::FermiDirac));
    auto *materials = Named<QComboBox>(dialog, "MaterialList");
    materials->setCurrentIndex(materials->findText(QStringLiteral("si")));
    auto *table = Named<ui::LevelTable>(dialog, "LevelTable");
    table->AddRow();
    const int row = table->rowCount() - 1;
    table->KindList(row)->setCurrentIndex(0); // donor
    table->item(row, ui::LevelTable::kDepth)->setText(QStringLiteral("45.7"));
    table->item(row, ui::LevelTable::kDensity)->setText(QStringLiteral("1.5e15"));
}

struct Shown {
    QList<ShownText> texts;
    QString modelLine;
};

// Every window of a session in `language`: the model dialog as it is
// filled, measured data loaded, a sweep with its guides, the fit dialog
// on the data, a chart in its own window.
Shown EveryWindowIn(Language language) {
    ui::InstallLanguage(*qobject_cast<QApplication *>(qApp), language);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) return {};
    ShownTextCollector collector(kBothLanguages);

    ModalDriver driver;
    driver.Then([&](QWidget *w) {
        auto *dialog = qobject_cast<ui::ModelDialog *>(w);
        QVERIFY2(dialog, "expected the model dialog");
        FillModel(*dialog);
        collector.Window(*dialog);
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QTimer::singleShot(0, box->button(QDialogButtonBox::Ok), &QPushButton::click);
    });
    Named<QAction>(f, "Model1")->trigger();
    f.LoadMeasuredData(kExample.toStdString());
    c.Edit9->setText(QStringLiteral("25"));
    c.Edit10->setText(QStringLiteral("500"));
    c.ComboBox1->setCurrentIndex(5); // 10 K
    Click(c.Button1);

    driver.Then([](QWidget *) {}); // the fit dialog is window-modal: let it be
    Named<QAction>(f, "FitData1")->trigger();
    QApplication::processEvents();
    if (auto *fit = f.findChild<ui::FitDialog *>()) collector.Window(*fit);
    c.OwnWindow1->trigger();
    for (const ui::ChartWindow *window : f.findChildren<ui::ChartWindow *>())
        collector.Window(*window);
    collector.Window(f);
    collector.Window(forms.progress());
    collector.Window(forms.about());
    return {collector.texts(), Named<ui::ModelLine>(f, "ModelLine1")->summary()};
}

QString Listed(const QList<ShownText> &texts) {
    QStringList lines;
    for (const ShownText &t : texts)
        lines << t.where + QStringLiteral(": ") + t.text;
    return lines.join(QLatin1Char('\n'));
}

// The ids of a catalogue (context, source and the comment that tells
// apart two uses of one source), and how many of them are still to be
// translated.
struct CatalogueIds {
    std::set<QStringList> ids;
    int unfinished = 0;
    // Sources in Japanese whose translation is another text.
    QStringList japaneseChanged;
};

CatalogueIds ReadCatalogue(const QString &path) {
    CatalogueIds read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return read;
    QXmlStreamReader xml(&file);
    QString context;
    QStringList id;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) read.ids.insert(id);
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("message")) id = QStringList{context};
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("comment"))
            id << (xml.name() == QLatin1String("source") ? source : xml.readElementText());
        if (xml.name() != QLatin1String("translation")) continue;
        if (xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
            ++read.unfinished;
        if (xml.readElementText() != source && HasJapanese(source)) read.japaneseChanged << source;
    }
    return read;
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void englishWindowsShowNoJapanese();
    void japaneseWindowsShowNoEnglishNames();
    void windowCataloguesHoldTheSameIdsAllTranslated();
    void firstLanguageGiven_data();
    void firstLanguageGiven();
    void argumentsNameTheLanguage_data();
    void argumentsNameTheLanguage();
    void menuChoiceIsRememberedForTheNextStart();

  private:
    TempDir settings_;
};

void LanguagesTest::initTestCase() {
    // The remembered language goes to a folder of the test's own, never into
    // the settings of the user who runs the tests.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings_.path().string()));
    PrepareApplicationOnce();
}

void LanguagesTest::cleanupTestCase() {
    ui::InstallLanguage(*qobject_cast<QApplication *>(qApp), Language::Japanese);
}

void LanguagesTest::englishWindowsShowNoJapanese() {
    const Shown shown = EveryWindowIn(Language::English);
    QVERIFY2(shown.texts.size() > 100, "the windows were not all seen");
    QList<ShownText> japanese;
    for (const ShownText &t : shown.texts)
        if (HasJapanese(t.text)) japanese << t;
    QVERIFY2(japanese.isEmpty(), qPrintable(Listed(japanese)));
    QCOMPARE(shown.modelLine, QStringLiteral("accurate · fermi-dirac · si · 5 levels"));
}

void LanguagesTest::japaneseWindowsShowNoEnglishNames() {
    const Shown shown = EveryWindowIn(Language::Japanese);
    QVERIFY2(shown.texts.size() > 100, "the windows were not all seen");
    // The names the engine's words once gave: levels on the guides and in
    // the legends, and the model line's solver, statistics and level count.
    static const QRegularExpression english(
        QStringLiteral("\\b(donor|acceptor|levels)\\b|(accurate|classic|boltzmann|fermi-dirac) ·|"
                       "· (boltzmann|fermi-dirac)"));
    QList<ShownText> leaks;
    for (const ShownText &t : shown.texts)
        if (english.match(t.text).hasMatch()) leaks << t;
    QVERIFY2(leaks.isEmpty(), qPrintable(Listed(leaks)));
    QCOMPARE(shown.modelLine,
             QStringLiteral("正確な解法 · フェルミ–ディラック統計 · si · 準位 5 個"));
}

void LanguagesTest::windowCataloguesHoldTheSameIdsAllTranslated() {
    const CatalogueIds ja = ReadCatalogue(kTranslations + QStringLiteral("/tessmar_window_ja.ts"));
    const CatalogueIds en = ReadCatalogue(kTranslations + QStringLiteral("/tessmar_window_en.ts"));
    QVERIFY(!ja.ids.empty());
    QVERIFY(ja.ids == en.ids);
    QCOMPARE(ja.unfinished, 0);
    QCOMPARE(en.unfinished, 0);
    // The Japanese window shows the classic texts byte for byte.
    QVERIFY2(ja.japaneseChanged.isEmpty(), qPrintable(ja.japaneseChanged.join(QLatin1Char('\n'))));
}

void LanguagesTest::firstLanguageGiven_data() {
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("environment");
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("expected");
    // -1: not given.
    constexpr int ja = static_cast<int>(Language::Japanese);
    constexpr int en = static_cast<int>(Language::English);
    QTest::newRow("none: Japanese") << -1 << -1 << -1 << ja;
    QTest::newRow("remembered") << -1 << -1 << en << en;
    QTest::newRow("environment over remembered") << -1 << ja << en << ja;
    QTest::newRow("argument over environment") << en << ja << ja << en;
    QTest::newRow("argument alone") << en << -1 << -1 << en;
}

void LanguagesTest::firstLanguageGiven() {
    QFETCH(int, argument);
    QFETCH(int, environment);
    QFETCH(int, remembered);
    QFETCH(int, expected);
    const auto given = [](int code) {
        return code < 0 ? std::nullopt : std::optional(static_cast<Language>(code));
    };
    QCOMPARE(
        static_cast<int>(ui::FirstLanguage(given(argument), given(environment), given(remembered))),
        expected);
}

void LanguagesTest::argumentsNameTheLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("expected"); // -1 none, -2 refused
    constexpr int en = static_cast<int>(Language::English);
    constexpr int ja = static_cast<int>(Language::Japanese);
    QTest::newRow("none") << QStringList{"tessmar"} << -1;
    QTest::newRow("--lang en") << QStringList{"tessmar", "--lang", "en"} << en;
    QTest::newRow("--lang=ja") << QStringList{"tessmar", "--lang=ja"} << ja;
    QTest::newRow("last one wins") << QStringList{"tessmar", "--lang=ja", "--lang", "en"} << en;
    QTest::newRow("unknown") << QStringList{"tessmar", "--lang", "fr"} << -2;
    QTest::newRow("empty") << QStringList{"tessmar", "--lang="} << -2;
    QTest::newRow("no code") << QStringList{"tessmar", "--lang"} << -2;
    QTest::newRow("program named en") << QStringList{"en"} << -1;
}

void LanguagesTest::argumentsNameTheLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, expected);
    try {
        const auto language = ui::LanguageFromArguments(arguments);
        QCOMPARE(language ? static_cast<int>(*language) : -1, expected);
    } catch (const i18n::UnknownLanguageError &error) {
        QCOMPARE(-2, expected);
        QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("ja, en")), error.what());
    }
}

void LanguagesTest::menuChoiceIsRememberedForTheNextStart() {
    ui::InstallLanguage(*qobject_cast<QApplication *>(qApp), Language::Japanese);
    qunsetenv(i18n::kLanguageVariable);
    QVERIFY(!ui::RememberedLanguage());
    {
        Forms forms;
        auto *japanese = Named<QAction>(forms.main(), "Japanese1");
        auto *english = Named<QAction>(forms.main(), "English1");
        QVERIFY(japanese->isChecked() && !english->isChecked());
        // Another language: a box says the choice takes effect at the next start.
        ModalDriver driver;
        driver.Then(ModalDriver::Click(QMessageBox::Ok));
        english->trigger();
        QCOMPARE(driver.seen.size(), std::size_t(1));
    }
    QCOMPARE(ui::RememberedLanguage(), std::optional(Language::English));
    const QStringList plain = {QStringLiteral("tessmar")};
    QCOMPARE(ui::StartLanguage(plain), Language::English);
    // The environment and the argument still decide over the choice.
    qputenv(i18n::kLanguageVariable, "ja");
    QCOMPARE(ui::StartLanguage(plain), Language::Japanese);
    QCOMPARE(ui::StartLanguage({QStringLiteral("tessmar"), QStringLiteral("--lang=en")}),
             Language::English);
    qunsetenv(i18n::kLanguageVariable);
    // A setting no program of ours wrote is no choice.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tessmar"),
              QStringLiteral("Tessmar"))
        .setValue(QStringLiteral("language"), QStringLiteral("xx"));
    QVERIFY(!ui::RememberedLanguage());
}

TESSMAR_UI_TEST(tst_languages, LanguagesTest)
#include "tst_languages.moc"
