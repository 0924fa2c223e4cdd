// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "common/TestSupport.h"

using namespace korvane::state::PythonExecutionTraceEntryFactory;
using korvane::model::BatchFilterConfig;

TEST(PythonExecutionTraceFilters, CodeAndPhrasesOfEachFilter)
{
    struct Case
    {
        const char *name;
        std::optional<BatchFilterConfig> filters;
        const char *code;
        QStringList phrases;
    };
    BatchFilterConfig bounds;
    bounds.positiveOnly = true;
    bounds.minVal = 0.1;
    bounds.maxVal = 10;
    BatchFilterConfig foreign;
    foreign.enableForeignFilter = true;
    foreign.foreignColName = QStringLiteral("Ref \"A\"");
    foreign.foreignMin = 0.00001;
    BatchFilterConfig foreignWithoutColumn;
    foreignWithoutColumn.enableForeignFilter = true;
    foreignWithoutColumn.foreignMax = 2;
    BatchFilterConfig foreignSwitchedOff;
    foreignSwitchedOff.foreignColName = QStringLiteral("ref");
    foreignSwitchedOff.foreignMin = 1;
    BatchFilterConfig split;
    split.splitEnabled = true;
    split.splitRefCol = QStringLiteral("metric");

    const char *allOff
        = "_df = korvane_apply_filter(_df, \"Mass (kg)\", positive_only=False, min_value=None, max_value=None)";
    const Case cases[] = {
        {"no filters", std::nullopt, "", {}},
        {"every switch off", BatchFilterConfig {}, allOff, {}},
        {"bounds", bounds,
            "_df = korvane_apply_filter(_df, \"Mass (kg)\", positive_only=True, min_value=0.10000000000000001, "
            "max_value=10)",
            {"positive only", ">= 0.1", "<= 10.0"}},
        {"foreign column", foreign,
            "_df = korvane_apply_filter(_df, \"Mass (kg)\", positive_only=False, min_value=None, max_value=None)\n"
            "_df = korvane_apply_filter(_df, \"Ref \\\"A\\\"\", positive_only=False, "
            "min_value=1.0000000000000001e-05, max_value=None)",
            {"foreign Ref \"A\" 1e-05...inf"}},
        {"foreign filter without a column", foreignWithoutColumn, allOff, {"foreign column -inf...2.0"}},
        {"foreign filter switched off", foreignSwitchedOff, allOff, {}},
        {"split", split, allOff, {"split enabled"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(filterCode(c.filters, QStringLiteral("Mass (kg)")), QString::fromUtf8(c.code)) << c.name;
        EXPECT_EQ(filterSummaries(c.filters), c.phrases) << c.name;
    }
}
