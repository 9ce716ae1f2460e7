// Result files that other programs, other versions or a crashed save leave
// behind, opened through File > Open: each ends with its clear message (a
// box or an error) or a load, leaves no half-loaded state, and stays within
// bounded memory and time. Every case runs in a child process under an
// address-space ceiling and a watchdog.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sys/stat.h>

#include "ChildProcess.h"
#include "FakePlatform.h"
#include "FileHandlers.h"
#include "FloatErrors.h"
#include "Messages.h"
#include "StateHelpers.h"
#include "TempDir.h"

using namespace tessmar;
using tessmar::test::ChildLimits;
using tessmar::test::FakePlatform;
using tessmar::test::RunInChild;
using tessmar::test::TempDir;
using tessmar::test::WriteBytes;

namespace {

// How a load ends: rows loaded, the box "cannot be opened", or an error left
// to the application's error box.
enum class Answer { Loaded, MessageBox, Error };

struct HostileCase {
    const char *name;
    std::function<std::string(const TempDir &)> place; // puts the file there, gives its path
    Answer answer;
    std::function<std::string()> message; // of the box or the error
    std::size_t rows = 0;                 // when loaded
    bool ordinaryUser = false;
};

void PrintTo(const HostileCase &c, std::ostream *os) {
    *os << c.name;
}

// The conversion message as it quotes a text of at most 100 bytes without NUL.
std::string NotANumber(const std::string &text) {
    return "'" + text + "' は浮動小数点数ではありません";
}

const std::string kHeaderTail =
    "39\r\n0\r\n0\r\n0\r\n1e+16\r\n0\r\n0\r\n0\r\n10\r\n700\r\n0.1\r\n1\r\n";
const std::string kCrLfRows = "700  1  2  3  \r\n\r\n699  4  5  6  \r\n\r\n698  7  8  9  \r\n\r\n";

std::string CrLfHeader(const std::string &first) {
    return first + "\r\n" + kHeaderTail;
}

// A file holding the bytes.
std::function<std::string(const TempDir &)> File(std::string bytes) {
    return [bytes](const TempDir &dir) {
        WriteBytes(dir.File("hostile.dat"), bytes);
        return dir.File("hostile.dat");
    };
}

std::function<std::string(const TempDir &)> FileMadeBy(std::string (*make)()) {
    return [make](const TempDir &dir) {
        WriteBytes(dir.File("hostile.dat"), make());
        return dir.File("hostile.dat");
    };
}

std::function<std::string()> Text(std::string text) {
    return [text] { return text; };
}

std::string Repeated(const std::string &text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// 10 MiB of digits and no line end: one header line of ten million digits.
std::string TenMegabyteLine() {
    std::string line;
    line.reserve(10u << 20);
    while (line.size() < (10u << 20))
        line += "1234567890";
    return line;
}

// A header announcing 1 Mi rows, all on a single 10 MiB line.
constexpr std::size_t kRowsOnOneLine = 1u << 20;
std::string TenMegabyteDataLine() {
    std::string bytes = CrLfHeader(std::to_string(kRowsOnOneLine - 1));
    for (std::size_t i = 0; i < kRowsOnOneLine; ++i)
        bytes += "700 1 2 3 ";
    return bytes;
}

// A picture opened by mistake: the PNG signature, then random bytes.
std::string PngImage() {
    std::mt19937 random(20240601);
    std::string bytes = "\x89PNG\r\n\x1a\n";
    for (int i = 0; i < 65536; ++i)
        bytes += static_cast<char>(random() & 0xff);
    return bytes;
}

// What a crash can leave of a file whose size reached the disk before its
// contents did.
std::string ZeroFilled() {
    return std::string(65536, '\0');
}

// The default file as a text editor saves it in "Unicode": UTF-16LE after
// the byte-order mark FF FE.
std::string Utf16WithBom() {
    std::string bytes = "\xff\xfe";
    for (char c : CrLfHeader("2") + kCrLfRows) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// With carriage returns ignored, a file with CR alone at the line ends is a
// single line: its whole text is line 1.
std::string WithCrLineEnds() {
    std::string bytes = CrLfHeader("2") + kCrLfRows;
    std::erase(bytes, '\n');
    return bytes;
}
std::string CrLineEndsAsRead() {
    std::string bytes = WithCrLineEnds();
    std::erase(bytes, '\r');
    return bytes;
}

std::string Unreadable(const TempDir &dir) {
    ::chmod(dir.path().c_str(), 0755);
    WriteBytes(dir.File("secret.dat"), CrLfHeader("2") + kCrLfRows);
    ::chmod(dir.File("secret.dat").c_str(), 0);
    return dir.File("secret.dat");
}

std::string Fifo(const TempDir &dir) {
    ::mkfifo(dir.File("pipe.dat").c_str(), 0666);
    return dir.File("pipe.dat");
}

std::string Folder(const TempDir &dir) {
    std::filesystem::create_directory(dir.File("folder.dat"));
    return dir.File("folder.dat");
}

std::string SymlinkLoop(const TempDir &dir) {
    std::filesystem::create_symlink(dir.File("loop.dat"), dir.File("loop.dat"));
    return dir.File("loop.dat");
}

class HostileFile : public ::testing::TestWithParam<HostileCase> {};

// The child reports how the load ended, its message and caption, the rows
// held, and whether anything of a failed load stayed behind.
TEST_P(HostileFile, AnswersClearlyInBoundedMemoryAndTime) {
    const HostileCase &c = GetParam();
    TempDir dir;
    const std::string path = c.place(dir);

    ChildLimits limits;
    limits.addressSpaceBytes = std::size_t{2} << 30;
    limits.watchdogSeconds = 120;
    limits.ordinaryUser = c.ordinaryUser;
    const auto child = RunInChild(
        [&path]() -> std::vector<std::string> {
            FakePlatform ui;
            ui.paths = {path};
            StateRecord s;
            std::string answer = "loaded", message, caption;
            try {
                Open1Click(s, ui);
            } catch (const Error &error) {
                answer = "error";
                message = error.what();
            }
            if (answer == "loaded" && !ui.messages.empty()) {
                answer = "box";
                message = ui.messages[0].text;
                caption = ui.messages[0].caption;
            }
            const bool consistent = s.Results.size() == s.Results.size() &&
                                    s.Results.size() == s.Results.size() &&
                                    s.Results.size() == s.Results.size() &&
                                    static_cast<std::size_t>(s.PointCount) == s.Results.size();
            const bool untouched = s.Results.empty() && s.PointCount == 0 &&
                                   s.DataState == HeldData::None && ui.points.empty() &&
                                   ui.writtenEdits.empty() && ui.comboIndex == 1;
            return {answer,
                    message,
                    caption,
                    std::to_string(s.Results.size()),
                    s.DataState == HeldData::Results ? "1" : "0", // as the classic flag reads
                    consistent ? "consistent" : "inconsistent",
                    untouched ? "untouched" : "touched",
                    std::to_string(ui.messages.size())};
        },
        limits);
    ASSERT_TRUE(child.exited) << child.failure;
    ASSERT_EQ(child.fields.size(), 8u);
    std::cout << "[ memory   ] " << c.name << ": peak " << child.peakKib << " KiB\n";
    RecordProperty("peak_kib", std::to_string(child.peakKib));

    const std::string &answer = child.fields[0], &message = child.fields[1],
                      &caption = child.fields[2], &rows = child.fields[3],
                      &dataState = child.fields[4], &consistent = child.fields[5],
                      &untouched = child.fields[6], &boxes = child.fields[7];
    EXPECT_EQ(consistent, "consistent");
    switch (c.answer) {
    case Answer::Loaded:
        EXPECT_EQ(answer, "loaded") << message.substr(0, 200);
        EXPECT_EQ(rows, std::to_string(c.rows));
        EXPECT_EQ(dataState, "1");
        return;
    case Answer::MessageBox:
        EXPECT_EQ(answer, "box") << message.substr(0, 200);
        EXPECT_EQ(caption, msg::kCaptionFileError);
        EXPECT_EQ(boxes, "1");
        break;
    case Answer::Error:
        EXPECT_EQ(answer, "error");
        EXPECT_EQ(boxes, "0");
        break;
    }
    // Shown short on failure: a message that quoted a whole line could run to megabytes.
    const std::string expected = c.message();
    EXPECT_TRUE(message == expected)
        << "got " << message.size() << " bytes: " << message.substr(0, 200) << "\nwanted "
        << expected.size() << " bytes: " << expected.substr(0, 200);
    EXPECT_EQ(untouched, "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFile,
    ::testing::Values(
        HostileCase{"EmptyFile", File(""), Answer::Error, Text(NotANumber(""))},
        HostileCase{"OnlyThreeHeaderLines", File("2\r\n39\r\n0\r\n"), Answer::Error,
                    Text(NotANumber(""))},
        HostileCase{"HeaderLineWithLetters", File("2\r\n39\r\nnull\r\n" + kHeaderTail),
                    Answer::Error, Text(NotANumber("null"))},
        HostileCase{"InfInHeader", File("2\r\n39\r\n0\r\n0\r\n0\r\ninf\r\n"), Answer::Error,
                    Text(NotANumber("inf"))},
        HostileCase{"NanInHeader", File("NaN\r\n"), Answer::Error, Text(NotANumber("NaN"))},
        HostileCase{"HexInHeader", File("0x1p4\r\n"), Answer::Error, Text(NotANumber("0x1p4"))},
        HostileCase{"InfInData", File(CrLfHeader("0") + "700 1 inf 3"), Answer::Error,
                    Text(NotANumber("inf"))},
        HostileCase{"NanInData", File(CrLfHeader("0") + "700 nan 2 3"), Answer::Error,
                    Text(NotANumber("nan"))},
        HostileCase{"HexInData", File(CrLfHeader("0") + "0x2BC 1 2 3"), Answer::Error,
                    Text(NotANumber("0x2BC"))},
        HostileCase{"TenMegabyteSingleLine", FileMadeBy(TenMegabyteLine), Answer::Error,
                    Text(NotANumber(Repeated("1234567890", 10) + "\u2026"))},
        HostileCase{"TenMegabyteLineOfRows", FileMadeBy(TenMegabyteDataLine), Answer::Loaded,
                    Text(""), kRowsOnOneLine},
        HostileCase{"AnnouncesTwoToThe31Rows", File(CrLfHeader("2147483648") + kCrLfRows),
                    Answer::Error, Text(msg::kDataEndsEarly)},
        HostileCase{"Announces1e300Rows", File(CrLfHeader("1e300") + kCrLfRows), Answer::Error,
                    Text(msg::kDataEndsEarly)},
        HostileCase{"NegativeCount", File(CrLfHeader("-5") + kCrLfRows), Answer::Loaded, Text(""),
                    0},
        HostileCase{"NegativeFractionalCount", File(CrLfHeader("-0.5") + kCrLfRows), Answer::Loaded,
                    Text(""), 0},
        HostileCase{"FractionalCount", File(CrLfHeader("1.5") + kCrLfRows), Answer::Loaded,
                    Text(""), 2},
        HostileCase{"DataRowShortByOne",
                    File(CrLfHeader("1") + "700  1  2  3  \r\n\r\n699  4  5  \r\n\r\n"),
                    Answer::Error, Text(msg::kDataEndsEarly)},
        HostileCase{"BinaryGarbage", FileMadeBy(PngImage), Answer::Error,
                    Text(NotANumber("\\x89PNG"))},
        HostileCase{"ZeroFilled", FileMadeBy(ZeroFilled), Answer::Error,
                    [] { return NotANumber(Repeated("\\x00", 100) + "\u2026"); }},
        HostileCase{"Utf16WithBom", FileMadeBy(Utf16WithBom), Answer::Error,
                    Text(NotANumber("\\xFF\\xFE2\\x00\\x00"))},
        HostileCase{"Utf8WithBom", File("\xef\xbb\xbf" + CrLfHeader("2") + kCrLfRows),
                    Answer::Error,
                    Text(NotANumber("\xef\xbb\xbf"
                                    "2"))},
        HostileCase{"CrOnlyLineEnds", FileMadeBy(WithCrLineEnds), Answer::Error,
                    [] { return NotANumber(CrLineEndsAsRead()); }},
        HostileCase{"Directory", Folder, Answer::MessageBox, Text(msg::kFileError)},
        HostileCase{"UnreadableFile", Unreadable, Answer::MessageBox, Text(msg::kFileError), 0,
                    true},
        HostileCase{"PathThatDoesNotExist",
                    [](const TempDir &dir) { return dir.File("missing/none.dat"); },
                    Answer::MessageBox, Text(msg::kFileError)},
        HostileCase{"SymbolicLinkLoop", SymlinkLoop, Answer::MessageBox, Text(msg::kFileError)},
        HostileCase{"DevZero", [](const TempDir &) { return std::string("/dev/zero"); },
                    Answer::MessageBox, Text(msg::kFileError)},
        HostileCase{"Fifo", Fifo, Answer::MessageBox, Text(msg::kFileError)}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
