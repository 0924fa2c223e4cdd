// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtGui/QTextDocument>
#include <QtWidgets/QPlainTextEdit>

class QLineEdit;

namespace korvane::ui {

/// The read-only, unwrapped preview of the trace script: it can be read, selected and copied,
/// never edited. A new text keeps the user's selection as far as it still fits. Its find field
/// (Find, then Return or Find Next for the next match, Shift+Return or Find Previous for the one
/// before, Escape to close) searches the text, wrapping around at either end.
class PythonTracePreviewTextView : public QPlainTextEdit
{
    Q_OBJECT

public:
    /// A selected range in UTF-16 code units.
    struct Range
    {
        qsizetype location = 0;
        qsizetype length = 0;

        friend bool operator==(const Range &, const Range &) = default;
    };

    explicit PythonTracePreviewTextView(QWidget *parent = nullptr);

    /// Shows @p text, replacing the shown text only when it differs (so the scroll position
    /// and selection of an unchanged preview are left alone).
    void setText(const QString &text);
    QString text() const { return toPlainText(); }

    /// @p ranges cut to a text of @p length: a range that ended beyond it ends at it, one that
    /// started beyond it becomes empty at it; no ranges put the caret at the start.
    static QList<Range> clampedSelection(const QList<Range> &ranges, qsizetype length);

    /// Opens the find field with the current selection's text (when it holds one line) and
    /// focuses it.
    void showFindField();
    QLineEdit *findField() const { return m_findField; }

    /// Selects the next (or, @p backward, the previous) match of @p needle after the selection,
    /// wrapping around; a text without one keeps the selection and returns false.
    bool findMatch(const QString &needle, QTextDocument::FindFlags flags = {});

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void apply(const QString &text);
    void applyStyle();
    void findFromField(bool backward);
    void placeFindField();

    QLineEdit *m_findField = nullptr;
};

} // namespace korvane::ui
