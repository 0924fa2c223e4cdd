// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimationSourceAvailability.h"

#include "model/animation/AnimatedFieldSource.h"
#include "model/animation/AnimatedLineSource.h"
#include "model/animation/AnimatedParticleSource.h"
#include "model/animation/AnimationTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <stdexcept>

using namespace korvane::model;
using namespace korvane::test;
using Availability = AnimationSourceAvailability;
using Mask = ParticleAnimationRoleMask;

namespace {

ParticleAnimationPackageSummary summary(qint64 frames)
{
    ParticleAnimationPackageSummary s;
    s.version = 1;
    s.frameCount = frames;
    s.particleCountRange = {10, 10};
    s.totalParticleCount = 10 * frames;
    s.roles = Mask {Mask::x, Mask::y};
    return s;
}

// Stands in for the package reader: a fixed summary, or a fixed failure; it remembers the
// folder it was asked to open.
class FakeOpener : public ParticleAnimationPackageOpener
{
public:
    explicit FakeOpener(ParticleAnimationPackageSummary summary, QString failure = {})
        : m_summary(std::move(summary))
        , m_failure(std::move(failure))
    { }

    ParticleAnimationPackageSummary openSummary(const ParticleAnimationPackageFolder &folder) const override
    {
        m_openedFolder = folder.path();
        if (!m_failure.isEmpty())
            throw std::runtime_error(m_failure.toStdString());
        return m_summary;
    }

    mutable QString m_openedFolder;

private:
    ParticleAnimationPackageSummary m_summary;
    QString m_failure;
};

AnimatedParticleSource packageAt(const QString &path)
{
    return PackageBackedAnimatedParticleSource {QStringLiteral("run7"), path.toUtf8(), summary(3)};
}

} // namespace

TEST(AnimationSourceAvailability, EveryParticleCaseAndItsMessage)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("run7.korvane-animation"));
    const QString removed = scratch.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(removed));
    ASSERT_TRUE(QDir(removed).removeRecursively());

    const FakeOpener same(summary(3));
    const FakeOpener changed(summary(4));
    const FakeOpener damaged(summary(3), QStringLiteral("The animation package manifest is invalid."));
    const QString changedText = QStringLiteral(
        "The animation package has changed. Locate it again to review the updated source, or Reassign Source.");
    const QString longText = QStringLiteral(
        "Long-format animation is no longer supported. Reassign Source using Wide frames or particle snapshots.");
    const QString missingText
        = QStringLiteral("The animation package is unavailable. Locate the package or Reassign Source.");
    VariableParticleLongTableSource longTable;
    longTable.timeVariableId = testId(1);

    struct Case
    {
        const char *what;
        AnimatedParticleSource source;
        const FakeOpener &opener;
        Availability expected;
        std::optional<QString> message;
    };
    const Case cases[] = {
        {"a long table", longTable, same, {Availability::Case::legacyLongUnsupported, {}}, longText},
        {"a long column table", LoadedColumnParticleLongTableSource {}, same,
            {Availability::Case::legacyLongUnsupported, {}}, longText},
        {"no snapshots", AnimatedParticleSource::VariableSnapshots {}, same, {}, std::nullopt},
        {"column snapshots of a missing file", AnimatedParticleSource::LoadedColumnSnapshots {testId(1), {}}, same, {},
            std::nullopt},
        {"a package as it was chosen", packageAt(folder), same, {}, std::nullopt},
        {"a removed package folder", packageAt(removed), same, {Availability::Case::missingExternalPackage, {}},
            missingText},
        {"a reference that is no path", packageAt(QStringLiteral("run7")), same,
            {Availability::Case::missingExternalPackage, {}}, missingText},
        {"a package that changed", packageAt(folder), changed, Availability::invalidPackage(changedText),
            QStringLiteral("The animation package cannot be used: ") + changedText},
        {"a package whose manifest cannot be read", packageAt(folder), damaged,
            Availability::invalidPackage(QStringLiteral("The animation package manifest is invalid.")),
            QStringLiteral("The animation package cannot be used: The animation package manifest is invalid.")},
    };
    for (const Case &c : cases) {
        const Availability availability = Availability::evaluate(c.source, c.opener);
        EXPECT_EQ(availability, c.expected) << c.what;
        EXPECT_EQ(availability.message(), c.message) << c.what;
    }
    EXPECT_EQ(same.m_openedFolder, QFileInfo(folder).canonicalFilePath());
}

TEST(AnimationSourceAvailability, FieldAndLineSourcesReportOnlyTheirLongTables)
{
    const auto legacy = Availability {Availability::Case::legacyLongUnsupported, {}};
    EXPECT_EQ(Availability::evaluate(std::optional<AnimatedFieldSource>()), Availability());
    EXPECT_EQ(Availability::evaluate(std::optional<AnimatedFieldSource>(AnimatedFieldSource::VariableWideImplicit {})),
        Availability());
    EXPECT_EQ(
        Availability::evaluate(std::optional<AnimatedFieldSource>(AnimatedFieldSource::VariableLongTable {})), legacy);
    EXPECT_EQ(Availability::evaluate(std::optional<AnimatedFieldSource>(AnimatedFieldSource::LoadedColumnLongTable {})),
        legacy);
    EXPECT_EQ(Availability::evaluate(AnimatedLineSource(AnimatedLineSource::Variables {})), Availability());
    EXPECT_EQ(Availability::evaluate(AnimatedLineSource(AnimatedLineSource::VariableLongTable {})), legacy);
    EXPECT_EQ(Availability::evaluate(AnimatedLineSource(AnimatedLineSource::LoadedColumnLongTable {})), legacy);
}

TEST(AnimationSourceAvailability, EqualityAndTheUnavailableError)
{
    EXPECT_EQ(Availability(), Availability());
    EXPECT_NE(Availability::invalidPackage(QStringLiteral("a")), Availability::invalidPackage(QStringLiteral("b")));
    EXPECT_NE(Availability::invalidPackage(QString()), (Availability {Availability::Case::missingExternalPackage, {}}));

    const AnimationSourceUnavailableError error(Availability {Availability::Case::missingExternalPackage, {}});
    EXPECT_EQ(error.errorDescription(),
        QStringLiteral("The animation package is unavailable. Locate the package or Reassign Source."));
    EXPECT_EQ(error, AnimationSourceUnavailableError(Availability {Availability::Case::missingExternalPackage, {}}));
    EXPECT_NE(error, AnimationSourceUnavailableError(Availability::invalidPackage(QStringLiteral("x"))));
}

TEST(ParticleAnimationPackageFolder, OnlyTheManifestAndFrameFilesInsideTheFolderAreOffered)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString package = scratch.filePath(QStringLiteral("any name"));
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/frames")));
    const auto touch = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(touch(package + QStringLiteral("/manifest.json")));
    ASSERT_TRUE(touch(package + QStringLiteral("/frames/00000000.kvframe")));
    ASSERT_TRUE(touch(scratch.filePath(QStringLiteral("secret"))));
    // A frame that is a link to a file outside, and one to a frame inside.
    ASSERT_TRUE(
        QFile::link(scratch.filePath(QStringLiteral("secret")), package + QStringLiteral("/frames/00000001.kvframe")));
    ASSERT_TRUE(QFile::link(
        package + QStringLiteral("/frames/00000000.kvframe"), package + QStringLiteral("/frames/00000002.kvframe")));
    // The stored reference may itself be a link: it is followed to the folder.
    const QString alias = scratch.filePath(QStringLiteral("alias"));
    ASSERT_TRUE(QFile::link(package, alias));

    const auto folder = ParticleAnimationPackageFolder::resolve(alias.toUtf8());
    ASSERT_TRUE(folder.has_value());
    const QString canonical = QFileInfo(package).canonicalFilePath();
    EXPECT_EQ(folder->path(), canonical);
    EXPECT_EQ(folder->manifestPath(), canonical + QStringLiteral("/manifest.json"));
    EXPECT_EQ(folder->framePath(0), canonical + QStringLiteral("/frames/00000000.kvframe"));
    EXPECT_FALSE(folder->framePath(1).has_value()) << "a link out of the package";
    EXPECT_EQ(folder->framePath(2), canonical + QStringLiteral("/frames/00000000.kvframe"));
    EXPECT_EQ(folder->framePath(12345678), canonical + QStringLiteral("/frames/12345678.kvframe"))
        << "a missing frame keeps its place, so reading it fails as missing";
    EXPECT_FALSE(folder->framePath(-1).has_value());

    EXPECT_FALSE(ParticleAnimationPackageFolder::resolve(QByteArray("relative/run7")).has_value());
    EXPECT_FALSE(
        ParticleAnimationPackageFolder::resolve(scratch.filePath(QStringLiteral("none")).toUtf8()).has_value());
}
