// The hover readout of a chart: which held row a drawn point belongs to.
#include <gtest/gtest.h>

#include <cmath>

#include "InverseTemperature.h"
#include "PointReadout.h"
#include "ResultStore.h"
#include "StateHelpers.h"
#include "StepTemperatureText.h"

using namespace tessmar;

namespace {

struct Row {
    double t, ef, n, p;
};

StateRecord Store(std::initializer_list<Row> rows) {
    StateRecord s;
    for (const Row &r : rows)
        AppendPoint(s, r.t, r.ef, r.n, r.p);
    s.PointCount = static_cast<std::int32_t>(rows.size());
    s.DataState = HeldData::Results;
    return s;
}

struct LookupCase {
    const char *name;
    Series series;
    double t, y; // the point looked up is (1000/t, y)
    std::optional<std::size_t> row;
};

void PrintTo(const LookupCase &c, std::ostream *os) {
    *os << c.name;
}

class RowLookup : public ::testing::TestWithParam<LookupCase> {};

// Three rows with equal hole densities, so that the abscissa must decide.
const StateRecord kStore = Store({
    {700, 0.48, 2e16, 1e16},
    {699.9, 0.47, 3e16, 1e16},
    {10, 0.04, 1e10, 1e16},
});

TEST_P(RowLookup, FindsTheRowThatGivesThePoint) {
    const LookupCase &c = GetParam();
    EXPECT_EQ(RowDrawnAt(kStore, c.series, InverseTemperature(c.t), c.y), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Points, RowLookup,
    ::testing::Values(LookupCase{"Fermi level", Series::EF, 699.9, 0.47, 1},
                      LookupCase{"electron density", Series::N, 10, 1e10, 2},
                      LookupCase{"equal hole densities, first row", Series::P, 700, 1e16, 0},
                      LookupCase{"equal hole densities, last row", Series::P, 10, 1e16, 2},
                      LookupCase{"ordinate of another chart", Series::EF, 700, 2e16, std::nullopt},
                      LookupCase{"abscissa of no row", Series::N, 500, 2e16, std::nullopt}));

TEST(RowLookup, SkipsRowsThatDrawNowhere) {
    // 1000/T overflows a double for the first two rows: they have no point.
    const StateRecord s = Store({{1e-320, 0.5, 1, 1}, {0, 0.5, 1, 1}, {100, 0.5, 1, 1}});
    EXPECT_EQ(RowDrawnAt(s, Series::EF, 10, 0.5), std::size_t(2));
    EXPECT_EQ(RowDrawnAt(s, Series::EF, INFINITY, 0.5), std::nullopt);
}

// A sweep's temperatures as the step reads them.
TEST(StepTemperatureText, WritesWhatTheStepReaches) {
    const struct {
        double t;
        int step; // index into 0.05, 0.1, 0.5, 1, 5, 10
        const char *text;
    } cases[] = {
        // What repeated subtraction of the step leaves, written as the step reads.
        {18.7999999999093, 0, "18.80"},
        {18.7999999999093, 1, "18.8"},
        {9.94999933297736, 0, "9.95"},
        {9.99999999990932, 1, "10.0"},
        {172.399999999904, 1, "172.4"},
        {700.0, 3, "700"},
        {10.0, 5, "10"},
        // A start between the step's values keeps its own decimals.
        {10.030000000000001, 1, "10.03"},
        // No round value near it, or no step: the general form.
        {18.123456789, 0, "18.123456789"},
        {18.7999999999093, -1, "18.7999999999093"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TemperatureText(c.t, c.step), c.text) << c.t << " K, step " << c.step;
}

} // namespace
