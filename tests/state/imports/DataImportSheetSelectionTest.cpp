// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportFileTreeBuilder.h"

#include "state/imports/ImportTestSupport.h"

namespace korvane::test {
namespace {

using state::AppStateTab;
using state::DataImportSelectionModifier;
using state::DataImportSelectionModifiers;
using state::DataImportSheetState;
using state::DataImportFileTreeBuilder::snapshot;

constexpr DataImportSelectionModifiers plainClick;
constexpr DataImportSelectionModifiers commandKey {DataImportSelectionModifier::command};
constexpr DataImportSelectionModifiers shiftKey {DataImportSelectionModifier::shift};
const DataImportSelectionModifiers commandShift = commandKey | shiftKey;

/// Five tabs A to E and a selection over them written as letters ("BCD", anchor 'B').
struct LetterTabs
{
    QList<QUuid> ids {
        QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};

    QUuid id(char letter) const { return ids.at(letter - 'A'); }
    DataImportSheetState state(const char *selected, char anchor = 0) const
    {
        DataImportSheetState sheet;
        for (const char *letter = selected; *letter; ++letter)
            sheet.selectedFileIDs.insert(id(*letter));
        if (anchor)
            sheet.selectionAnchorID = id(anchor);
        return sheet;
    }
    QString letters(const QSet<QUuid> &selection) const
    {
        QString text;
        for (qsizetype i = 0; i < ids.size(); ++i) {
            if (selection.contains(ids.at(i)))
                text += QChar(char16_t(u'A' + i));
        }
        return text;
    }
    QString letter(const std::optional<QUuid> &id) const
    {
        return id ? QString(QChar(char16_t(u'A' + ids.indexOf(*id)))) : QStringLiteral("-");
    }
};

TEST(DataImportSheetSelection, ClicksSelectToggleAndSelectRanges)
{
    const LetterTabs tabs;
    const struct
    {
        const char *what;
        const char *selected;
        char anchor;
        char clicked;
        DataImportSelectionModifiers modifiers;
        const char *expectedSelection;
        char expectedAnchor;
    } cases[] = {
        {"a plain click selects one tab", "BC", 'B', 'D', plainClick, "D", 'D'},
        {"command adds a tab", "B", 'B', 'D', commandKey, "BD", 'D'},
        {"command takes a selected tab out", "BD", 'B', 'D', commandKey, "B", 'D'},
        {"command on the only tab leaves nothing", "C", 'C', 'C', commandKey, "", 'C'},
        {"shift selects the range, anchor kept", "B", 'B', 'D', shiftKey, "BCD", 'B'},
        {"shift selects backwards", "D", 'D', 'A', shiftKey, "ABCD", 'D'},
        {"shift and command add the range", "E", 'B', 'C', commandShift, "BCE", 'B'},
        {"shift without an anchor is a plain click", "B", 0, 'D', shiftKey, "D", 'D'},
        {"shift and command without an anchor toggle", "B", 0, 'D', commandShift, "BD", 'D'},
    };
    for (const auto &test : cases) {
        DataImportSheetState sheet = tabs.state(test.selected, test.anchor);
        sheet.click(tabs.id(test.clicked), test.modifiers, tabs.ids);
        EXPECT_EQ(tabs.letters(sheet.selectedFileIDs), QString::fromLatin1(test.expectedSelection)) << test.what;
        EXPECT_EQ(tabs.letter(sheet.selectionAnchorID), QString(QChar::fromLatin1(test.expectedAnchor))) << test.what;
    }

    // An anchor that is no longer a tab counts as none.
    DataImportSheetState stale = tabs.state("B");
    stale.selectionAnchorID = QUuid::createUuid();
    stale.click(tabs.id('D'), shiftKey, tabs.ids);
    EXPECT_EQ(tabs.letters(stale.selectedFileIDs), QStringLiteral("D"));
}

TEST(DataImportSheetSelection, ArrowKeysMoveAndExtendTheSelectionWithinTheTabs)
{
    const LetterTabs tabs;
    const struct
    {
        const char *what;
        const char *selected;
        char anchor;
        qint64 step;
        bool extending;
        const char *expectedSelection;
        char expectedAnchor;
        char movedTo;
    } cases[] = {
        {"right with nothing selected takes the first", "", 0, 1, false, "A", 'A', 'A'},
        {"left with nothing selected takes the last", "", 0, -1, false, "E", 'E', 'E'},
        {"shift right extends from the anchor", "BCD", 'B', 1, true, "BCDE", 'B', 'E'},
        {"right moves the far end alone", "BCD", 'B', 1, false, "E", 'E', 'E'},
        {"shift left shrinks towards the anchor", "BCD", 'B', -1, true, "BC", 'B', 'C'},
        {"the moving end is the first selected when the anchor is last", "BCD", 'D', -1, true, "ABCD", 'D', 'A'},
        {"without a selected anchor right moves from the last", "BD", 'A', 1, false, "E", 'E', 'E'},
        {"without a selected anchor left moves from the first", "BD", 'A', -1, false, "A", 'A', 'A'},
        {"the last tab stays", "E", 'E', 1, false, "E", 'E', 'E'},
        {"shift without a usable anchor moves", "C", 0, 1, true, "D", 'D', 'D'},
    };
    for (const auto &test : cases) {
        DataImportSheetState sheet = tabs.state(test.selected, test.anchor);
        const std::optional<QUuid> movedTo = sheet.moveSelection(test.step, test.extending, tabs.ids);
        EXPECT_EQ(tabs.letters(sheet.selectedFileIDs), QString::fromLatin1(test.expectedSelection)) << test.what;
        EXPECT_EQ(tabs.letter(sheet.selectionAnchorID), QString(QChar::fromLatin1(test.expectedAnchor))) << test.what;
        EXPECT_EQ(tabs.letter(movedTo), QString(QChar::fromLatin1(test.movedTo))) << test.what;
    }
    DataImportSheetState empty;
    EXPECT_EQ(empty.moveSelection(1, false, {}), std::nullopt);
}

TEST(DataImportSheetSelection, SanitizeDropsWhatIsNoLongerThere)
{
    const model::DataFile a = dataFile(QStringLiteral("A"));
    const model::DataFile b = dataFile(QStringLiteral("B"));
    const model::DataFile merged = dataFile(QStringLiteral("M"), {}, {a.id, b.id});
    const QUuid gone = QUuid::createUuid();
    DataImportSheetState sheet;
    sheet.selectedFileIDs = {a.id, merged.id, gone};
    sheet.selectionAnchorID = a.id;
    sheet.arrivedFileIDs = {a.id, gone};
    sheet.latestArrivalFileIDs = {gone, b.id, a.id};
    sheet.openArrivals.insert(QUuid::createUuid(), {{gone, a.id}, true, AppStateTab::charts});
    sheet.arrivalSequence = 4;
    sheet.returnTab = AppStateTab::compose;

    const state::DataImportFileTreeSnapshot tree = snapshot({a, b, merged});
    sheet.sanitize(tree.selectableIDs, {a.id, b.id, merged.id});
    EXPECT_EQ(sheet.selectedFileIDs, QSet<QUuid>({merged.id})) << "an input of a merge is not selectable";
    EXPECT_EQ(sheet.selectionAnchorID, std::nullopt);
    EXPECT_EQ(sheet.arrivedFileIDs, QSet<QUuid>({a.id})) << "inputs still count as loaded";
    EXPECT_EQ(sheet.latestArrivalFileIDs, QList<QUuid>({b.id, a.id}));
    EXPECT_EQ(sheet.openArrivals.first().fileIDs, QList<QUuid>({a.id}));
    EXPECT_EQ(sheet.openArrivals.first().returnTab, AppStateTab::charts);
    EXPECT_EQ(sheet.arrivalSequence, 4);
    EXPECT_EQ(sheet.returnTab, AppStateTab::compose);
}

TEST(DataImportSheetSelection, NewRootsAreThoseWhoseLeavesAllArrived)
{
    const model::DataFile a = dataFile(QStringLiteral("A"));
    const model::DataFile b = dataFile(QStringLiteral("B"));
    const model::DataFile c = dataFile(QStringLiteral("C"));
    const model::DataFile merged = dataFile(QStringLiteral("M"), {}, {a.id, b.id});
    const state::DataImportFileTreeSnapshot tree = snapshot({a, b, c, merged});
    DataImportSheetState sheet;
    sheet.arrivedFileIDs = {a.id, c.id};
    EXPECT_EQ(sheet.allNewRootIDs(tree), QList<QUuid>({c.id})) << "the merge has an input that is not new";
    sheet.arrivedFileIDs.insert(b.id);
    EXPECT_EQ(sheet.allNewRootIDs(tree), QList<QUuid>({c.id, merged.id}));
    EXPECT_FALSE(sheet.isNew({}));

    sheet.returnTab = AppStateTab::xyPlot;
    sheet.openArrivals.insert(QUuid::createUuid(), {{c.id}, true, AppStateTab::compose});
    EXPECT_TRUE(sheet.hasOpenArrivalFiles());
    sheet.dismissArrival();
    EXPECT_TRUE(sheet.allNewRootIDs(tree).isEmpty());
    EXPECT_EQ(sheet.returnTab, std::nullopt);
    EXPECT_EQ(sheet.openArrivals.first().returnTab, std::nullopt);
    EXPECT_FALSE(sheet.openArrivals.first().formsBatch) << "files still to come no longer count as new";
    EXPECT_EQ(sheet.openArrivals.first().fileIDs, QList<QUuid>({c.id}));
}

TEST(DataImportSheetSelection, VariablesFromTheLatestArrivalOfferTheWayBack)
{
    const model::DataFile earlier = dataFile(QStringLiteral("earlier"));
    const model::DataFile x = dataFile(QStringLiteral("x"));
    const model::DataFile y = dataFile(QStringLiteral("y"));
    const state::DataImportFileTreeSnapshot tree = snapshot({earlier, x, y});
    const auto arrived = [&](AppStateTab returnTab) {
        DataImportSheetState sheet;
        sheet.arrivedFileIDs = {x.id, y.id};
        sheet.latestArrivalFileIDs = {x.id, y.id};
        sheet.returnTab = returnTab;
        return sheet;
    };

    DataImportSheetState some = arrived(AppStateTab::xyPlot);
    some.didCreateVariables({x.id}, tree, 5);
    EXPECT_EQ(some.arrivedFileIDs, QSet<QUuid>({y.id}));
    EXPECT_EQ(some.completionNotice, std::nullopt) << "only some roots of the arrival";
    EXPECT_EQ(some.returnTab, AppStateTab::xyPlot);

    DataImportSheetState all = arrived(AppStateTab::xyPlot);
    all.didCreateVariables({x.id, y.id, earlier.id}, tree, 5);
    ASSERT_TRUE(all.completionNotice);
    EXPECT_EQ(all.completionNotice->variablesAdded, 5);
    EXPECT_EQ(all.completionNotice->destination,
        (state::DataImportReturnDestination {AppStateTab::xyPlot, QStringLiteral("Analyze & Plot"), 2}));
    EXPECT_EQ(all.returnTab, std::nullopt);
    EXPECT_TRUE(all.arrivedFileIDs.isEmpty());

    DataImportSheetState histogram = arrived(AppStateTab::histogram);
    histogram.didCreateVariables({x.id, y.id}, tree, 5);
    EXPECT_EQ(histogram.completionNotice, std::nullopt);
    EXPECT_EQ(histogram.returnTab, AppStateTab::histogram) << "the return tab stays";

    DataImportSheetState nothingAdded = arrived(AppStateTab::compose);
    nothingAdded.didCreateVariables({x.id, y.id}, tree, 0);
    EXPECT_EQ(nothingAdded.completionNotice, std::nullopt);

    // The destinations of every page, typed from their titles.
    const struct
    {
        AppStateTab tab;
        const char *title;
        qint64 number;
    } destinations[] = {
        {AppStateTab::analysisWorkspace, "Analyze & Plot", 2},
        {AppStateTab::heatMap, "Analyze & Plot", 2},
        {AppStateTab::plot3D, "Analyze & Plot", 2},
        {AppStateTab::correlationMatrix, "Analyze & Plot", 2},
        {AppStateTab::charts, "Analyze & Plot", 2},
        {AppStateTab::compose, "Compose & Export", 3},
    };
    for (const auto &expected : destinations) {
        const auto destination = DataImportSheetState::returnDestination(expected.tab);
        ASSERT_TRUE(destination);
        EXPECT_EQ(destination->title, QString::fromUtf8(expected.title));
        EXPECT_EQ(destination->shortcutNumber, expected.number);
    }
    for (const AppStateTab tab : {AppStateTab::dataImport, AppStateTab::analysis, AppStateTab::histogram,
             AppStateTab::cdf, AppStateTab::esScaling, AppStateTab::mediaGallery})
        EXPECT_EQ(DataImportSheetState::returnDestination(tab), std::nullopt);
}

} // namespace
} // namespace korvane::test
