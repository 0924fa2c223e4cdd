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

TEST(ParticleAnimationPackageFolder, LinksOutOfTheFolderAreRefusedDanglingOrNot)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString outside = scratch.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/frames")));
    QFile secret(outside + QStringLiteral("/manifest.json"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    QFile secretFrame(outside + QStringLiteral("/frames/00000000.kvframe"));
    ASSERT_TRUE(secretFrame.open(QIODevice::WriteOnly));

    const auto makePackage = [&](const QString &name) {
        const QString package = scratch.filePath(name);
        EXPECT_TRUE(QDir().mkpath(package));
        return package;
    };

    // The manifest is a link to a file outside.
    const QString linkedManifest = makePackage(QStringLiteral("linked-manifest"));
    ASSERT_TRUE(
        QFile::link(outside + QStringLiteral("/manifest.json"), linkedManifest + QStringLiteral("/manifest.json")));
    const auto first = ParticleAnimationPackageFolder::resolve(linkedManifest.toUtf8());
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->manifestPath().has_value());

    // The frames folder is a link to a folder outside: every frame in it is refused, existing or not.
    const QString linkedFrames = makePackage(QStringLiteral("linked-frames"));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/frames"), linkedFrames + QStringLiteral("/frames")));
    const auto second = ParticleAnimationPackageFolder::resolve(linkedFrames.toUtf8());
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(second->framePath(0).has_value());
    EXPECT_FALSE(second->framePath(1).has_value());

    // A dangling manifest link to an outside path: refused now, and still refused once its target
    // appears.
    const QString dangling = makePackage(QStringLiteral("dangling"));
    const QString later = scratch.filePath(QStringLiteral("later.json"));
    ASSERT_TRUE(QFile::link(later, dangling + QStringLiteral("/manifest.json")));
    const auto third = ParticleAnimationPackageFolder::resolve(dangling.toUtf8());
    ASSERT_TRUE(third.has_value());
    EXPECT_FALSE(third->manifestPath().has_value());
    QFile appeared(later);
    ASSERT_TRUE(appeared.open(QIODevice::WriteOnly));
    EXPECT_FALSE(third->manifestPath().has_value());

    // A frames folder that is a link to a folder inside stays usable.
    const QString linkedInside = makePackage(QStringLiteral("linked-inside"));
    ASSERT_TRUE(QDir().mkpath(linkedInside + QStringLiteral("/run/frames")));
    ASSERT_TRUE(QFile::link(linkedInside + QStringLiteral("/run/frames"), linkedInside + QStringLiteral("/frames")));
    const auto fourth = ParticleAnimationPackageFolder::resolve(linkedInside.toUtf8());
    ASSERT_TRUE(fourth.has_value());
    EXPECT_EQ(fourth->framePath(3), fourth->path() + QStringLiteral("/run/frames/00000003.kvframe"));
}
