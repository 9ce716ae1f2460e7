// tessmar-cli in the languages it speaks: with --lang en no Japanese
// character is left in anything it prints, without --lang every case
// prints what the classic texts say, and only texts change between them.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "CliRun.h"

using tessmar::test::CliRun;
using tessmar::test::RunCli;
using tessmar::test::TempDir;
using tessmar::test::WriteBytes;

namespace {

// The first character of Japanese script in UTF-8 `text` (Hiragana,
// Katakana, CJK ideographs and punctuation, full-width forms), or "".
std::string JapaneseIn(const std::string &text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        const bool japanese = (code >= 0x3000 && code <= 0x30ff) ||
                              (code >= 0x3400 && code <= 0x9fff) ||
                              (code >= 0xff00 && code <= 0xffef);
        if (japanese) return text.substr(i, length);
        i += length;
    }
    return "";
}

struct Case {
    const char *name;
    std::string arguments;
    int status;
    std::string classicErr; // standard error without --lang; "-" when not compared here
};

// One case of each kind the tool prints: the help of each command, each
// class of error (the command line, a number, the temperatures, a level, a
// material, a data file, a result file, the Arrhenius range, a fit that
// does not converge), a warning, and the reports.
std::vector<Case> Cases(const TempDir &dir) {
    const std::string onePoint = dir.File("one.csv");
    WriteBytes(onePoint, "T_K,n_cm3\n100,1e15\n");
    const std::string hall = TESSMAR_HALL_EXAMPLE;
    return {
        {"help", "--help", 0, ""},
        {"sweep help", "sweep --help", 0, ""},
        {"readout help", "readout --help", 0, ""},
        {"analyze help", "analyze --help", 0, ""},
        {"fit help", "fit --help", 0, ""},
        {"dopants help", "dopants --help", 0, ""},
        {"unknown option", "sweep --bogus", 2,
         "tessmar-cli: unknown option --bogus\nTry 'tessmar-cli --help'.\n"},
        {"missing command", "", 2, "tessmar-cli: missing command\nTry 'tessmar-cli --help'.\n"},
        {"not a number", "sweep --nd1 abc", 2, "tessmar-cli: 'abc' は浮動小数点数ではありません\n"},
        {"temperatures", "sweep --start 500 --end 100", 2,
         "tessmar-cli: 温度設定が間違っています。\n"},
        {"level", "sweep --solver accurate --nd1 -5E14 --step 10", 2,
         "tessmar-cli: donor 1: the density must be from 0 to 1.79769e+308 cm^-3, not -5e+14\n"},
        {"material", "sweep --material nosuch", 2,
         "tessmar-cli: unknown material 'nosuch': neither a built-in (classic, si, ge, gaas, "
         "4h-sic) nor a readable material file\n"},
        {"gap closed", "sweep --solver accurate --material si --step 10 --end 5000", 2,
         "tessmar-cli: the band gap of material 'si' is closed at 5000 K (Eg = "
         "-0.928119233498935 eV): there is no Fermi level to find there\n"},
        {"too few points", "fit " + onePoint + " --free ed1,nd1", 2,
         "tessmar-cli: 1 measured points for 2 free parameters: the fit needs at least 3\n"},
        {"result file", "readout " + onePoint + " --at 300", 2,
         "tessmar-cli: 'T_K,n_cm3' は浮動小数点数ではありません\n"},
        {"arrhenius points", "analyze --step 10 --arrhenius 12:25", 2,
         "tessmar-cli: the fit from 12 K to 25 K needs at least 3 points of the sweep, not 1\n"},
        {"not converged", "fit " + hall + " --free ed1,nd1 --max-iterations 1", 3,
         "tessmar-cli: the fit did not converge in 1 iteration\n"},
        {"undecided", "sweep --ed1 0 --nd1 0 --start 2000 --end 3000 --step 10", 0,
         "tessmar-cli: warning: from 2520 K to 3000 K the classic search cannot decide the "
         "charge balance; use --solver accurate\n"},
        {"analyze report", "analyze --preset 2 --arrhenius 12:25", 0, ""},
        {"fit report", "fit " + hall + " --free ed1,nd1", 0, "-"},
        {"readout", "readout " + dir.File("run.dat") + " --at 300", 0, ""},
        {"materials", "materials", 0, ""},
    };
}

TEST(CliLanguage, EnglishLeavesNoJapaneseAndChangesOnlyTexts) {
    TempDir dir;
    ASSERT_EQ(RunCli("sweep --step 10 -o " + dir.File("run.dat")).status, 0);
    for (const Case &c : Cases(dir)) {
        SCOPED_TRACE(c.name);
        const CliRun classic = RunCli(c.arguments);
        const CliRun english = RunCli("--lang en " + c.arguments);
        EXPECT_EQ(classic.status, c.status) << classic.err;
        if (c.classicErr != "-") {
            EXPECT_EQ(classic.err, c.classicErr);
        }
        EXPECT_EQ(english.status, c.status) << english.err;
        EXPECT_EQ(JapaneseIn(english.out), "") << english.out;
        EXPECT_EQ(JapaneseIn(english.err), "") << english.err;
        // Numbers, files, tables and reports are the same: what the classic
        // program printed in English stays as it was.
        EXPECT_EQ(english.out, classic.out);
        if (JapaneseIn(classic.err).empty()) {
            EXPECT_EQ(english.err, classic.err);
        }
    }
}

// The option anywhere on the line, the last one counting, over the
// environment; an unknown language is refused with the list of those known.
TEST(CliLanguage, OptionEnvironmentAndUnknownLanguages) {
    const std::string japanese = "tessmar-cli: 'abc' は浮動小数点数ではありません\n";
    const std::string english = "tessmar-cli: 'abc' is not a floating-point number\n";
    const std::string unknown = "tessmar-cli: unknown language 'xx' (known: ja, en)\n";
    struct LanguageCase {
        const char *environment; // TESSMAR_LANG, nullptr: unset
        const char *arguments;
        int status;
        const std::string &err;
    };
    const LanguageCase cases[] = {
        {nullptr, "sweep --nd1 abc --lang en", 2, english},
        {nullptr, "--lang=en sweep --nd1 abc", 2, english},
        {nullptr, "--lang en sweep --nd1 abc --lang ja", 2, japanese},
        {"en", "sweep --nd1 abc", 2, english},
        {"en", "--lang ja sweep --nd1 abc", 2, japanese},
        {"", "sweep --nd1 abc", 2, japanese},
        {nullptr, "--lang xx sweep --nd1 abc", 2, unknown},
        {nullptr, "sweep --lang", 2, "tessmar-cli: unknown language '' (known: ja, en)\n"},
        {"xx", "sweep --nd1 abc", 2, unknown},
        {"xx", "--lang en sweep --nd1 abc", 2, english},
    };
    for (const LanguageCase &c : cases) {
        SCOPED_TRACE(std::string(c.environment ? c.environment : "(unset)") + " " + c.arguments);
        if (c.environment)
            ::setenv("TESSMAR_LANG", c.environment, 1);
        else
            ::unsetenv("TESSMAR_LANG");
        const CliRun run = RunCli(c.arguments);
        ::unsetenv("TESSMAR_LANG");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
    }
}

// Japanese on request: the tool's own English texts are translated.
TEST(CliLanguage, JapaneseTranslatesTheToolsOwnTexts) {
    const CliRun run = RunCli("--lang ja sweep --material nosuch");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(JapaneseIn(run.err), "") << run.err;
    EXPECT_NE(run.err.find("nosuch"), std::string::npos) << run.err;
    EXPECT_NE(JapaneseIn(RunCli("--lang ja --help").out), "");
}

} // namespace
