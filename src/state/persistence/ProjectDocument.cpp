// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/persistence/ProjectDocument.h"

#include "model/coding/Json.h"
#include "state/persistence/ProjectData.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <algorithm>
#include <cerrno>
#include <new>
#include <numeric>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvane::state::ProjectDocument {

namespace {

// Sorts the members of every object, in place; values move, only the keys are copied.
void sortKeys(model::Json &value)
{
    if (value.is_array()) {
        for (model::Json &element : value)
            sortKeys(element);
        return;
    }
    if (!value.is_object())
        return;
    auto &members = value.get_ref<model::Json::object_t &>();
    for (auto &member : members)
        sortKeys(member.second);
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), std::size_t {0});
    const auto at = [&members](std::size_t i) -> auto &
    {
        return *(members.begin() + static_cast<std::ptrdiff_t>(i));
    };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return at(a).first < at(b).first; });
    if (std::is_sorted(order.begin(), order.end()))
        return;
    model::Json::object_t sorted;
    sorted.reserve(members.size());
    for (std::size_t i : order)
        sorted.emplace_back(at(i).first, std::move(at(i).second));
    members = std::move(sorted);
}

QString notARegularFile()
{
    return QStringLiteral("It is not a regular file.");
}

} // namespace

QByteArray encoded(const ProjectData &data)
{
    return model::writeJson(model::toJson(data), model::JsonLayout::pretty);
}

QByteArray fingerprint(const ProjectData &data)
{
    model::Json document = model::toJson(data);
    sortKeys(document);
    return model::writeJson(document, model::JsonLayout::pretty);
}

ProjectData decoded(const QByteArray &text)
{
    return model::fromJson<ProjectData>(model::parseJson(text));
}

FileResult readFile(const QString &path)
{
    // Only a regular file is a document: a pipe would hold the reader until someone writes to
    // it, and a device such as /dev/zero never ends. Opened without waiting for a writer and
    // checked on the open file itself, so nothing can be swapped in between.
    QFile file;
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {{}, qt_error_string(errno)};
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0) {
        const QString why = qt_error_string(errno);
        ::close(descriptor);
        return {{}, why};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return {{}, notARegularFile()};
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {{}, file.errorString()};
    }
    const qint64 size = status.st_size;
#else
    file.setFileName(path);
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
        return {{}, notARegularFile()};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    const qint64 size = file.size();
#endif
    // At most the size the file had when it was opened: one that grows meanwhile is cut there.
    FileResult result;
    try {
        result.bytes.resize(qsizetype(size));
    } catch (const std::bad_alloc &) {
        return {{}, notEnoughMemory()};
    }
    const qint64 read = size > 0 ? file.read(result.bytes.data(), size) : 0;
    if (read < 0 || file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    result.bytes.truncate(qsizetype(read));
    return result;
}

QString notEnoughMemory()
{
    return QStringLiteral("There is not enough memory to read the document.");
}

FileResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {{}, file.errorString()};
    // A write cut short (a full disk) reports no error of its own: the reason is the system's.
    const auto reason = [&file](int code) {
        return file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(code);
    };
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString why = reason(errno);
        file.cancelWriting();
        return {{}, why};
    }
    if (!file.commit())
        return {{}, reason(errno)};
    return {};
}

} // namespace korvane::state::ProjectDocument
