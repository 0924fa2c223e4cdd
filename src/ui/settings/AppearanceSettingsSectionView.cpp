// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/AppearanceSettingsSectionView.h"

#include "ui/controls/KorvaneTabSelector.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

AppearanceSettingsSectionView::AppearanceSettingsSectionView(KorvaneAppearanceSetting &setting, QWidget *parent)
    : SettingsSectionPage(18, parent)
{
    auto *intro = new KorvaneTextLabel(
        QStringLiteral("Choose how Korvane follows the system appearance or pins a light or dark interface."),
        KorvaneFont::caption(), KorvaneColor::textSecondary());
    intro->setWraps(true);
    column()->addWidget(intro);

    // Any stored text but "light" and "dark" reads as following the system.
    const KorvaneBinding<KorvaneAppearance> selection {[&setting] { return setting.appearance(); },
        [&setting](const KorvaneAppearance &appearance) { setting.setRawValue(model::storedText(appearance)); }};
    auto *selector = new KorvaneTabSelector<KorvaneAppearance>(QStringLiteral("Appearance"), selection,
        {
            {QStringLiteral("System"), KorvaneAppearance::system, std::nullopt,
                QStringLiteral("circle.lefthalf.filled")},
            {QStringLiteral("Light"), KorvaneAppearance::light, std::nullopt, QStringLiteral("sun.max")},
            {QStringLiteral("Dark"), KorvaneAppearance::dark, std::nullopt, QStringLiteral("moon")},
        },
        std::nullopt, 2);
    selector->setMaximumWidth(420);
    m_selector = selector;
    column()->addWidget(selector, 0, Qt::AlignLeft);
    // A choice made elsewhere (the appearance menu) shows here at once.
    connect(&setting, &KorvaneAppearanceSetting::rawValueChanged, selector, [selector] { selector->refresh(); });
}

} // namespace korvane::ui
