// The embedded catalogues: an engine error shown in the language installed,
// its arguments in place, and the source text when none is installed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <stdexcept>

#include "Catalogue.h"
#include "FloatErrors.h"

namespace {

QCoreApplication &App() {
    static int argc = 1;
    static char name[] = "tst_i18n";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

} // namespace

TEST(Catalogue, EngineErrorInTheInstalledLanguage) {
    QCoreApplication &app = App();
    const tessmar::ConvertError error("1,5");
    // No catalogue: the source text, as what() says it.
    EXPECT_EQ(tessmar::i18n::ErrorText(error).toStdString(), error.what());
    EXPECT_EQ(std::string(error.what()), "'1,5' は浮動小数点数ではありません");

    tessmar::i18n::InstallCatalogue(app, tessmar::i18n::Language::English);
    EXPECT_EQ(tessmar::i18n::ErrorText(error).toStdString(),
              "'1,5' is not a floating-point number");
    EXPECT_EQ(tessmar::i18n::ErrorText(tessmar::OverflowError()).toStdString(),
              "floating-point overflow");

    // Installing another language replaces the first.
    tessmar::i18n::InstallCatalogue(app, tessmar::i18n::Language::Japanese);
    EXPECT_EQ(tessmar::i18n::ErrorText(error).toStdString(), error.what());
}

TEST(Catalogue, ErrorsWithoutACatalogueTextShowTheirOwn) {
    tessmar::i18n::InstallCatalogue(App(), tessmar::i18n::Language::English);
    EXPECT_EQ(tessmar::i18n::ErrorText(std::runtime_error("disk full")).toStdString(), "disk full");
    EXPECT_EQ(tessmar::i18n::ErrorText(tessmar::Error("plain")).toStdString(), "plain");
}
