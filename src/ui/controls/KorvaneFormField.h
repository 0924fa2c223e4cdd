// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QLineEdit;

namespace korvane::ui {

class ContextualHelpIcon;
class KorvaneTextLabel;

/// The width of an inspector row's title column, computed each time the row is laid out.
struct KorvaneInspectorTitleColumn
{
    double width = 0.0; ///< the column's own width: the given label width, else 62
    double measuredWidth = 0.0; ///< the longest title word (plus the help allowance), or 0
    bool isTight = false; ///< the word overflows the column by at most 8 %: one line, shrinking
    double frameWidth = 0.0; ///< the width the title gets

    /// The column of @p title: its longest space-separated word measured by @p measureWord,
    /// 24 points more with help, against a 62-point column unless @p labelWidth is given.
    static KorvaneInspectorTitleColumn compute(const QString &title, bool hasHelp, std::optional<double> labelWidth,
        const std::function<double(const QString &)> &measureWord);
    /// A word's advance in the 11-point system font.
    static double measureWord(const QString &word);
};

/// A labelled inspector row: a title column (with an optional help button) beside the
/// control, the title's first line level with the control's first row.
class KorvaneInspectorField : public QWidget
{
    Q_OBJECT

public:
    /// Takes ownership of @p content. Empty help shows no button.
    KorvaneInspectorField(const QString &title, QWidget *content, const QString &help = {},
        const QString &helpTitle = {}, std::optional<double> labelWidth = std::nullopt, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    KorvaneTextLabel *titleLabel() const { return m_title; }
    ContextualHelpIcon *helpIcon() const { return m_help; }
    KorvaneInspectorTitleColumn titleColumn() const { return m_column; }

    /// The distance from a control's top to the centre of its first row: the control's own
    /// "korvaneFirstRow" property when it sets one, else its vertical centre.
    static int firstRowOffset(const QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void alignTitle();

    KorvaneTextLabel *m_title;
    ContextualHelpIcon *m_help = nullptr;
    QWidget *m_titleColumn;
    QWidget *m_content;
    KorvaneInspectorTitleColumn m_column;
};

/// A stacked form row: the title above the control, 6 points apart.
class KorvaneFormField : public QWidget
{
    Q_OBJECT

public:
    KorvaneFormField(const QString &title, QWidget *content, QWidget *parent = nullptr);

    KorvaneTextLabel *titleLabel() const { return m_title; }

private:
    KorvaneTextLabel *m_title;
};

/// The shared inset look of an inspector control: a 26-point high row with 9 points of
/// padding on a `controlFill` rounded rectangle with a `fieldStroke` outline. Text inside is
/// `text`, or `textMuted` while disabled.
class KorvaneInspectorControl : public QWidget
{
    Q_OBJECT

public:
    explicit KorvaneInspectorControl(QWidget *parent = nullptr);

    QHBoxLayout *row() const { return m_row; }
    /// Adds @p widget to the row; line edits get the plain, frameless look.
    void addWidget(QWidget *widget, int stretch = 0);
    void addStretch();

    /// The plain look of a line edit inside a control: no frame or background, the palette's
    /// text colours and `monoValue`.
    static void stylePlainLineEdit(QLineEdit *edit);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyTextColors();

    QHBoxLayout *m_row;
};

} // namespace korvane::ui
