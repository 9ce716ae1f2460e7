// Text to number and number to text: the forms users see in fields, the
// readout and the result file, the same under every locale.
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

#include "FloatErrors.h"
#include "NumberText.h"
#include "StateHelpers.h"

using namespace tessmar;

namespace {

struct Accepted {
    const char *text;
    long double value;
};

void PrintTo(const Accepted &c, std::ostream *os) {
    *os << "'" << c.text << "'";
}

class StrToFloatAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(StrToFloatAccepts, GivesTheExtendedValue) {
    EXPECT_EQ(StrToFloat(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, StrToFloatAccepts,
    ::testing::Values(Accepted{"39", 39}, Accepted{"1E16", 1e16L}, Accepted{"0.05", 0.05L},
                      Accepted{"  700  ", 700}, Accepted{"-5", -5}, Accepted{"+2.5e-3", 2.5e-3L},
                      Accepted{"1e", 1}, Accepted{"1E+", 1}, Accepted{"2.e1", 20},
                      Accepted{".5", 0.5L}, Accepted{"5.", 5}, Accepted{"1E400", 1e400L},
                      Accepted{"-0", -0.0L}, Accepted{"0.1", 0.1L}, Accepted{"1e-5000", 0}));

class StrToFloatRejects : public ::testing::TestWithParam<const char *> {};

TEST_P(StrToFloatRejects, WithTheConversionMessageNamingTheText) {
    const std::string text = GetParam();
    try {
        StrToFloat(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ConvertError &error) {
        // Quoted as every message quotes a text (ConvertErrorQuotes below).
        EXPECT_EQ(std::string(error.what()),
                  "'" + ShownInMessage(text) + "' は浮動小数点数ではありません");
        EXPECT_EQ(error.text(), text);
    }
}

INSTANTIATE_TEST_SUITE_P(NotDecimal, StrToFloatRejects,
                         ::testing::Values("", " ", "abc", "1,5", "inf", "nan", "0x10", "--1",
                                           "1 2", ".", "e5", "+", "1e5x", "\t1", "1\n", "1e99999",
                                           "-1e5000", "１", "1.2.3", "1e+-2"));

struct Shown {
    const char *name;
    std::string text;
    std::string quoted; // as the message quotes it
};

void PrintTo(const Shown &c, std::ostream *os) {
    *os << c.name;
}

class ConvertErrorQuotes : public ::testing::TestWithParam<Shown> {};

// The message must reach the error box whole and short enough to lay out,
// whatever line a broken file holds; the error keeps the whole text.
TEST_P(ConvertErrorQuotes, AtMost100CharactersAndNoControlBytes) {
    const ConvertError error(GetParam().text);
    EXPECT_EQ(std::string(error.what()),
              "'" + GetParam().quoted + "' は浮動小数点数ではありません");
    EXPECT_EQ(error.text(), GetParam().text);
}

const std::string k99(99, '9');

INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertErrorQuotes,
    ::testing::Values(Shown{"NulEscaped",
                            std::string("1\0"
                                        "2",
                                        3),
                            "1\\x002"},
                      Shown{"ControlBytesEscaped", "\t1\r\n\x7f", "\\x091\\x0D\\x0A\\x7F"},
                      Shown{"BytesThatAreNoUtf8Escaped",
                            "\xff\xfe"
                            "2\xe3\x81",
                            "\\xFF\\xFE2\\xE3\\x81"},
                      Shown{"JapaneseKept", "１．５", "１．５"},
                      Shown{"HundredCharactersWhole", k99 + "8", k99 + "8"},
                      Shown{"LongerCutAfter100Characters", k99 + "87", k99 + "8\u2026"},
                      Shown{"CountsCharactersNotBytes", k99 + "\xe3\x81\x82", k99 + "\xe3\x81\x82"},
                      Shown{"CutAfterAWideCharacter",
                            k99 + "\xe3\x81\x82"
                                  "1",
                            k99 + "\xe3\x81\x82\u2026"},
                      Shown{"EscapesCountOnce", std::string(150, '\0'),
                            [] {
                                std::string s;
                                for (int i = 0; i < 100; ++i)
                                    s += "\\x00";
                                return s + "\u2026";
                            }()},
                      Shown{"MegabytesCut", std::string(1 << 20, '1'),
                            std::string(100, '1') + "\u2026"}),
    [](const auto &info) { return std::string(info.param.name); });

struct General {
    double value;
    const char *text;
};

void PrintTo(const General &c, std::ostream *os) {
    *os << c.text;
}

class FloatToStrForm : public ::testing::TestWithParam<General> {};

TEST_P(FloatToStrForm, Writes15SignificantDigits) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FloatToStrForm,
    ::testing::Values(General{1e16, "1E16"}, General{0.00001, "1E-5"}, General{0.5, "0.5"},
                      General{699.9, "699.9"}, General{2.15144355611953e16, "2.15144355611953E16"},
                      General{0, "0"}, General{-0.0, "0"}, General{700, "700"},
                      General{0.0001, "0.0001"}, General{-2.5e-7, "-2.5E-7"},
                      General{123456789012345.0, "123456789012345"},
                      General{1234567890123456.0, "1.23456789012346E15"}, General{1e15, "1E15"},
                      General{0.1 + 0.2, "0.3"}, General{9.99999999990932, "9.99999999990932"},
                      General{1e-300, "1E-300"}, General{5e-324, "4.94065645841247E-324"},
                      General{-1.5, "-1.5"}));

struct Printf {
    double value;
    const char *fixed2;
    const char *header;
};

void PrintTo(const Printf &c, std::ostream *os) {
    *os << c.header;
}

class PrintfForms : public ::testing::TestWithParam<Printf> {};

TEST_P(PrintfForms, MatchTheCLocale) {
    EXPECT_EQ(FormatFixed2(GetParam().value), GetParam().fixed2);
    EXPECT_EQ(FormatHeaderNumber(GetParam().value), GetParam().header);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PrintfForms,
    ::testing::Values(Printf{39, "39.00", "39"}, Printf{1e16, "10000000000000000.00", "1e+16"},
                      Printf{0.00001, "0.00", "1e-05"}, Printf{0.05, "0.05", "0.05"},
                      Printf{0.1, "0.10", "0.1"}, Printf{9.99999999990932, "10.00", "10"},
                      Printf{2.5e15, "2500000000000000.00", "2.5e+15"},
                      Printf{1234567, "1234567.00", "1.23457e+06"},
                      Printf{123456, "123456.00", "123456"}, Printf{-0.001, "-0.00", "-0.001"},
                      Printf{0.125, "0.12", "0.125"}, Printf{12345.6, "12345.60", "12345.6"}));

// Every double in fixed form, the largest included (309 digits before the
// point), as printf writes it in the C locale.
TEST(NumberText, FixedFormOfEveryMagnitude) {
    for (const double value : {0.0, -0.0005, 45.1796, 1e60, -1e200, DBL_MAX, -DBL_MAX})
        for (const int decimals : {0, 2, 3, 20}) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
            EXPECT_EQ(FormatFixed(value, decimals), expected) << value << " " << decimals;
        }
}

TEST(IntToStr, WritesPrintfI) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(6900), "6900");
}

// The window toolkit switches the process to the user's locale at start; a
// German locale writes and reads a decimal comma in printf and strtod.
TEST(NumberTextLocale, SameBytesUnderAGermanLocale) {
    const std::string before = FloatToStr(699.9) + FormatFixed2(10) + FormatHeaderNumber(0.05);
    const long double read = StrToFloat("0.05");
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not installed";
    const std::string after = FloatToStr(699.9) + FormatFixed2(10) + FormatHeaderNumber(0.05);
    const long double readAfter = StrToFloat("0.05");
    EXPECT_THROW(StrToFloat("0,05"), ConvertError);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(before, after);
    EXPECT_EQ(read, readAfter);
}

} // namespace

namespace {

// FloatToStr finds the 15 digits from the shortest round-trip text where
// that is safe; it must always give the digits of the exact value rounded.
// The doubles that test it hardest lie next to a 15-digit half: d.dddd...d5
// with 15 digits before the 5.
TEST(FloatToStrDigits, FastWayAgreesWithTheExactRounding) {
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<long long> mantissa(100000000000000LL, 999999999999999LL);
    std::uniform_int_distribution<int> exponent(-320, 300);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        double value;
        const std::uint64_t b = bits(random);
        std::memcpy(&value, &b, sizeof value);
        if (!std::isfinite(value)) continue;
        ASSERT_TRUE(FastFifteenDigitsAgree(value)) << std::hexfloat << value;
        ++checked;
    }
    for (int i = 0; i < 200000; ++i) {
        const std::string half =
            std::to_string(mantissa(random)) + "5e" + std::to_string(exponent(random));
        double value = std::strtod(half.c_str(), nullptr);
        for (int step = 0; step < 3; ++step, value = std::nextafter(value, INFINITY)) {
            if (!std::isfinite(value) || value == 0) continue;
            ASSERT_TRUE(FastFifteenDigitsAgree(value)) << half << " step " << step;
            ASSERT_TRUE(FastFifteenDigitsAgree(std::nextafter(value, 0))) << half;
        }
    }
    EXPECT_GT(checked, 100000);
}

// The values where the fast way changes its course: exact halves of the
// 15th digit (integers of 16 digits ending in 5, where only the exact way
// may round, to even), a rounding up to the next power of ten, the powers
// of ten themselves (where the decimal exponent is estimated from the
// binary one), the ends of the double range and of the fast way's range,
// denormals, negatives and zero.
TEST(FloatToStrDigits, FastWayAgreesAtItsEdges) {
    const double edges[] = {1000000000000005.0,
                            1000000000000015.0,
                            9999999999999995.0,
                            999999999999999.5,
                            99999999999999.95,
                            9.999999999999995,
                            9.999999999999996,
                            0.5,
                            0.25,
                            1e14,
                            1e15,
                            1e16,
                            1e-5,
                            1e-4,
                            123456789012345.0,
                            1.0 / 3,
                            0.1,
                            2.15144355611953e16,
                            1e300,
                            std::nextafter(1e300, 0),
                            std::nextafter(1e300, INFINITY),
                            1e-300,
                            1e-307,
                            1e-308,
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(),
                            4.9406564584124654e-322,
                            2.2250738585072009e-308,
                            -0.486163166980486,
                            -1e16,
                            0.0,
                            -0.0};
    for (double value : edges)
        EXPECT_TRUE(FastFifteenDigitsAgree(value)) << std::hexfloat << value;
    for (int power = -307; power <= 308; ++power) {
        const double ten = std::pow(10.0, power);
        for (double value : {ten, std::nextafter(ten, 0), std::nextafter(ten, INFINITY)})
            ASSERT_TRUE(FastFifteenDigitsAgree(value)) << std::hexfloat << value;
    }
    EXPECT_EQ(FloatToStr(1000000000000005.0), "1E15"); // the half rounds to even
    EXPECT_EQ(FloatToStr(1000000000000015.0), "1.00000000000002E15");
    EXPECT_EQ(FloatToStr(9.999999999999996), "10"); // rounds up to the next power
    EXPECT_EQ(FloatToStr(-0.486163166980486), "-0.486163166980486");
}

} // namespace
