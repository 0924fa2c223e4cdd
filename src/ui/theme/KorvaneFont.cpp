// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

namespace korvane::ui::KorvaneFont {

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QFont monospacedSystemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

namespace {

// The whole type scale, made once on first use under the compiler's thread-safe initialisation.
struct TypeScale
{
    QFont title = systemFont(13, QFont::DemiBold);
    QFont greeting = systemFont(19, QFont::DemiBold);
    QFont panelHeader = systemFont(12, QFont::DemiBold);
    QFont section = systemFont(11, QFont::DemiBold);
    QFont control = systemFont(11, QFont::Medium);
    QFont annotationTool = systemFont(11, QFont::Normal);
    QFont label = systemFont(11);
    QFont caption = systemFont(10);
    QFont micro = systemFont(10);
    QFont eyebrow = systemFont(9, QFont::DemiBold);
    QFont badge = systemFont(8, QFont::DemiBold);
    QFont titleBarControl = systemFont(12, QFont::Medium);
    QFont monoCaption = monospacedSystemFont(10);
    QFont trackerValue = monospacedSystemFont(8);
    QFont monoValue = monospacedSystemFont(11);
};

const TypeScale &scale()
{
    static const TypeScale fonts;
    return fonts;
}

} // namespace

const QFont &title()
{
    return scale().title;
}

const QFont &greeting()
{
    return scale().greeting;
}

const QFont &panelHeader()
{
    return scale().panelHeader;
}

const QFont &section()
{
    return scale().section;
}

const QFont &control()
{
    return scale().control;
}

const QFont &annotationTool()
{
    return scale().annotationTool;
}

const QFont &label()
{
    return scale().label;
}

const QFont &caption()
{
    return scale().caption;
}

const QFont &micro()
{
    return scale().micro;
}

const QFont &eyebrow()
{
    return scale().eyebrow;
}

const QFont &badge()
{
    return scale().badge;
}

const QFont &titleBarControl()
{
    return scale().titleBarControl;
}

const QFont &titleBarIcon()
{
    return scale().titleBarControl;
}

const QFont &monoCaption()
{
    return scale().monoCaption;
}

const QFont &trackerValue()
{
    return scale().trackerValue;
}

const QFont &monoValue()
{
    return scale().monoValue;
}

} // namespace korvane::ui::KorvaneFont
