// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The application's start-up: the Python engine is made at launch and warmed up in the
// background, except in a test run.
#include "app/Application.h"

#include "python/PythonEngine.h"

#include <QtCore/QStandardPaths>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace korvane::test {
namespace {

TEST(ApplicationTest, TestRunsLeaveTheEngineCold)
{
    // Every test program turns the standard paths' test mode on before anything else.
    EXPECT_FALSE(app::Application::shouldWarmUpPythonByDefault());
    QStandardPaths::setTestModeEnabled(false);
    const bool outsideTests = app::Application::shouldWarmUpPythonByDefault();
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_TRUE(outsideTests);

    const app::Application application;
    EXPECT_FALSE(application.pythonEngine().isStarted());
}

TEST(ApplicationTest, WarmUpStartsTheEngineWithoutWaitingForIt)
{
    const app::Application application(true);
    const python::PythonEngine &engine = application.pythonEngine();
    EXPECT_TRUE(engine.isStarted());
    // The interpreter starts and imports NumPy on the engine's worker meanwhile: seconds.
    EXPECT_FALSE(engine.isStartupFinished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.isStartupFinished(); }, 120000));
    EXPECT_TRUE(engine.isInitialized()) << (engine.initError() ? engine.initError()->what() : "");
}

} // namespace
} // namespace korvane::test
