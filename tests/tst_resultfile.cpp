// The result file: what Save writes, what Open reads, and what a broken file
// leaves behind.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "FileHandlers.h"
#include "FloatErrors.h"
#include "Messages.h"
#include "ResultFile.h"
#include "ResultStore.h"
#include "StartupParameters.h"
#include "StateHelpers.h"
#include "SweepHandler.h"
#include "TempDir.h"

using namespace tessmar;
using tessmar::test::FakePlatform;
using tessmar::test::ReadBytes;
using tessmar::test::TempDir;
using tessmar::test::WriteBytes;

namespace {

const std::string kDefaultHeader =
    "2\r\n39\r\n0\r\n0\r\n0\r\n1e+16\r\n0\r\n0\r\n0\r\n10\r\n700\r\n0.1\r\n1\r\n";

StateRecord DefaultParameters() {
    StateRecord s = tessmar::test::StartupParameters();
    s.DataState = HeldData::Results;
    return s;
}

TEST(ResultFileWriter, HeaderRowsAndLineEnds) {
    StateRecord s = DefaultParameters();
    AppendPoint(s, 700, 0.486163166980486, 2.15144355611953e16, 1.15225046689368e16);
    AppendPoint(s, 699.9, 0.5, 1e16, 200);
    AppendPoint(s, 9.5, -0.25, 0, 1e-5);
    s.PointCount = 3;
    EXPECT_EQ(FormatResultFile(s),
              kDefaultHeader +
                  "700  0.486163166980486  2.15144355611953E16  1.15225046689368E16  \r\n\r\n"
                  "699.9  0.5  1E16  200  \r\n\r\n"
                  "9.5  -0.25  0  1E-5  \r\n\r\n");
}

TEST(ResultFileWriter, NoPointsWritesMinusOneAndNoRows) {
    StateRecord s = DefaultParameters();
    const std::string bytes = FormatResultFile(s);
    EXPECT_EQ(bytes.substr(0, 4), "-1\r\n");
    EXPECT_EQ(bytes.size(), kDefaultHeader.size() + 1);

    StateRecord loaded;
    EXPECT_EQ(ParseResultFile(bytes, loaded), 0u);
}

TEST(ResultFileWriter, HeaderNumbersKeepSixDigits) {
    StateRecord s = DefaultParameters();
    s.Nd1 = 1234567;
    s.Nd2 = 1.2345e17;
    s.Ea1 = 0.00001;
    const std::string bytes = FormatResultFile(s);
    EXPECT_NE(bytes.find("\r\n1.23457e+06\r\n1.2345e+17\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n1e-05\r\n"), std::string::npos);
    StateRecord loaded;
    ParseResultFile(bytes, loaded);
    EXPECT_EQ(loaded.Nd1, 1234570);
    EXPECT_EQ(loaded.Nd2, 1.2345e17);
    EXPECT_EQ(loaded.Ea1, 0.00001);
}

struct ReadCase {
    const char *name;
    std::string bytes;
    std::vector<double> temperatures; // of the rows loaded
    int stepIndex;
};

void PrintTo(const ReadCase &c, std::ostream *os) {
    *os << c.name;
}

class ResultFileReader : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ResultFileReader, ReadsAnnouncedRowsFreeForm) {
    StateRecord s;
    EXPECT_EQ(ParseResultFile(GetParam().bytes, s), GetParam().temperatures.size());
    ASSERT_EQ(s.Results.size(), GetParam().temperatures.size());
    for (std::size_t i = 0; i < s.Results.size(); ++i)
        EXPECT_EQ(s.Results[i].T, GetParam().temperatures[i]);
    EXPECT_EQ(s.Results.size(), s.Results.size());
    EXPECT_EQ(s.StepIndex, GetParam().stepIndex);
    EXPECT_EQ(s.Nd1, 1e16);
    EXPECT_EQ(s.TempStep, 0.1);
}

std::string Header(const std::string &first, const std::string &last = "1") {
    return first + "\n39\n0\n0\n0\n1e+16\n0\n0\n0\n10\n700\n0.1\n" + last + "\n";
}

const std::string kRows = "700  1  2  3  \n\n699  4  5  6  \n\n698  7  8  9  \n\n";

INSTANTIATE_TEST_SUITE_P(
    Tolerance, ResultFileReader,
    ::testing::Values(
        ReadCase{"CrLf",
                 kDefaultHeader +
                     "700  1  2  3  \r\n\r\n699  4  5  6  \r\n\r\n698  7  8  9  \r\n\r\n",
                 {700, 699, 698},
                 1},
        ReadCase{"LfOnly", Header("2") + kRows, {700, 699, 698}, 1},
        ReadCase{"TabsAndNoEmptyLines",
                 Header("2") + "700\t1\t2\t3\n699\t4\t5\t6\n698 7 8 9\n",
                 {700, 699, 698},
                 1},
        ReadCase{"RowsSplitOverLines",
                 Header("2") + "700\n1\n2\n3 699 4\n5 6 698\n7\n8\n9\n",
                 {700, 699, 698},
                 1},
        ReadCase{"ExtraRowsIgnored", Header("1") + kRows, {700, 699}, 1},
        ReadCase{"TrailingTextIgnored", Header("0") + "700 1 2 3 garbage", {700}, 1},
        ReadCase{"FractionalCount", Header("1.5") + kRows, {700, 699}, 1},
        ReadCase{"MinusOneLoadsNone", Header("-1") + kRows, {}, 1},
        ReadCase{"AnyNegativeLoadsNone", Header("-7.5"), {}, 1},
        ReadCase{"StepIndexTruncated", Header("0", "2.9") + kRows, {700}, 2},
        ReadCase{"NegativeStepIndexTruncated", Header("0", "-0.5") + kRows, {700}, 0},
        ReadCase{"SpacesAroundHeaderNumbers",
                 "  2 \n 39\n0\n0\n0\n1e+16 \n0\n0\n0\n10\n700\n0.1\n1" + std::string("\n") + kRows,
                 {700, 699, 698},
                 1},
        ReadCase{"LastLineWithoutEmptyLine", Header("0", "1") + "700 1 2 3\n", {700}, 1}),
    [](const auto &info) { return std::string(info.param.name); });

struct BrokenCase {
    const char *name;
    std::string bytes;
    std::string message;
};

void PrintTo(const BrokenCase &c, std::ostream *os) {
    *os << c.name;
}

class BrokenFile : public ::testing::TestWithParam<BrokenCase> {};

// A broken file loads nothing: the store stays empty and the error names
// what is wrong.
TEST_P(BrokenFile, LoadsNothing) {
    StateRecord s;
    try {
        ParseResultFile(GetParam().bytes, s);
        FAIL() << "loaded";
    } catch (const Error &error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
    EXPECT_TRUE(s.Results.empty() && s.Results.empty() && s.Results.empty() && s.Results.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BrokenFile,
    ::testing::Values(
        BrokenCase{"Empty", "", "'' は浮動小数点数ではありません"},
        BrokenCase{"FewHeaderLines", "2\n39\n0\n", "'' は浮動小数点数ではありません"},
        BrokenCase{"LettersInHeader", "2\n39\nabc\n", "'abc' は浮動小数点数ではありません"},
        BrokenCase{"InfInHeader", "inf\n", "'inf' は浮動小数点数ではありません"},
        BrokenCase{"HexInHeader", "0x10\n", "'0x10' は浮動小数点数ではありません"},
        BrokenCase{"EmptyHeaderLine", "2\n\n0\n", "'' は浮動小数点数ではありません"},
        BrokenCase{"TooFewRows", Header("3") + kRows, msg::kDataEndsEarly},
        BrokenCase{"RowShortByOne", Header("0") + "700 1 2", msg::kDataEndsEarly},
        // A file cut inside its last number would otherwise load a wrong value.
        BrokenCase{"LastNumberRunsIntoTheEnd", Header("0") + "700 1 2 2.9238596282847",
                   msg::kDataEndsEarly},
        BrokenCase{"CutInsideAnExponent", Header("0") + "700 1 2 2.9238596282847E-",
                   msg::kDataEndsEarly},
        BrokenCase{"CutInsideAHeaderNumber", "6900\n3", msg::kDataEndsEarly},
        BrokenCase{"HugeCount", Header("2147483648") + kRows, msg::kDataEndsEarly},
        BrokenCase{"AstronomicalCount", Header("1e300") + kRows, msg::kDataEndsEarly},
        BrokenCase{"NanInData", Header("1") + "700 1 2 3 nan 4 5 6",
                   "'nan' は浮動小数点数ではありません"},
        BrokenCase{"CommaInData", Header("0") + "700 1,5 2 3",
                   "'1,5' は浮動小数点数ではありません"},
        BrokenCase{"HeaderValueTooLarge", "1e400\n", msg::kOverflow},
        BrokenCase{"StepIndexTooLarge", Header("0", "1e20") + kRows, msg::kInvalidOp}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ResultFileReader, HeaderErrorKeepsTheLinesReadBefore) {
    StateRecord s;
    s.Nd1 = 5;
    EXPECT_THROW(ParseResultFile("2\n40\n1\n2\n3\nx\n", s), ConvertError);
    EXPECT_EQ(s.Ed1, 40);
    EXPECT_EQ(s.Ea2, 3);
    EXPECT_EQ(s.Nd1, 5);
}

// Save and Open through the handlers, with the dialogs answered.
struct FileHandlers : ::testing::Test {
    void Sweep() {
        ui.edits[8] = "5";
        ui.edits[9] = "40";
        ui.comboIndex = 4;
        Button1Click(s, ui);
        ASSERT_EQ(s.DataState, HeldData::Results);
    }
    TempDir dir;
    FakePlatform ui;
    StateRecord s;
};

TEST_F(FileHandlers, SaveWithoutDataOpensNoDialog) {
    ui.paths = {dir.File("x.dat")};
    Save1Click(s, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, msg::kNoData);
    EXPECT_EQ(ui.paths.size(), 1u);
}

TEST_F(FileHandlers, RoundTripRefillsFieldsAndDrawsRowsFrom10K) {
    Sweep();
    const std::string path = dir.File("kekka01.dat");
    WriteBytes(path, "old contents");
    ui.paths = {path};
    Save1Click(s, ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ReadBytes(path), FormatResultFile(s)) << "replaced without a question";

    FakePlatform other;
    other.edits = std::vector<std::string>(11, "");
    other.comboIndex = 0;
    other.paths = {path};
    StateRecord loaded;
    Open1Click(loaded, other);
    EXPECT_EQ(loaded.DataState, HeldData::Results);
    EXPECT_EQ(loaded.PointCount, 8); // 40, 35, ..., 5
    EXPECT_EQ(loaded.Results.size(), s.Results.size());
    for (std::size_t i = 0; i < s.Results.size(); ++i)
        EXPECT_EQ(loaded.Results[i].T, s.Results[i].T);
    EXPECT_NEAR(loaded.Results[3].n, s.Results[3].n, s.Results[3].n * 1e-14) << "15 digits kept";
    EXPECT_EQ(other.edits, (std::vector<std::string>{"39", "0", "0", "0", "1E16", "0", "0", "0",
                                                     "5", "40", ""}));
    EXPECT_EQ(other.comboIndex, 4);
    const auto drawn = other.SeriesPoints(Series::N);
    ASSERT_EQ(drawn.size(), 7u) << "the row at 5 K is held but not drawn";
    EXPECT_EQ(drawn.back().x, 100);
    EXPECT_EQ(FormatResultFile(loaded), FormatResultFile(s)) << "a loaded file saves the same";
}

TEST_F(FileHandlers, FailedSaveReportsAndKeepsTheOldFileAndTheResults) {
    Sweep();
    const std::string path = dir.File("sub"); // a folder cannot be replaced
    std::filesystem::create_directory(path);
    ui.paths = {path};
    Save1Click(s, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, msg::kFileError);
    EXPECT_EQ(ui.messages[0].caption, msg::kCaptionFileError);
    EXPECT_EQ(ui.messages[0].flags, static_cast<unsigned>(kMbOk));
    EXPECT_EQ(s.DataState, HeldData::Results);
    EXPECT_EQ(s.PointCount, 8);
}

TEST_F(FileHandlers, MissingFileReportsThatItCannotBeOpened) {
    for (const std::string &path : {dir.File("none.dat"), dir.path().string()}) {
        ui.messages.clear();
        ui.paths = {path};
        Open1Click(s, ui);
        ASSERT_EQ(ui.messages.size(), 1u) << path;
        EXPECT_EQ(ui.messages[0].text, msg::kFileError);
        EXPECT_EQ(ui.messages[0].caption, msg::kCaptionFileError);
        EXPECT_EQ(s.DataState, HeldData::None);
    }
}

TEST_F(FileHandlers, TruncatedFileLoadsNothingAndLeavesFieldsAlone) {
    Sweep();
    const std::string path = dir.File("short.dat");
    WriteBytes(path, Header("5") + kRows);
    ui.answers = {kIdYes};
    ui.paths = {path};
    ui.edits[0] = "kept";
    EXPECT_THROW(Open1Click(s, ui), TruncatedDataError);
    EXPECT_EQ(s.DataState, HeldData::None);
    EXPECT_EQ(s.PointCount, 0);
    EXPECT_TRUE(s.Results.empty());
    EXPECT_TRUE(ui.points.empty());
    EXPECT_EQ(ui.edits[0], "kept");
}

} // namespace
