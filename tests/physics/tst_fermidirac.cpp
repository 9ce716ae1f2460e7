// The Fermi-Dirac integrals against an independent high-precision table.
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <vector>

#include "FermiDirac.h"
#include "NumberText.h"
#include "PhysicsChecks.h"

using namespace tessmar;
using namespace tessmar::physics;
using tessmar::physics::test::WithinRelative;

namespace {

// A few units in the last place of extended precision.
constexpr long double kRounding = 8 * std::numeric_limits<long double>::epsilon();

struct TableRow {
    std::string etaText;
    long double eta, half, minusHalf;
};

// tests/physics/data/fermi_dirac.txt, made by reference/make_reference.py.
std::vector<TableRow> ReadTable() {
    std::ifstream in(tessmar::physics::test::DataFile("fermi_dirac.txt"));
    std::vector<TableRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string eta, half, minusHalf;
        fields >> eta >> half >> minusHalf;
        rows.push_back({eta, StrToFloat(eta), StrToFloat(half), StrToFloat(minusHalf)});
    }
    return rows;
}

TEST(FermiDirac, MatchesTheQuadratureTableFromMinus50To50) {
    const auto rows = ReadTable();
    ASSERT_GE(rows.size(), 30u) << "the table is missing";
    long double worst = 0;
    for (const TableRow &row : rows) {
        SCOPED_TRACE("eta = " + row.etaText);
        const long double half = FermiDiracHalf(row.eta);
        const long double minusHalf = FermiDiracMinusHalf(row.eta);
        EXPECT_TRUE(WithinRelative(half, row.half, kFermiDiracTolerance)) << "F_1/2";
        EXPECT_TRUE(WithinRelative(minusHalf, row.minusHalf, kFermiDiracTolerance)) << "F_-1/2";
        const FermiDiracPair both = FermiDiracHalfAndDerivative(row.eta, std::exp(row.eta));
        EXPECT_EQ(both.half, half);
        EXPECT_EQ(both.minusHalf, minusHalf);
        worst = std::max(
            {worst, std::fabs(half / row.half - 1), std::fabs(minusHalf / row.minusHalf - 1)});
    }
    std::printf("largest relative error of F_1/2, F_-1/2 against the table: %.3Lg\n", worst);
}

// F_1/2(eta) = e^eta (1 - e^eta / 2^(3/2) + ...): the Boltzmann limit, with
// the first correction as the bound, down to values far below the range of
// a double.
TEST(FermiDirac, ApproachesBoltzmannFarBelowTheBand) {
    for (const long double eta : {-5.0L, -10.0L, -20.0L, -40.0L, -700.0L, -11000.0L}) {
        SCOPED_TRACE("eta = " + tessmar::physics::test::Show(eta));
        const long double boltzmann = std::exp(eta);
        const long double correction = boltzmann / std::pow(2.0L, 1.5L);
        EXPECT_TRUE(WithinRelative(FermiDiracHalf(eta), boltzmann, correction + kRounding));
        // The next term, e^2eta / 3^(3/2), or the rounding of extended.
        const long double next = boltzmann * boltzmann + kRounding;
        EXPECT_TRUE(WithinRelative(FermiDiracHalf(eta), boltzmann * (1 - correction), next))
            << "the first correction of the series";
    }
    EXPECT_GT(FermiDiracHalf(-11000), 0) << "exp(-11000) is about 1e-4778, held in extended";
}

// Degenerate limit, the Sommerfeld expansion:
// F_1/2(eta) = (4 / 3 sqrt(pi)) eta^(3/2) (1 + pi^2 / (8 eta^2) + 7 pi^4 / (640 eta^4) + ...),
// its next term (of order eta^-6) below 1e-17 from eta = 1000 on.
TEST(FermiDirac, ApproachesTheSommerfeldFormFarAboveTheBand) {
    const long double pi = 3.141592653589793238462643383279502884L;
    for (const long double eta : {1000.0L, 1e4L, 1e5L}) {
        SCOPED_TRACE("eta = " + tessmar::physics::test::Show(eta));
        const long double e2 = eta * eta;
        const long double sommerfeld =
            4 / (3 * std::sqrt(pi)) * std::pow(eta, 1.5L) *
            (1 + pi * pi / (8 * e2) + 7 * std::pow(pi, 4.0L) / (640 * e2 * e2));
        EXPECT_TRUE(WithinRelative(FermiDiracHalf(eta), sommerfeld, kFermiDiracTolerance));
    }
}

} // namespace
