// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneTabSelector.h"

#include "ui/controls/KorvaneAccessibility.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QVariantAnimation>
#include <QtGui/QFontMetricsF>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <cmath>
#include <numeric>

Q_LOGGING_CATEGORY(lcKorvaneTabSelector, "korvane.ui.tabselector")

namespace korvane::ui {

namespace {

constexpr double rowHeight = 26.0;
constexpr double gap = 2.0;
constexpr double inset = 2.0;
constexpr double smallestCell = 26.0;
constexpr double fitTolerance = 0.000001;
constexpr double cellPadding = 6.0;
constexpr double contentSpacing = 4.0;
constexpr double systemImageSize = 12.0;
constexpr int glideMilliseconds = 180;

double rowWidth(const QList<int> &row, const QList<double> &needs)
{
    double width = 2.0 * (static_cast<double>(row.size()) - 1.0);
    for (const int index : row)
        width += needs[index];
    return width;
}

QList<QList<int>> halves(qsizetype count)
{
    const qsizetype half = (count + 1) / 2;
    QList<QList<int>> rows(2);
    for (qsizetype i = 0; i < count; ++i)
        rows[i < half ? 0 : 1].append(static_cast<int>(i));
    return rows;
}

QList<int> allIndices(qsizetype count)
{
    QList<int> row(count);
    std::iota(row.begin(), row.end(), 0);
    return row;
}

QList<double> proportional(const QList<double> &needs, double available)
{
    if (needs.isEmpty())
        return {};
    const double cells = std::max(0.0, available - 2.0 * (static_cast<double>(needs.size()) - 1.0));
    const double total = std::accumulate(needs.begin(), needs.end(), 0.0);
    QList<double> widths;
    for (const double need : needs)
        widths.append(total > 0.0 ? cells * need / total : 0.0);
    return widths;
}

QSizeF glyphSize(const KorvaneTabGlyph &glyph)
{
    if (std::holds_alternative<model::PlotSymbolType>(glyph))
        return KorvaneGlyphs::markerSize;
    if (std::holds_alternative<model::LineStyle>(glyph))
        return KorvaneGlyphs::strokeSize;
    if (std::holds_alternative<KorvanePlacementMark>(glyph))
        return KorvaneGlyphs::placementSize;
    if (std::holds_alternative<QList<QColor>>(glyph))
        return KorvaneGlyphs::colormapSize;
    return KorvaneGlyphs::pointSymbol3DSize;
}

void paintGlyph(QPainter &painter, const KorvaneTabGlyph &glyph, const QRectF &frame, const QColor &tint)
{
    if (const auto *symbol = std::get_if<model::PlotSymbolType>(&glyph))
        KorvaneGlyphs::paintMarker(painter, frame, *symbol, tint);
    else if (const auto *style = std::get_if<model::LineStyle>(&glyph))
        KorvaneGlyphs::paintStroke(painter, frame, *style, tint);
    else if (const auto *mark = std::get_if<KorvanePlacementMark>(&glyph))
        KorvaneGlyphs::paintPlacement(painter, frame, *mark, tint);
    else if (const auto *stops = std::get_if<QList<QColor>>(&glyph))
        KorvaneGlyphs::paintColormap(painter, frame, *stops, tint);
    else if (const auto *symbol3D = std::get_if<model::Plot3DPointSymbol>(&glyph))
        KorvaneGlyphs::paintPointSymbol3D(painter, frame, *symbol3D, tint);
}

QFont titleFont(const KorvaneTabOptionLook &option)
{
    QFont font = KorvaneFont::monoValue();
    if (option.glyph) {
        if (const auto *weight = std::get_if<QFont::Weight>(&*option.glyph))
            font.setWeight(*weight);
    }
    return font;
}

} // namespace

void applyKorvaneTabOptionAnnotations(
    QWidget *control, const KorvaneTabOptionLook &option, const std::optional<QString> &help)
{
    setAutomationIdentifier(*control, option.automationIdentifier);
    control->setAccessibleName(option.spokenLabel());
    setKorvaneAccessibilitySelected(control, false);
    if (option.accessibilityValue)
        setKorvaneAccessibilityValue(control, *option.accessibilityValue);
    if (help)
        control->setToolTip(*help);
}

bool isIconGlyph(const std::optional<KorvaneTabGlyph> &glyph)
{
    return glyph && !std::holds_alternative<QFont::Weight>(*glyph);
}

namespace KorvaneTabOptions {

namespace {

// "None" (no value, no glyph) in front of @p options.
template <typename T> QList<KorvaneTabOption<std::optional<T>>> withNone(const QList<KorvaneTabOption<T>> &options)
{
    QList<KorvaneTabOption<std::optional<T>>> result;
    result.reserve(options.size() + 1);
    result.emplace_back(QStringLiteral("None"), std::optional<T>());
    for (const KorvaneTabOption<T> &option : options)
        result.emplace_back(option.title, std::optional<T>(option.value), option.glyph);
    return result;
}

} // namespace

QList<KorvaneTabOption<model::LineStyle>> strokes()
{
    using model::LineStyle;
    return {{QStringLiteral("Solid"), LineStyle::solid, LineStyle::solid},
        {QStringLiteral("Dotted"), LineStyle::dotted, LineStyle::dotted},
        {QStringLiteral("Fine Dotted"), LineStyle::dashed, LineStyle::dashed}};
}

QList<KorvaneTabOption<std::optional<model::LineStyle>>> optionalStrokes()
{
    return withNone<model::LineStyle>(strokes());
}

QList<KorvaneTabOption<model::PlotSymbolType>> markers()
{
    using model::PlotSymbolType;
    return {{QStringLiteral("Circle"), PlotSymbolType::circle, PlotSymbolType::circle},
        {QStringLiteral("Square"), PlotSymbolType::square, PlotSymbolType::square},
        {QStringLiteral("Diamond"), PlotSymbolType::diamond, PlotSymbolType::diamond},
        {QStringLiteral("Triangle"), PlotSymbolType::triangle, PlotSymbolType::triangle},
        {QStringLiteral("Plus"), PlotSymbolType::plus, PlotSymbolType::plus},
        {QStringLiteral("Cross"), PlotSymbolType::cross, PlotSymbolType::cross}};
}

QList<KorvaneTabOption<std::optional<model::PlotSymbolType>>> optionalMarkers()
{
    return withNone<model::PlotSymbolType>(markers());
}

} // namespace KorvaneTabOptions

std::optional<QList<QList<int>>> KorvaneTabSelectorArrangement::iconTextRows(
    const QList<bool> &isIcon, qsizetype count, int maximumRows)
{
    if (maximumRows < 2 || isIcon.size() != count)
        return std::nullopt;
    QList<int> icons;
    QList<int> texts;
    for (qsizetype i = 0; i < count; ++i)
        (isIcon[i] ? icons : texts).append(static_cast<int>(i));
    if (icons.isEmpty() || texts.isEmpty())
        return std::nullopt;
    return QList<QList<int>> {icons, texts};
}

QList<double> KorvaneTabSelectorArrangement::waterFill(const QList<double> &needs, double available)
{
    const qsizetype n = needs.size();
    if (n == 0)
        return {};
    const double cells = available - 2.0 * (static_cast<double>(n) - 1.0);
    QList<bool> fixed(n, false);
    double level = 0.0;
    for (;;) {
        double fixedWidth = 0.0;
        qsizetype open = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (fixed[i])
                fixedWidth += needs[i];
            else
                ++open;
        }
        if (open == 0)
            break;
        level = (cells - fixedWidth) / static_cast<double>(open);
        bool fixedMore = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (!fixed[i] && needs[i] > level) {
                fixed[i] = true;
                fixedMore = true;
            }
        }
        if (!fixedMore)
            break;
    }
    QList<double> widths;
    for (qsizetype i = 0; i < n; ++i)
        widths.append(fixed[i] ? needs[i] : level);
    return widths;
}

bool KorvaneTabSelectorArrangement::fits(const QList<int> &row, const QList<double> &needs, double available)
{
    return rowWidth(row, needs) <= available + fitTolerance;
}

QList<double> KorvaneTabSelectorArrangement::widths(const QList<double> &needs, const QList<QList<int>> &rows,
    const std::function<QList<double>(const QList<double> &)> &distribute)
{
    QList<double> widths(needs.size(), 0.0);
    for (const QList<int> &row : rows) {
        QList<double> rowNeeds;
        for (const int index : row)
            rowNeeds.append(needs[index]);
        const QList<double> rowWidths = distribute(rowNeeds);
        for (qsizetype j = 0; j < std::min(row.size(), rowWidths.size()); ++j)
            widths[row[j]] = rowWidths[j];
    }
    return widths;
}

std::optional<KorvaneTabSelectorArrangement> KorvaneTabSelectorArrangement::make(
    const QList<double> &needs, const QList<bool> &isIcon, double available, int maximumRows)
{
    const qsizetype n = needs.size();
    if (n == 0)
        return std::nullopt;
    const auto fill = [available](const QList<double> &rowNeeds) { return waterFill(rowNeeds, available); };
    const auto allFit = [&](const QList<QList<int>> &rows) {
        return std::all_of(
            rows.begin(), rows.end(), [&](const QList<int> &row) { return fits(row, needs, available); });
    };
    // Icons above texts whenever both rows fit, even when one row would do.
    if (const std::optional<QList<QList<int>>> rows = iconTextRows(isIcon, n, maximumRows); rows && allFit(*rows))
        return KorvaneTabSelectorArrangement {*rows, widths(needs, *rows, fill)};
    const QList<int> single = allIndices(n);
    if (fits(single, needs, available))
        return KorvaneTabSelectorArrangement {{single}, waterFill(needs, available)};
    if (maximumRows < 2 || n == 1)
        return std::nullopt;
    const QList<QList<int>> split = halves(n);
    if (allFit(split))
        return KorvaneTabSelectorArrangement {split, widths(needs, split, fill)};
    return std::nullopt;
}

KorvaneTabSelectorArrangement KorvaneTabSelectorArrangement::backstop(
    const QList<double> &needs, const QList<bool> &isIcon, double available, int maximumRows)
{
    const qsizetype n = needs.size();
    QList<QList<int>> rows;
    if (const std::optional<QList<QList<int>>> iconRows = iconTextRows(isIcon, n, maximumRows))
        rows = *iconRows;
    else if (maximumRows < 2 || n <= 1)
        rows = {allIndices(n)};
    else
        rows = halves(n);
    return {rows,
        widths(needs, rows, [available](const QList<double> &rowNeeds) { return proportional(rowNeeds, available); })};
}

KorvaneTabSelectorRowsLayout::KorvaneTabSelectorRowsLayout(int maximumRows, QList<bool> isIcon)
    : m_maximumRows(maximumRows)
    , m_isIcon(std::move(isIcon))
{ }

KorvaneTabSelectorArrangement KorvaneTabSelectorRowsLayout::arrangement(const QList<double> &needs, double width) const
{
    if (std::optional<KorvaneTabSelectorArrangement> made
        = KorvaneTabSelectorArrangement::make(needs, m_isIcon, width, m_maximumRows))
        return *made;
    return KorvaneTabSelectorArrangement::backstop(needs, m_isIcon, width, m_maximumRows);
}

QSizeF KorvaneTabSelectorRowsLayout::sizeThatFits(std::optional<double> proposedWidth, const QList<double> &needs) const
{
    if (!proposedWidth || std::isinf(*proposedWidth)) {
        const double sum = std::accumulate(needs.begin(), needs.end(), 0.0);
        const double gaps = needs.isEmpty() ? 0.0 : gap * (static_cast<double>(needs.size()) - 1.0);
        return {sum + gaps + 2 * inset, 30.0};
    }
    const qsizetype rows = arrangement(needs, *proposedWidth - 2 * inset).rows.size();
    return {
        *proposedWidth, static_cast<double>(rows) * rowHeight + gap * (static_cast<double>(rows) - 1.0) + 2 * inset};
}

QList<QRectF> KorvaneTabSelectorRowsLayout::place(const QRectF &bounds, const QList<double> &needs) const
{
    const KorvaneTabSelectorArrangement arranged = arrangement(needs, bounds.width() - 2 * inset);
    QList<QRectF> frames(needs.size());
    for (qsizetype row = 0; row < arranged.rows.size(); ++row) {
        double x = bounds.left() + inset;
        const double y = bounds.top() + inset + (rowHeight + gap) * static_cast<double>(row);
        for (const int index : arranged.rows[row]) {
            frames[index] = QRectF(x, y, arranged.cellWidths[index], rowHeight);
            x += arranged.cellWidths[index] + gap;
        }
    }
    return frames;
}

void paintKorvaneSelectionChrome(QPainter &painter, const QRectF &rect, const KorvaneColorAppearance &appearance)
{
    fillRoundedRect(painter, rect, 5.0, KorvaneColor::selectionSoft().resolved(appearance));
    strokeRoundedRect(painter, rect, 5.0, KorvaneColor::accentRule().resolved(appearance));
}

KorvaneTabSelectorCell::KorvaneTabSelectorCell(const KorvaneTabOptionLook &option, QWidget *parent)
    : QAbstractButton(parent)
    , m_option(option)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setFont(KorvaneFont::monoValue());
    setFixedHeight(static_cast<int>(rowHeight));
    setText(option.title);
    // An icon shows its title as the tooltip when it has no help of its own.
    applyKorvaneTabOptionAnnotations(this, option,
        option.help           ? option.help
            : option.isIcon() ? std::optional<QString>(option.title)
                              : std::nullopt);
}

void KorvaneTabSelectorCell::setSelected(bool selected)
{
    if (selected == m_isSelected)
        return;
    m_isSelected = selected;
    setKorvaneAccessibilitySelected(this, selected);
    update();
}

const KorvaneDynamicColor &KorvaneTabSelectorCell::tint() const
{
    if (!isEnabled())
        return KorvaneColor::textMuted();
    return m_isSelected ? KorvaneColor::selectionText() : KorvaneColor::textSecondary();
}

double KorvaneTabSelectorCell::need() const
{
    double content = 0.0;
    int parts = 0;
    if (m_option.leadingSystemImage) {
        content += systemImageSize;
        ++parts;
    }
    if (m_option.isIcon())
        content += glyphSize(*m_option.glyph).width();
    else
        content += QFontMetricsF(titleFont(m_option)).horizontalAdvance(m_option.title);
    ++parts;
    if (m_option.trailingSystemImage) {
        content += systemImageSize;
        ++parts;
    }
    content += contentSpacing * (parts - 1);
    return std::max(smallestCell, std::ceil(content + 2 * cellPadding));
}

QSize KorvaneTabSelectorCell::sizeHint() const
{
    return {static_cast<int>(need()), static_cast<int>(rowHeight)};
}

void KorvaneTabSelectorCell::enterEvent(QEnterEvent *event)
{
    m_isHovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void KorvaneTabSelectorCell::leaveEvent(QEvent *event)
{
    m_isHovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void KorvaneTabSelectorCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    if (!m_isSelected && m_isHovered && isEnabled())
        fillRoundedRect(painter, rect(), 5.0, KorvaneColor::hairline().resolved(appearance));
    const QColor tint = this->tint().resolved(appearance);
    const QRectF content = QRectF(rect()).adjusted(cellPadding, 0, -cellPadding, 0);
    // The content is centred; a title shrinks to 85 % and is then cut.
    const double images = (m_option.leadingSystemImage ? systemImageSize + contentSpacing : 0.0)
        + (m_option.trailingSystemImage ? systemImageSize + contentSpacing : 0.0);
    const double middleIdeal = m_option.isIcon() ? glyphSize(*m_option.glyph).width()
                                                 : QFontMetricsF(titleFont(m_option)).horizontalAdvance(m_option.title);
    const double middleWidth = std::min(middleIdeal, std::max(0.0, content.width() - images));
    double x = content.center().x() - (middleWidth + images) / 2.0;
    const auto drawImage = [&](const QString &name) {
        const QRectF frame(x, content.center().y() - systemImageSize / 2, systemImageSize, systemImageSize);
        QIcon::fromTheme(name).paint(&painter, frame.toRect());
        x += systemImageSize + contentSpacing;
    };
    if (m_option.leadingSystemImage)
        drawImage(*m_option.leadingSystemImage);
    if (m_option.isIcon()) {
        const QSizeF size = glyphSize(*m_option.glyph);
        paintGlyph(painter, *m_option.glyph, QRectF(QPointF(x, content.center().y() - size.height() / 2), size), tint);
    } else {
        painter.setPen(tint);
        drawShrinkingText(painter, QRectF(x, content.top(), middleWidth, content.height()), m_option.title,
            titleFont(m_option), 0.85, Qt::AlignCenter);
    }
    x += middleWidth + contentSpacing;
    if (m_option.trailingSystemImage)
        drawImage(*m_option.trailingSystemImage);
}

KorvaneTabSelectorView::KorvaneTabSelectorView(const QString &title, const QList<KorvaneTabOptionLook> &options,
    const std::optional<model::AutomationIdentifier> &automationIdentifier, int maximumRows, QWidget *parent)
    : QWidget(parent)
    , m_layout(1, {})
    , m_maximumRows(std::clamp(maximumRows, 1, 2))
    , m_glide(new QVariantAnimation(this))
    , m_reduceMotion(!QApplication::isEffectEnabled(Qt::UI_General))
{
    // A selector offers 2 to 10 options on 1 or 2 rows. Anything else is a programming error:
    // stopped in debug builds, logged and still laid out (through the backstop arrangement)
    // in release builds.
    const bool validCount = options.size() >= 2 && options.size() <= 10;
    const bool validRows = maximumRows == 1 || maximumRows == 2;
    Q_ASSERT_X(validCount && validRows, "KorvaneTabSelector", "2 to 10 options on 1 or 2 rows");
    if (!validCount || !validRows) {
        qCWarning(lcKorvaneTabSelector) << "tab selector" << title << "has" << options.size() << "options and"
                                        << maximumRows << "rows; expected 2 to 10 options on 1 or 2 rows";
    }

    QList<bool> isIcon;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const KorvaneTabOptionLook &option = options[i];
        isIcon.append(option.isIcon());
        auto *cell = new KorvaneTabSelectorCell(option);
        connect(cell, &QAbstractButton::clicked, this, [this, i] { Q_EMIT optionClicked(static_cast<int>(i)); });
        m_cells.append(cell);
        QWidget *unit = option.contextualHelp
            ? contextualHelpIfPresent(cell, option.contextualHelp->title, option.contextualHelp->detail)
            : cell;
        unit->setParent(this);
        m_units.append(unit);
    }
    m_layout = KorvaneTabSelectorRowsLayout(m_maximumRows, isIcon);

    setAccessibleName(title);
    setAutomationIdentifier(*this, automationIdentifier);
    setKorvaneAccessibilityValue(this, QString());
    // A row label aligned on the first row lines up with its centre.
    setProperty("korvaneFirstRow", 15);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    m_glide->setDuration(glideMilliseconds);
    m_glide->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_chrome = value.toRectF();
        update();
    });
}

QList<double> KorvaneTabSelectorView::needs() const
{
    QList<double> result;
    for (const QWidget *unit : m_units)
        result.append(std::max(smallestCell, static_cast<double>(unit->sizeHint().width())));
    return result;
}

std::optional<QRectF> KorvaneTabSelectorView::chromeRect() const
{
    return m_chrome;
}

QString KorvaneTabSelectorView::accessibilityValue() const
{
    return m_selectedIndex ? m_cells[*m_selectedIndex]->option().spokenLabel() : QString();
}

void KorvaneTabSelectorView::setSelectedOptions(const QList<bool> &selected)
{
    std::optional<int> first;
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        const bool isSelected = selected.value(i, false);
        m_cells[i]->setSelected(isSelected);
        if (isSelected && !first)
            first = static_cast<int>(i);
    }
    const std::optional<int> previous = m_selectedIndex;
    m_selectedIndex = first;
    setKorvaneAccessibilityValue(this, accessibilityValue());
    if (!first) {
        m_glide->stop();
        m_chrome.reset();
        update();
        return;
    }
    const QRectF target
        = QRectF(m_cells[*first]->geometry()).translated(m_cells[*first]->parentWidget()->mapTo(this, QPoint()));
    if (previous && previous != first && m_chrome && !m_reduceMotion && isVisible()) {
        m_glide->stop();
        m_glide->setStartValue(*m_chrome);
        m_glide->setEndValue(target);
        m_glide->start();
    } else {
        m_glide->stop();
        m_chrome = target;
        update();
    }
}

void KorvaneTabSelectorView::setOptionEnabled(int index, bool enabled)
{
    if (KorvaneTabSelectorCell *cell = m_cells.value(index))
        cell->setEnabled(enabled);
}

QSize KorvaneTabSelectorView::sizeHint() const
{
    return m_layout.sizeThatFits(std::nullopt, needs()).toSize();
}

QSize KorvaneTabSelectorView::minimumSizeHint() const
{
    return {static_cast<int>(smallestCell + 2 * inset), 30};
}

int KorvaneTabSelectorView::heightForWidth(int width) const
{
    return static_cast<int>(std::ceil(m_layout.sizeThatFits(width, needs()).height()));
}

void KorvaneTabSelectorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCells();
}

void KorvaneTabSelectorView::placeCells()
{
    const QList<QRectF> frames = m_layout.place(rect(), needs());
    for (qsizetype i = 0; i < m_units.size(); ++i)
        m_units[i]->setGeometry(frames[i].toAlignedRect());
    if (m_selectedIndex) {
        m_glide->stop();
        KorvaneTabSelectorCell *cell = m_cells[*m_selectedIndex];
        m_chrome = QRectF(cell->geometry()).translated(cell->parentWidget()->mapTo(this, QPoint()));
    }
    update();
}

void KorvaneTabSelectorView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    fillRoundedRect(painter, rect(), 7.0, KorvaneColor::surfaceInset().resolved(appearance));
    if (m_chrome)
        paintKorvaneSelectionChrome(painter, *m_chrome, appearance);
}

} // namespace korvane::ui
