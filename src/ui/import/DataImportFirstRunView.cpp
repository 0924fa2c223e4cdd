// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportFirstRunView.h"

#include "model/automation/AutomationID.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/import/DataImportClipboardMonitor.h"
#include "ui/import/DataImportProgressIndicator.h"
#include "ui/import/DataImportSymbol.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/shell/titlebar/WikiArticleTooltip.h"
#include "ui/theme/KorvaneFont.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace ID = model::AutomationID;

namespace {

const QString articleID = QStringLiteral("02-import-and-source-files");

} // namespace

DataImportFirstRunView::DataImportFirstRunView(
    state::AppState &state, DataImportClipboardMonitor &clipboard, DataImportSourceActions actions, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_clipboard(clipboard)
    , m_actions(std::move(actions))
    , m_pages(new QStackedLayout)
    , m_browse(new KorvaneActionButton(QStringLiteral("Browse Files\u2026"), true))
    , m_paste(new KorvaneActionButton(QStringLiteral("Paste Table"), false))
    , m_connect(new KorvaneActionButton(QStringLiteral("Connect\u2026"), false))
{
    setAutomationIdentifier(*this, ID::dataPreviewTable());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->addLayout(m_pages);

    auto *cardsPage = new QWidget;
    auto *column = new QVBoxLayout(cardsPage);
    column->setSpacing(16);
    column->addStretch(1);
    auto *title = new KorvaneTextLabel(
        QStringLiteral("Add data to start"), KorvaneFont::section(), KorvaneColor::textSecondary());
    title->setAlignment(Qt::AlignCenter);
    title->setToolTip(WikiArticleTooltipModifier {articleID,
        QStringLiteral("Load local, clipboard, or remote source files before preview and variable creation."),
        QStringLiteral("Add data to start")}
                          .nativeHelpText({}));
    auto *heading = new QVBoxLayout;
    heading->setSpacing(4);
    heading->addWidget(title, 0, Qt::AlignHCenter);
    auto *hint = new KorvaneTextLabel(
        QStringLiteral("Drop CSV, TSV, or plain-text tables anywhere in the window, on any tab."),
        KorvaneFont::caption(), KorvaneColor::textMuted());
    hint->setWraps(true);
    hint->setAlignment(Qt::AlignCenter);
    heading->addWidget(hint);
    column->addLayout(heading);

    auto *cards = new QWidget;
    m_cards = cards;
    setAutomationIdentifier(*cards, ID::dataPreviewEmptyState());
    auto *cardRow = new QHBoxLayout(cards);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(12);
    setAutomationIdentifier(*m_browse, ID::dataImportBrowseFiles());
    setAutomationIdentifier(*m_paste, ID::dataImportPasteClipboard());
    setAutomationIdentifier(*m_connect, ID::dataImportFromServer());
    m_pasteHelp = contextualHelpIfPresent(m_paste, QStringLiteral("Paste Table"),
        QStringLiteral("Clipboard is empty. Copy table data to enable paste import."));
    cardRow->addWidget(sourceCard(QStringLiteral("desktopcomputer"), QStringLiteral("From this Mac"),
        QStringLiteral("CSV, TSV, or text tables"), m_browse));
    cardRow->addWidget(sourceCard(QStringLiteral("doc.on.clipboard"), QStringLiteral("From the clipboard"),
        QStringLiteral("Paste a copied table"), m_pasteHelp));
    cardRow->addWidget(sourceCard(QStringLiteral("server.rack"), QStringLiteral("From a server"),
        QStringLiteral("SFTP with password or SSH key"), m_connect));
    column->addWidget(cards, 0, Qt::AlignHCenter);
    column->addStretch(1);
    m_pages->addWidget(cardsPage);

    auto *progressPage = new QWidget;
    auto *centred = new QVBoxLayout(progressPage);
    centred->addWidget(dataImportProgressIndicator(QStringLiteral("Importing files\u2026")), 0, Qt::AlignCenter);
    m_pages->addWidget(progressPage);

    connect(m_browse, &QPushButton::clicked, this, [this] {
        if (m_actions.browse)
            m_actions.browse();
    });
    connect(m_paste, &QPushButton::clicked, this, [this] {
        if (m_actions.paste)
            m_actions.paste();
    });
    connect(m_connect, &QPushButton::clicked, this, [this] {
        if (m_actions.connectToServer)
            m_actions.connectToServer();
    });
    m_connect->setEnabled(bool(m_actions.connectToServer));
    connect(&m_clipboard, &DataImportClipboardMonitor::hasTextChanged, this, &DataImportFirstRunView::refresh);
    refresh();
}

QWidget *DataImportFirstRunView::sourceCard(
    const QString &icon, const QString &title, const QString &caption, QWidget *button)
{
    auto *card = KorvaneSurface::floatingPanel();
    // The card's own 200 × 150 points, with room for its shadow around it.
    const QMargins shadow = card->contentsMargins();
    card->setFixedSize(200 + shadow.left() + shadow.right(), 150 + shadow.top() + shadow.bottom());
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    column->addWidget(new DataImportSymbolView(icon, KorvaneColor::textMuted(), 22), 0, Qt::AlignHCenter);
    auto *heading = new KorvaneTextLabel(title, KorvaneFont::panelHeader(), KorvaneColor::text());
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    auto *text = new KorvaneTextLabel(caption, KorvaneFont::caption(), KorvaneColor::textSecondary());
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch(1);
    column->addWidget(button, 0, Qt::AlignHCenter);
    return card;
}

void DataImportFirstRunView::refresh()
{
    m_pages->setCurrentIndex(m_state.isParsing() ? 1 : 0);
    const bool hasText = m_clipboard.hasText();
    m_paste->setEnabled(hasText);
    // The help that says why the button is off shows only while it is.
    if (m_pasteHelp != m_paste) {
        for (auto *help : m_pasteHelp->findChildren<ContextualHelpIcon *>())
            help->setVisible(!hasText);
    }
}

bool DataImportFirstRunView::isShowingProgress() const
{
    return m_pages->currentIndex() == 1;
}

} // namespace korvane::ui
