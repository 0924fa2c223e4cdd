// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/KeyboardShortcutsSettingsSectionView.h"

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/shared/ShortcutLabel.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

using Entry = services::KeyboardShortcutEntry;
using Group = services::KeyboardShortcutGroup;

constexpr double capSpacing = 5.0;
constexpr double capPadding = 7.0;
constexpr double capHeight = 22.0;

QList<Group> groupsOfKind(const QList<Group> &catalogue, Entry::Kind kind)
{
    QList<Group> groups;
    for (const Group &group : catalogue) {
        Group kept {group.id, group.title, {}};
        for (const Entry &entry : group.entries) {
            if (entry.kind == kind)
                kept.entries.append(entry);
        }
        if (!kept.entries.isEmpty())
            groups.append(kept);
    }
    return groups;
}

QFont keyFont()
{
    QFont font = KorvaneFont::monoCaption();
    font.setWeight(QFont::DemiBold);
    return font;
}

QWidget *entryRow(const Entry &entry)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(14);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *title = new KorvaneTextLabel(entry.title, KorvaneFont::control(), KorvaneColor::text());
    title->setWraps(true);
    texts->addWidget(title);
    if (entry.detail) {
        auto *detail = new KorvaneTextLabel(*entry.detail, KorvaneFont::caption(), KorvaneColor::textSecondary());
        detail->setWraps(true);
        texts->addWidget(detail);
    }
    layout->addLayout(texts, 1);
    layout->addSpacing(12 - layout->spacing());
    layout->addWidget(
        new ShortcutKeyCluster(platformKeyCaps(entry.displayKeys), entry.kind), 0, Qt::AlignTop | Qt::AlignRight);
    row->setAccessibleName(entry.detail ? entry.title + QLatin1Char(' ') + *entry.detail : entry.title);
    return row;
}

QWidget *groupCard(const Group &group)
{
    auto *card = new KorvaneSurface(KorvaneSurfaceLevel::elevated, 8, true);
    card->setObjectName(group.id);
    card->setAccessibleName(group.title);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *title = new KorvaneTextLabel(group.title, KorvaneFont::label(), KorvaneColor::textSecondary());
    title->setContentsMargins(12, 12, 12, 6);
    layout->addWidget(title);
    for (qsizetype i = 0; i < group.entries.size(); ++i) {
        if (i > 0) {
            auto *divider = new QHBoxLayout;
            divider->setContentsMargins(12, 0, 0, 0);
            divider->addWidget(new SettingsRule(Qt::Horizontal));
            layout->addLayout(divider);
        }
        layout->addWidget(entryRow(group.entries[i]));
    }
    return card;
}

QWidget *groupList(const QString &title, const QList<Group> &groups)
{
    auto *list = new QWidget;
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(new KorvaneTextLabel(title, KorvaneFont::section(), KorvaneColor::text()));
    auto *cards = new QVBoxLayout;
    cards->setSpacing(12);
    for (const Group &group : groups)
        cards->addWidget(groupCard(group));
    layout->addLayout(cards);
    return list;
}

// The modifier a catalogue word or symbol names; the catalogue writes them the Mac's way.
std::optional<Qt::KeyboardModifier> namedModifier(QStringView text)
{
    if (text == u"Command" || text == u"\u2318")
        return Qt::ControlModifier;
    if (text == u"Shift" || text == u"\u21E7")
        return Qt::ShiftModifier;
    if (text == u"Option" || text == u"\u2325")
        return Qt::AltModifier;
    return std::nullopt;
}

// One cap: @p key held with @p modifiers. A key Qt knows is written whole by the platform
// ("Ctrl+Shift+O"); another, an arrow or a click, keeps its text after the modifiers.
QString keyCap(Qt::KeyboardModifiers modifiers, const QString &key)
{
    if (modifiers == Qt::NoModifier)
        return key;
    const QKeySequence parsed = QKeySequence::fromString(key, QKeySequence::PortableText);
    if (parsed.count() == 1 && parsed[0].keyboardModifiers() == Qt::NoModifier && parsed[0].key() != Qt::Key_unknown)
        return shortcutLabel(QKeySequence(QKeyCombination(modifiers, parsed[0].key())));
    return modifiersLabel(modifiers) + key;
}

} // namespace

QStringList platformKeyCaps(const QStringList &displayKeys)
{
    QStringList caps;
    Qt::KeyboardModifiers held;
    for (const QString &text : displayKeys) {
        if (const std::optional<Qt::KeyboardModifier> modifier = namedModifier(text)) {
            held |= *modifier;
            continue;
        }
        // Symbols may lead a key or a click of their own: "⇧←", "⌘-click".
        QStringView rest(text);
        while (!rest.isEmpty()) {
            const std::optional<Qt::KeyboardModifier> modifier = namedModifier(rest.left(1));
            if (!modifier)
                break;
            held |= *modifier;
            rest = rest.mid(1);
        }
        if (held != Qt::NoModifier && rest.startsWith(u'-'))
            rest = rest.mid(1);
        caps.append(keyCap(held, rest.toString()));
        held = {};
    }
    // Modifiers with no key after them make one cap.
    if (held != Qt::NoModifier) {
        QString label = modifiersLabel(held);
        if (label.endsWith(u'+'))
            label.chop(1);
        caps.append(label);
    }
    return caps;
}

QList<Group> keyboardShortcutGroups(const QList<Group> &catalogue)
{
    return groupsOfKind(catalogue, Entry::Kind::keyboardShortcut);
}

QList<Group> gestureShortcutGroups(const QList<Group> &catalogue)
{
    QList<Group> groups = groupsOfKind(catalogue, Entry::Kind::gesture);
    for (Group &group : groups) {
        group.id += QStringLiteral("-gestures");
        // The list itself is headed "Gestures".
        if (group.title == QLatin1String("Gestures"))
            group.title = QStringLiteral("General Gestures");
    }
    return groups;
}

ShortcutKeyCluster::ShortcutKeyCluster(const QStringList &keys, Entry::Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_keys(keys)
    , m_kind(kind)
{
    setAccessibleName(keys.join(QLatin1Char(' ')));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QList<double> ShortcutKeyCluster::capWidths() const
{
    const QFontMetricsF metrics(keyFont());
    QList<double> widths;
    for (const QString &key : m_keys)
        widths.append(std::ceil(metrics.horizontalAdvance(key)) + 2 * capPadding);
    return widths;
}

bool ShortcutKeyCluster::fitsInRow(double width) const
{
    const QList<double> widths = capWidths();
    double row = widths.isEmpty() ? 0.0 : capSpacing * double(widths.size() - 1);
    for (const double capWidth : widths)
        row += capWidth;
    return row <= width + 0.5;
}

QList<QRectF> ShortcutKeyCluster::capRects(double width) const
{
    const QList<double> widths = capWidths();
    QList<QRectF> rects;
    const bool inRow = fitsInRow(width);
    double x = 0.0;
    double y = 0.0;
    for (const double capWidth : widths) {
        if (inRow) {
            rects.append(QRectF(x, 0.0, capWidth, capHeight));
            x += capWidth + capSpacing;
        } else {
            rects.append(QRectF(width - capWidth, y, capWidth, capHeight));
            y += capHeight + capSpacing;
        }
    }
    return rects;
}

const KorvaneDynamicColor &ShortcutKeyCluster::keyColor() const
{
    return m_kind == Entry::Kind::gesture ? KorvaneColor::accent() : KorvaneColor::text();
}

QSize ShortcutKeyCluster::sizeHint() const
{
    const QList<double> widths = capWidths();
    double row = widths.isEmpty() ? 0.0 : capSpacing * double(widths.size() - 1);
    for (const double capWidth : widths)
        row += capWidth;
    return QSize(int(std::ceil(row)), int(capHeight));
}

QSize ShortcutKeyCluster::minimumSizeHint() const
{
    const QList<double> widths = capWidths();
    const double widest = widths.isEmpty() ? 0.0 : *std::max_element(widths.cbegin(), widths.cend());
    return QSize(int(std::ceil(widest)), int(capHeight));
}

int ShortcutKeyCluster::heightForWidth(int width) const
{
    const QList<QRectF> rects = capRects(width);
    return rects.isEmpty() ? 0 : int(std::ceil(rects.last().bottom()));
}

void ShortcutKeyCluster::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    const QList<QRectF> rects = capRects(width());
    for (qsizetype i = 0; i < rects.size(); ++i) {
        fillRoundedRect(painter, rects[i], 5.0, KorvaneColor::surfaceInset().resolved(appearance));
        strokeRoundedRectInside(painter, rects[i], 5.0, KorvaneColor::rule().resolved(appearance));
        painter.setPen(keyColor().resolved(appearance));
        drawShrinkingText(
            painter, rects[i].adjusted(capPadding, 0, -capPadding, 0), m_keys[i], keyFont(), 0.8, Qt::AlignCenter);
    }
}

KeyboardShortcutsSettingsSectionView::KeyboardShortcutsSettingsSectionView(
    const QList<Group> &catalogue, QWidget *parent)
    : SettingsSectionPage(22, parent)
{
    auto *intro
        = new KorvaneTextLabel(QStringLiteral("Existing app shortcuts and gestures. This reference is "
                                              "read-only and follows the shortcuts already implemented in Korvane."),
            KorvaneFont::caption(), KorvaneColor::textSecondary());
    intro->setWraps(true);
    column()->addWidget(intro);
    column()->addWidget(groupList(QStringLiteral("Keyboard Shortcuts"), keyboardShortcutGroups(catalogue)));
    const QList<Group> gestures = gestureShortcutGroups(catalogue);
    if (!gestures.isEmpty()) {
        column()->addWidget(new SettingsRule(Qt::Horizontal));
        column()->addWidget(groupList(QStringLiteral("Gestures"), gestures));
    }
}

} // namespace korvane::ui
