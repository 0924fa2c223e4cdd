// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/automation/AutomationIdentifier.h"
#include "model/plot3d/Plot3DPointSymbol.h"
#include "model/style/LineStyle.h"
#include "ui/controls/KorvaneBinding.h"
#include "ui/controls/KorvaneGlyphs.h"
#include "ui/theme/KorvaneColor.h"

#include <QtCore/QList>
#include <QtGui/QFont>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>
#include <variant>

class QVariantAnimation;

namespace korvane::ui {

/// The optional picture of an option: a marker symbol, a line style, a placement mark, a font
/// weight (the title drawn at that weight), a colour-map strip or a 3D point symbol.
using KorvaneTabGlyph = std::variant<model::PlotSymbolType, model::LineStyle, KorvanePlacementMark, QFont::Weight,
    QList<QColor>, model::Plot3DPointSymbol>;

/// Whether @p glyph is drawn as a picture rather than as the title (every glyph but a font
/// weight).
bool isIconGlyph(const std::optional<KorvaneTabGlyph> &glyph);

/// The title and detail of an option's contextual help bubble.
struct KorvaneContextualHelp
{
    QString title;
    QString detail;

    friend bool operator==(const KorvaneContextualHelp &, const KorvaneContextualHelp &) = default;
};

/// Everything of an option but its value: what a cell shows and how it is announced.
struct KorvaneTabOptionLook
{
    QString title;
    std::optional<KorvaneTabGlyph> glyph;
    std::optional<QString> leadingSystemImage;
    std::optional<QString> trailingSystemImage;
    std::optional<QString> accessibilityLabel;
    std::optional<QString> accessibilityValue;
    std::optional<model::AutomationIdentifier> automationIdentifier;
    std::optional<QString> help;
    std::optional<KorvaneContextualHelp> contextualHelp;

    bool isIcon() const { return isIconGlyph(glyph); }
    /// The label a screen reader announces: the accessibility label, else the title.
    QString spokenLabel() const { return accessibilityLabel.value_or(title); }

    friend bool operator==(const KorvaneTabOptionLook &, const KorvaneTabOptionLook &) = default;
};

/// One option of a segmented choice.
template <typename Value> struct KorvaneTabOption : KorvaneTabOptionLook
{
    Value value;

    KorvaneTabOption(QString title, Value value, std::optional<KorvaneTabGlyph> glyph = std::nullopt,
        std::optional<QString> leadingSystemImage = std::nullopt,
        std::optional<QString> trailingSystemImage = std::nullopt,
        std::optional<QString> accessibilityLabel = std::nullopt,
        std::optional<QString> accessibilityValue = std::nullopt,
        std::optional<model::AutomationIdentifier> automationIdentifier = std::nullopt,
        std::optional<QString> help = std::nullopt, std::optional<KorvaneContextualHelp> contextualHelp = std::nullopt)
        : KorvaneTabOptionLook {std::move(title), std::move(glyph), std::move(leadingSystemImage),
            std::move(trailingSystemImage), std::move(accessibilityLabel), std::move(accessibilityValue),
            std::move(automationIdentifier), std::move(help), std::move(contextualHelp)}
        , value(std::move(value))
    { }

    friend bool operator==(const KorvaneTabOption &, const KorvaneTabOption &) = default;
};

/// The ready-made option lists of line styles and marker symbols.
namespace KorvaneTabOptions {

/// "Solid", "Dotted", "Fine Dotted" (the dashed style, drawn as fine dots).
QList<KorvaneTabOption<model::LineStyle>> strokes();
/// "None", then the strokes.
QList<KorvaneTabOption<std::optional<model::LineStyle>>> optionalStrokes();
/// "Circle", "Square", "Diamond", "Triangle", "Plus", "Cross".
QList<KorvaneTabOption<model::PlotSymbolType>> markers();
/// "None", then the markers.
QList<KorvaneTabOption<std::optional<model::PlotSymbolType>>> optionalMarkers();

} // namespace KorvaneTabOptions

/// Gives the control of @p option its automation identifier, spoken label and accessibility
/// value, unselected, with @p help as its tooltip.
void applyKorvaneTabOptionAnnotations(
    QWidget *control, const KorvaneTabOptionLook &option, const std::optional<QString> &help);

/// The value side of a segmented choice (the tab selector's and the view switch's): which
/// options are selected and usable, and what choosing one does.
template <typename Value> class KorvaneTabChoice
{
public:
    KorvaneTabChoice(const KorvaneBinding<Value> &selection, const QList<KorvaneTabOption<Value>> &options,
        std::function<bool(const Value &)> isEnabled, std::function<void(const Value &)> onSelect)
        : m_selection(selection)
        , m_options(options)
        , m_isEnabled(std::move(isEnabled))
        , m_onSelect(std::move(onSelect))
    { }

    /// Every option whose value is the selection's.
    QList<bool> selected() const
    {
        const Value current = m_selection();
        QList<bool> flags;
        for (const KorvaneTabOption<Value> &option : m_options)
            flags.append(option.value == current);
        return flags;
    }
    bool isEnabled(qsizetype index) const { return !m_isEnabled || m_isEnabled(m_options[index].value); }
    /// Hands the option's value to onSelect when there is one, else writes it to the selection.
    void choose(qsizetype index) const
    {
        const Value value = m_options[index].value;
        if (m_onSelect)
            m_onSelect(value);
        else
            m_selection.set(value);
    }
    qsizetype size() const { return m_options.size(); }

private:
    KorvaneBinding<Value> m_selection;
    QList<KorvaneTabOption<Value>> m_options;
    std::function<bool(const Value &)> m_isEnabled;
    std::function<void(const Value &)> m_onSelect;
};

/// Which options go into which row, and how wide each cell is (points, by option index).
struct KorvaneTabSelectorArrangement
{
    QList<QList<int>> rows;
    QList<double> cellWidths;

    friend bool operator==(const KorvaneTabSelectorArrangement &, const KorvaneTabSelectorArrangement &) = default;

    /// Rows that all fit into @p available: icons above texts when both rows fit, else one
    /// row, else (with two rows allowed) two halves, the first taking the odd option; none
    /// when nothing fits.
    static std::optional<KorvaneTabSelectorArrangement> make(
        const QList<double> &needs, const QList<bool> &isIcon, double available, int maximumRows);
    /// The same rows as make() would try last, with widths shrunk in proportion to the needs,
    /// possibly below them.
    static KorvaneTabSelectorArrangement backstop(
        const QList<double> &needs, const QList<bool> &isIcon, double available, int maximumRows);
    /// [icon options, text options] when two rows are allowed and both kinds exist.
    static std::optional<QList<QList<int>>> iconTextRows(const QList<bool> &isIcon, qsizetype count, int maximumRows);
    /// The widths of one row that fits: cells narrower than an even share get the share,
    /// wider ones exactly their need.
    static QList<double> waterFill(const QList<double> &needs, double available);
    /// Whether @p row with its 2-point gaps fits into @p available.
    static bool fits(const QList<int> &row, const QList<double> &needs, double available);
    /// Per-option widths from @p distribute applied to each row's needs.
    static QList<double> widths(const QList<double> &needs, const QList<QList<int>> &rows,
        const std::function<QList<double>(const QList<double> &)> &distribute);
};

/// The layout of the selector's cells: 26-point rows 2 points apart, 2 points inside the track.
class KorvaneTabSelectorRowsLayout
{
public:
    KorvaneTabSelectorRowsLayout(int maximumRows, QList<bool> isIcon);

    /// make(), else backstop(), for a cells area @p width wide.
    KorvaneTabSelectorArrangement arrangement(const QList<double> &needs, double width) const;
    /// The size for a proposed width: without one (or an infinite one), the one-row ideal size.
    QSizeF sizeThatFits(std::optional<double> proposedWidth, const QList<double> &needs) const;
    /// The frame of each option's cell inside @p bounds.
    QList<QRectF> place(const QRectF &bounds, const QList<double> &needs) const;

private:
    int m_maximumRows;
    QList<bool> m_isIcon;
};

/// Paints the selection chrome: `selectionSoft` with an `accentRule` outline, radius 5.
void paintKorvaneSelectionChrome(QPainter &painter, const QRectF &rect, const KorvaneColorAppearance &appearance);

/// One cell of a tab selector: its glyph or title between optional images, tinted by state; a
/// `hairline` fill while hovered (enabled and unselected). The selector draws the chrome.
class KorvaneTabSelectorCell : public QAbstractButton
{
    Q_OBJECT

public:
    explicit KorvaneTabSelectorCell(const KorvaneTabOptionLook &option, QWidget *parent = nullptr);

    const KorvaneTabOptionLook &option() const { return m_option; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    bool isHovered() const { return m_isHovered; }
    /// `selectionText`, `textSecondary` or `textMuted` for the cell's state.
    const KorvaneDynamicColor &tint() const;
    /// The width the content needs with its padding, at least 26 points.
    double need() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    KorvaneTabOptionLook m_option;
    bool m_isSelected = false;
    bool m_isHovered = false;
};

/// The segmented control of a small enumerated setting, without its value type: cells on one
/// or two rows of a rounded track, the selection chrome gliding to the selected cell.
class KorvaneTabSelectorView : public QWidget
{
    Q_OBJECT

public:
    /// 2 to 10 options and 1 or 2 rows are expected; other counts fail an assertion in debug
    /// builds and are logged and still shown in release builds.
    KorvaneTabSelectorView(const QString &title, const QList<KorvaneTabOptionLook> &options,
        const std::optional<model::AutomationIdentifier> &automationIdentifier, int maximumRows,
        QWidget *parent = nullptr);

    /// Selects the options flagged in @p selected (the chrome goes to the first of them).
    void setSelectedOptions(const QList<bool> &selected);
    void setOptionEnabled(int index, bool enabled);
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }

    KorvaneTabSelectorCell *cell(int index) const { return m_cells.value(index); }
    qsizetype count() const { return m_cells.size(); }
    int maximumRows() const { return m_maximumRows; }
    /// The frame of the selection chrome; none when nothing is selected.
    std::optional<QRectF> chromeRect() const;
    /// The accessibility label of the selected option, or "" when none is selected.
    QString accessibilityValue() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void optionClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<double> needs() const;
    void placeCells();

    QList<KorvaneTabSelectorCell *> m_cells;
    QList<QWidget *> m_units;
    KorvaneTabSelectorRowsLayout m_layout;
    int m_maximumRows;
    std::optional<int> m_selectedIndex;
    std::optional<QRectF> m_chrome;
    QVariantAnimation *m_glide;
    bool m_reduceMotion;
};

/// A segmented view (@p View: the tab selector's or the view switch's) bound to a value of
/// type @p Value: a click chooses the option's value, and refresh() shows the selection again.
template <typename View, typename Value> class KorvaneBoundChoice : public View
{
public:
    template <typename... ViewArguments>
    explicit KorvaneBoundChoice(KorvaneTabChoice<Value> choice, ViewArguments &&...viewArguments)
        : View(std::forward<ViewArguments>(viewArguments)...)
        , m_choice(std::move(choice))
    {
        QObject::connect(this, &View::optionClicked, this, [this](int index) {
            m_choice.choose(index);
            refresh();
        });
        refresh();
    }

    /// Reads the selection and the options' enabled state again.
    void refresh()
    {
        for (qsizetype i = 0; i < m_choice.size(); ++i)
            View::setOptionEnabled(static_cast<int>(i), m_choice.isEnabled(i));
        View::setSelectedOptions(m_choice.selected());
    }

private:
    KorvaneTabChoice<Value> m_choice;
};

/// The tab selector of a value of type @p Value: clicking a cell writes its value to the
/// selection, or hands it to @p onSelect instead when there is one.
template <typename Value> class KorvaneTabSelector : public KorvaneBoundChoice<KorvaneTabSelectorView, Value>
{
public:
    KorvaneTabSelector(const QString &title, const KorvaneBinding<Value> &selection,
        const QList<KorvaneTabOption<Value>> &options,
        const std::optional<model::AutomationIdentifier> &automationIdentifier = std::nullopt, int maximumRows = 1,
        std::function<bool(const Value &)> isEnabled = {}, std::function<void(const Value &)> onSelect = {},
        QWidget *parent = nullptr)
        : KorvaneBoundChoice<KorvaneTabSelectorView, Value>(
            KorvaneTabChoice<Value>(selection, options, std::move(isEnabled), std::move(onSelect)), title,
            QList<KorvaneTabOptionLook>(options.begin(), options.end()), automationIdentifier, maximumRows, parent)
    { }
};

} // namespace korvane::ui
