// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/coding/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace korvane::model {

namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 referenceDateMSecs = 978307200000LL;

constexpr std::string_view nanText = "NaN";
constexpr std::string_view infinityText = "Infinity";
constexpr std::string_view negativeInfinityText = "-Infinity";

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// A number with no fraction that fits the target integer type.
template <typename Integer>
bool integerFromJson(const Json &in, Integer &value)
{
    if (in.is_number_unsigned()) {
        const auto v = in.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max()))
            return false;
        value = static_cast<Integer>(v);
        return true;
    }
    if (in.is_number_integer()) {
        const auto v = in.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(std::numeric_limits<Integer>::min())
            || v > static_cast<std::int64_t>(std::numeric_limits<Integer>::max()))
            return false;
        value = static_cast<Integer>(v);
        return true;
    }
    if (in.is_number_float()) {
        const double v = in.get<double>();
        // The limits as doubles: max() of a 64-bit integer rounds up to 2^63, which is outside.
        const double low = static_cast<double>(std::numeric_limits<Integer>::min());
        const double high = -low;
        if (!std::isfinite(v) || std::trunc(v) != v || v < low || v >= high)
            return false;
        value = static_cast<Integer>(v);
        return true;
    }
    return false;
}

} // namespace

// ---- CodingError ------------------------------------------------------------------------

CodingError::CodingError(QString reason)
    : m_reason(std::move(reason))
{
    refresh();
}

QString CodingError::path() const
{
    QString text;
    for (const QString &part : m_path) {
        if (!text.isEmpty() && !part.startsWith(QLatin1Char('[')))
            text += QLatin1Char('.');
        text += part;
    }
    return text;
}

QString CodingError::message() const
{
    QString text = m_record.isEmpty() ? QStringLiteral("Cannot read the value") : QStringLiteral("Cannot read %1").arg(m_record);
    const QString where = path();
    if (!where.isEmpty())
        text += QStringLiteral(" at \"%1\"").arg(where);
    return text + QStringLiteral(": ") + m_reason;
}

void CodingError::prependKey(std::string_view key)
{
    m_path.prepend(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    refresh();
}

void CodingError::prependIndex(std::size_t index)
{
    m_path.prepend(QStringLiteral("[%1]").arg(index));
    refresh();
}

void CodingError::setRecordIfUnset(const QString &record)
{
    if (!m_record.isEmpty())
        return;
    m_record = record;
    refresh();
}

void CodingError::refresh()
{
    m_what = message().toStdString();
}

// ---- helpers ------------------------------------------------------------------------------

QString describeJsonType(const Json &in)
{
    switch (in.type()) {
    case Json::value_t::null:
        return QStringLiteral("null");
    case Json::value_t::object:
        return QStringLiteral("an object");
    case Json::value_t::array:
        return QStringLiteral("an array");
    case Json::value_t::string:
        return QStringLiteral("text");
    case Json::value_t::boolean:
        return QStringLiteral("a boolean");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return QStringLiteral("an integer");
    case Json::value_t::number_float:
        return QStringLiteral("a number");
    case Json::value_t::binary:
        return QStringLiteral("binary data");
    case Json::value_t::discarded:
        break;
    }
    return QStringLiteral("an unreadable value");
}

void throwTypeMismatch(const char *expected, const Json &found)
{
    throw CodingError(QStringLiteral("expected %1, found %2").arg(QString::fromUtf8(expected), describeJsonType(found)));
}

void throwOddIdMap(std::size_t size)
{
    throw CodingError(QStringLiteral("an id map needs an even number of elements, found %1").arg(size));
}

void throwUnknownEnumText(const char *typeName, const std::string &text)
{
    throw CodingError(QStringLiteral("\"%1\" is not a %2").arg(QString::fromStdString(text), QString::fromUtf8(typeName)));
}

int decodeIntegerKey(const std::string &key)
{
    int value = 0;
    const char *end = key.data() + key.size();
    const auto [ptr, ec] = std::from_chars(key.data(), end, value);
    if (ec != std::errc() || ptr != end || key.empty())
        throw CodingError(QStringLiteral("\"%1\" is not an integer key").arg(QString::fromStdString(key)));
    return value;
}

QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> uuidFromText(QStringView text)
{
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < 36; ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != QLatin1Char('-') : !isHexDigit(text[i]))
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

double referenceSeconds(const QDateTime &date)
{
    return static_cast<double>(date.toMSecsSinceEpoch() - referenceDateMSecs) / 1000.0;
}

QDateTime dateFromReferenceSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(referenceDateMSecs + std::llround(seconds * 1000.0), Qt::UTC);
}

// ---- scalars ------------------------------------------------------------------------------

void encode(Json &out, bool value)
{
    out = value;
}

void encode(Json &out, int value)
{
    out = value;
}

void encode(Json &out, qint64 value)
{
    out = static_cast<std::int64_t>(value);
}

void encode(Json &out, double value)
{
    if (std::isfinite(value))
        out = value;
    else if (std::isnan(value))
        out = nanText;
    else
        out = value > 0 ? infinityText : negativeInfinityText;
}

void encode(Json &out, const QString &value)
{
    out = value.toStdString();
}

void encode(Json &out, const QUuid &value)
{
    out = uuidText(value).toStdString();
}

void encode(Json &out, const QDateTime &value)
{
    out = referenceSeconds(value);
}

void encode(Json &out, const QByteArray &value)
{
    out = value.toBase64().toStdString();
}

void encode(Json &out, const QUrl &value)
{
    out = value.toString(QUrl::FullyEncoded).toStdString();
}

void encode(Json &out, const QList<double> &values)
{
    out = Json::array();
    auto &array = out.get_ref<Json::array_t &>();
    array.reserve(static_cast<std::size_t>(values.size()));
    for (const double value : values) {
        if (std::isfinite(value))
            array.emplace_back(value);
        else
            encode(array.emplace_back(), value);
    }
}

void decode(const Json &in, bool &value)
{
    if (!in.is_boolean())
        throwTypeMismatch("a boolean", in);
    value = in.get<bool>();
}

void decode(const Json &in, int &value)
{
    if (!integerFromJson(in, value))
        throwTypeMismatch("an integer", in);
}

void decode(const Json &in, qint64 &value)
{
    std::int64_t v = 0;
    if (!integerFromJson(in, v))
        throwTypeMismatch("an integer", in);
    value = v;
}

void decode(const Json &in, double &value)
{
    if (in.is_number()) {
        value = in.get<double>();
        return;
    }
    if (in.is_string()) {
        const auto &text = in.get_ref<const std::string &>();
        if (text == nanText) {
            value = std::numeric_limits<double>::quiet_NaN();
            return;
        }
        if (text == infinityText) {
            value = std::numeric_limits<double>::infinity();
            return;
        }
        if (text == negativeInfinityText) {
            value = -std::numeric_limits<double>::infinity();
            return;
        }
    }
    throwTypeMismatch("a number", in);
}

void decode(const Json &in, QString &value)
{
    if (!in.is_string())
        throwTypeMismatch("text", in);
    const auto &text = in.get_ref<const std::string &>();
    value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void decode(const Json &in, QUuid &value)
{
    if (!in.is_string())
        throwTypeMismatch("UUID text", in);
    const QString text = QString::fromStdString(in.get_ref<const std::string &>());
    const std::optional<QUuid> id = uuidFromText(text);
    if (!id)
        throw CodingError(QStringLiteral("\"%1\" is not a UUID").arg(text));
    value = *id;
}

void decode(const Json &in, QDateTime &value)
{
    if (!in.is_number())
        throwTypeMismatch("a date (seconds since 2001-01-01)", in);
    const double seconds = in.get<double>();
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e14)
        throw CodingError(QStringLiteral("%1 is not a date").arg(seconds));
    value = dateFromReferenceSeconds(seconds);
}

void decode(const Json &in, QByteArray &value)
{
    if (!in.is_string())
        throwTypeMismatch("Base64 text", in);
    const auto &text = in.get_ref<const std::string &>();
    auto result = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw CodingError(QStringLiteral("the data is not valid Base64"));
    value = std::move(*result);
}

void decode(const Json &in, QUrl &value)
{
    if (!in.is_string())
        throwTypeMismatch("URL text", in);
    const QString text = QString::fromStdString(in.get_ref<const std::string &>());
    QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        throw CodingError(QStringLiteral("\"%1\" is not a URL").arg(text));
    value = std::move(url);
}

void decode(const Json &in, QList<double> &values)
{
    if (!in.is_array())
        throwTypeMismatch("an array", in);
    QList<double> result(static_cast<qsizetype>(in.size()));
    double *out = result.data();
    std::size_t index = 0;
    for (const Json &element : in) {
        if (element.is_number_float()) {
            // The common case, read without the general path's checks.
            out[index] = element.get_ref<const Json::number_float_t &>();
        } else {
            try {
                decode(element, out[index]);
            } catch (CodingError &error) {
                error.prependIndex(index);
                throw;
            }
        }
        ++index;
    }
    values = std::move(result);
}

// ---- enumerations with payload ------------------------------------------------------------

std::pair<std::size_t, const Json *> decodeCase(const Json &in, std::initializer_list<std::string_view> caseNames)
{
    if (!in.is_object())
        throwTypeMismatch("an object", in);
    std::size_t found = caseNames.size();
    const Json *payload = nullptr;
    int count = 0;
    for (auto it = in.cbegin(); it != in.cend(); ++it) {
        std::size_t position = 0;
        for (const std::string_view name : caseNames) {
            if (it.key() == name) {
                ++count;
                found = position;
                payload = &it.value();
                break;
            }
            ++position;
        }
    }
    if (count != 1)
        throw CodingError(QString::fromUtf8(invalidCaseCountMessage));
    if (!payload->is_object()) {
        try {
            throwTypeMismatch("an object", *payload);
        } catch (CodingError &error) {
            error.prependKey(*(caseNames.begin() + static_cast<std::ptrdiff_t>(found)));
            throw;
        }
    }
    return {found, payload};
}

Json encodeCase(std::string_view caseName, Json payload)
{
    Json out = Json::object();
    out.get_ref<Json::object_t &>().emplace_back(std::string(caseName), payload.is_null() ? Json::object() : std::move(payload));
    return out;
}

// ---- records ----------------------------------------------------------------------------

KeyedDecoder::KeyedDecoder(const Json &in, const char *recordName)
    : m_object(in)
    , m_record(recordName)
{
    if (!in.is_object()) {
        try {
            throwTypeMismatch("an object", in);
        } catch (CodingError &error) {
            error.setRecordIfUnset(QString::fromUtf8(recordName));
            throw;
        }
    }
}

const Json *KeyedDecoder::find(std::string_view key) const
{
    const auto &object = m_object.get_ref<const Json::object_t &>();
    for (const auto &member : object) {
        if (member.first == key)
            return member.second.is_null() ? nullptr : &member.second;
    }
    return nullptr;
}

void KeyedDecoder::missingKey(std::string_view key) const
{
    CodingError error(QStringLiteral("the key \"%1\" is missing").arg(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))));
    error.setRecordIfUnset(QString::fromUtf8(m_record));
    throw error;
}

void KeyedDecoder::fail(std::string_view key, const QString &reason) const
{
    CodingError error(reason);
    error.prependKey(key);
    error.setRecordIfUnset(QString::fromUtf8(m_record));
    throw error;
}

KeyedEncoder::KeyedEncoder()
    : m_object(Json::object())
{
}

void KeyedEncoder::append(std::string_view key, Json value)
{
    // Keys of one record are distinct by construction, so the duplicate search is skipped.
    m_object.get_ref<Json::object_t &>().emplace_back(std::string(key), std::move(value));
}

} // namespace korvane::model
