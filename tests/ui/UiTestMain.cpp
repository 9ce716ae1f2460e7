// The window tests' program: `tst_window NAME [QTest options]` runs the test
// class registered as NAME the way QTEST_MAIN would run it alone.
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "UiTestRegistry.h"

namespace tessmar::test {

std::map<std::string, UiTestFactory> &UiTests() {
    static std::map<std::string, UiTestFactory> tests;
    return tests;
}

} // namespace tessmar::test

int main(int argc, char *argv[]) {
    const auto &tests = tessmar::test::UiTests();
    const auto test = argc >= 2 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "usage: %s TEST [QTest options]; the tests:\n", argv[0]);
        for (const auto &[name, make] : tests)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // QTest reads the options after the test's name as its own.
    argv[1] = argv[0];
    int testArgc = argc - 1;
    char **testArgv = argv + 1;
    QApplication app(testArgc, testArgv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const std::unique_ptr<QObject> object = test->second();
    return QTest::qExec(object.get(), testArgc, testArgv);
}
