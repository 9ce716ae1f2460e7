// Result files and raw result series of a set of sweeps, held as fingerprints of their bytes taken
// before the solver was made faster: every bit of every result must stay.
// TESSMAR_GOLDEN_PRINT=1 prints the fingerprints instead of checking them.
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "Presets.h"
#include "ResultFile.h"
#include "Sweep.h"

using namespace tessmar;
using tessmar::test::FakePlatform;

namespace {

std::uint64_t Fnv1a(const std::string &bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

struct GoldenCase {
    const char *name;
    int preset;
    std::vector<std::pair<int, const char *>> edits;
    int stepIndex;
    std::size_t bytes;
    std::uint64_t fingerprint;
};

void PrintTo(const GoldenCase &c, std::ostream *os) {
    *os << c.name;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, ResultFileIsBitForBitTheSame) {
    const GoldenCase &c = GetParam();
    FakePlatform ui;
    ApplyPreset(c.preset, ui);
    for (const auto &[edit, text] : c.edits)
        ui.edits[edit - 1] = text;
    ui.comboIndex = c.stepIndex;
    StateRecord s;
    Button1Click(s, ui);
    ASSERT_EQ(s.DataState, 1);
    // The file shows 15 digits; the raw series hold every bit.
    std::string file = FormatResultFile(s);
    for (const auto *series : {&s.ResultT, &s.ResultEF, &s.ResultN, &s.ResultP})
        file.append(reinterpret_cast<const char *>(series->data()),
                    series->size() * sizeof(double));
    if (std::getenv("TESSMAR_GOLDEN_PRINT")) {
        std::printf("%s %zu 0x%016llxull\n", c.name, file.size(),
                    static_cast<unsigned long long>(Fnv1a(file)));
        return;
    }
    EXPECT_EQ(file.size(), c.bytes);
    EXPECT_EQ(Fnv1a(file), c.fingerprint);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, Golden,
    ::testing::Values(
        GoldenCase{"Preset1Step1", 1, {}, 3, 68768, 0xa09eaae6e0bdc487ull},
        GoldenCase{"Preset2Step1", 2, {}, 3, 68777, 0xac21cdbfa3df23bbull},
        GoldenCase{"Preset3Step1", 3, {}, 3, 69130, 0x8202c07074231506ull},
        GoldenCase{"Preset4Step1", 4, {}, 3, 68611, 0xf31dcf05d325c431ull},
        GoldenCase{"Step005", 1, {}, 0, 1552564, 0x230625a9617acee7ull},
        GoldenCase{"Step01", 1, {}, 1, 775913, 0x40f121886dc973d0ull},
        GoldenCase{"Step05", 1, {}, 2, 138787, 0x66796c4078faeeecull},
        GoldenCase{"Step5", 1, {}, 4, 13855, 0x8229e7930cd25e7full},
        GoldenCase{"Step10", 1, {}, 5, 7002, 0xc841d4880a710244ull},
        GoldenCase{"Heavy1E19", 1, {{5, "1E19"}}, 3, 68520, 0xaadae22b219e59d1ull},
        GoldenCase{
            "HeavyCompensated", 4, {{5, "3E19"}, {7, "2E19"}}, 3, 68494, 0xd0f17d858859e158ull},
        GoldenCase{"Upto5000K", 4, {{9, "300"}, {10, "5000"}}, 4, 98341, 0xd5bd4c16dde014aeull},
        GoldenCase{
            "Undoped", 1, {{1, "0"}, {5, "0"}, {10, "1500"}}, 4, 30039, 0x79386db52e8229d3ull},
        GoldenCase{"NearZeroKelvin", 2, {{9, "0"}, {10, "20"}}, 0, 38223, 0xc8871a6677ec3190ull},
        GoldenCase{"NegativeAndDeepLevels",
                   1,
                   {{1, "-20"}, {3, "600"}, {6, "-1E14"}, {7, "5E15"}},
                   3,
                   68911,
                   0xc32993dda02bd425ull}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
