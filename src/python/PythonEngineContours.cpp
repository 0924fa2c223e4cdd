// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Contour lines of fitted Gaussians and of gridded surfaces. The module answers with one JSON
// text {"levels": [...], "segments": [[[x0, y0, x1, y1, ...], ...], ...]}.
#include "python/PythonConversions.h"
#include "python/PythonEngine.h"
#include "python/PythonModules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace py = pybind11;

namespace korvane::python {

namespace {

using namespace py::literals;
using Json = nlohmann::json;

const QString sourceFile = QStringLiteral("PythonEngineContours.cpp");

/// The finite levels in ascending order; conversionFailed when none is left.
QList<double> cleanedLevels(const QList<double> &levels)
{
    QList<double> finite;
    for (const double level : levels) {
        if (std::isfinite(level))
            finite.append(level);
    }
    if (finite.isEmpty())
        throwConversionFailed();
    std::sort(finite.begin(), finite.end());
    return finite;
}

/// How the elements of the answer are read: the grid form also takes numbers written as text.
enum class Numbers { jsonOnly, alsoText };

std::optional<double> numberOf(const Json &element, Numbers numbers)
{
    if (element.is_number())
        return element.get<double>();
    if (numbers == Numbers::jsonOnly || !element.is_string())
        return std::nullopt;
    std::string_view text = element.get_ref<const std::string &>();
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1); // from_chars refuses the sign
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QList<double> numbersOf(const Json &array, Numbers numbers)
{
    QList<double> values;
    for (const Json &element : array) {
        if (const std::optional<double> value = numberOf(element, numbers))
            values.append(*value);
    }
    return values;
}

/// The record of a parsed answer; "segments" must be an array.
Gaussian2DContours contoursOf(const Json &answer, Numbers numbers, qint64 nx, qint64 ny)
{
    if (!answer.is_object())
        throwConversionFailed();
    const auto segments = answer.find("segments");
    if (segments == answer.end() || !segments->is_array())
        throwConversionFailed();
    Gaussian2DContours contours;
    const auto levels = answer.find("levels");
    if (levels != answer.end() && levels->is_array())
        contours.levels = numbersOf(*levels, numbers);
    for (const Json &entry : *segments) {
        // An entry that is no array stays empty, so the later levels keep their places.
        QList<QList<double>> lines;
        if (entry.is_array()) {
            for (const Json &line : entry) {
                if (!line.is_array())
                    continue;
                QList<double> points = numbersOf(line, numbers);
                if (points.size() >= 4 && points.size() % 2 == 0)
                    lines.append(std::move(points));
            }
        }
        contours.segments.append(std::move(lines));
    }
    contours.nx = nx;
    contours.ny = ny;
    return contours;
}

/// The answer of a Gaussian form: text that is no str reads as empty, and text that is no JSON
/// fails with the JSON reader's own error.
Gaussian2DContours gaussianContours(const py::object &answer, qint64 nx, qint64 ny)
{
    if (answer.is_none())
        throw PythonEngineError(PythonEngineError::Case::fittingFailed);
    const QByteArray text = textFromPython(answer).value_or(QString()).toUtf8();
    Json parsed;
    try {
        parsed = Json::parse(text.constBegin(), text.constEnd());
    } catch (const Json::exception &error) {
        throw PythonCallError::other(QString::fromUtf8(error.what()));
    }
    return contoursOf(parsed, Numbers::jsonOnly, nx, ny);
}

/// Calls @p call; a Python error fails the fit.
template <typename Call> py::object contourAnswer(Call call)
{
    try {
        return call();
    } catch (const py::error_already_set &) {
        throw PythonEngineError(PythonEngineError::Case::fittingFailed);
    }
}

} // namespace

PythonCall PythonEngine::gaussian2DContours(double amplitude, double x0, double y0, double sigmaX, double sigmaY,
    double theta, double offset, double xMin, double xMax, double yMin, double yMax, const QList<double> &levels,
    qint64 nx, qint64 ny, QObject *context, std::function<void(PythonOutcome<Gaussian2DContours>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral(
            "gaussian2DContours(amplitude:x0:y0:sigmaX:sigmaY:theta:offset:xMin:xMax:yMin:yMax:levels:nx:ny:)"),
        sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            const QList<double> cleaned = cleanedLevels(levels);
            const py::object answer = contourAnswer([&] {
                return modules.math_logic.attr("gaussian2d_contours")("amplitude"_a = amplitude, "x0"_a = x0,
                    "y0"_a = y0, "sigma_x"_a = sigmaX, "sigma_y"_a = sigmaY, "theta"_a = theta, "offset"_a = offset,
                    "x_min"_a = xMin, "x_max"_a = xMax, "y_min"_a = yMin, "y_max"_a = yMax,
                    "levels"_a = pythonFloatList(cleaned), "nx"_a = nx, "ny"_a = ny);
            });
            return gaussianContours(answer, nx, ny);
        },
        std::move(done));
}

PythonCall PythonEngine::gaussian2DMixtureContours(const QList<double> &amplitudes, const QList<double> &x0s,
    const QList<double> &y0s, const QList<double> &sigmaXs, const QList<double> &sigmaYs, const QList<double> &thetas,
    double offset, double xMin, double xMax, double yMin, double yMax, const QList<double> &levels, qint64 nx,
    qint64 ny, QObject *context, std::function<void(PythonOutcome<Gaussian2DContours>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("gaussian2DMixtureContours(amplitudes:x0s:y0s:sigmaXs:sigmaYs:thetas:offset:xMin:xMax:yMin:"
                       "yMax:levels:nx:ny:)"),
        sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            const QList<double> cleaned = cleanedLevels(levels);
            const py::object answer = contourAnswer([&] {
                return modules.math_logic.attr("gaussian2d_mixture_contours")(
                    "amplitudes"_a = pythonFloatList(amplitudes), "x0s"_a = pythonFloatList(x0s),
                    "y0s"_a = pythonFloatList(y0s), "sigma_xs"_a = pythonFloatList(sigmaXs),
                    "sigma_ys"_a = pythonFloatList(sigmaYs), "thetas"_a = pythonFloatList(thetas), "offset"_a = offset,
                    "x_min"_a = xMin, "x_max"_a = xMax, "y_min"_a = yMin, "y_max"_a = yMax,
                    "levels"_a = pythonFloatList(cleaned), "nx"_a = nx, "ny"_a = ny);
            });
            return gaussianContours(answer, nx, ny);
        },
        std::move(done));
}

PythonCall PythonEngine::gridContours(const QList<double> &xFlat, const QList<double> &yFlat,
    const QList<double> &zFlat, qint64 nx, qint64 ny, const QList<double> &levels, QObject *context,
    std::function<void(PythonOutcome<Gaussian2DContours>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("gridContours(xFlat:yFlat:zFlat:nx:ny:levels:)"), sourceFile, __LINE__, operationTimeout(),
        context,
        [=](const PythonModules &modules) {
            const QList<double> cleaned = cleanedLevels(levels);
            // Errors making the arrays reach the caller unchanged.
            const py::object x = numpyArray(xFlat);
            const py::object y = numpyArray(yFlat);
            const py::object z = numpyArray(zFlat);
            const py::object levelArray = numpyArray(cleaned);
            const py::object answer = contourAnswer([&] {
                return modules.math_logic.attr("grid_contours")(x, y, z, py::int_(nx), py::int_(ny), levelArray);
            });
            const std::optional<QString> text = textFromPython(answer);
            if (!text)
                throwConversionFailed();
            const QByteArray bytes = text->toUtf8();
            const Json parsed = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object())
                throwConversionFailed();
            const auto levelValues = parsed.find("levels");
            if (levelValues == parsed.end() || !levelValues->is_array())
                throwConversionFailed();
            return contoursOf(parsed, Numbers::alsoText, nx, ny);
        },
        std::move(done));
}

} // namespace korvane::python
