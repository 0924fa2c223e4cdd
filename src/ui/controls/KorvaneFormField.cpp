// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneFormField.h"

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

#include <cmath>

namespace korvane::ui {

namespace {

constexpr double defaultTitleWidth = 62.0;
constexpr double helpAllowance = 24.0;
constexpr double tightening = 0.92;

} // namespace

KorvaneInspectorTitleColumn KorvaneInspectorTitleColumn::compute(const QString &title, bool hasHelp,
    std::optional<double> labelWidth, const std::function<double(const QString &)> &measureWord)
{
    KorvaneInspectorTitleColumn column;
    if (labelWidth) {
        column.width = *labelWidth;
    } else {
        column.width = defaultTitleWidth;
        double longest = 0.0;
        for (const QString &word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longest = std::max(longest, measureWord(word));
        column.measuredWidth = std::ceil(longest) + (hasHelp ? helpAllowance : 0.0);
    }
    column.isTight = column.width < column.measuredWidth && column.width >= tightening * column.measuredWidth;
    column.frameWidth = column.isTight ? column.width : std::max(column.width, column.measuredWidth);
    return column;
}

double KorvaneInspectorTitleColumn::measureWord(const QString &word)
{
    return QFontMetricsF(KorvaneFont::systemFont(11)).horizontalAdvance(word);
}

KorvaneInspectorField::KorvaneInspectorField(const QString &title, QWidget *content, const QString &help,
    const QString &helpTitle, std::optional<double> labelWidth, QWidget *parent)
    : QWidget(parent)
    , m_title(new KorvaneTextLabel(title, KorvaneFont::label(), KorvaneColor::textSecondary()))
    , m_titleColumn(new QWidget)
    , m_content(content)
{
    const bool hasHelp = !help.isEmpty();
    m_column
        = KorvaneInspectorTitleColumn::compute(title, hasHelp, labelWidth, &KorvaneInspectorTitleColumn::measureWord);
    // A tight title stays on one line and may shrink to 92 %; any other wraps instead.
    m_title->setWraps(!m_column.isTight);
    m_title->setMinimumScale(m_column.isTight ? tightening : 1.0);

    auto *titleRow = new QHBoxLayout(m_titleColumn);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(m_title, 1, Qt::AlignVCenter);
    if (hasHelp) {
        titleRow->addSpacing(2);
        m_help = new ContextualHelpIcon(helpTitle.isEmpty() ? title : helpTitle, help);
        titleRow->addWidget(m_help, 0, Qt::AlignVCenter);
    }
    m_titleColumn->setFixedWidth(static_cast<int>(std::ceil(m_column.frameWidth)));

    content->setMinimumHeight(std::max(content->minimumHeight(), 26));
    content->setFont(KorvaneFont::monoValue());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(m_titleColumn, 0, Qt::AlignTop);
    layout->addWidget(content, 1);
    content->installEventFilter(this);
    alignTitle();
}

int KorvaneInspectorField::firstRowOffset(const QWidget *control)
{
    const QVariant guide = control->property("korvaneFirstRow");
    if (guide.isValid())
        return guide.toInt();
    return std::max(control->height(), control->sizeHint().height()) / 2;
}

bool KorvaneInspectorField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        alignTitle();
    return QWidget::eventFilter(watched, event);
}

void KorvaneInspectorField::alignTitle()
{
    // The title's first line is centred on the control's first row.
    const int lineHeight
        = std::max(static_cast<int>(std::ceil(QFontMetricsF(m_title->font()).height())), m_help ? m_help->height() : 0);
    const int top = std::max(0, firstRowOffset(m_content) - lineHeight / 2);
    m_titleColumn->setContentsMargins(0, top, 0, 0);
}

KorvaneFormField::KorvaneFormField(const QString &title, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_title(new KorvaneTextLabel(title, KorvaneFont::control(), KorvaneColor::textSecondary()))
{
    content->setFont(KorvaneFont::monoValue());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_title);
    layout->addWidget(content);
}

KorvaneInspectorControl::KorvaneInspectorControl(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(9, 0, 9, 0);
    m_row->setSpacing(4);
    setFixedHeight(26);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(KorvaneFont::monoValue());
    applyTextColors();
}

void KorvaneInspectorControl::addWidget(QWidget *widget, int stretch)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        stylePlainLineEdit(edit);
    m_row->addWidget(widget, stretch, Qt::AlignVCenter);
}

void KorvaneInspectorControl::addStretch()
{
    m_row->addStretch(1);
}

void KorvaneInspectorControl::stylePlainLineEdit(QLineEdit *edit)
{
    edit->setFrame(false);
    edit->setAttribute(Qt::WA_MacSmallSize);
    edit->setFont(KorvaneFont::monoValue());
    edit->setAutoFillBackground(false);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(palette);
}

void KorvaneInspectorControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    fillRoundedRect(painter, rect(), 5.0, KorvaneColor::controlFill().resolved(appearance));
    strokeRoundedRectInside(painter, rect(), 5.0, KorvaneColor::fieldStroke().resolved(appearance));
}

void KorvaneInspectorControl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::ParentChange)
        applyTextColors();
    QWidget::changeEvent(event);
}

void KorvaneInspectorControl::applyTextColors()
{
    // Children inherit the text colours through the palette.
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    QPalette palette = this->palette();
    const QColor text = KorvaneColor::text().resolved(appearance);
    const QColor muted = KorvaneColor::textMuted().resolved(appearance);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
        palette.setColor(QPalette::Disabled, role, muted);
    }
    if (palette != this->palette())
        setPalette(palette);
}

} // namespace korvane::ui
