// The catalogues in translations/: each part's Japanese and English files
// hold the same message ids (context and source text), every entry is
// finished, and a translation keeps every argument marker of its source
// (a lost %2 would drop a value from the message shown).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <set>

namespace {

struct Entry {
    QString translation;
    bool unfinished = false;
};

using Catalogue = std::map<std::pair<QString, QString>, Entry>; // (context, source)

Catalogue Read(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    Catalogue entries;
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            Entry entry;
            entry.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            entry.translation = xml.readElementText();
            entries[{context, source}] = entry;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

std::multiset<QString> Markers(const QString &text) {
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    std::multiset<QString> found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured());
    return found;
}

std::string Id(const std::pair<QString, QString> &id) {
    return (id.first + QStringLiteral(" / ") + id.second.left(60)).toStdString();
}

} // namespace

TEST(Catalogues, BothLanguagesHoldTheSameFinishedEntries) {
    const QDir folder(QStringLiteral(TESSMAR_TRANSLATIONS_DIR));
    const QStringList japanese = folder.entryList({QStringLiteral("*_ja.ts")}, QDir::Files);
    ASSERT_FALSE(japanese.isEmpty());
    for (const QString &name : japanese) {
        QString english = name;
        english.replace(QStringLiteral("_ja.ts"), QStringLiteral("_en.ts"));
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(folder.exists(english));
        const Catalogue ja = Read(folder.filePath(name));
        const Catalogue en = Read(folder.filePath(english));
        EXPECT_FALSE(ja.empty());
        for (const auto &[id, entry] : ja)
            EXPECT_EQ(en.count(id), 1u) << "only in the Japanese catalogue: " << Id(id);
        for (const auto &[id, entry] : en)
            EXPECT_EQ(ja.count(id), 1u) << "only in the English catalogue: " << Id(id);
        for (const Catalogue *catalogue : {&ja, &en})
            for (const auto &[id, entry] : *catalogue) {
                EXPECT_FALSE(entry.unfinished || entry.translation.isEmpty())
                    << "unfinished: " << Id(id);
                EXPECT_EQ(Markers(entry.translation), Markers(id.second))
                    << "the arguments differ: " << Id(id);
            }
    }
}
