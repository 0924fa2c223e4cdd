// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The application's start-up: the Python engine is made at launch and warmed up in the
// background, except in a test run.
#include "app/Application.h"

#include "python/PythonEngine.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace korvane::test {
namespace {

TEST(ApplicationTest, TestRunLeavesTheEngineCold)
{
    qputenv("XCTestConfigurationFilePath", "");
    const app::Application marked;
    qunsetenv("XCTestConfigurationFilePath");
    EXPECT_FALSE(marked.pythonEngine().isStarted()) << "a test host, by the state's rule";

    const app::Application toldNot(false);
    EXPECT_FALSE(toldNot.pythonEngine().isStarted());
}

TEST(ApplicationTest, WarmUpStartsTheEngineWithoutWaitingForIt)
{
    // Outside a test host; this test program is one (KORVANE_TEST_HOST, tests/common/TestMain.cpp).
    const QByteArray testHost = qgetenv("KORVANE_TEST_HOST");
    qunsetenv("KORVANE_TEST_HOST");
    const app::Application application;
    qputenv("KORVANE_TEST_HOST", testHost);
    const python::PythonEngine &engine = application.pythonEngine();
    EXPECT_TRUE(engine.isStarted());
    // The interpreter starts and imports NumPy on the engine's worker meanwhile: seconds.
    EXPECT_FALSE(engine.isStartupFinished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.isStartupFinished(); }, 120000));
    EXPECT_TRUE(engine.isInitialized()) << (engine.initError() ? engine.initError()->what() : "");
}

} // namespace
} // namespace korvane::test
