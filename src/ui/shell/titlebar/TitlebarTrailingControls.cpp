// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/TitlebarTrailingControls.h"

#include "model/automation/AutomationID.h"
#include "state/account/AccountState.h"
#include "state/core/AppState.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/shared/ShortcutLabel.h"
#include "ui/shell/MainMenuCommands.h"
#include "ui/shell/titlebar/AppearanceMenu.h"
#include "ui/shell/titlebar/TitlebarSymbol.h"
#include "ui/shell/titlebar/WikiArticleTooltip.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace korvane::ui {

using state::AccountMode;
using state::AppState;

namespace {

// The platform's control colours in the palette's terms.
const KorvaneDynamicColor &titlebarControlAccent()
{
    return KorvaneColor::accent();
}
const KorvaneDynamicColor &titlebarLabel()
{
    return KorvaneColor::text();
}
const KorvaneDynamicColor &titlebarControlBackground()
{
    return KorvaneColor::surfaceElevated();
}
const KorvaneDynamicColor &titlebarSeparator()
{
    return KorvaneColor::rule();
}

// The wiki article behind each control's tooltip.
const QString askAgentWikiPage = QStringLiteral("11-ai-assistant");
const QString askAgentWikiSummary
    = QStringLiteral("Chat with the hosted assistant or ask it to run structured app commands.");
const QString wikiButtonWikiPage = QStringLiteral("index");
const QString wikiButtonWikiSummary = QStringLiteral("Open the searchable Korvane user wiki.");
const QString accountWikiPage = QStringLiteral("12-account-and-sign-in");
const QString accountWikiSummary = QStringLiteral("Review which account is signed in and how you sign in.");

/// A capsule filled with the control background and outlined with the separator at 45 %.
void paintTitlebarCapsule(QPainter &painter, const QRectF &rect, const QColor &fill, const KorvaneColorAppearance &look)
{
    const double radius = rect.height() / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
    QColor outline = titlebarSeparator().resolved(look);
    outline.setAlphaF(outline.alphaF() * 0.45);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

/// The "Ask Agent" capsule's frame.
class TitlebarAskAgentCapsule : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const KorvaneColorAppearance look = korvaneEffectiveAppearance(this);
        paintTitlebarCapsule(painter, QRectF(rect()), titlebarControlBackground().resolved(look), look);
    }
};

/// The key cap beside the "Ask Agent" field: the assistant's keys as this platform writes them,
/// on an inset capsule. Its colours are resolved when it paints, in the window's appearance.
class TitlebarKeyCap : public QLabel
{
public:
    TitlebarKeyCap(const QString &keys, QWidget *parent)
        : QLabel(keys, parent)
    {
        setFont(KorvaneFont::titleBarControl());
        setContentsMargins(6, 2, 6, 2);
        setAlignment(Qt::AlignCenter);
        // As wide as its keys: the capsule's spare width stays with the field's side.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const KorvaneColorAppearance look = korvaneEffectiveAppearance(this);
        const QRectF frame = QRectF(rect()).adjusted(0, 2, 0, -2);
        const double radius = frame.height() / 2;
        painter.setPen(QPen(titlebarSeparator().resolved(look), 1));
        painter.setBrush(KorvaneColor::surfaceInset().resolved(look));
        painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.setPen(KorvaneColor::textSecondary().resolved(look));
        painter.setFont(font());
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
};

/// One symbol image in a fixed box.
class TitlebarSymbolView : public QWidget
{
public:
    TitlebarSymbolView(QString symbol, const KorvaneDynamicColor &tint, QSize size, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_symbol(std::move(symbol))
        , m_tint(tint)
    {
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const double side = KorvaneFont::titleBarIcon().pixelSize();
        paintTitlebarSymbol(painter, m_symbol, QRectF(QPointF(width() - side, height() - side) / 2, QSizeF(side, side)),
            m_tint.resolved(korvaneEffectiveAppearance(this)));
    }

private:
    QString m_symbol;
    const KorvaneDynamicColor &m_tint;
};

/// The wiki button: the "book" symbol in a 28 × 26 capsule.
class TitlebarWikiButton : public QAbstractButton
{
public:
    explicit TitlebarWikiButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedSize(28, 26);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QStringLiteral("Open Wiki"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const KorvaneColorAppearance look = korvaneEffectiveAppearance(this);
        paintTitlebarCapsule(painter, QRectF(rect()), titlebarControlBackground().resolved(look), look);
        const double side = KorvaneFont::titleBarIcon().pixelSize();
        paintTitlebarSymbol(painter, QStringLiteral("book"),
            QRectF(QPointF(width() - side, height() - side) / 2, QSizeF(side, side)), titlebarLabel().resolved(look));
    }
};

} // namespace

QString accountAvatarInitials(const std::optional<QString> &displayName, const std::optional<QString> &email)
{
    const QStringList words = displayName ? displayName->split(u' ', Qt::SkipEmptyParts) : QStringList();
    if (!words.isEmpty()) {
        QString initials;
        for (qsizetype i = 0; i < std::min<qsizetype>(2, words.size()); ++i)
            initials += words[i].first(1).toUpper();
        return initials;
    }
    const QString address = email ? email->trimmed() : QString();
    return address.isEmpty() ? QString() : address.first(1).toUpper();
}

TitlebarAccountButton::TitlebarAccountButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setAutomationIdentifier(*this, model::AutomationID::topbarAccountButton());
    setFocusPolicy(Qt::NoFocus);
    setFont(KorvaneFont::titleBarControl());
}

void TitlebarAccountButton::setPresentation(const AccountControlPresentation &presentation, const QString &initials)
{
    if (m_presentation == presentation && m_initials == initials)
        return;
    m_presentation = presentation;
    m_initials = initials;
    setText(presentation.title);
    setAccessibleName(presentation.title);
    setFixedSize(sizeHint());
    update();
}

QSize TitlebarAccountButton::sizeHint() const
{
    if (m_presentation.action == AccountControlAction::accountDetails)
        return {26, 26};
    const double textWidth = QFontMetricsF(KorvaneFont::titleBarControl()).horizontalAdvance(m_presentation.title);
    return {std::max(62, int(std::ceil(textWidth + 20))), 26};
}

void TitlebarAccountButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KorvaneColorAppearance look = korvaneEffectiveAppearance(this);
    const QRectF box(rect());
    if (m_presentation.action == AccountControlAction::accountDetails) {
        QColor outline = titlebarSeparator().resolved(look);
        outline.setAlphaF(outline.alphaF() * 0.45);
        painter.setPen(QPen(outline, 1));
        painter.setBrush(titlebarControlBackground().resolved(look));
        painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
        // The avatar: the initials on a soft accent circle of 18 points.
        const QRectF avatar(box.center() - QPointF(9, 9), QSizeF(18, 18));
        painter.setPen(Qt::NoPen);
        painter.setBrush(KorvaneColor::accentSoft().resolved(look));
        painter.drawEllipse(avatar);
        QFont letters = KorvaneFont::micro();
        painter.setFont(letters);
        painter.setPen(titlebarLabel().resolved(look));
        painter.drawText(avatar, Qt::AlignCenter, m_initials);
        return;
    }
    QColor fill = titlebarControlAccent().resolved(look);
    fill.setAlphaF(fill.alphaF() * 0.14);
    paintTitlebarCapsule(painter, box, fill, look);
    painter.setFont(KorvaneFont::titleBarControl());
    painter.setPen(titlebarControlAccent().resolved(look));
    painter.drawText(box, Qt::AlignCenter, m_presentation.title);
}

SharedTitlebarTrailingControls::SharedTitlebarTrailingControls(
    AppState &state, const TitlebarEnvironment &environment, TitlebarTrailingControlMode mode, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_environment(environment)
    , m_mode(mode)
{
    Q_ASSERT(environment.appearance);
    setObjectName(QStringLiteral("titlebar-trailing-controls"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 0, 4);
    row->setSpacing(4);
    row->setSizeConstraint(QLayout::SetFixedSize);

    if (mode == TitlebarTrailingControlMode::main)
        row->addWidget(makeAskAgentControl(), 0, Qt::AlignVCenter);

    m_accountButton = new TitlebarAccountButton(this);
    connect(m_accountButton, &QAbstractButton::clicked, this,
        [this] { handleAccountAction(m_accountButton->presentation()); });
    row->addWidget(m_accountButton, 0, Qt::AlignVCenter);

    m_wikiButton = new TitlebarWikiButton(this);
    setAutomationIdentifier(*m_wikiButton, model::AutomationID::topbarWikiButton());
    m_wikiButton->setToolTip(
        WikiArticleTooltipModifier {wikiButtonWikiPage, wikiButtonWikiSummary, QStringLiteral("Open Wiki")}
            .nativeHelpText(environment.wikiArticleSummary));
    connect(m_wikiButton, &QAbstractButton::clicked, this, [this] {
        if (m_environment.showWiki)
            m_environment.showWiki();
    });
    row->addWidget(m_wikiButton, 0, Qt::AlignVCenter);

    m_appearanceMenu = new AppearanceMenu(*environment.appearance, this);
    row->addWidget(m_appearanceMenu, 0, Qt::AlignVCenter);

    connect(&state.account(), &state::AccountState::modeChanged, this, &SharedTitlebarTrailingControls::refreshAccount);
    connect(&state.account(), &state::AccountState::sessionUserIDChanged, this,
        &SharedTitlebarTrailingControls::refreshAccount);
    refreshAccount();
}

SharedTitlebarTrailingControls::~SharedTitlebarTrailingControls() = default;

QWidget *SharedTitlebarTrailingControls::makeAskAgentControl()
{
    auto *capsule = new TitlebarAskAgentCapsule(this);
    m_askAgentControl = capsule;
    setAutomationIdentifier(*capsule, model::AutomationID::topbarAskAgentControl());
    capsule->setMinimumWidth(280);
    capsule->setMaximumWidth(320);
    capsule->setFixedHeight(26);
    capsule->setToolTip(WikiArticleTooltipModifier {askAgentWikiPage, askAgentWikiSummary, std::nullopt}.nativeHelpText(
        m_environment.wikiArticleSummary));
    auto *row = new QHBoxLayout(capsule);
    row->setContentsMargins(16, 0, 10, 0);
    row->setSpacing(6);

    row->addWidget(new TitlebarSymbolView(QStringLiteral("sparkles"), titlebarControlAccent(), QSize(14, 14), capsule));

    m_askAILauncherField = new QLineEdit(capsule);
    setAutomationIdentifier(*m_askAILauncherField, model::AutomationID::topbarAskAgentField());
    m_askAILauncherField->setPlaceholderText(QStringLiteral("Ask Agent"));
    m_askAILauncherField->setFrame(false);
    m_askAILauncherField->setFont(KorvaneFont::titleBarControl());
    m_askAILauncherField->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_askAILauncherField->setMinimumWidth(88);
    m_askAILauncherField->setMaximumWidth(116);
    m_askAILauncherField->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(
        m_askAILauncherField, &QLineEdit::returnPressed, this, &SharedTitlebarTrailingControls::submitAskAILauncher);
    row->addWidget(m_askAILauncherField, 1);
    row->addStretch(1);

    auto *divider = new QWidget(capsule);
    divider->setFixedSize(1, 14);
    divider->setAutoFillBackground(true);
    divider->setBackgroundRole(QPalette::Mid);
    row->addWidget(divider);

    // Shows the assistant's shortcut only (the "AI Assistant" menu item's); clicking it does nothing.
    auto *badge = new TitlebarKeyCap(
        shortcutLabel(MainMenuCommands::shortcut(MainMenuCommands::Command::aiAssistant)), capsule);
    setAutomationIdentifier(*badge, model::AutomationID::onboardingCommandLBadge());
    row->addWidget(badge);
    return capsule;
}

AccountControlPresentation SharedTitlebarTrailingControls::accountControlPresentation(
    AccountMode mode, const std::optional<QString> &displayName)
{
    if (mode == AccountMode::protected_ && displayName) {
        const QString name = displayName->trimmed();
        if (!name.isEmpty())
            return {name, AccountControlAction::accountDetails};
    }
    return {QStringLiteral("Sign in"), AccountControlAction::signIn};
}

AccountControlPresentation SharedTitlebarTrailingControls::accountControlPresentation() const
{
    const TitlebarAccountProfile profile
        = m_environment.accountProfile ? m_environment.accountProfile() : TitlebarAccountProfile {};
    return accountControlPresentation(m_state.account().mode(), profile.displayName);
}

void SharedTitlebarTrailingControls::refreshAccount()
{
    const TitlebarAccountProfile profile
        = m_environment.accountProfile ? m_environment.accountProfile() : TitlebarAccountProfile {};
    const AccountControlPresentation presentation = accountControlPresentation();
    m_accountButton->setPresentation(presentation, accountAvatarInitials(profile.displayName, profile.userEmail));
    m_accountButton->setToolTip(
        WikiArticleTooltipModifier {accountWikiPage, accountWikiSummary, presentation.title}.nativeHelpText(
            m_environment.wikiArticleSummary));
}

void SharedTitlebarTrailingControls::submitAskAILauncher()
{
    if (!m_askAILauncherField || m_askAILauncherField->text().trimmed().isEmpty())
        return;
    m_state.queueAssistantPrompt(m_askAILauncherField->text().trimmed());
    m_askAILauncherField->clear();
}

void SharedTitlebarTrailingControls::handleAccountAction(const AccountControlPresentation &presentation)
{
    switch (presentation.action) {
    case AccountControlAction::accountDetails:
        if (m_environment.openAccountSettings)
            m_environment.openAccountSettings();
        return;
    case AccountControlAction::signIn:
        // The sheet shows in the window whose title bar asked: the owner first, so that the
        // window told of the new presentation already knows it is its own.
        m_state.accountAuthPresentationOwner.set(m_mode == TitlebarTrailingControlMode::assistant
                ? state::AppModalOwner::assistant
                : state::AppModalOwner::main);
        m_state.accountAuthPresentation.set(state::AccountAuthPresentation {});
        return;
    }
}

} // namespace korvane::ui
