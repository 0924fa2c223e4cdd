// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "common/TestSupport.h"
#include "state/trace/TraceTestSupport.h"

using namespace korvane::state;
using namespace korvane::state::PythonExecutionTraceEntryFactory;
using namespace korvane::test;
using korvane::io::FileParser;
using korvane::model::BatchFilterConfig;
using korvane::model::ColumnTransform;
using korvane::model::DataFile;
using korvane::model::Variable;
using Kind = PythonExecutionTraceKind;
using EmbeddedKind = PythonExecutionTraceEmbeddedInput::Kind;

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const char *const registerA = "korvane_register_loaded_file(\"AAAA0001-0000-4000-8000-000000000001\", \"run 7.csv\", "
                              "dataframes[\"file_aaaa0001\"])";

DataFile fileA()
{
    DataFile file = dataFile("aaaa0001", "run 7.csv", QUrl::fromLocalFile(text("/data/run 7.csv")),
        {numericColumn("Mass (kg)", {0.05, 0.2, 0.7}), textColumn("label", {text("a"), text("b"), text("c")})});
    file.mergedColumns = {numericColumn("t", {1, 2, 3})};
    return file;
}

DataFile fileB()
{
    return dataFile("bbbb0001", "b.csv", QUrl::fromLocalFile(text("/data/b.csv")), {numericColumn("x", {1})});
}

DataFile pasted()
{
    return dataFile("cccc0001", "Clipboard", QUrl(text("clipboard://Clipboard")),
        {numericColumn("a", {1}), numericColumn("b", {2})});
}

Variable mass()
{
    Variable made = variable("eeee0001", "Mass (kg)", {0.2, 0.7});
    made.source = text("run 7.csv");
    return made;
}

FileParser::Configuration pastedConfiguration()
{
    FileParser::Configuration configuration;
    configuration.delimiter = text("\t");
    configuration.skipRows = 2;
    configuration.commentChar = QString();
    configuration.hasHeader = FileParser::HeaderMode::yes;
    return configuration;
}

BatchFilterConfig minimum(double value)
{
    BatchFilterConfig filters;
    filters.minVal = value;
    return filters;
}

} // namespace

TEST(PythonExecutionTraceDataOperations, GoldenCodeOfEachOperation)
{
    BatchFilterConfig split = minimum(0.1);
    split.splitEnabled = true;
    Variable fromParent = mass();
    fromParent.parentColumnName = text("Mass (kg)");
    Variable renamed = mass();
    renamed.name = text("Mass");
    Variable sameKey = variable("eeee0002", "MASS", {1});
    const auto label = categoricalVariable("ffff0001", "Label", {text("a"), text("b")});

    const std::pair<PythonExecutionTraceEntry, QString> cases[] = {
        {importFile(fileA(), {}, std::nullopt),
            text("dataframes[\"file_aaaa0001\"] = korvane_read_table(\"/data/run 7.csv\", delimiter=\"auto\", "
                 "skip_rows=0, comment=\"#\", header_mode=\"auto\")\n")
                + text(registerA)},
        {importFile(pasted(), pastedConfiguration(), text("a\tb\n1\t2")),
            text("clipboard_text_cccc0001 = \"a\\tb\\n1\\t2\"\n"
                 "dataframes[\"file_cccc0001\"] = korvane_read_table(io.StringIO(clipboard_text_cccc0001), "
                 "delimiter=\"\\t\", skip_rows=2, comment=\"\", header_mode=\"yes\")\n"
                 "korvane_register_loaded_file(\"CCCC0001-0000-4000-8000-000000000001\", \"Clipboard\", "
                 "dataframes[\"file_cccc0001\"])")},
        {mergeFiles(fileA(), {fileB(), pasted()}),
            text("dataframes[\"file_aaaa0001\"] = korvane_merge_dataframes([dataframes[\"file_bbbb0001\"], "
                 "dataframes[\"file_cccc0001\"]])\n")
                + text(registerA)},
        {mergeFiles(fileA(), {}),
            text("dataframes[\"file_aaaa0001\"] = korvane_merge_dataframes([])\n") + text(registerA)},
        {createVariable(mass(), fileA(), text("Mass (kg)"), std::nullopt),
            text("_df = dataframes[\"file_aaaa0001\"]\n\n"
                 "variables[\"var_mass_kg_eeee0001\"] = pd.to_numeric(_df[\"Mass (kg)\"], errors=\"coerce\")"
                 ".to_numpy(dtype=float)")},
        {createVariable(fromParent, fileA(), std::nullopt, minimum(0.1)),
            text("_df = dataframes[\"file_aaaa0001\"]\n"
                 "_df = korvane_apply_filter(_df, \"Mass (kg)\", positive_only=False, min_value=0.10000000000000001, "
                 "max_value=None)\n"
                 "variables[\"var_mass_kg_eeee0001\"] = pd.to_numeric(_df[\"Mass (kg)\"], errors=\"coerce\")"
                 ".to_numpy(dtype=float)")},
        {createVariable(mass(), std::nullopt, text("Mass (kg)"), std::nullopt),
            text("values_eeee0001 = np.array([0.20000000000000001, 0.69999999999999996], dtype=float)\n"
                 "variables[\"var_mass_kg_eeee0001\"] = values_eeee0001")},
        {createVariable(mass(), fileA(), std::nullopt, std::nullopt),
            text("values_eeee0001 = np.array([0.20000000000000001, 0.69999999999999996], dtype=float)\n"
                 "variables[\"var_mass_kg_eeee0001\"] = values_eeee0001")},
        {createVariable(mass(), fileA(), text("Mass (kg)"), split),
            text("values_eeee0001 = np.array([0.20000000000000001, 0.69999999999999996], dtype=float)\n"
                 "variables[\"var_mass_kg_eeee0001\"] = values_eeee0001")},
        {createCategoricalVariable(label, fileA(), text("label"), std::nullopt),
            text("_df = dataframes[\"file_aaaa0001\"]\n\n"
                 "categorical_variables[\"label\"] = _df[\"label\"].astype(str).tolist()")},
        {createCategoricalVariable(label, std::nullopt, std::nullopt, std::nullopt),
            text("strings_ffff0001 = [\"a\", \"b\"]\ncategorical_variables[\"label\"] = strings_ffff0001")},
        {renameColumn(fileA(), text("Mass (kg)"), text("Mass"), {}),
            text("dataframes[\"file_aaaa0001\"] = dataframes[\"file_aaaa0001\"].rename(columns={\"Mass (kg)\": "
                 "\"Mass\"})\n")
                + text(registerA) + text("\n")},
        {renameColumn(
             fileA(), text("Mass (kg)"), text("Mass"), {{renamed, text("Mass (kg)")}, {sameKey, text("mass")}}),
            text("dataframes[\"file_aaaa0001\"] = dataframes[\"file_aaaa0001\"].rename(columns={\"Mass (kg)\": "
                 "\"Mass\"})\n")
                + text(registerA)
                + text("\n_old_variable_key = \"var_mass_kg_eeee0001\"\n"
                       "_new_variable_key = \"var_mass_eeee0001\"\n"
                       "if _old_variable_key in variables:\n"
                       "    variables[_new_variable_key] = variables.pop(_old_variable_key)\n"
                       "elif _new_variable_key not in variables:\n"
                       "    variables[_new_variable_key] = np.array([0.20000000000000001, 0.69999999999999996], "
                       "dtype=float)")},
        {transformColumn(fileA(), text("Mass (kg)"), {ColumnTransform::Kind::log10, {}}, {mass(), sameKey}),
            text("dataframes[\"file_aaaa0001\"][\"Mass (kg)\"] = korvane_transform(dataframes[\"file_aaaa0001\"]"
                 "[\"Mass (kg)\"].to_numpy(dtype=float), \"log10\", formula=None)\n")
                + text(registerA)
                + text(
                    "\nif \"var_mass_kg_eeee0001\" in variables:\n"
                    "    variables[\"var_mass_kg_eeee0001\"] = korvane_transform(variables[\"var_mass_kg_eeee0001\"], "
                    "\"log10\", formula=None)\n"
                    "else:\n"
                    "    variables[\"var_mass_kg_eeee0001\"] = np.array([0.20000000000000001, "
                    "0.69999999999999996], dtype=float)\n"
                    "if \"var_mass_eeee0002\" in variables:\n"
                    "    variables[\"var_mass_eeee0002\"] = korvane_transform(variables[\"var_mass_eeee0002\"], "
                    "\"log10\", formula=None)\n"
                    "else:\n"
                    "    variables[\"var_mass_eeee0002\"] = np.array([1], dtype=float)")},
        // A variable holding the whole column, as it now stands, is read back from the column.
        {transformColumn(
             fileA(), text("t"), {ColumnTransform::Kind::negate, {}}, {variable("eeee0003", "t", {1, 2, 3})}),
            text("dataframes[\"file_aaaa0001\"][\"t\"] = korvane_transform(dataframes[\"file_aaaa0001\"][\"t\"]"
                 ".to_numpy(dtype=float), \"negate\", formula=None)\n")
                + text(registerA)
                + text(
                    "\nif \"var_t_eeee0003\" in variables:\n"
                    "    variables[\"var_t_eeee0003\"] = korvane_transform(variables[\"var_t_eeee0003\"], \"negate\", "
                    "formula=None)\n"
                    "else:\n"
                    "    variables[\"var_t_eeee0003\"] = dataframes[\"file_aaaa0001\"][\"t\"].to_numpy(dtype=float, "
                    "copy=True)")},
        {transformColumn(fileA(), text("t"), ColumnTransform::custom(text("x * \"2\"")), {}),
            text("dataframes[\"file_aaaa0001\"][\"t\"] = korvane_transform(dataframes[\"file_aaaa0001\"][\"t\"]"
                 ".to_numpy(dtype=float), \"custom\", formula=\"x * \\\"2\\\"\")\n")
                + text(registerA) + text("\n")},
        {fillColumn(fileA(), text("Area (m²)"), {1, 2.5, 3, 4}, text("DataPreview fill column action")),
            text("fill_values_aaaa0001_area_m_ = np.array([1, 2.5, 3, 4], dtype=float)\n"
                 "_row_count = len(dataframes[\"file_aaaa0001\"])\n"
                 "_filled = pd.Series(fill_values_aaaa0001_area_m_).reindex(range(_row_count), fill_value=np.nan)"
                 ".to_numpy(dtype=float)\n"
                 "dataframes[\"file_aaaa0001\"][\"Area (m²)\"] = _filled\n")
                + text(registerA)},
    };
    for (const auto &[entry, code] : cases)
        EXPECT_EQ(entry.pythonCode, code) << entry.title.toStdString();
}

TEST(PythonExecutionTraceDataOperations, TitlesKeysAndSummaries)
{
    struct Case
    {
        PythonExecutionTraceEntry entry;
        Kind kind;
        std::optional<QString> key;
        const char *title;
        const char *source;
        const char *goal;
    };
    const QString idA = text("AAAA0001-0000-4000-8000-000000000001");
    const Case cases[] = {
        {importFile(fileA(), {}, std::nullopt), Kind::importFile, text("import:") + idA, "Import run 7.csv",
            "/data/run 7.csv",
            "Load tabular data into a pandas DataFrame and the assistant-compatible loaded_files registry."},
        {importFile(pasted(), {}, text("a,b")), Kind::importFile, text("import:CCCC0001-0000-4000-8000-000000000001"),
            "Import Clipboard", "Clipboard text captured by Korvane",
            "Load tabular data into a pandas DataFrame and the assistant-compatible loaded_files registry."},
        {previewReload(fileA(), {}), Kind::previewReload, text("preview:") + idA, "Update preview for run 7.csv",
            "Reparsed run 7.csv from /data/run 7.csv", "Reproduce the parser settings used by Update Preview."},
        {mergeFiles(fileA(), {fileB(), pasted()}), Kind::fileMerge, text("merge:") + idA,
            "Merge 2 files into run 7.csv", "b.csv, Clipboard",
            "Concatenate source DataFrames by column name, filling missing values with NaN."},
        {mergeFiles(fileA(), {}), Kind::fileMerge, text("merge:") + idA, "Merge 0 files into run 7.csv", "",
            "Concatenate source DataFrames by column name, filling missing values with NaN."},
        {createVariable(mass(), fileA(), text("Mass (kg)"), std::nullopt), Kind::variableCreation,
            text("variable:EEEE0001-0000-4000-8000-000000000001"), "Create variable Mass (kg)", "run 7.csv",
            "Create a numeric analysis variable."},
        {createCategoricalVariable(
             categoricalVariable("ffff0001", "Label", {}), std::nullopt, std::nullopt, std::nullopt),
            Kind::variableCreation, text("categorical-variable:FFFF0001-0000-4000-8000-000000000001"),
            "Create category variable Label", "", "Create a categorical analysis variable."},
        {renameColumn(fileA(), text("Mass (kg)"), text("Mass"), {}), Kind::columnRename, std::nullopt,
            "Rename Mass (kg) to Mass", "run 7.csv", "Rename a DataFrame column and refresh the loaded file registry."},
        {transformColumn(fileA(), text("t"), ColumnTransform::custom(text("x*2")), {}), Kind::columnTransform,
            std::nullopt, "Transform t with Apply Formula 'x*2'", "run 7.csv",
            "Apply the same deterministic column transform used in Korvane."},
        {transformColumn(fileA(), text("t"), {ColumnTransform::Kind::sqrt, {}}, {}), Kind::columnTransform,
            std::nullopt, "Transform t with Square Root", "run 7.csv",
            "Apply the same deterministic column transform used in Korvane."},
        {fillColumn(fileA(), text("t"), {1}, text("DataPreview fill column action")), Kind::columnFill, std::nullopt,
            "Fill t", "DataPreview fill column action",
            "Replace a column with pasted or generated numeric values, padding or truncating to row count."},
    };
    for (const Case &c : cases) {
        const PythonExecutionTraceEntry &e = c.entry;
        EXPECT_EQ(e.kind, c.kind) << c.title;
        EXPECT_EQ(e.replacementKey, c.key) << c.title;
        EXPECT_EQ(e.title, text(c.title));
        EXPECT_EQ(e.sourceSummary, text(c.source)) << c.title;
        EXPECT_EQ(e.goalSummary, text(c.goal)) << c.title;
        EXPECT_FALSE(e.prompt) << c.title;
        EXPECT_EQ(e.createdAt, e.updatedAt) << c.title;
    }
    EXPECT_NE(importFile(fileA(), {}, std::nullopt).id, importFile(fileA(), {}, std::nullopt).id);
}

TEST(PythonExecutionTraceDataOperations, ImportAndMergeSummaries)
{
    const PythonExecutionTraceEntry imported = importFile(fileA(), {}, std::nullopt);
    const QMap<QString, QString> defaults {{text("delimiter"), text("auto")}, {text("skip_rows"), text("0")},
        {text("comment"), text("#")}, {text("header_mode"), text("auto")}};
    EXPECT_EQ(imported.inputSummaries,
        (QList<PythonExecutionTraceInputSummary> {{{}, {text("run 7.csv")},
            {text("Mass (kg)"), text("label"), text("t")}, {}, 3, text("/data/run 7.csv"), defaults}}));
    EXPECT_EQ(imported.outputSummary,
        (PythonExecutionTraceOutputSummary {{text("run 7.csv")}, text("Imported 3 rows and 3 columns."), 3,
            {{text("dataframe"), text("file_aaaa0001")}}}));
    EXPECT_TRUE(imported.embeddedInputs.isEmpty());

    const PythonExecutionTraceEntry clipboard = importFile(pasted(), pastedConfiguration(), text("a\tb"));
    ASSERT_EQ(clipboard.inputSummaries.size(), 1);
    EXPECT_FALSE(clipboard.inputSummaries[0].sourcePath);
    EXPECT_EQ(clipboard.inputSummaries[0].rowCount, 1);
    EXPECT_EQ(clipboard.inputSummaries[0].details.size(), 4);
    PythonExecutionTraceEmbeddedInput text_;
    text_.kind = EmbeddedKind::clipboardText;
    text_.name = text("clipboard_text_cccc0001");
    text_.text = text("a\tb");
    EXPECT_EQ(clipboard.embeddedInputs, QList {text_});

    // The preview keeps the import's code and summaries, read from the file's path.
    const PythonExecutionTraceEntry preview = previewReload(fileA(), pastedConfiguration());
    const PythonExecutionTraceEntry reimport = importFile(fileA(), pastedConfiguration(), std::nullopt);
    EXPECT_EQ(preview.pythonCode, reimport.pythonCode);
    EXPECT_EQ(preview.inputSummaries, reimport.inputSummaries);
    EXPECT_EQ(preview.outputSummary, reimport.outputSummary);

    const PythonExecutionTraceEntry merged = mergeFiles(fileA(), {fileB(), pasted()});
    ASSERT_EQ(merged.inputSummaries.size(), 2);
    EXPECT_EQ(merged.inputSummaries[0],
        (PythonExecutionTraceInputSummary {{}, {text("b.csv")}, {text("x")}, {}, 1, text("/data/b.csv"), {}}));
    EXPECT_FALSE(merged.inputSummaries[1].sourcePath);
    EXPECT_EQ(merged.outputSummary,
        (PythonExecutionTraceOutputSummary {
            {text("run 7.csv")}, text("Merged file with 3 rows."), 3, {{text("dataframe"), text("file_aaaa0001")}}}));
    EXPECT_TRUE(mergeFiles(fileA(), {}).inputSummaries.isEmpty());
}

TEST(PythonExecutionTraceDataOperations, VariableSummariesAndEmbeddedValues)
{
    BatchFilterConfig filters = minimum(0.1);
    filters.splitEnabled = true;
    const PythonExecutionTraceEntry inlined = createVariable(mass(), pasted(), text("a"), filters);
    EXPECT_EQ(inlined.inputSummaries,
        (QList<PythonExecutionTraceInputSummary> {{{text("Mass (kg)")}, {text("Clipboard")}, {text("a")},
            {text(">= 0.1"), text("split enabled")}, 2, QString(), {}}}));
    EXPECT_EQ(inlined.outputSummary,
        (PythonExecutionTraceOutputSummary {{text("Mass (kg)")}, text("Numeric variable with 2 values."), 2, {}}));
    PythonExecutionTraceEmbeddedInput values;
    values.kind = EmbeddedKind::numericArray;
    values.name = text("values_eeee0001");
    values.numericValues = QList<double> {0.2, 0.7};
    EXPECT_EQ(inlined.embeddedInputs, QList {values});

    const PythonExecutionTraceEntry fromFile = createVariable(mass(), fileA(), text("Mass (kg)"), std::nullopt);
    EXPECT_TRUE(fromFile.embeddedInputs.isEmpty());
    EXPECT_EQ(fromFile.inputSummaries[0].sourcePath, text("/data/run 7.csv"));
    EXPECT_TRUE(fromFile.inputSummaries[0].filters.isEmpty());

    const PythonExecutionTraceEntry alone = createVariable(mass(), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(alone.inputSummaries[0], (PythonExecutionTraceInputSummary {{text("Mass (kg)")}, {}, {}, {}, 2, {}, {}}));

    const auto label = categoricalVariable("ffff0001", "Label", {text("a"), text("b"), text("a")});
    const PythonExecutionTraceEntry categories
        = createCategoricalVariable(label, std::nullopt, text("label"), std::nullopt);
    EXPECT_EQ(categories.embeddedInputs,
        QList {PythonExecutionTraceEmbeddedInput::stringArray(text("strings_ffff0001"), label.values)});
    EXPECT_EQ(categories.outputSummary->summary, text("Categorical variable with 3 values."));
    EXPECT_EQ(categories.inputSummaries[0].selectedColumns, QStringList {text("label")});
    // Names that give the same safe name share one key.
    const auto other = categoricalVariable("ffff0002", "LABEL!", {});
    EXPECT_TRUE(createCategoricalVariable(other, std::nullopt, std::nullopt, std::nullopt)
                    .pythonCode.endsWith(text("categorical_variables[\"label\"] = strings_ffff0002")));
}

TEST(PythonExecutionTraceDataOperations, ColumnEditSummaries)
{
    Variable renamed = mass();
    renamed.name = text("Mass");
    const PythonExecutionTraceEntry rename
        = renameColumn(fileA(), text("Mass (kg)"), text("Mass"), {{renamed, text("Mass (kg)")}});
    EXPECT_EQ(rename.inputSummaries,
        (QList<PythonExecutionTraceInputSummary> {
            {{}, {text("run 7.csv")}, {text("Mass (kg)")}, {}, 3, text("/data/run 7.csv"), {}}}));
    EXPECT_EQ(rename.outputSummary,
        (PythonExecutionTraceOutputSummary {{text("Mass"), text("Mass")}, text("Column renamed."), 3, {}}));
    EXPECT_TRUE(rename.embeddedInputs.isEmpty());

    const PythonExecutionTraceEntry transform
        = transformColumn(fileA(), text("t"), {ColumnTransform::Kind::negate, {}}, {mass(), renamed});
    EXPECT_EQ(transform.outputSummary,
        (PythonExecutionTraceOutputSummary {
            {text("t"), text("Mass (kg)"), text("Mass")}, text("Column values updated."), 3, {}}));

    const PythonExecutionTraceEntry fill = fillColumn(fileA(), text("t"), {1, 2, 3, 4, 5}, text("pasted"));
    EXPECT_EQ(fill.outputSummary,
        (PythonExecutionTraceOutputSummary {{text("t")}, text("Column filled with 5 supplied values."), 3, {}}));
    PythonExecutionTraceEmbeddedInput values;
    values.kind = EmbeddedKind::numericArray;
    values.name = text("fill_values_aaaa0001_t");
    values.numericValues = QList<double> {1, 2, 3, 4, 5};
    EXPECT_EQ(fill.embeddedInputs, QList {values});

    // Names Python refuses in identifiers (other numbers, enclosing marks, letters NFKC changes)
    // become underscores; the column keeps its name.
    const PythonExecutionTraceEntry exotic
        = fillColumn(fileA(), text("m²½ x\u20DD \u037A\uFC5E µ٣"), {1}, text("pasted"));
    EXPECT_EQ(exotic.embeddedInputs[0].name, text("fill_values_aaaa0001_m___x_____µ٣"));
    EXPECT_TRUE(exotic.pythonCode.contains(text("[\"m²½ x\u20DD \u037A\uFC5E µ٣\"] = _filled")));
}

TEST(PythonExecutionTraceDataOperations, TransformNamesInTheScript)
{
    using TransformKind = ColumnTransform::Kind;
    const std::pair<TransformKind, const char *> cases[] = {
        {TransformKind::absolute, "absolute"},
        {TransformKind::negate, "negate"},
        {TransformKind::log, "log"},
        {TransformKind::log10, "log10"},
        {TransformKind::log2, "log2"},
        {TransformKind::sqrt, "sqrt"},
        {TransformKind::square, "square"},
        {TransformKind::reciprocal, "reciprocal"},
    };
    for (const auto &[kind, name] : cases) {
        const QString code = transformColumn(fileA(), text("t"), {kind, {}}, {}).pythonCode;
        EXPECT_TRUE(code.contains(text(".to_numpy(dtype=float), \"") + text(name) + text("\", formula=None)\n")))
            << code.toStdString();
    }
}
