// The window tests share one program, which links the whole window once
// instead of once per test: each test file registers its test class under
// the file's name, and ctest runs the program once per class, each in a
// process of its own as a program of its own would run it.
#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <string>

namespace tessmar::test {

using UiTestFactory = std::unique_ptr<QObject> (*)();

// Every registered test class by its name ("tst_charts").
std::map<std::string, UiTestFactory> &UiTests();

inline bool RegisterUiTest(const char *name, UiTestFactory make) {
    UiTests()[name] = make;
    return true;
}

} // namespace tessmar::test

// In place of QTEST_MAIN(TestClass): registers the class under `name`.
#define TESSMAR_UI_TEST(name, TestClass)                                                           \
    static const bool registered##TestClass = tessmar::test::RegisterUiTest(                       \
        #name, []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); });
