// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportVariablesPageHeader.h"

#include "ui/controls/KorvaneTextLabel.h"
#include "ui/shared/VariablesPanelRows.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

// The plain back button: a chevron and "Variables" in the selection colour.
class BackButton : public QPushButton
{
public:
    BackButton()
        : QPushButton(QStringLiteral("Variables"))
    {
        setObjectName(QStringLiteral("data-import-variables-back"));
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setFont(KorvaneFont::control());
    }
    QSize sizeHint() const override
    {
        return {QFontMetrics(font()).horizontalAdvance(text()) + 18, 24};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor tint = KorvaneColor::selectionText().resolved(korvaneEffectiveAppearance(this));
        if (isDown())
            tint.setAlphaF(0.6);
        paintVariablesPanelSymbol(painter, QStringLiteral("chevron.left"), QRectF(0, (height() - 12) / 2.0, 12, 12), tint);
        painter.setFont(font());
        painter.setPen(tint);
        painter.drawText(rect().adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

} // namespace

DataImportVariablesPageHeader::DataImportVariablesPageHeader(
    const QString &title, std::function<void()> onBack, QWidget *parent)
    : KorvanePanelHeader(Kind::section, false, true, parent)
    , m_title(title)
    , m_back(new BackButton)
{
    setObjectName(QStringLiteral("data-import-variables-page-header"));
    setMinimumHeight(36);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(6);
    row->addWidget(m_back);
    row->addStretch(1);
    row->addWidget(new KorvaneTextLabel(title, KorvaneFont::section(), KorvaneColor::textSecondary()));
    connect(m_back, &QPushButton::clicked, this, [onBack = std::move(onBack)] {
        if (onBack)
            onBack();
    });
}

QWidget *dataImportBoundRow(const QString &minText, std::function<void(const QString &)> setMin,
    const QString &maxText, std::function<void(const QString &)> setMax, const QString &separator,
    const QString &objectNamePrefix)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const auto field = [&](const QString &placeholder, const QString &text,
                           std::function<void(const QString &)> set, const QString &suffix) {
        auto *edit = new QLineEdit(text);
        edit->setObjectName(objectNamePrefix + suffix);
        edit->setPlaceholderText(placeholder);
        edit->setFont(KorvaneFont::monoValue());
        edit->setMinimumWidth(40);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [set = std::move(set)](const QString &typed) { set(typed); });
        return edit;
    };
    layout->addWidget(field(QStringLiteral("Min"), minText, std::move(setMin), QStringLiteral("-min")), 1);
    layout->addWidget(new KorvaneTextLabel(separator, KorvaneFont::caption(), KorvaneColor::textSecondary()));
    layout->addWidget(field(QStringLiteral("Max"), maxText, std::move(setMax), QStringLiteral("-max")), 1);
    return row;
}

QScrollArea *dataImportPageScrollArea(QVBoxLayout *&column)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    // As wide as the panel: controls that would need more shrink or cut their text instead.
    content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    scroll->setWidget(content);
    return scroll;
}

KorvaneTextLabel *dataImportPageWrapped(KorvaneTextLabel *label)
{
    // The pages are as wide as the panel, so the lines a text needs are known beforehand; the
    // scroll area sizes its content by hints, which would give a wrapping text one line.
    label->setWraps(true);
    label->setMinimumHeight(label->heightForWidth(250));
    return label;
}

} // namespace korvane::ui
