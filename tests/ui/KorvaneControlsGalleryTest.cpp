// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A small gallery of the shared controls, drawn in the light and the dark appearance and
// compared with reference pictures under tests/fixtures/ui/, so a reviewer can see the controls.
// KORVANE_UPDATE_REFERENCE_IMAGES=1 rewrites the references after a deliberate change.
#include "ui/controls/KorvaneColorPicker.h"
#include "ui/controls/KorvaneInspectorControls.h"
#include "ui/controls/KorvaneInspectorMenu.h"
#include "ui/controls/KorvaneInspectorNumberControls.h"
#include "ui/controls/KorvaneInspectorRows.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTabSelector.h"
#include "ui/controls/KorvaneTabStrip.h"
#include "ui/controls/KorvaneViewSwitch.h"
#include "ui/theme/KorvaneAppearance.h"

#include "FakeScheduler.h"
#include "common/TestSupport.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QVBoxLayout>

using namespace korvane::ui;

namespace {

// The values the gallery's controls show.
struct GalleryModel
{
    double opacity = 0.6;
    qint64 bins = 40;
    double width = 1.5;
    korvane::model::LineStyle style = korvane::model::LineStyle::dotted;
    std::optional<korvane::model::PlotSymbolType> marker = korvane::model::PlotSymbolType::diamond;
    QString scope = QStringLiteral("layers");
    int sort = 2;
    QColor fill = QColor(232, 155, 44);
    std::optional<korvane::model::CodableColor> line;
    bool legend = true;
};

class Gallery : public KorvaneSurface
{
public:
    Gallery(GalleryModel &m, korvane::test::FakeScheduler &scheduler)
        : KorvaneSurface(KorvaneSurfaceLevel::flat)
    {
        setFixedSize(360, 600);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(8);

        KorvaneInspectorSlider::Configuration opacity;
        opacity.value = bindingTo(m.opacity);
        opacity.step = 0.05;
        opacity.readout = QStringLiteral("60 %");
        column->addWidget(new KorvaneInspectorSlider(QStringLiteral("Opacity"), opacity, scheduler));
        column->addWidget(new KorvaneInspectorIntegerControl(QStringLiteral("Bins"), bindingTo(m.bins), 1, 500));
        column->addWidget(new KorvaneInspectorField(QStringLiteral("Width"),
            new KorvaneInspectorNumberControl(QStringLiteral("Width"), bindingTo(m.width),
                korvane::model::ScientificNumberFormat {{2}}, QStringLiteral("at"), QStringLiteral("pt"),
                KorvaneInspectorNumberControl::Stepper {0.25, 8.0, 0.25})));
        column->addWidget(new KorvaneInspectorField(QStringLiteral("Line"),
            new KorvaneTabSelector<korvane::model::LineStyle>(
                QStringLiteral("Line"), bindingTo(m.style), KorvaneTabOptions::strokes())));
        column->addWidget(new KorvaneInspectorField(QStringLiteral("Marker"),
            new KorvaneTabSelector<std::optional<korvane::model::PlotSymbolType>>(
                QStringLiteral("Marker"), bindingTo(m.marker), KorvaneTabOptions::optionalMarkers(), {}, 2)));
        column->addWidget(new KorvaneViewSwitch<QString>(
            {{QStringLiteral("Figure"), QStringLiteral("figure")}, {QStringLiteral("Layers"), QStringLiteral("layers")},
                {QStringLiteral("Frames"), QStringLiteral("frames")}},
            bindingTo(m.scope), [](const QString &value) { return value != u"frames"; }));
        column->addWidget(new KorvaneInspectorField(QStringLiteral("Sort"),
            new KorvaneInspectorMenu<int>(QStringLiteral("Sort"), bindingTo(m.sort),
                {{QStringLiteral("Name"), 1, QStringLiteral("Text")}, {QStringLiteral("Mean"), 2, std::nullopt}})));
        column->addWidget(new KorvaneInspectorField(
            QStringLiteral("Fill"), new KorvaneInspectorColorField(QStringLiteral("Fill"), bindingTo(m.fill), false)));
        column->addWidget(new KorvaneInspectorField(QStringLiteral("Line colour"),
            new KorvaneInspectorOptionalColorField(
                QStringLiteral("Line colour"), bindingTo(m.line), QColor(16, 163, 114))));
        column->addWidget(new KorvaneInspectorToggleField(
            QStringLiteral("Legend"), QStringLiteral("Show legend"), bindingTo(m.legend)));
        column->addWidget(new KorvaneInspectorNote(QStringLiteral("Fits run in the background.")));

        auto *buttons = new QHBoxLayout;
        buttons->addWidget(new KorvaneActionButton(QStringLiteral("Export"), true));
        buttons->addWidget(new KorvaneActionButton(QStringLiteral("Cancel"), false));
        buttons->addWidget(new KorvaneInspectorButton(QStringLiteral("Reset")));
        buttons->addStretch();
        column->addLayout(buttons);

        auto *chips = new QHBoxLayout;
        chips->setSpacing(2);
        chips->addWidget(new KorvaneTabChip(QStringLiteral("flares.csv"), nullptr, true, 110.0, 24.0));
        chips->addWidget(new KorvaneTabChip(QStringLiteral("runs-2024.txt"), nullptr, false, 110.0, 24.0));
        chips->addStretch();
        column->addLayout(chips);
        column->addStretch();
    }
};

QImage renderGallery(KorvaneAppearance appearance)
{
    GalleryModel model;
    korvane::test::FakeScheduler scheduler;
    Gallery gallery(model, scheduler);
    setKorvanePreferredAppearance(&gallery, appearance);
    gallery.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    QImage image(gallery.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    gallery.render(&image);
    return image;
}

// The share of pixels whose colour moved by more than a small step on some channel.
double differingShare(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const int delta = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                std::abs(qBlue(a) - qBlue(e)), std::abs(qAlpha(a) - qAlpha(e))});
            differing += delta > 40 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(actual.width()) * actual.height());
}

} // namespace

TEST(KorvaneControlsGallery, LooksLikeTheReferencePicturesInLightAndDark)
{
    const std::pair<KorvaneAppearance, const char *> appearances[] = {
        {KorvaneAppearance::light, "ui/controls-gallery-light.png"},
        {KorvaneAppearance::dark, "ui/controls-gallery-dark.png"},
    };
    const bool updating = qEnvironmentVariableIntValue("KORVANE_UPDATE_REFERENCE_IMAGES") == 1;
    for (const auto &[appearance, name] : appearances) {
        const QImage actual = renderGallery(appearance);
        const QString reference = korvane::test::fixturePath(QString::fromUtf8(name));
        if (updating) {
            ASSERT_TRUE(actual.save(reference)) << reference.toStdString();
            continue;
        }
        const QImage expected(reference);
        ASSERT_FALSE(expected.isNull()) << "missing reference " << reference.toStdString()
                                        << "; run with KORVANE_UPDATE_REFERENCE_IMAGES=1 to make it";
        const double share = differingShare(
            actual.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
        if (share > 0.01) {
            const QString saved = QDir::temp().filePath(QFileInfo(reference).fileName());
            actual.save(saved);
            ADD_FAILURE() << name << ": " << share * 100 << " % of the pixels differ; this run's picture is "
                          << saved.toStdString();
        }
    }
}
