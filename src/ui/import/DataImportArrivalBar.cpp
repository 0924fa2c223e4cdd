// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportArrivalBar.h"

#include "ui/controls/KorvaneInspectorControls.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/DataImportSymbol.h"
#include "ui/shared/ShortcutLabel.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

#include <cmath>

namespace korvane::ui {

namespace DataImportArrivalBarText {

QString arrivalTitle(qint64 latestCount)
{
    return QString::number(latestCount)
        + (latestCount == 1 ? QStringLiteral(" new file") : QStringLiteral(" new files"));
}

QString selectLatestTitle(qint64 latestCount)
{
    return QStringLiteral("Select New Files (") + QString::number(latestCount) + QLatin1Char(')');
}

QString selectAllNewTitle(qint64 allNewCount)
{
    return QStringLiteral("Select All New (") + QString::number(allNewCount) + QLatin1Char(')');
}

QString completionTitle(qint64 variablesAdded)
{
    return QString::number(variablesAdded)
        + (variablesAdded == 1 ? QStringLiteral(" variable added") : QStringLiteral(" variables added"));
}

QString returnTitle(const state::DataImportReturnDestination &destination)
{
    return QStringLiteral("Back to ") + destination.title;
}

QString returnShortcutHint(const state::DataImportReturnDestination &destination)
{
    return shortcutLabel(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + destination.shortcutNumber)));
}

} // namespace DataImportArrivalBarText

namespace {

namespace Text = DataImportArrivalBarText;

/// The secondary action button with the destination page's shortcut hint, muted, after its title.
class ReturnButton : public KorvaneActionButton
{
public:
    ReturnButton(const QString &title, const QString &hint)
        : KorvaneActionButton(title, false)
        , m_hint(hint)
    {
        setAccessibleName(title);
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        return {int(std::ceil(metrics.horizontalAdvance(text()) + 4 + metrics.horizontalAdvance(m_hint))) + 18,
            KorvaneActionButton::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
        const Look colors = look(false, isDown());
        painter.setOpacity(opacity(isEnabled()));
        fillRoundedRect(painter, rect(), 5.0, colors.fill->resolved(appearance));
        strokeRoundedRect(painter, rect(), 5.0, colors.stroke->resolved(appearance));
        painter.setFont(font());
        const QFontMetricsF metrics(font());
        const QRectF inside = QRectF(rect()).adjusted(9, 0, -9, 0);
        const double titleWidth = metrics.horizontalAdvance(text());
        painter.setPen(colors.text->resolved(appearance));
        painter.drawText(QRectF(inside.left(), 0, titleWidth, height()), Qt::AlignVCenter, text());
        painter.setPen(KorvaneColor::textMuted().resolved(appearance));
        painter.drawText(QRectF(inside.left() + titleWidth + 4, 0, inside.width(), height()), Qt::AlignVCenter, m_hint);
    }

private:
    QString m_hint;
};

KorvaneInspectorButton *inspectorButton(const QString &title, QWidget *parent)
{
    auto *button = new KorvaneInspectorButton(title, parent);
    button->setFont(KorvaneFont::caption());
    return button;
}

} // namespace

DataImportArrivalBar::DataImportArrivalBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("data-import-arrival-bar"));
    setFixedHeight(32);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    hide();
}

void DataImportArrivalBar::setContent(const std::optional<DataImportArrivalBarContent> &content)
{
    if (content == m_content && m_row)
        return;
    m_content = content;
    delete m_row;
    m_row = nullptr;
    setVisible(content.has_value());
    if (!content)
        return;
    m_row = new QWidget(this);
    layout()->addWidget(m_row);
    if (const auto *announcement = std::get_if<DataImportArrivalAnnouncement>(&*content))
        showArrival(*announcement);
    else
        showCompletion(std::get<state::DataImportCompletionNotice>(*content));
}

void DataImportArrivalBar::showArrival(const DataImportArrivalAnnouncement &announcement)
{
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(6);
    row->addWidget(new DataImportSymbolView(QStringLiteral("tray.and.arrow.down"), KorvaneColor::selectionText(), 14));
    QFont title = KorvaneFont::label();
    title.setWeight(QFont::DemiBold);
    row->addWidget(
        new KorvaneTextLabel(Text::arrivalTitle(announcement.latestCount), title, KorvaneColor::selectionText()));
    if (announcement.selectionIsLatest) {
        row->addWidget(new KorvaneTextLabel(QStringLiteral("Create Variables will use only these."),
            KorvaneFont::caption(), KorvaneColor::textSecondary()));
    } else {
        auto *selectLatest = inspectorButton(Text::selectLatestTitle(announcement.latestCount), m_row);
        connect(selectLatest, &QPushButton::clicked, this, &DataImportArrivalBar::selectLatestRequested);
        row->addWidget(selectLatest);
    }
    if (announcement.latestCount < announcement.allNewCount) {
        auto *selectAllNew = inspectorButton(Text::selectAllNewTitle(announcement.allNewCount), m_row);
        connect(selectAllNew, &QPushButton::clicked, this, &DataImportArrivalBar::selectAllNewRequested);
        row->addWidget(selectAllNew);
    }
    row->addStretch(1);
    row->addSpacing(6);
    auto *dismiss = inspectorButton(QStringLiteral("Dismiss"), m_row);
    dismiss->setToolTip(QStringLiteral("Treat these as ordinary files"));
    connect(dismiss, &QPushButton::clicked, this, &DataImportArrivalBar::dismissArrivalRequested);
    row->addWidget(dismiss);
}

void DataImportArrivalBar::showCompletion(const state::DataImportCompletionNotice &notice)
{
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(6);
    row->addWidget(new DataImportSymbolView(QStringLiteral("checkmark.circle.fill"), KorvaneColor::success(), 14));
    QFont title = KorvaneFont::label();
    title.setWeight(QFont::DemiBold);
    row->addWidget(new KorvaneTextLabel(Text::completionTitle(notice.variablesAdded), title, KorvaneColor::text()));
    row->addStretch(1);
    row->addSpacing(6);
    auto *back = new ReturnButton(Text::returnTitle(notice.destination), Text::returnShortcutHint(notice.destination));
    back->setFont(KorvaneFont::caption());
    connect(back, &QPushButton::clicked, this,
        [this, destination = notice.destination] { Q_EMIT returnRequested(destination); });
    row->addWidget(back);
    auto *close = new QToolButton(m_row);
    close->setAutoRaise(true);
    close->setFixedSize(18, 18);
    close->setToolTip(QStringLiteral("Dismiss"));
    close->setAccessibleName(QStringLiteral("Dismiss"));
    auto *glyph = new DataImportSymbolView(QStringLiteral("xmark"), KorvaneColor::textSecondary(), 18, close);
    glyph->move(0, 0);
    connect(close, &QToolButton::clicked, this, &DataImportArrivalBar::dismissNoticeRequested);
    row->addWidget(close);
}

void DataImportArrivalBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    painter.fillRect(rect(), KorvaneColor::selectionSoft().resolved(appearance));
    painter.fillRect(QRectF(0, height() - 1.0, width(), 1.0), KorvaneColor::accentRule().resolved(appearance));
}

} // namespace korvane::ui
