// The calculation model in a result file: written after the rows, read back
// whole, absent for the classic model, refused when it names a setting this
// program does not know.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "FileHandlers.h"
#include "MaterialFile.h"
#include "Messages.h"
#include "ModelTrailer.h"
#include "StateHelpers.h"
#include "SweepHandler.h"
#include "TempDir.h"

using namespace tessmar;
using tessmar::test::FakePlatform;
using tessmar::test::TempDir;

namespace {

ModelSettings EveryKindOfSetting() {
    ModelSettings s;
    s.solver = SolverKind::Accurate;
    s.statistics = physics::Statistics::FermiDirac;
    s.material = *physics::FindBuiltinMaterial("gaas");
    s.material.name = "my gaas";
    s.material.gap0J *= 1.0000000000000000001L; // a value no built-in holds
    s.extraLevels = {
        {physics::LevelKind::Donor, 5.8L, 3e15L, std::nullopt},
        {physics::LevelKind::Acceptor, 26.7L, 1.234567890123456789e14L, 4.5L},
        {physics::LevelKind::Donor, 0.1L, 0, 1},
    };
    return s;
}

void ExpectSameModel(const ModelSettings &a, const ModelSettings &b) {
    EXPECT_EQ(a.solver, b.solver);
    EXPECT_EQ(a.statistics, b.statistics);
    EXPECT_EQ(physics::WriteMaterialJson(a.material), physics::WriteMaterialJson(b.material));
    EXPECT_EQ(a.material.gap0J, b.material.gap0J);
    ASSERT_EQ(a.extraLevels.size(), b.extraLevels.size());
    for (std::size_t i = 0; i < a.extraLevels.size(); ++i) {
        EXPECT_EQ(a.extraLevels[i].kind, b.extraLevels[i].kind) << i;
        EXPECT_EQ(a.extraLevels[i].depthMeV, b.extraLevels[i].depthMeV) << i;
        EXPECT_EQ(a.extraLevels[i].densityCm3, b.extraLevels[i].densityCm3) << i;
        EXPECT_EQ(a.extraLevels[i].degeneracy, b.extraLevels[i].degeneracy) << i;
    }
}

TEST(ModelTrailer, EverySettingComesBackThroughAFile) {
    TempDir dir;
    FakePlatform ui;
    ui.edits[kEditTempStart - 1] = "600";
    ui.comboIndex = 5;
    StateRecord s;
    s.Model = EveryKindOfSetting();
    Button1Click(s, ui);
    ASSERT_EQ(s.DataState, HeldData::Results) << (ui.messages.empty() ? "" : ui.messages[0].text);
    ui.paths = {dir.File("model.dat")};
    Save1Click(s, ui);

    const std::string bytes = test::ReadBytes(dir.File("model.dat"));
    EXPECT_NE(bytes.find("\r\n#tessmar-solver accurate\r\n"), std::string::npos);

    StateRecord loaded;
    FakePlatform other;
    LoadResultFile(loaded, other, dir.File("model.dat"));
    ASSERT_EQ(loaded.DataState, HeldData::Results)
        << (other.messages.empty() ? "" : other.messages[0].text);
    ExpectSameModel(loaded.Model, s.Model);
    EXPECT_EQ(loaded.Results.size(), s.Results.size());

    // Loaded, the run is reproduced: the same settings sweep to the same file.
    Button1Click(loaded, other);
    EXPECT_EQ(ResultFileBytes(loaded), bytes);
}

TEST(ModelTrailer, ClassicFilesCarryNoneAndLoadAsClassic) {
    EXPECT_EQ(FormatModelTrailer(ModelSettings{}), "");
    TempDir dir;
    FakePlatform ui;
    ui.comboIndex = 5;
    StateRecord classic;
    Button1Click(classic, ui);
    const std::string bytes = ResultFileBytes(classic);
    EXPECT_EQ(bytes.find("#tessmar-"), std::string::npos);
    test::WriteBytes(dir.File("old.dat"), bytes);

    StateRecord s;
    s.Model = EveryKindOfSetting(); // a model in force before the load
    LoadResultFile(s, ui, dir.File("old.dat"));
    ASSERT_EQ(s.DataState, HeldData::Results);
    EXPECT_TRUE(IsClassic(s.Model));
}

struct RefusedCase {
    const char *name;
    std::string trailer;
    std::string named; // what the message must name
};

void PrintTo(const RefusedCase &c, std::ostream *os) {
    *os << c.name;
}

class RefusedSetting : public ::testing::TestWithParam<RefusedCase> {};

// Nothing is loaded, and the message names the setting.
TEST_P(RefusedSetting, LoadsNothingAndNamesIt) {
    TempDir dir;
    FakePlatform ui;
    ui.comboIndex = 5;
    StateRecord swept;
    Button1Click(swept, ui);
    test::WriteBytes(dir.File("f.dat"), ResultFileBytes(swept) + GetParam().trailer);

    StateRecord s;
    FakePlatform other;
    LoadResultFile(s, other, dir.File("f.dat"));
    EXPECT_EQ(s.DataState, HeldData::None);
    EXPECT_TRUE(s.Results.empty());
    EXPECT_TRUE(other.points.empty());
    ASSERT_EQ(other.messages.size(), 1u);
    EXPECT_EQ(other.messages[0].caption, msg::kCaptionFileError);
    EXPECT_NE(other.messages[0].text.find(GetParam().named), std::string::npos)
        << other.messages[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Trailers, RefusedSetting,
    ::testing::Values(
        RefusedCase{"UnknownSetting", "#tessmar-magnetic-field 3\r\n", "#tessmar-magnetic-field"},
        RefusedCase{"UnknownSolver", "#tessmar-solver newton\r\n", "#tessmar-solver"},
        RefusedCase{"UnknownStatistics", "#tessmar-statistics bose\r\n", "#tessmar-statistics"},
        RefusedCase{"BrokenMaterial", "#tessmar-material {\"name\":\r\n", "#tessmar-material"},
        RefusedCase{"LevelWithoutDensity", "#tessmar-donor 45\r\n", "#tessmar-donor"},
        RefusedCase{"LevelWithLetters", "#tessmar-acceptor 45 x\r\n", "#tessmar-acceptor"}),
    [](const auto &info) { return std::string(info.param.name); });

// A reader that stops after the announced rows sees an ordinary file.
TEST(ModelTrailer, RowsReadAsBeforeWithTheLinesAfterThem) {
    FakePlatform ui;
    ui.comboIndex = 5;
    StateRecord s;
    s.Model.solver = SolverKind::Accurate;
    Button1Click(s, ui);
    StateRecord plain;
    const std::string bytes = ResultFileBytes(s);
    EXPECT_EQ(ParseResultFile(bytes, plain), s.Results.size());
    EXPECT_EQ(bytes.substr(0, FormatResultFile(s).size()), FormatResultFile(s));
}

} // namespace
