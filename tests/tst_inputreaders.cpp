// The readers of what a user hands the program: a material file, measured
// Hall data and the model lines of a result file. Each takes only a regular
// file of bounded size, says what is wrong in a message that quotes the
// input harmlessly, and loads again whatever the program itself writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "ChildProcess.h"
#include "FakePlatform.h"
#include "FileHandlers.h"
#include "HallData.h"
#include "MaterialFile.h"
#include "Messages.h"
#include "ModelTrailer.h"
#include "PhysicsErrors.h"
#include "ResultFile.h"
#include "StateHelpers.h"
#include "SweepHandler.h"
#include "TempDir.h"

using namespace tessmar;
using tessmar::test::ChildLimits;
using tessmar::test::FakePlatform;
using tessmar::test::RunInChild;
using tessmar::test::TempDir;

namespace {

// True when a message can go to a terminal as it is: no control byte, no
// C1 control, and short.
::testing::AssertionResult Harmless(const std::string &message) {
    for (std::size_t i = 0; i < message.size(); ++i) {
        const auto byte = static_cast<unsigned char>(message[i]);
        const bool c1 = byte == 0xc2 && i + 1 < message.size() &&
                        static_cast<unsigned char>(message[i + 1]) < 0xa0;
        if (byte < 0x20 || byte == 0x7f || c1)
            return ::testing::AssertionFailure() << "control byte at " << i << ": " << message;
    }
    if (message.size() > 1000)
        return ::testing::AssertionFailure()
               << message.size() << " bytes: " << message.substr(0, 200);
    return ::testing::AssertionSuccess();
}

// ---- Only regular files, refused without waiting or reading -------------

struct PlaceCase {
    const char *name;
    std::function<std::string(const TempDir &)> place;
    const char *said; // what each message says
};

struct ReaderCase {
    const char *name;
    std::function<void(const std::string &)> read; // throws the reader's error
};

const PlaceCase kPlaces[] = {
    {"fifo",
     [](const TempDir &dir) {
         ::mkfifo(dir.File("pipe").c_str(), 0644);
         return dir.File("pipe");
     },
     "not a regular file"},
    {"endless device", [](const TempDir &) { return std::string("/dev/zero"); },
     "not a regular file"},
    {"folder",
     [](const TempDir &dir) {
         std::filesystem::create_directory(dir.File("folder"));
         return dir.File("folder");
     },
     "folder"},
};

const ReaderCase kReaders[] = {
    {"material by path", [](const std::string &path) { physics::LoadMaterial(path); }},
    {"material file", [](const std::string &path) { physics::ReadMaterialFile(path); }},
    {"hall data", [](const std::string &path) { physics::ReadHallDataFile(path); }},
};

// A reader that opens a FIFO waits for a writer for ever, and one that
// reads /dev/zero fills memory: the child's watchdog and memory ceiling
// turn either into a failure instead of a hung or swamped machine.
TEST(InputReaders, RefuseWhatIsNoRegularFileWithoutWaiting) {
    for (const PlaceCase &place : kPlaces) {
        TempDir dir;
        const std::string path = place.place(dir);
        if (!std::filesystem::exists(path)) continue; // no /dev/zero here
        for (const ReaderCase &reader : kReaders) {
            SCOPED_TRACE(std::string(reader.name) + " of a " + place.name);
            ChildLimits limits;
            limits.addressSpaceBytes = std::size_t{1} << 30;
            limits.watchdogSeconds = 60;
            const auto child = RunInChild(
                [&]() -> std::vector<std::string> {
                    try {
                        reader.read(path);
                    } catch (const Error &error) {
                        return {"refused", error.what()};
                    }
                    return {"read", ""};
                },
                limits);
            ASSERT_TRUE(child.exited) << child.failure;
            ASSERT_EQ(child.fields.size(), 2u);
            EXPECT_EQ(child.fields[0], "refused");
            EXPECT_NE(child.fields[1].find(place.said), std::string::npos) << child.fields[1];
        }
    }
}

// ---- The material file: bounded, not empty, its name harmless -----------

class MaterialOnDisk : public ::testing::Test {
  protected:
    std::string Write(const std::string &bytes) {
        test::WriteBytes(dir.File("m.json"), bytes);
        return dir.File("m.json");
    }
    std::string RefusalOf(const std::string &path) {
        try {
            physics::LoadMaterial(path);
        } catch (const physics::MaterialFileError &error) {
            return error.what();
        }
        return "accepted";
    }
    TempDir dir;
};

TEST_F(MaterialOnDisk, EmptyOrTooLargeSaysSo) {
    EXPECT_NE(RefusalOf(Write("")).find("is empty"), std::string::npos);
    EXPECT_NE(RefusalOf(Write("\n\n  \n")).find("is empty"), std::string::npos);
    // Refused by its size, before its text is parsed: newlines alone once
    // took seconds and gigabytes to be found wanting.
    const std::string tooLarge =
        RefusalOf(Write(std::string(physics::kMaxMaterialFileBytes + 1, '\n')));
    EXPECT_NE(tooLarge.find("larger than 1 MiB"), std::string::npos) << tooLarge;
}

TEST_F(MaterialOnDisk, MessagesQuoteTheFileHarmlessly) {
    const std::string sound = physics::WriteMaterialJson(*physics::FindBuiltinMaterial("si"));
    const auto withName = [&](const std::string &name) {
        std::string text = sound;
        text.replace(text.find("\"si\""), 4, "\"" + name + "\"");
        return text;
    };
    const struct {
        const char *what;
        std::string text;
        const char *said;
    } cases[] = {
        {"escape in the name", withName("si\\u001b]0;owned\\u0007"), "control characters"},
        {"clear screen in the name", withName("si\\u001b[2J"), "control characters"},
        {"C1 control in the name", withName("si\\u009b31m"), "control characters"},
        {"name of a megabyte", withName(std::string(900000, 'x')), "at most 100 characters"},
        {"escape in a key", "{\"na\x1b[31mme\": 1}", "parse error"},
        {"huge unknown key", "{\"" + std::string(900000, 'k') + "\": 1}", "unknown key"},
        {"huge string at a syntax error", "{\"name\": \"" + std::string(900000, 't') + "\x01\"}",
         "parse error"},
        {"raw escape in a string", "{\"name\": \"a\x1b[2Jb\"}", "parse error"},
        // The text read mimics the parser's own "'; expected " before raw bytes.
        {"the parser's words in the text read",
         std::string("{\"pb'; expected \x7f\x7f\x7f", 19) + std::string(1, '\0') + "\x7f\x7f\"}",
         "parse error"},
        {"the parser's words at the end of the text read",
         "{ \"name\": \"my-si'; expected \x7f\x7f\x7f\x1b[2J", "parse error"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = RefusalOf(Write(c.text));
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
        EXPECT_TRUE(Harmless(message));
    }
    // The path, too, is quoted.
    const std::string odd = dir.File("m\x1b[31m.json");
    test::WriteBytes(odd, "");
    EXPECT_TRUE(Harmless(RefusalOf(odd)));
}

// ---- Measured data with the line ends of old Mac programs ----------------

TEST(InputReaders, HallDataTakesLoneCarriageReturnsAsLineEnds) {
    const physics::HallData data = physics::ParseHallData("T_K,n_cm3\r100,1e15\r200,2e15\r");
    ASSERT_EQ(data.points.size(), 2u);
    EXPECT_EQ(data.points[1].temperatureK, 200);
    EXPECT_EQ(data.points[1].line, 3);
    try {
        physics::ParseHallData("T_K,n_cm3\r100,1e15\r200,x\r");
        ADD_FAILURE() << "accepted";
    } catch (const physics::HallDataError &error) {
        EXPECT_EQ(error.line(), 3) << error.what();
    }
}

// ---- The model lines of a result file ------------------------------------

// A swept file of the given model, 10 K to 700 K in 10 K steps.
std::string SweptFile(const ModelSettings &model) {
    FakePlatform ui;
    ui.comboIndex = 5;
    StateRecord s;
    s.Model = model;
    Button1Click(s, ui);
    EXPECT_EQ(s.DataState, HeldData::Results) << (ui.messages.empty() ? "" : ui.messages[0].text);
    return ResultFileBytes(s);
}

ModelSettings Accurate() {
    ModelSettings model;
    model.solver = SolverKind::Accurate;
    return model;
}

// The message of loading the bytes, "" when they load.
std::string LoadMessage(const std::string &bytes) {
    TempDir dir;
    test::WriteBytes(dir.File("f.dat"), bytes);
    StateRecord s;
    FakePlatform ui;
    LoadResultFile(s, ui, dir.File("f.dat"));
    if (ui.messages.empty()) return "";
    EXPECT_EQ(s.DataState, HeldData::None);
    EXPECT_TRUE(s.Results.empty());
    return ui.messages[0].text;
}

std::string Replaced(std::string text, const std::string &from, const std::string &to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ModelLines, RefusedNamingTheLineAndQuotingItHarmlessly) {
    const std::string file = SweptFile(Accurate());
    const std::string solverLine = "#tessmar-solver accurate\r\n";
    const std::string alpha = "\"varshni_alpha_J_per_K\":7.57746000000000009e-23";
    const struct {
        const char *what;
        std::string bytes;
        const char *named;
        const char *said;
    } cases[] = {
        {"solver twice", file + "#tessmar-solver classic\r\n", "'#tessmar-solver'", "twice"},
        {"statistics twice", file + "#tessmar-statistics fermi-dirac\r\n", "#tessmar-statistics",
         "twice"},
        {"material twice", file + "#tessmar-material {\"name\":\"x\"}\r\n", "#tessmar-material",
         "twice"},
        {"negative density", file + "#tessmar-donor 45 -1e15\r\n", "#tessmar-donor 45 -1e15",
         "the density"},
        {"density beyond the doubles", file + "#tessmar-donor 45 1e999\r\n",
         "#tessmar-donor 45 1e999", "the density"},
        {"degeneracy 0", file + "#tessmar-acceptor 45 1e15 0\r\n", "#tessmar-acceptor",
         "the degeneracy"},
        {"negative degeneracy", file + "#tessmar-donor 45 1e15 -2\r\n", "#tessmar-donor",
         "the degeneracy"},
        {"degeneracy beyond the doubles", file + "#tessmar-donor 45 1e15 1e4000\r\n",
         "#tessmar-donor", "the degeneracy"},
        {"depth across the gap", file + "#tessmar-donor 5000 1e15\r\n", "#tessmar-donor 5000",
         "outside the band gap (0 to 1169.93 meV at 10 K)"},
        {"negative depth", file + "#tessmar-acceptor -45 1e15\r\n", "#tessmar-acceptor -45",
         "outside the band gap"},
        // Ten times the classic alpha: the gap closes near 539 K, within
        // the rows, which end at 700 K.
        {"gap closing below the warmest row",
         Replaced(file, alpha, "\"varshni_alpha_J_per_K\":7.57746e-22"), "#tessmar-material",
         "closes at 539.149 K, below the file's warmest row at 700 K"},
        {"escape in the solver", Replaced(file, solverLine, "#tessmar-solver bogus\x1b[31m\r\n"),
         "#tessmar-solver", "bogus\\x1B[31m"},
        {"escape in the setting", file + "#tessmar-solverbogus\x1b]0;t\x07\r\n",
         "#tessmar-solverbogus\\x1B]0;t\\x07", ""},
        {"escape in the material name",
         Replaced(file, "\"name\":\"classic\"", "\"name\":\"c\\u001b[2J\""), "#tessmar-material",
         "control characters"},
        {"model line of 900 KB",
         Replaced(file, solverLine, "#tessmar-solver " + std::string(900000, 'a') + "\r\n"),
         "#tessmar-solver", "aaaa"},
        {"material line of 900 KB",
         Replaced(file, "\"name\":\"classic\"", "\"n" + std::string(900000, 'a') + "\":1"),
         "#tessmar-material", "unknown key"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = LoadMessage(c.bytes);
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
        EXPECT_TRUE(Harmless(message));
    }
    // Level lines repeat by nature, one line a level.
    EXPECT_EQ(LoadMessage(file + "#tessmar-donor 45 1e15\r\n#tessmar-donor 45 1e15\r\n"), "");
}

// What the writer writes the reader loads; what the reader would refuse the
// writer does not write, and both name the one limit they share.
TEST(ModelLines, WriterAndReaderAgreeOnTheirSize) {
    const std::string limit = std::to_string(kLongestTrailerBytes);
    FakePlatform ui;
    ui.comboIndex = 5;
    StateRecord swept;
    swept.Model = Accurate();
    Button1Click(swept, ui);
    ASSERT_EQ(swept.DataState, HeldData::Results);
    const std::string rows = FormatResultFile(swept, swept.Results);

    // The largest material a file may hold, and levels up to the limit.
    ModelSettings large = Accurate();
    large.material = physics::ClassicMaterial();
    large.material.source.assign(physics::kMaxMaterialFileBytes - 1000, 's');
    const physics::Level level{physics::LevelKind::Donor, 45, 1e10L, std::nullopt};
    const std::size_t base = FormatModelTrailer(large).size();
    large.extraLevels = {level};
    const std::size_t perLevel = FormatModelTrailer(large).size() - base;
    large.extraLevels.assign((kLongestTrailerBytes - base) / perLevel, level);
    const std::string lines = FormatModelTrailer(large);
    EXPECT_GT(lines.size(), kLongestTrailerBytes - perLevel);
    EXPECT_EQ(LoadMessage(rows + lines), "");

    // One more level and neither writes nor reads it.
    ModelSettings tooLarge = large;
    tooLarge.extraLevels.push_back(level);
    try {
        FormatModelTrailer(tooLarge);
        ADD_FAILURE() << "written";
    } catch (const SettingsTooLargeError &error) {
        EXPECT_NE(std::string(error.what()).find(limit), std::string::npos) << error.what();
    }
    TempDir dir;
    ui.paths = {dir.File("f.dat")};
    swept.Model = tooLarge;
    Save1Click(swept, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(limit), std::string::npos) << ui.messages[0].text;
    EXPECT_FALSE(std::filesystem::exists(dir.File("f.dat")));

    // Read, the lines name their own limit, not the whole file's.
    const std::string message = LoadMessage(rows + lines + "#tessmar-donor 45 1e10\r\n");
    EXPECT_NE(message.find(limit), std::string::npos) << message;
    EXPECT_EQ(message.find(std::to_string(kLargestResultFileBytes)), std::string::npos) << message;
}

} // namespace
