// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/RememberedExportOptions.h"
#include "model/export/ExportConfig.h"
#include "model/export/ExportOptionsPreferences.h"

#include "common/ModelTestSupport.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

using namespace korvane::model;
using namespace korvane::test;

namespace {

constexpr ExportOptionsFamily allFamilies[]
    = {ExportOptionsFamily::xy, ExportOptionsFamily::heatMap, ExportOptionsFamily::plot3D,
        ExportOptionsFamily::correlations, ExportOptionsFamily::charts, ExportOptionsFamily::composeBoard};

// A settings file of the test's own, read again from disk where a relaunch matters.
class RememberedExportOptionsTest : public ::testing::Test
{
protected:
    QString path() const { return m_folder.filePath(QStringLiteral("settings.ini")); }

    QTemporaryDir m_folder;
    QSettings m_settings {path(), QSettings::IniFormat};
    ExportOptionsPreferences m_preferences {m_settings};
};

ExportConfig chosenSettings()
{
    ExportConfig config;
    config.format = ExportFormat::jpg;
    config.appearanceMode = ExportAppearanceMode::dark;
    config.framingMode = ExportFramingMode::manual;
    config.sizeMode = ExportSizeMode::custom;
    config.preset = ExportSizePreset::a4Full;
    config.unit = ExportUnit::inches;
    config.customWidth = 7.25;
    config.customHeight = 3.5;
    config.aspectPreset = ExportAspectPreset::custom;
    config.customAspectWidth = QStringLiteral("3");
    config.customAspectHeight = QStringLiteral("2");
    config.dpiChoice = ExportDPI::dpi600;
    config.customDPI = QStringLiteral("450");
    config.trimEmptyEdges = true;
    config.trimPaddingPixels = 4;
    return config;
}

} // namespace

TEST(RememberedExportOptions, StorageKeys)
{
    const char *keys[] = {"korvane.export-options.v1.xy", "korvane.export-options.v1.heat-map",
        "korvane.export-options.v1.plot-3d", "korvane.export-options.v1.correlations",
        "korvane.export-options.v1.charts", "korvane.export-options.v1.compose-board"};
    for (std::size_t i = 0; i < std::size(allFamilies); ++i)
        EXPECT_EQ(ExportOptionsPreferences::storageKey(allFamilies[i]), QString::fromUtf8(keys[i]));
    EXPECT_EQ(storedCases<ExportOptionsFamily>().size(), std::size(allFamilies));
}

TEST_F(RememberedExportOptionsTest, TheDefaultsAreStoredAsJson)
{
    m_preferences.save(ExportConfig(), ExportOptionsFamily::xy);
    const QVariant stored = m_settings.value(QStringLiteral("korvane.export-options.v1.xy"));
    ASSERT_EQ(stored.typeId(), QMetaType::QByteArray);
    const Json object = parseJson(stored.toByteArray());
    EXPECT_EQ(keysOf(object),
        words("format appearanceMode sizeMode preset unit customWidth customHeight aspectPreset "
              "customAspectWidth customAspectHeight dpiChoice customDPI trimEmptyEdges "
              "trimPaddingPixels framingMode"));
    EXPECT_EQ(object, json(R"({"format": "PNG Image", "appearanceMode": "Paper", "sizeMode": "Preset",
        "preset": "Nature double column", "unit": "mm", "customWidth": 183, "customHeight": 120,
        "aspectPreset": "Auto", "customAspectWidth": "1", "customAspectHeight": "1", "dpiChoice": 300,
        "customDPI": "300", "trimEmptyEdges": false, "trimPaddingPixels": 16, "framingMode": "Tight"})"));
    EXPECT_TRUE(object["customWidth"].is_number());
    EXPECT_TRUE(object["dpiChoice"].is_number_integer());
    EXPECT_TRUE(object["trimPaddingPixels"].is_number_integer());
}

TEST_F(RememberedExportOptionsTest, EveryFamilyKeepsItsOwnEntryAcrossRelaunches)
{
    for (const ExportOptionsFamily family : allFamilies) {
        ExportConfig config = chosenSettings();
        config.trimPaddingPixels = static_cast<int>(family) + 100;
        m_preferences.save(config, family);
    }
    m_settings.sync();

    QSettings relaunched(path(), QSettings::IniFormat);
    const ExportOptionsPreferences preferences(relaunched);
    for (const ExportOptionsFamily family : allFamilies) {
        RememberedExportOptions expected(chosenSettings());
        expected.trimPaddingPixels = static_cast<int>(family) + 100;
        EXPECT_EQ(preferences.rememberedOptions(family), expected) << storedText(family).toStdString();
    }

    m_preferences.remove(ExportOptionsFamily::charts);
    EXPECT_FALSE(m_preferences.rememberedOptions(ExportOptionsFamily::charts));
    EXPECT_TRUE(m_preferences.rememberedOptions(ExportOptionsFamily::composeBoard));
}

TEST_F(RememberedExportOptionsTest, UnreadableEntriesReadAsAbsentAndStay)
{
    const QString key = ExportOptionsPreferences::storageKey(ExportOptionsFamily::heatMap);
    EXPECT_FALSE(m_preferences.rememberedOptions(ExportOptionsFamily::heatMap));

    m_preferences.save(ExportConfig(), ExportOptionsFamily::heatMap);
    const Json good = parseJson(m_settings.value(key).toByteArray());
    const auto entry = [](const Json &object) { return writeJson(object, JsonLayout::compact); };

    struct Case
    {
        const char *what;
        QVariant stored;
    };
    Json unknownMode = good;
    unknownMode["appearanceMode"] = "Sepia";
    Json unknownFormat = good;
    unknownFormat["format"] = "TIFF Image";
    Json textWidth = good;
    textWidth["customWidth"] = "183";
    Json dpi = good;
    dpi["dpiChoice"] = 72;
    const Case cases[] = {
        {"not JSON", QByteArray("{format")},
        {"text rather than bytes", QString::fromUtf8(entry(good))},
        {"an older entry without framing", entry(without(good, {"framingMode"}))},
        {"an appearance that names no mode", entry(unknownMode)},
        {"an unknown format", entry(unknownFormat)},
        {"a width as text", entry(textWidth)},
        {"a resolution that is not offered", entry(dpi)},
        {"an array", QByteArray("[]")},
    };
    for (const Case &c : cases) {
        m_settings.setValue(key, c.stored);
        EXPECT_FALSE(m_preferences.rememberedOptions(ExportOptionsFamily::heatMap)) << c.what;
        EXPECT_EQ(m_settings.value(key), c.stored) << c.what;
    }

    Json live = good;
    live["appearanceMode"] = "Live";
    m_settings.setValue(key, entry(live));
    EXPECT_EQ(
        m_preferences.rememberedOptions(ExportOptionsFamily::heatMap)->appearanceMode, ExportAppearanceMode::paper);
}

TEST_F(RememberedExportOptionsTest, SettingsThatCannotBeWrittenLeaveTheEarlierEntry)
{
    m_preferences.save(chosenSettings(), ExportOptionsFamily::xy);
    for (const double width : {values::infinity, values::notANumber}) {
        ExportConfig broken;
        broken.customWidth = width;
        m_preferences.save(broken, ExportOptionsFamily::xy);
        EXPECT_EQ(m_preferences.rememberedOptions(ExportOptionsFamily::xy), RememberedExportOptions(chosenSettings()));
    }
    ExportConfig broken;
    broken.customHeight = -values::infinity;
    m_preferences.save(broken, ExportOptionsFamily::plot3D);
    EXPECT_FALSE(m_settings.contains(ExportOptionsPreferences::storageKey(ExportOptionsFamily::plot3D)));
}

TEST(RememberedExportOptions, Overlay)
{
    ExportConfig given;
    given.filename = QStringLiteral("figure-3");
    given.marginLeft = 20.0;
    given.linkMargins = false;
    given.legendPlacement = ExportLegendPlacement::bottom;
    given.legendTextColor = {0.2, 0.3, 0.4, 1.0};
    given.chartScale = 2.0;
    given.aspectPreset = ExportAspectPreset::fourThree;
    given.customAspectWidth = QStringLiteral("5");
    given.customAspectHeight = QStringLiteral("4");

    const RememberedExportOptions remembered(chosenSettings());
    const ExportConfig xy = remembered.overlay(given, ExportOptionsFamily::xy);
    EXPECT_EQ(xy.format, ExportFormat::jpg);
    EXPECT_EQ(xy.appearanceMode, ExportAppearanceMode::dark);
    EXPECT_EQ(xy.framingMode, ExportFramingMode::manual);
    EXPECT_EQ(xy.sizeMode, ExportSizeMode::custom);
    EXPECT_EQ(xy.preset, ExportSizePreset::a4Full);
    EXPECT_EQ(xy.unit, ExportUnit::inches);
    EXPECT_EQ(xy.customWidth, 7.25);
    EXPECT_EQ(xy.customHeight, 3.5);
    EXPECT_EQ(xy.dpiChoice, ExportDPI::dpi600);
    EXPECT_EQ(xy.customDPI, QStringLiteral("450"));
    EXPECT_EQ(xy.aspectPreset, ExportAspectPreset::custom);
    EXPECT_EQ(xy.customAspectWidth, QStringLiteral("3"));
    EXPECT_EQ(xy.customAspectHeight, QStringLiteral("2"));
    EXPECT_TRUE(xy.trimEmptyEdges);
    EXPECT_EQ(xy.trimPaddingPixels, 4);
    // Never the file name, the margins or the legend.
    EXPECT_EQ(xy.filename, QStringLiteral("figure-3"));
    EXPECT_EQ(xy.marginLeft, 20.0);
    EXPECT_FALSE(xy.linkMargins);
    EXPECT_EQ(xy.legendPlacement, ExportLegendPlacement::bottom);
    EXPECT_EQ(xy.legendTextColor, (CodableColor {0.2, 0.3, 0.4, 1.0}));
    EXPECT_EQ(xy.chartScale, 2.0);

    // The composition board keeps its own size, the aspect rule still reads the remembered size.
    const ExportConfig board = remembered.overlay(given, ExportOptionsFamily::composeBoard);
    EXPECT_EQ(board.sizeMode, ExportSizeMode::preset);
    EXPECT_EQ(board.preset, ExportSizePreset::natureDouble);
    EXPECT_EQ(board.unit, ExportUnit::mm);
    EXPECT_EQ(board.customWidth, 183.0);
    EXPECT_EQ(board.customHeight, 120.0);
    EXPECT_EQ(board.aspectPreset, ExportAspectPreset::custom);
    EXPECT_EQ(board.customAspectWidth, QStringLiteral("3"));

    // A remembered custom aspect without a remembered custom size is not applied.
    RememberedExportOptions presetSize = remembered;
    presetSize.sizeMode = ExportSizeMode::preset;
    const ExportConfig kept = presetSize.overlay(given, ExportOptionsFamily::xy);
    EXPECT_EQ(kept.aspectPreset, ExportAspectPreset::fourThree);
    EXPECT_EQ(kept.customAspectWidth, QStringLiteral("5"));
    EXPECT_EQ(kept.customAspectHeight, QStringLiteral("4"));

    // Any other remembered aspect applies, with the given custom texts.
    RememberedExportOptions square = remembered;
    square.aspectPreset = ExportAspectPreset::square;
    const ExportConfig squared = square.overlay(given, ExportOptionsFamily::charts);
    EXPECT_EQ(squared.aspectPreset, ExportAspectPreset::square);
    EXPECT_EQ(squared.customAspectWidth, QStringLiteral("5"));

    // A JPEG cannot be transparent.
    RememberedExportOptions transparentJpeg = remembered;
    transparentJpeg.appearanceMode = ExportAppearanceMode::transparent;
    const ExportConfig png = transparentJpeg.overlay(given, ExportOptionsFamily::heatMap);
    EXPECT_EQ(png.format, ExportFormat::png);
    EXPECT_EQ(png.appearanceMode, ExportAppearanceMode::transparent);
}
