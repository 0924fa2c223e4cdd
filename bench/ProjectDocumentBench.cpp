// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Saving and opening a workspace of ten million values: the document worker's encoding and
// writing, its reading and decoding, the main thread's share (the snapshot of an autosave,
// applying an opened document, the save-or-discard question on close), and a plain
// nlohmann/json parse of the same bytes.
#include "model/coding/Json.h"
#include "state/persistence/ProjectData.h"
#include "state/persistence/ProjectDocument.h"

#include "StateWorkspace.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <QtCore/QCoreApplication>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>

using namespace korvane;

namespace {

constexpr qsizetype seriesLength = 1'000'000;
constexpr int seriesCount = 5; // five columns of one file and five variables: ten million values

QList<double> series(quint32 seed)
{
    QRandomGenerator random(seed);
    QList<double> values(seriesLength);
    for (double &value : values)
        value = (random.generateDouble() - 0.3) * std::pow(10.0, random.bounded(-6, 7));
    return values;
}

const state::ProjectData &workspace()
{
    static const state::ProjectData data = [] {
        state::ProjectData made;
        model::DataFile file;
        file.name = QStringLiteral("measurements.csv");
        for (int i = 0; i < seriesCount; ++i) {
            model::DataColumn column;
            column.name = QStringLiteral("column %1").arg(i);
            column.setValues(series(quint32(i)));
            file.columns.append(column);
            model::Variable variable;
            variable.name = QStringLiteral("variable %1").arg(i);
            variable.setData(series(quint32(100 + i)));
            made.variables.append(variable);
        }
        made.loadedFiles = {file};
        return made;
    }();
    return data;
}

const QByteArray &documentText()
{
    static const QByteArray text = state::ProjectDocument::encoded(workspace());
    return text;
}

// The state's objects want an application object, as in the application.
void makeApplication()
{
    static int argc = 1;
    static char name[] = "ProjectDocumentBench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

/// An application state holding the workspace, as the application makes one.
struct StateWithWorkspace : bench::Workspace
{
    StateWithWorkspace()
    {
        appState.loadedFiles.set(workspace().loadedFiles);
        appState.variables.set(workspace().variables);
    }
};

void BM_SaveDocument(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("w.vorn"));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = state::ProjectDocument::encoded(workspace());
        bytes = text.size();
        if (state::ProjectDocument::writeFileAtomically(target, text).error)
            state.SkipWithError("the write failed");
    }
    state.counters["MB"] = double(bytes) / 1e6;
}

void BM_ContentFingerprint(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state::ProjectDocument::fingerprint(workspace()).size());
}

void BM_OpenDocument(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("w.vorn"));
    state::ProjectDocument::writeFileAtomically(source, documentText());
    for (auto _ : state) {
        const state::ProjectData data = state::ProjectDocument::decoded(state::ProjectDocument::readFile(source).bytes);
        benchmark::DoNotOptimize(data.variables.constData());
    }
    state.SetBytesProcessed(state.iterations() * documentText().size());
}

// The reference: nlohmann/json's own parser on the same bytes, building its tree only.
void BM_PlainJsonParse(benchmark::State &state)
{
    const QByteArray &text = documentText();
    for (auto _ : state) {
        const nlohmann::json parsed = nlohmann::json::parse(text.constData(), text.constData() + text.size());
        benchmark::DoNotOptimize(parsed.size());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

// What an autosave costs the main thread before the worker takes over.
void BM_AutosaveSnapshotOnMainThread(benchmark::State &state)
{
    makeApplication();
    StateWithWorkspace holder;
    for (auto _ : state) {
        const state::ProjectData snapshot = holder.appState.projectDataSnapshot(std::nullopt, std::nullopt);
        benchmark::DoNotOptimize(snapshot.variables.constData());
    }
}

// What opening costs the main thread once the worker has decoded the document.
void BM_ApplyOpenedDocumentOnMainThread(benchmark::State &state)
{
    makeApplication();
    StateWithWorkspace holder;
    const QUrl url = QUrl::fromLocalFile(holder.settingsFolder.filePath(QStringLiteral("w.vorn")));
    state::ProjectDocument::writeFileAtomically(url.toLocalFile(), documentText());
    const state::ProjectData decoded = state::ProjectDocument::decoded(documentText());
    for (auto _ : state)
        holder.appState.applyDecodedProjectData(decoded, url, state::ProjectLoadContext::userFile);
}

// What the save-or-discard question on close costs the main thread when nothing changed since
// the workspace was saved.
void BM_CloseQuestionWithoutChangesOnMainThread(benchmark::State &state)
{
    makeApplication();
    StateWithWorkspace holder;
    holder.appState.startProjectDirtyObservation(); // records the content as saved
    holder.appState.currentProjectURL.set(
        QUrl::fromLocalFile(holder.settingsFolder.filePath(QStringLiteral("w.vorn"))));
    for (auto _ : state) {
        if (!holder.appState.confirmSaveOrDiscardUnsavedChanges(state::ProjectUnsavedChangeReason::closingWindow))
            state.SkipWithError("the question was asked");
    }
}

} // namespace

BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ContentFingerprint)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainJsonParse)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AutosaveSnapshotOnMainThread)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyOpenedDocumentOnMainThread)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CloseQuestionWithoutChangesOnMainThread)->Unit(benchmark::kMicrosecond);
