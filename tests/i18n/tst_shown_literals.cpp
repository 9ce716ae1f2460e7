// No text shown to the user outside the catalogue in the command-line tool
// and the layers below the window (ShownLiterals.h gives the rule). Files
// not yet moved into the catalogue, and single literals that are not shown
// after all, are listed in shown-literals-allowed.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ShownLiterals.h"

namespace {

namespace fs = std::filesystem;
using tessmar::test::ShownLiteralsOutsideCatalogue;

std::string Read(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Lines "path" (a whole file) or "path<TAB>literal"; '#' starts a comment.
std::set<std::string> Allowed() {
    std::set<std::string> allowed;
    std::istringstream lines(
        Read(fs::path(TESSMAR_SOURCE_DIR) / "tests/i18n/shown-literals-allowed.txt"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') allowed.insert(line);
    return allowed;
}

TEST(ShownLiterals, TheRuleFindsShownTextsOnly) {
    const char *source = R"cpp(
        // "a comment holds words"
        Warn("the column is not used");
        Fail(CliText(QT_TRANSLATE_NOOP("tessmar-cli", "cannot write the list")));
        x = QCoreApplication::translate("ctx", "in the " "catalogue");
        key = "depth_reference_cm3"; fmt = "%.6Lg"; csv = "T_K,EF_eV";
        line("#tessmar-statistics "); /* "a block comment" */
        json["warnings"] = "two words"; // not shown
        c = '"'; Warn("after a quote char");
    )cpp";
    const auto found = ShownLiteralsOutsideCatalogue(source);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, "the column is not used");
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[1].text, "after a quote char");
    EXPECT_EQ(found[1].line, 9);
}

TEST(ShownLiterals, NoneOutsideTheCatalogueBelowTheWindow) {
    const std::set<std::string> allowed = Allowed();
    const fs::path root(TESSMAR_SOURCE_DIR);
    for (const char *folder : {"cli", "physics", "model", "results", "handlers"})
        for (const auto &entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string path = fs::relative(entry.path(), root).generic_string();
            if (allowed.count(path)) continue;
            for (const auto &literal : ShownLiteralsOutsideCatalogue(Read(entry.path())))
                EXPECT_EQ(allowed.count(path + "\t" + literal.text), 1u)
                    << path << ":" << literal.line << ": \"" << literal.text << "\"";
        }
}

} // namespace
