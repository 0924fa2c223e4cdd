// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/BatchFilterConfig.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {

/// The form state shared by the two variable-creation pages of the import page (filtered
/// extraction and alignment). Bounds stay the text the user typed; they are read only when a
/// page acts. Writing a value equal to the stored one tells nobody.
class DataImportVariableCreationModel : public QObject
{
    Q_OBJECT

public:
    /// The stored properties, one per form value.
    enum class Property {
        selectedColumnId,
        selectedAdditionalColumns,
        showColumnChecklist,
        positiveOnly,
        filterMin,
        filterMax,
        enableRefFilter,
        refFilterCol,
        refFilterMin,
        refFilterMax,
        useSplit,
        integratedSplitRefCol,
        integratedSplitAlphaCol,
        useAssistantForSplit,
        selectedVariablesForAlign,
        alignEnableRefFilter,
        alignRefFilterCol,
        alignRefFilterMin,
        alignRefFilterMax,
        alignPositiveOnly,
        alignFilterMin,
        alignFilterMax,
    };
    Q_ENUM(Property)

    explicit DataImportVariableCreationModel(QObject *parent = nullptr);

    std::optional<QUuid> selectedColumnId() const { return m_selectedColumnId; }
    QSet<QString> selectedAdditionalColumns() const { return m_selectedAdditionalColumns; }
    bool showColumnChecklist() const { return m_showColumnChecklist; }
    bool positiveOnly() const { return m_positiveOnly; }
    QString filterMin() const { return m_filterMin; }
    QString filterMax() const { return m_filterMax; }
    bool enableRefFilter() const { return m_enableRefFilter; }
    QString refFilterCol() const { return m_refFilterCol; }
    QString refFilterMin() const { return m_refFilterMin; }
    QString refFilterMax() const { return m_refFilterMax; }
    bool useSplit() const { return m_useSplit; }
    QString integratedSplitRefCol() const { return m_integratedSplitRefCol; }
    QString integratedSplitAlphaCol() const { return m_integratedSplitAlphaCol; }
    bool useAssistantForSplit() const { return m_useAssistantForSplit; }
    QSet<QUuid> selectedVariablesForAlign() const { return m_selectedVariablesForAlign; }
    bool alignEnableRefFilter() const { return m_alignEnableRefFilter; }
    QString alignRefFilterCol() const { return m_alignRefFilterCol; }
    QString alignRefFilterMin() const { return m_alignRefFilterMin; }
    QString alignRefFilterMax() const { return m_alignRefFilterMax; }
    bool alignPositiveOnly() const { return m_alignPositiveOnly; }
    QString alignFilterMin() const { return m_alignFilterMin; }
    QString alignFilterMax() const { return m_alignFilterMax; }

    void setSelectedColumnId(const std::optional<QUuid> &value);
    void setSelectedAdditionalColumns(const QSet<QString> &value);
    void setShowColumnChecklist(bool value);
    void setPositiveOnly(bool value);
    void setFilterMin(const QString &value);
    void setFilterMax(const QString &value);
    void setEnableRefFilter(bool value);
    void setRefFilterCol(const QString &value);
    void setRefFilterMin(const QString &value);
    void setRefFilterMax(const QString &value);
    void setUseSplit(bool value);
    void setIntegratedSplitRefCol(const QString &value);
    void setIntegratedSplitAlphaCol(const QString &value);
    void setUseAssistantForSplit(bool value);
    void setSelectedVariablesForAlign(const QSet<QUuid> &value);
    void setAlignEnableRefFilter(bool value);
    void setAlignRefFilterCol(const QString &value);
    void setAlignRefFilterMin(const QString &value);
    void setAlignRefFilterMax(const QString &value);
    void setAlignPositiveOnly(bool value);
    void setAlignFilterMin(const QString &value);
    void setAlignFilterMax(const QString &value);

    /// The current file changed: the extraction's interval column becomes the new file's first
    /// column (merged columns not considered). No file, or one without columns, changes nothing.
    void currentFileDidChange(const std::optional<model::DataFile> &file);
    /// The file selection changed: a primary column that @p previewFile does not hold (among its
    /// columns and merged columns) is dropped; without a previewed file it always is.
    void selectionDidChange(const std::optional<model::DataFile> &previewFile);

    /// The filters of the extraction page: bounds read as numbers, empty column names absent,
    /// the file-name flag off.
    model::BatchFilterConfig extractionFilterConfig() const;
    /// The filters of the align page: no split, the file-name flag on.
    model::BatchFilterConfig alignFilterConfig() const;
    /// The names the extraction reads, @p primaryName first, then the additional names in
    /// character-code order, without a name that matches the primary one once trimmed of blanks
    /// and compared without letter case.
    QStringList extractionColumnNames(const QString &primaryName) const;

    // ---- What the pages show, computed from the form and the files on each use ----

    /// The loaded file with @p previewFile's id, so edits since it was chosen are seen; the
    /// handed-over file itself when no loaded file has that id; none without a previewed file.
    static std::optional<model::DataFile> activePreviewFile(
        const std::optional<model::DataFile> &previewFile, const QList<model::DataFile> &loadedFiles);
    /// The names of @p file's columns, then of its merged columns.
    static QStringList columnNames(const std::optional<model::DataFile> &file);
    /// The names of @p file's columns only (what the split pickers offer).
    static QStringList regularColumnNames(const std::optional<model::DataFile> &file);
    /// The loaded file named as @p file's assistant file.
    static std::optional<model::DataFile> assistantFile(
        const std::optional<model::DataFile> &file, const QList<model::DataFile> &loadedFiles);
    /// The column of @p activeFile (columns, then merged ones) with the selected primary id.
    std::optional<model::DataColumn> selectedPrimaryColumn(const std::optional<model::DataFile> &activeFile) const;
    /// No file, no (or a vanished) primary column, or a split without both of its columns.
    bool createDisabled(const std::optional<model::DataFile> &activeFile) const;
    /// The column checklist: every name of @p activeFile but those matching the primary column's
    /// (trimmed of blanks, without letter case).
    QStringList checklistNames(const std::optional<model::DataFile> &activeFile) const;
    /// The first loaded file that every picked variable (ids naming no variable ignored) comes
    /// from; with no picked variable the first loaded file.
    std::optional<model::DataFile> parentFileOfSelection(
        const QList<model::Variable> &variables, const QList<model::DataFile> &loadedFiles) const;

    /// A typed bound: the whole text read by the C library's rules in the C locale (no
    /// trimming; a blank, a decimal comma or anything left over gives none).
    static std::optional<double> boundValue(const QString &text);

Q_SIGNALS:
    /// Emitted once per write that changed @p property.
    void propertyChanged(korvane::state::DataImportVariableCreationModel::Property property);

private:
    template <typename T> void store(T &field, const T &value, Property property);

    std::optional<QUuid> m_selectedColumnId;
    QSet<QString> m_selectedAdditionalColumns;
    bool m_showColumnChecklist = false;
    bool m_positiveOnly = false;
    QString m_filterMin;
    QString m_filterMax;
    bool m_enableRefFilter = false;
    QString m_refFilterCol;
    QString m_refFilterMin;
    QString m_refFilterMax;
    bool m_useSplit = false;
    QString m_integratedSplitRefCol;
    QString m_integratedSplitAlphaCol;
    bool m_useAssistantForSplit = false;
    QSet<QUuid> m_selectedVariablesForAlign;
    bool m_alignEnableRefFilter = false;
    QString m_alignRefFilterCol;
    QString m_alignRefFilterMin;
    QString m_alignRefFilterMax;
    bool m_alignPositiveOnly = false;
    QString m_alignFilterMin;
    QString m_alignFilterMax;
};

} // namespace korvane::state
