// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceChrome.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;

namespace {

/// A header on screen with a name it renames and counters of what its actions were asked.
struct PanelHeaderBench
{
    explicit PanelHeaderBench(AnalysisWorkspacePanelHeaderValues values = standardValues(), bool renames = true)
        : header(values,
            renames ? std::optional(KorvaneBinding<QString> {[this] { return stored; },
                [this](const QString &name) {
                    stored = name;
                    ++writes;
                }})
                    : std::nullopt,
            nullptr, nullptr, {}, {[this] { ++minimizes; }, [this] { ++maximizes; }, [this] { ++deletes; }})
    {
        header.resize(640, 42);
        header.show();
        QCoreApplication::processEvents();
    }

    static AnalysisWorkspacePanelHeaderValues standardValues()
    {
        AnalysisWorkspacePanelHeaderValues values;
        values.title = QStringLiteral("Figure 2");
        values.systemImage = QStringLiteral("chart.xyaxis.line");
        values.deleteHelp = QStringLiteral("Delete figure");
        values.requiresDeleteConfirmation = true;
        values.deleteConfirmationMessage
            = QStringLiteral("Deleting Figure 2 removes 3 cards and 1 annotation. This cannot be undone.");
        return values;
    }

    QAbstractButton *light(const char *name) const
    {
        return header.findChild<QAbstractButton *>(QString::fromLatin1(name));
    }

    void rename(const QString &typed)
    {
        QTest::mouseClick(header.renameButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        header.titleField()->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(header.titleField(), Qt::Key_Backspace);
        else
            QTest::keyClicks(header.titleField(), typed);
    }

    QString stored = QStringLiteral("Figure 2");
    int writes = 0;
    int minimizes = 0;
    int maximizes = 0;
    int deletes = 0;
    AnalysisWorkspacePanelHeader header;
};

QString lightValue(QWidget *widget)
{
    return widget->property("korvaneAccessibilityValue").toString();
}

} // namespace

TEST(AnalysisWorkspacePanelHeader, EnterCommitsTheTrimmedNameAndAnEmptyOneAsFigure)
{
    const struct
    {
        const char *typed;
        const char *written;
    } cases[] = {
        {"  Growth curves\t", "Growth curves"},
        {"Figure 2", "Figure 2"},
        {"   ", "Figure"},
        {"", "Figure"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.typed);
        PanelHeaderBench bench;
        bench.rename(QString::fromUtf8(row.typed));
        EXPECT_TRUE(bench.header.isEditingTitle());
        EXPECT_FALSE(bench.header.renameButton()->isVisible());
        QTest::keyClick(bench.header.titleField(), Qt::Key_Return);

        EXPECT_EQ(bench.writes, 1);
        EXPECT_EQ(bench.stored, QString::fromUtf8(row.written));
        EXPECT_FALSE(bench.header.isEditingTitle());
        EXPECT_FALSE(bench.header.titleField()->isVisible());
        EXPECT_TRUE(bench.header.renameButton()->isVisible());
    }
    // A line break around the name goes too.
    EXPECT_EQ(AnalysisWorkspacePanelHeader::committedTitle(QStringLiteral("\n Run 4 \n")), QStringLiteral("Run 4"));
}

TEST(AnalysisWorkspacePanelHeader, EscapeLeavesTheNameAndTheNextRenameStartsFromTheTitle)
{
    PanelHeaderBench bench;
    bench.rename(QStringLiteral("Something else"));
    EXPECT_EQ(bench.header.pendingTitle(), QStringLiteral("Something else"));
    QTest::keyClick(bench.header.titleField(), Qt::Key_Escape);

    EXPECT_EQ(bench.writes, 0);
    EXPECT_EQ(bench.stored, QStringLiteral("Figure 2"));
    EXPECT_FALSE(bench.header.isEditingTitle());
    EXPECT_TRUE(bench.header.pendingTitle().isEmpty());

    // The field starts from the shown title, not from the bound name.
    bench.stored = QStringLiteral("Bound name");
    QTest::mouseClick(bench.header.renameButton(), Qt::LeftButton);
    EXPECT_EQ(bench.header.titleField()->text(), QStringLiteral("Figure 2"));
    EXPECT_EQ(bench.header.pendingTitle(), QStringLiteral("Figure 2"));
}

TEST(AnalysisWorkspacePanelHeader, DoubleClickMaximisesOrUnminimisesButNotWhileRenaming)
{
    PanelHeaderBench bench;
    const QPoint background(bench.header.width() / 2, bench.header.height() / 2);
    QTest::mouseDClick(&bench.header, Qt::LeftButton, {}, background);
    EXPECT_EQ(bench.maximizes, 1);
    EXPECT_EQ(bench.minimizes, 0);

    AnalysisWorkspacePanelHeaderValues minimized = bench.header.values();
    minimized.isMinimized = true;
    bench.header.setValues(minimized);
    QTest::mouseDClick(&bench.header, Qt::LeftButton, {}, background);
    EXPECT_EQ(bench.maximizes, 1);
    EXPECT_EQ(bench.minimizes, 1);

    QTest::mouseClick(bench.header.renameButton(), Qt::LeftButton);
    QTest::mouseDClick(&bench.header, Qt::LeftButton, {}, background);
    EXPECT_EQ(bench.minimizes, 1);
}

TEST(AnalysisWorkspacePanelHeader, WithoutABindingThereIsNoRename)
{
    PanelHeaderBench bench(PanelHeaderBench::standardValues(), false);
    EXPECT_FALSE(bench.header.renameButton()->isVisible());
    bench.header.beginTitleEditing();
    EXPECT_FALSE(bench.header.isEditingTitle());
    EXPECT_EQ(bench.header.titleCluster()->toolTip(), QStringLiteral("Drag header to move."));
    QTest::mouseDClick(&bench.header, Qt::LeftButton, {}, QPoint(bench.header.width() / 2, 20));
    EXPECT_EQ(bench.maximizes, 1);
}

TEST(AnalysisWorkspacePanelHeader, TheClusterTooltipNamesTheShownSubtitleAndTheRename)
{
    const struct
    {
        std::optional<QString> subtitle;
        bool renames;
        const char *tooltip;
    } cases[] = {
        {QStringLiteral("X&Y Plot"), true, "X&Y Plot. Drag header to move. Use the rename button to rename."},
        {QStringLiteral("X&Y Plot"), false, "X&Y Plot. Drag header to move."},
        {QString(), true, "Drag header to move. Use the rename button to rename."},
        {std::nullopt, false, "Drag header to move."},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.tooltip);
        EXPECT_EQ(
            AnalysisWorkspacePanelHeader::subtitleHelpText(row.subtitle, row.renames), QString::fromUtf8(row.tooltip));
    }
}

TEST(AnalysisWorkspacePanelHeader, TheEditFieldGrowsWithItsTextBetween80And360Points)
{
    const struct
    {
        int characters;
        double width;
    } cases[] = {{0, 80}, {6, 80}, {7, 83.5}, {39, 355.5}, {40, 360}, {120, 360}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.characters);
        EXPECT_DOUBLE_EQ(
            AnalysisWorkspacePanelHeader::titleEditFieldWidth(QString(row.characters, QLatin1Char('a'))), row.width);
    }
    // A character is what the user sees as one: an accented letter made of two code points.
    EXPECT_DOUBLE_EQ(AnalysisWorkspacePanelHeader::titleEditFieldWidth(
                         QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301")),
        83.5);
}

TEST(AnalysisWorkspacePanelHeader, DeleteAsksFirstAndOnlyTheDeleteButtonDeletes)
{
    PanelHeaderBench bench;
    QTest::mouseClick(bench.light("figure-panel-delete-control"), Qt::LeftButton);
    QMessageBox *dialog = bench.header.deleteConfirmation();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->text(), QStringLiteral("Delete Figure 2?"));
    EXPECT_EQ(dialog->informativeText(),
        QStringLiteral("Deleting Figure 2 removes 3 cards and 1 annotation. This cannot be undone."));
    ASSERT_EQ(dialog->buttons().size(), 2);
    auto *remove = dialog->findChild<QAbstractButton *>(QStringLiteral("analysis-workspace-panel-delete-confirm"));
    auto *cancel = dialog->findChild<QAbstractButton *>(QStringLiteral("analysis-workspace-panel-delete-cancel"));
    ASSERT_TRUE(remove && cancel);
    EXPECT_EQ(remove->text(), QStringLiteral("Delete"));
    EXPECT_EQ(dialog->buttonRole(remove), QMessageBox::DestructiveRole);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog->buttonRole(cancel), QMessageBox::RejectRole);

    QTest::mouseClick(
        dialog->findChild<QAbstractButton *>(QStringLiteral("analysis-workspace-panel-delete-cancel")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(bench.deletes, 0);
    EXPECT_FALSE(bench.header.isConfirmingDelete());

    QTest::mouseClick(bench.light("figure-panel-delete-control"), Qt::LeftButton);
    dialog = bench.header.deleteConfirmation();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("analysis-workspace-panel-delete-confirm")),
        Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(bench.deletes, 1);
    EXPECT_FALSE(bench.header.isConfirmingDelete());
}

TEST(AnalysisWorkspacePanelHeader, WithoutConfirmationTheDeleteLightDeletesAtOnce)
{
    AnalysisWorkspacePanelHeaderValues values = PanelHeaderBench::standardValues();
    values.requiresDeleteConfirmation = false;
    PanelHeaderBench bench(values);
    QTest::mouseClick(bench.light("figure-panel-delete-control"), Qt::LeftButton);
    EXPECT_EQ(bench.deletes, 1);
    EXPECT_FALSE(bench.header.deleteConfirmation());
}

TEST(FigureTrafficLightControls, EachPanelStateShowsItsSymbolsHelpAndValues)
{
    const struct
    {
        const char *name;
        bool maximized, minimized, canDelete;
        const char *zoomImage, *zoomHelp, *zoomValue;
        bool zoomEnabled;
        const char *minimizeHelp, *minimizeValue, *deleteValue;
    } cases[] = {
        {"standard", false, false, true, "arrow.up.left.and.arrow.down.right", "Maximize figure", "standard", true,
            "Minimize figure", "standard", "enabled"},
        {"maximised", true, false, true, "arrow.down.right.and.arrow.up.left", "Restore figure", "maximized", true,
            "Minimize figure", "standard", "enabled"},
        {"minimised", false, true, false, "arrow.up.left.and.arrow.down.right", "Maximize figure", "standard", false,
            "Restore figure", "minimized", "disabled"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        AnalysisWorkspacePanelHeaderValues values = PanelHeaderBench::standardValues();
        values.isMaximized = row.maximized;
        values.isMinimized = row.minimized;
        values.canDelete = row.canDelete;
        PanelHeaderBench bench(values);
        QAbstractButton *zoom = bench.light("figure-panel-maximize-control");
        QAbstractButton *minimize = bench.light("figure-panel-minimize-control");
        QAbstractButton *remove = bench.light("figure-panel-delete-control");
        ASSERT_TRUE(zoom && minimize && remove);
        EXPECT_EQ(zoom->property("systemImage").toString(), QString::fromUtf8(row.zoomImage));
        EXPECT_EQ(zoom->toolTip(), QString::fromUtf8(row.zoomHelp));
        EXPECT_EQ(zoom->accessibleName(), QString::fromUtf8(row.zoomHelp));
        EXPECT_EQ(lightValue(zoom), QString::fromUtf8(row.zoomValue));
        EXPECT_EQ(zoom->isEnabled(), row.zoomEnabled);
        EXPECT_EQ(minimize->property("systemImage").toString(), QStringLiteral("minus"));
        EXPECT_EQ(minimize->toolTip(), QString::fromUtf8(row.minimizeHelp));
        EXPECT_EQ(lightValue(minimize), QString::fromUtf8(row.minimizeValue));
        EXPECT_TRUE(minimize->isEnabled());
        EXPECT_EQ(remove->property("systemImage").toString(), QStringLiteral("trash"));
        EXPECT_EQ(remove->toolTip(), QStringLiteral("Delete figure"));
        EXPECT_EQ(lightValue(remove), QString::fromUtf8(row.deleteValue));
        EXPECT_EQ(remove->isEnabled(), row.canDelete);

        // A dimmed light does nothing; the minimise light always restores.
        QTest::mouseClick(zoom, Qt::LeftButton);
        QTest::mouseClick(minimize, Qt::LeftButton);
        QTest::mouseClick(remove, Qt::LeftButton);
        EXPECT_EQ(bench.maximizes, row.zoomEnabled ? 1 : 0);
        EXPECT_EQ(bench.minimizes, 1);
        EXPECT_EQ(bench.header.isConfirmingDelete(), row.canDelete);
        if (QMessageBox *dialog = bench.header.deleteConfirmation())
            dialog->reject();
    }
}

TEST(FigureTrafficLightControls, APressInTheCornerOfALightMisses)
{
    PanelHeaderBench bench;
    QAbstractButton *zoom = bench.light("figure-panel-maximize-control");
    ASSERT_EQ(zoom->size(), QSize(18, 18));
    QTest::mouseClick(zoom, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(bench.maximizes, 0);
    QTest::mouseClick(zoom, Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_EQ(bench.maximizes, 1);
    // The group keeps its size whatever the header's width.
    const QSize lights = zoom->parentWidget()->size();
    bench.header.resize(1400, 42);
    QCoreApplication::processEvents();
    EXPECT_EQ(zoom->parentWidget()->size(), lights);
}

TEST(AnalysisWorkspacePanelHeader, TheBackgroundCarriesTheMoveGestureExceptWhileRenaming)
{
    QList<QPointF> changes;
    QList<QPointF> ends;
    AnalysisWorkspacePanelHeader header(PanelHeaderBench::standardValues(),
        KorvaneBinding<QString> {[] { return QStringLiteral("Figure 2"); }, [](const QString &) {}}, nullptr, nullptr,
        {10, [&](const QPointF &travel) { changes.append(travel); },
            [&](const QPointF &travel) { ends.append(travel); }},
        {});
    header.resize(640, 42);
    header.show();
    QCoreApplication::processEvents();
    const QPoint start(300, 20);
    const auto drag = [&](QPoint to) {
        QTest::mousePress(&header, Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), header.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(&header, &move);
        QTest::mouseRelease(&header, Qt::LeftButton, {}, to);
    };

    // Under the gesture's minimum distance nothing moves.
    drag(start + QPoint(4, 3));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(ends.isEmpty());
    drag(start + QPoint(40, 12));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first(), QPointF(40, 12));
    ASSERT_EQ(ends.size(), 1);

    header.beginTitleEditing();
    drag(start + QPoint(40, 12));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(ends.size(), 1);
}
