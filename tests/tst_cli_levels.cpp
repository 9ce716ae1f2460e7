// The further levels of the command line (--donor, --acceptor) as a user
// gives them: refused with exit status 2 and the option named, under the
// same rule and in the same words as a level of a result file or a fit's
// start; the classic program's own fields left as they always were.
#include <gtest/gtest.h>

#include "CliRun.h"

using tessmar::test::CliRun;
using tessmar::test::RunCli;
using tessmar::test::TempDir;
using tessmar::test::WriteBytes;

namespace {

TEST(CliLevels, RefusedNamingTheOption) {
    const struct {
        const char *arguments;
        const char *message; // the whole first line of standard error
    } cases[] = {
        {"--donor 45:1e999", "tessmar-cli: --donor 45:1e999: the density must be from 0 to "
                             "1.79769e+308 cm^-3, not 1e+999\n"},
        {"--acceptor 45:1e15:1e4000", "tessmar-cli: --acceptor 45:1e15:1e4000: the degeneracy "
                                      "must be above 0 and at most 1.79769e+308, not 1e+4000\n"},
        {"--donor 45:-1e15", "tessmar-cli: --donor 45:-1e15: the density must be from 0 to "
                             "1.79769e+308 cm^-3, not -1e+15\n"},
        {"--donor 45:1e15:0", "tessmar-cli: --donor 45:1e15:0: the degeneracy must be above 0 "
                              "and at most 1.79769e+308, not 0\n"},
        {"--donor 5000:1e15", "tessmar-cli: --donor 5000:1e15: the depth 5000 meV lies outside "
                              "the band gap (0 to 1169.93 meV at 10 K)\n"},
        {"--acceptor -45:1e15", "tessmar-cli: --acceptor -45:1e15: the depth -45 meV lies "
                                "outside the band gap (0 to 1169.93 meV at 10 K)\n"},
        // The gap at the sweep's coldest temperature is the one that counts.
        {"--donor 1160:1e15 --start 300", "tessmar-cli: --donor 1160:1e15: the depth 1160 meV "
                                          "lies outside the band gap (0 to 1124.52 meV at "
                                          "300 K)\n"},
        {"--donor 2000:1e15 --material gaas",
         "tessmar-cli: --donor 2000:1e15: the depth 2000 meV lies outside the band gap (0 to "
         "1518.75 meV at 10 K)\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments);
        for (const char *solver : {"classic", "accurate"}) {
            const CliRun run =
                RunCli(std::string("sweep --step 10 --solver ") + solver + " " + c.arguments);
            EXPECT_EQ(run.status, 2) << solver;
            EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.message) << solver;
            EXPECT_EQ(run.out, "") << solver;
        }
    }
}

TEST(CliLevels, TheSameLevelInsideTheGapAndTheClassicFieldsRun) {
    for (const char *arguments : {"--donor 1160:1e15", "--donor 0:1e15 --acceptor 45:1e15:1e300",
                                  "--ed1 5000 --solver accurate", "--ea1 -45"}) {
        SCOPED_TRACE(arguments);
        const CliRun run = RunCli(std::string("sweep --step 10 ") + arguments);
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

// The fit takes its levels from the same options: the same rule, at the
// data's coldest temperature.
TEST(CliLevels, FitRefusesAFurtherLevelAsTheSweepDoes) {
    TempDir dir;
    WriteBytes(dir.File("hall.csv"), "T_K,n_cm3\n30,1e12\n50,1e14\n80,1e15\n200,2e15\n300,2e15\n");
    const CliRun run = RunCli("fit " + dir.File("hall.csv") + " --free nd1 --donor 5000:1e15");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
              "tessmar-cli: --donor 5000:1e15: the depth 5000 meV lies outside the band gap (0 "
              "to 1169.36 meV at 30 K)\n");
}

} // namespace
