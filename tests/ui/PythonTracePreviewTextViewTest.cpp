// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/PythonTracePreviewTextView.h"

#include "common/TestSupport.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

using korvane::ui::PythonTracePreviewTextView;
using Range = PythonTracePreviewTextView::Range;

namespace {

Range selectionOf(const PythonTracePreviewTextView &view)
{
    const QTextCursor cursor = view.textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void select(PythonTracePreviewTextView &view, int start, int length)
{
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
}

} // namespace

TEST(PythonTracePreviewTextView, ClampsSelectionsToTheNewText)
{
    struct Case
    {
        const char *name;
        QList<Range> ranges;
        QList<Range> clamped;
    };
    const Case cases[] = {
        {"nothing selected: caret at the start", {}, {{0, 0}}},
        {"inside", {{2, 3}}, {{2, 3}}},
        {"ending beyond the end", {{8, 5}}, {{8, 2}}},
        {"starting beyond the end", {{12, 3}}, {{10, 0}}},
        {"before the start", {{-2, 5}}, {{0, 3}}},
        {"several, in order", {{9, 4}, {1, 1}}, {{9, 1}, {1, 1}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PythonTracePreviewTextView::clampedSelection(c.ranges, 10), c.clamped) << c.name;
}

TEST(PythonTracePreviewTextView, KeepsTheSelectionAsFarAsItFits)
{
    PythonTracePreviewTextView view;
    view.setText(QStringLiteral("import numpy as np\nx = np.arange(10)\n"));
    select(view, 7, 10);
    view.setText(QStringLiteral("import numpy"));
    EXPECT_EQ(selectionOf(view), (Range {7, 5}));
    select(view, 11, 1);
    view.setText(QStringLiteral("import"));
    EXPECT_EQ(selectionOf(view), (Range {6, 0}));
}

TEST(PythonTracePreviewTextView, TheSameTextLeavesSelectionAndScrollingAlone)
{
    PythonTracePreviewTextView view;
    view.resize(200, 80);
    view.show();
    QString script;
    for (int i = 0; i < 60; ++i)
        script += QStringLiteral("values_%1 = np.array([%2], dtype=float)  # a long line that does not wrap\n")
                      .arg(i)
                      .arg(i * 1.5);
    view.setText(script);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // A line longer than the view scrolls sideways instead of wrapping.
    EXPECT_TRUE(view.horizontalScrollBar()->isVisible());
    EXPECT_EQ(view.document()->lineCount(), view.document()->blockCount());

    select(view, 100, 20);
    view.verticalScrollBar()->setValue(12);
    view.horizontalScrollBar()->setValue(30);
    view.setText(script);
    EXPECT_EQ(selectionOf(view), (Range {100, 20}));
    EXPECT_EQ(view.verticalScrollBar()->value(), 12);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 30);
}

TEST(PythonTracePreviewTextView, ReadOnlyWithItsIdentifiersAndLabels)
{
    PythonTracePreviewTextView view;
    view.setText(QStringLiteral("print('hello')"));
    QTest::keyClicks(&view, QStringLiteral("typed"));
    QTest::keyClick(&view, Qt::Key_Backspace);
    EXPECT_EQ(view.text(), QStringLiteral("print('hello')"));
    EXPECT_EQ(view.objectName(), QStringLiteral("python-execution-trace-preview-scroll"));
    EXPECT_EQ(view.viewport()->objectName(), QStringLiteral("python-execution-trace-preview-text"));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Reproducible Python script preview"));
    EXPECT_EQ(view.viewport()->accessibleName(), QStringLiteral("Reproducible Python script preview"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("print('hello')"));
    EXPECT_EQ(view.font().pixelSize(), 11);
    EXPECT_TRUE(view.font().fixedPitch());
}

TEST(PythonTracePreviewTextView, FindsMatchesForwardAndBackWrappingAround)
{
    PythonTracePreviewTextView view;
    view.setText(QStringLiteral("x = 1\ny = x + 2\nz = x * y\n"));
    // From the start, forward through the three "x" and round to the first again.
    const int firstX = 0, secondX = 10, thirdX = 20;
    for (const int expected : {firstX, secondX, thirdX, firstX}) {
        ASSERT_TRUE(view.findMatch(QStringLiteral("x")));
        EXPECT_EQ(selectionOf(view), (Range {expected, 1}));
    }
    // Backward from the first wraps to the last.
    ASSERT_TRUE(view.findMatch(QStringLiteral("x"), QTextDocument::FindBackward));
    EXPECT_EQ(selectionOf(view), (Range {thirdX, 1}));
    // No match (or an empty needle) keeps the selection.
    EXPECT_FALSE(view.findMatch(QStringLiteral("numpy")));
    EXPECT_FALSE(view.findMatch(QString()));
    EXPECT_EQ(selectionOf(view), (Range {thirdX, 1}));
}

TEST(PythonTracePreviewTextView, TheFindFieldOpensWithTheSelectionAndSearchesFromTheKeyboard)
{
    PythonTracePreviewTextView view;
    view.resize(320, 160);
    view.setText(QStringLiteral("a = np.zeros(3)\nb = np.ones(3)\nc = np.zeros(4)\n"));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    view.setFocus();
    select(view, 4, 8); // "np.zeros"
    ASSERT_FALSE(view.findField()->isVisible());

    QTest::keySequence(&view, QKeySequence::Find);
    ASSERT_TRUE(view.findField()->isVisible());
    EXPECT_EQ(view.findField()->text(), QStringLiteral("np.zeros"));
    EXPECT_EQ(view.findField()->objectName(), QStringLiteral("python-execution-trace-preview-find"));
    EXPECT_TRUE(view.viewport()->geometry().contains(view.findField()->geometry()));

    QTest::keyClick(view.findField(), Qt::Key_Return);
    EXPECT_EQ(selectionOf(view), (Range {35, 8}));
    QTest::keyClick(view.findField(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selectionOf(view), (Range {4, 8}));
    // Typing into the find field never edits the script.
    QTest::keyClicks(view.findField(), QStringLiteral("typed"));
    EXPECT_EQ(view.text(), QStringLiteral("a = np.zeros(3)\nb = np.ones(3)\nc = np.zeros(4)\n"));

    QTest::keyClick(view.findField(), Qt::Key_Escape);
    EXPECT_FALSE(view.findField()->isVisible());
}
