// What `tessmar-cli analyze` tells a reader and a script: the table's
// columns apart whatever the numbers, every note of the text in the JSON,
// and a status beside every temperature the JSON leaves null.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliRun.h"

using tessmar::test::CliRun;
using tessmar::test::RunCli;

namespace {

CliRun Succeeded(const std::string &arguments) {
    CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
    return run;
}

nlohmann::ordered_json ReportJson(const std::string &arguments) {
    return nlohmann::ordered_json::parse(Succeeded(arguments + " --json").out);
}

std::vector<std::string> Words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The table's row of a level ("donor 1", "acceptor 3").
std::string Row(const std::string &table, const std::string &level) {
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(level + " ", 0) == 0) return line;
    return "";
}

// Each case gives a level whose depth and density print wider than their
// columns' usual widths: the depth and the density must still be words of
// their own, and so must the 50 % and 90 % temperatures.
TEST(CliAnalyzeReport, TableColumnsNeverTouch) {
    struct Case {
        const char *options, *level, *depth, *density;
    };
    for (const Case &c : {
             Case{"--nd1 5e14", "donor 1", "39", "500000000000000"},
             Case{"--nd1 1.23456789012345e16", "donor 1", "39", "1.23456789012345E16"},
             Case{"--ed1 39.1234567890123 --nd1 9.87654321098765e14", "donor 1", "39.1234567890123",
                  "987654321098765"},
             Case{"--acceptor 45.1234567890123:1.23456789012345e14:4", "acceptor 3",
                  "45.1234567890123", "123456789012345"},
         }) {
        SCOPED_TRACE(c.options);
        const std::string table = Succeeded(std::string("analyze --step 10 ") + c.options).out;
        const std::vector<std::string> words = Words(Row(table, c.level));
        ASSERT_GE(words.size(), 7u) << table;
        EXPECT_EQ(words[2], c.depth) << table;
        EXPECT_EQ(words[3], c.density) << table;
        const std::size_t header = table.find("level ");
        ASSERT_NE(header, std::string::npos);
        EXPECT_EQ(Words(table.substr(header, table.find('\n', header) - header)),
                  (std::vector<std::string>{"level", "depth", "meV", "density", "cm^-3", "g", "50",
                                            "%", "ionised", "90", "%", "ionised"}));
    }
}

// The notes of the fit: the JSON holds the text's notes word for word, and
// depth_valid says whether the single depth may be read as the level's.
// A sweep from 10 K to 700 K leaves freeze-out; silicon's 45 meV donor at
// 1e16 over 50-80 K already does (n up to 0.41 of it, the depth 12 % low);
// the compensated preset over 12-25 K is clean; a 1e11 acceptor makes the
// range mixed.
TEST(CliAnalyzeReport, JsonCarriesEveryNoteOfTheText) {
    struct Case {
        const char *options;
        std::vector<std::string> noteHas; // one entry per note expected
        bool depthValid;
    };
    for (const Case &c : {
             Case{"--arrhenius 10:700", {"more than 0.1 of the net doping"}, false},
             Case{"--arrhenius 50:80 --material si --ed1 45 --solver accurate",
                  {"leaving freeze-out, and the slope no longer gives the level's depth"},
                  false},
             Case{"--preset 2 --arrhenius 12:25", {}, true},
             Case{"--na1 1E11 --ea1 45 --arrhenius 12:25",
                  {"comes within a factor 10 of the compensating density (1e+11 cm^-3)"},
                  false},
         }) {
        SCOPED_TRACE(c.options);
        const std::string options = c.options;
        const auto fit = ReportJson("analyze " + options)["arrhenius"];
        const std::string text = Succeeded("analyze " + options).out;
        EXPECT_EQ(fit["depth_valid"], c.depthValid);
        ASSERT_EQ(fit["notes"].size(), c.noteHas.size()) << fit["notes"];
        for (std::size_t i = 0; i < c.noteHas.size(); ++i) {
            const std::string note = fit["notes"][i];
            EXPECT_NE(note.find(c.noteHas[i]), std::string::npos) << note;
            EXPECT_NE(text.find("  note: " + note + "\n"), std::string::npos)
                << note << "\nnot in\n"
                << text;
        }
        EXPECT_EQ(text.find("note:") == std::string::npos, c.noteHas.empty()) << text;
    }
}

// A null temperature says why. The donor held at exactly half by acceptors
// of half its density is ionised by 0.5 + n/Nd, above 50 % everywhere: no
// crossing at the start of the range, wherever it starts. The default donor
// stays below both marks up to 20 K; preset 3's compensating donor is
// ionised from the start.
TEST(CliAnalyzeReport, NullTemperaturesCarryTheirStatus) {
    const std::string half =
        "analyze --solver accurate --material si --ed1 45 --nd1 1e15 --ea1 45 --na1 5e14 "
        "--end 700 --start ";
    for (const char *start : {"10", "5"}) {
        SCOPED_TRACE(start);
        const auto donor = ReportJson(half + start)["levels"][0];
        EXPECT_TRUE(donor["T50_K"].is_null()) << donor;
        EXPECT_EQ(donor["T50_status"], "above_throughout");
        EXPECT_EQ(donor["T90_status"], "crossed");
        const std::vector<std::string> row = Words(Row(Succeeded(half + start).out, "donor 1"));
        ASSERT_GE(row.size(), 7u);
        EXPECT_EQ(row[5] + " " + row[6], "< " + std::string(start) + ".00") << "above throughout";
    }

    const auto cold = ReportJson("analyze --end 20");
    EXPECT_EQ(cold["levels"][0]["T50_status"], "below_throughout");
    EXPECT_EQ(cold["levels"][0]["T90_status"], "below_throughout");
    EXPECT_TRUE(cold["intrinsic_onset_K"].is_null());
    EXPECT_EQ(cold["intrinsic_onset_status"], "below_throughout");

    const auto ptype = ReportJson("analyze --preset 3");
    EXPECT_EQ(ptype["levels"][0]["T50_status"], "above_throughout");
    EXPECT_EQ(ptype["levels"][1]["T50_status"], "crossed");
    EXPECT_FALSE(ptype["levels"][1]["T50_K"].is_null());
    EXPECT_EQ(ptype["intrinsic_onset_status"], "crossed");
}

} // namespace
