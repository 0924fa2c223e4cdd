// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/imports/DataImportError.h"
#include "state/imports/ImportFutures_p.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <QtCore/QRegularExpression>

#include <memory>

namespace korvane::state {

namespace TraceFactory = PythonExecutionTraceEntryFactory;

namespace {

// The text for people of a failed size check or parse.
QString errorDescription(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DataImportError &refused) {
        return refused.description();
    } catch (const io::FileParserError &failed) {
        return failed.description();
    } catch (const std::exception &other) {
        return QString::fromUtf8(other.what());
    }
}

// The outcome of the parses of a several-file import, collected in the order they finish.
struct CollectedParses
{
    QList<model::DataFile> files;
    qint64 failures = 0;
    QStringList errorTexts;

    void fail(const std::exception_ptr &error)
    {
        errorTexts.append(errorDescription(error));
        ++failures;
    }
};

} // namespace

io::FileParser::Configuration AppState::defaultImportConfiguration()
{
    return {QStringLiteral("auto"), 0, QStringLiteral("#"), io::FileParser::HeaderMode::auto_};
}

QString AppState::makeUniqueLoadedFileName(const QString &name, const std::optional<QSet<QString>> &existingNames) const
{
    QSet<QString> taken;
    if (existingNames) {
        taken = *existingNames;
    } else {
        for (const model::DataFile &file : loadedFiles())
            taken.insert(file.name);
    }
    if (!taken.contains(name))
        return name;
    for (qint64 n = 2;; ++n) {
        const QString candidate = name + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
        if (!taken.contains(candidate))
            return candidate;
    }
}

QFuture<void> AppState::importFile(const QUrl &url)
{
    return performImportArrival(std::nullopt, [this, url] {
        isLoading.set(true);
        errorMessage.set(std::nullopt);
        const auto report = [this](const std::exception_ptr &error) {
            errorMessage.set(QStringLiteral("Failed to import file: ") + errorDescription(error));
            isLoading.set(false);
        };
        try {
            validateImportFileSize(url);
        } catch (...) {
            report(std::current_exception());
            return failedImport(std::current_exception());
        }
        const io::FileParser::Configuration configuration = defaultImportConfiguration();
        return thenInArrival(parseDataFileOffMain(fileParser(), url, configuration), this,
            [this, configuration, report](QFuture<model::DataFile> parsed) {
                model::DataFile file;
                try {
                    file = parsed.result();
                } catch (...) {
                    const std::exception_ptr error = unwrapped(std::current_exception());
                    report(error);
                    std::rethrow_exception(error);
                }
                file.name = makeUniqueLoadedFileName(file.name, std::nullopt);
                appendImportedFiles({file});
                currentFile.set(file);
                recordPythonExecutionTrace(TraceFactory::importFile(file, configuration, std::nullopt));
                isLoading.set(false);
            });
    });
}

QFuture<void> AppState::importMultipleFiles(const QList<QUrl> &urls, bool shouldMerge)
{
    return performImportArrival(std::nullopt, [this, urls, shouldMerge] {
        isParsing.set(true);
        errorMessage.set(std::nullopt);
        const auto collected = std::make_shared<CollectedParses>();
        QList<QUrl> validURLs;
        for (const QUrl &url : urls) {
            try {
                validateImportFileSize(url);
                validURLs.append(url);
            } catch (...) {
                collected->fail(std::current_exception());
            }
        }
        if (validURLs.isEmpty()) {
            errorMessage.set(collected->errorTexts.isEmpty() ? QStringLiteral("No files could be imported.")
                                                             : collected->errorTexts.first());
            isParsing.set(false);
            return finishedImport();
        }

        // Each parse reports back on the main thread as it finishes, so the files keep the
        // order in which their parses finished.
        const io::FileParser::Configuration configuration = defaultImportConfiguration();
        QList<QFuture<void>> parses;
        for (const QUrl &url : validURLs) {
            parses.append(parseDataFileOffMain(fileParser(), url, configuration)
                              .then(this, [collected](QFuture<model::DataFile> parsed) {
                                  try {
                                      collected->files.append(parsed.result());
                                  } catch (...) {
                                      collected->fail(unwrapped(std::current_exception()));
                                  }
                              }));
        }
        return thenInArrival(QtFuture::whenAll(parses.begin(), parses.end()), this,
            [this, collected, shouldMerge, configuration](const auto &) {
                QList<model::DataFile> &files = collected->files;
                QSet<QString> taken;
                for (const model::DataFile &file : loadedFiles())
                    taken.insert(file.name);
                for (model::DataFile &file : files) {
                    file.name = makeUniqueLoadedFileName(file.name, taken);
                    taken.insert(file.name);
                }
                if (shouldMerge && files.size() >= 2) {
                    const model::DataFile merged = *mergeDataFiles(
                        files, QStringLiteral("Merged_Data_") + QString::number(QDateTime::currentSecsSinceEpoch()));
                    appendImportedFiles(QList(files) << merged);
                    currentFile.set(merged);
                    for (const model::DataFile &file : files)
                        recordPythonExecutionTrace(TraceFactory::importFile(file, configuration, std::nullopt));
                    recordPythonExecutionTrace(TraceFactory::mergeFiles(merged, files));
                } else {
                    appendImportedFiles(files);
                    for (const model::DataFile &file : files)
                        recordPythonExecutionTrace(TraceFactory::importFile(file, configuration, std::nullopt));
                }
                if (!currentFile() && !loadedFiles().isEmpty())
                    currentFile.set(loadedFiles().first());
                if (collected->failures > 0)
                    errorMessage.set(QStringLiteral("Imported ") + QString::number(files.size())
                        + QStringLiteral(" files, ") + QString::number(collected->failures)
                        + QStringLiteral(" failed"));
                isParsing.set(false);
            });
    });
}

void AppState::importFromClipboard(const std::optional<QString> &clipboardText, const QString &delimiter,
    qint64 skipRows, const QString &commentChar, const QString &hasHeader)
{
    if (!clipboardText || clipboardText->isEmpty()) {
        errorMessage.set(QStringLiteral("Clipboard is empty or does not contain text."));
        return;
    }
    using HeaderMode = io::FileParser::HeaderMode;
    const HeaderMode headerMode = hasHeader == u"yes" ? HeaderMode::yes
        : hasHeader == u"no"                          ? HeaderMode::no
                                                      : HeaderMode::auto_;
    const io::FileParser::Configuration configuration {delimiter, skipRows, commentChar, headerMode};
    // Every newline character ends a line, so a CR LF pair leaves an empty line between.
    static const QRegularExpression newline(QStringLiteral("[\\n\\v\\f\\r\\x{85}\\x{2028}\\x{2029}]"));
    model::DataFile file;
    try {
        file = io::makeDataFile(fileParser().buildDataFile(clipboardText->split(newline), QStringLiteral("Clipboard"),
            QUrl(QStringLiteral("clipboard://Clipboard")), configuration));
    } catch (const io::FileParserError &error) {
        errorMessage.set(QStringLiteral("Could not parse clipboard: ") + error.description());
        return;
    }
    file.name = makeUniqueLoadedFileName(file.name, std::nullopt);
    appendImportedFiles({file});
    currentFile.set(file);
    recordPythonExecutionTrace(TraceFactory::importFile(file, configuration, *clipboardText));
}

} // namespace korvane::state
