// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The project document's coding rules, shared by every record. Include only from .cpp files.
//
// Every record T offers two overloads found by argument-dependent lookup:
//     void encode(Json &out, const T &value);
//     void decode(const Json &in, T &value);   // throws CodingError
// Records read their members through KeyedDecoder and write them through KeyedEncoder, which
// keep the rules in one place: keys in the order they are written, absent optionals left out,
// null read as absent, unknown keys ignored, a wrong JSON type failing the record.

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

#include <nlohmann/json.hpp>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUuid>

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvane::model {

/// A failed read (or write) of a stored value: the reason, the innermost record that failed
/// and the key path from the outermost value down to the failing one.
class CodingError : public std::exception
{
public:
    explicit CodingError(QString reason);

    const QString &reason() const { return m_reason; }
    /// The innermost record being read when the error happened, e.g. "CodableColor".
    const QString &record() const { return m_record; }
    /// Where the error is, e.g. `figures[0].color.a`; empty for the outermost value.
    QString path() const;
    /// One line for people: the record, the key path and the reason.
    QString message() const;
    const char *what() const noexcept override { return m_what.c_str(); }

    void prependKey(std::string_view key);
    void prependIndex(std::size_t index);
    void setRecordIfUnset(const QString &record);

private:
    void refresh();

    QString m_reason;
    QString m_record;
    QStringList m_path;
    std::string m_what;
};

/// The fixed text of a payload enumeration whose object has no case key or more than one.
inline constexpr const char *invalidCaseCountMessage = "Invalid number of keys found, expected one.";

// ---- Scalar values ----------------------------------------------------------------------

void encode(Json &out, bool value);
void encode(Json &out, int value);
void encode(Json &out, qint64 value);
/// Non-finite numbers are written as the strings "NaN", "Infinity" and "-Infinity".
void encode(Json &out, double value);
void encode(Json &out, const QString &value);
/// Upper-case 8-4-4-4-12 text.
void encode(Json &out, const QUuid &value);
/// Seconds since 2001-01-01 00:00:00 UTC.
void encode(Json &out, const QDateTime &value);
/// Base64 text.
void encode(Json &out, const QByteArray &value);
/// The absolute URL text.
void encode(Json &out, const QUrl &value);
void encode(Json &out, const QList<double> &values);

void decode(const Json &in, bool &value);
/// A JSON integer, or a number with no fraction that fits.
void decode(const Json &in, int &value);
void decode(const Json &in, qint64 &value);
/// A JSON number or one of the strings "NaN", "Infinity", "-Infinity".
void decode(const Json &in, double &value);
void decode(const Json &in, QString &value);
/// 36-character UUID text in either case; anything else fails.
void decode(const Json &in, QUuid &value);
void decode(const Json &in, QDateTime &value);
void decode(const Json &in, QByteArray &value);
void decode(const Json &in, QUrl &value);
void decode(const Json &in, QList<double> &values);

/// The stored text of a UUID: upper case, no braces.
QString uuidText(const QUuid &id);
/// Parses stored UUID text strictly (36 characters, hexadecimal digits and four hyphens).
std::optional<QUuid> uuidFromText(QStringView text);

/// Seconds since 2001-01-01 00:00:00 UTC, the stored form of a date.
double referenceSeconds(const QDateTime &date);
QDateTime dateFromReferenceSeconds(double seconds);

/// The JSON type name used in error messages ("a number", "text", ...).
QString describeJsonType(const Json &in);
[[noreturn]] void throwTypeMismatch(const char *expected, const Json &found);

// ---- Containers -------------------------------------------------------------------------

template <typename T> void encode(Json &out, const QList<T> &values)
{
    out = Json::array();
    auto &array = out.template get_ref<Json::array_t &>();
    array.reserve(static_cast<std::size_t>(values.size()));
    for (const T &value : values) {
        Json element;
        encode(element, value);
        array.push_back(std::move(element));
    }
}

template <typename T> void decode(const Json &in, QList<T> &values)
{
    if (!in.is_array())
        throwTypeMismatch("an array", in);
    QList<T> result;
    result.reserve(static_cast<qsizetype>(in.size()));
    std::size_t index = 0;
    for (const Json &element : in) {
        try {
            T value {};
            decode(element, value);
            result.push_back(std::move(value));
        } catch (CodingError &error) {
            error.prependIndex(index);
            throw;
        }
        ++index;
    }
    values = std::move(result);
}

/// An absent optional encodes as null; records leave absent optionals out through KeyedEncoder.
template <typename T> void encode(Json &out, const std::optional<T> &value)
{
    if (value)
        encode(out, *value);
    else
        out = nullptr;
}

template <typename T> void decode(const Json &in, std::optional<T> &value)
{
    if (in.is_null()) {
        value.reset();
        return;
    }
    T decoded {};
    decode(in, decoded);
    value = std::move(decoded);
}

/// A map keyed by UUID: an array alternating key and value. An odd length fails the read; an
/// id that occurs twice keeps the later value.
template <typename T> void encode(Json &out, const QMap<QUuid, T> &map)
{
    out = Json::array();
    auto &array = out.template get_ref<Json::array_t &>();
    array.reserve(static_cast<std::size_t>(map.size()) * 2);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        Json key;
        encode(key, it.key());
        Json value;
        encode(value, it.value());
        array.push_back(std::move(key));
        array.push_back(std::move(value));
    }
}

void throwOddIdMap(std::size_t size);

template <typename T> void decode(const Json &in, QMap<QUuid, T> &map)
{
    if (!in.is_array())
        throwTypeMismatch("an array of alternating ids and values", in);
    if (in.size() % 2 != 0)
        throwOddIdMap(in.size());
    QMap<QUuid, T> result;
    for (std::size_t index = 0; index < in.size(); index += 2) {
        QUuid key;
        T value {};
        std::size_t at = index;
        try {
            decode(in[index], key);
            at = index + 1;
            decode(in[index + 1], value);
        } catch (CodingError &error) {
            error.prependIndex(at);
            throw;
        }
        result.insert(key, std::move(value));
    }
    map = std::move(result);
}

/// A map keyed by text: a JSON object.
template <typename T> void encode(Json &out, const QMap<QString, T> &map)
{
    out = Json::object();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        Json value;
        encode(value, it.value());
        out[it.key().toStdString()] = std::move(value);
    }
}

template <typename T> void decode(const Json &in, QMap<QString, T> &map)
{
    if (!in.is_object())
        throwTypeMismatch("an object", in);
    QMap<QString, T> result;
    for (auto it = in.cbegin(); it != in.cend(); ++it) {
        T value {};
        try {
            decode(it.value(), value);
        } catch (CodingError &error) {
            error.prependKey(it.key());
            throw;
        }
        result.insert(QString::fromStdString(it.key()), std::move(value));
    }
    map = std::move(result);
}

/// A map keyed by integers: an object whose member names are the keys in decimal.
template <typename T> void encode(Json &out, const QMap<int, T> &map)
{
    out = Json::object();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        Json value;
        encode(value, it.value());
        out[std::to_string(it.key())] = std::move(value);
    }
}

int decodeIntegerKey(const std::string &key);

template <typename T> void decode(const Json &in, QMap<int, T> &map)
{
    if (!in.is_object())
        throwTypeMismatch("an object", in);
    QMap<int, T> result;
    for (auto it = in.cbegin(); it != in.cend(); ++it) {
        try {
            const int key = decodeIntegerKey(it.key());
            T value {};
            decode(it.value(), value);
            result.insert(key, std::move(value));
        } catch (CodingError &error) {
            error.prependKey(it.key());
            throw;
        }
    }
    map = std::move(result);
}

// ---- Enumerations -----------------------------------------------------------------------

template <typename E, std::size_t N> void encodeEnum(Json &out, E value, const EnumText<E> (&table)[N])
{
    for (const EnumText<E> &row : table) {
        if (row.value == value) {
            out = row.text;
            return;
        }
    }
    out = nullptr;
}

[[noreturn]] void throwUnknownEnumText(const char *typeName, const std::string &text);

template <typename E, std::size_t N>
void decodeEnum(const Json &in, E &value, const EnumText<E> (&table)[N], const char *typeName)
{
    if (!in.is_string())
        throwTypeMismatch("text", in);
    const auto &text = in.template get_ref<const std::string &>();
    if (const std::optional<E> found = enumFromText(table, std::string_view(text)))
        value = *found;
    else
        throwUnknownEnumText(typeName, text);
}

/// Enumerations with a stored-text table are stored as their text.
template <StoredEnumeration E> void encode(Json &out, E value)
{
    encodeEnum(out, value, StoredEnum<E>::texts);
}

template <StoredEnumeration E> void decode(const Json &in, E &value)
{
    decodeEnum(in, value, StoredEnum<E>::texts, StoredEnum<E>::name);
}

/// The case of a payload enumeration: the object must hold exactly one of @p caseNames (other
/// keys are ignored); returns its position in @p caseNames and its payload object.
std::pair<std::size_t, const Json *> decodeCase(const Json &in, std::initializer_list<std::string_view> caseNames);

/// A payload enumeration case: `{caseName: payload}`; a case without payload writes `{}`.
Json encodeCase(std::string_view caseName, Json payload);

// ---- Records ----------------------------------------------------------------------------

/// Reads the members of one stored record. Errors name the record and the key.
class KeyedDecoder
{
public:
    /// Fails unless @p in is a JSON object.
    KeyedDecoder(const Json &in, const char *recordName);

    /// The member's value, or nullptr when the key is missing or null.
    const Json *find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    /// The member's value; a missing or null key fails the record.
    template <typename T> T required(std::string_view key) const
    {
        const Json *value = find(key);
        if (!value)
            missingKey(key);
        return decodeMember<T>(*value, key);
    }

    /// The member's value, or none when missing or null; a wrong type fails the record.
    template <typename T> std::optional<T> optional(std::string_view key) const
    {
        const Json *value = find(key);
        if (!value)
            return std::nullopt;
        return decodeMember<T>(*value, key);
    }

    /// The member's value, or @p fallback when missing or null; a wrong type fails the record.
    template <typename T> T value(std::string_view key, T fallback) const
    {
        const Json *value = find(key);
        if (!value)
            return fallback;
        return decodeMember<T>(*value, key);
    }

    /// Overwrites @p target with the member's value when the key is present (and not null):
    /// the common reading of a record whose defaults stand for missing keys.
    template <typename T> void read(std::string_view key, T &target) const
    {
        if (const Json *value = find(key))
            target = decodeMember<T>(*value, key);
    }

    /// The member's value, or @p fallback when it is missing, null or unreadable: for the few
    /// keys whose errors are discarded.
    template <typename T> T tolerant(std::string_view key, T fallback) const
    {
        const Json *value = find(key);
        if (!value)
            return fallback;
        try {
            T decoded {};
            decode(*value, decoded);
            return decoded;
        } catch (const CodingError &) {
            return fallback;
        }
    }

    /// Runs @p reader on a nested value with the key added to any error's path.
    template <typename Reader> auto withKey(std::string_view key, Reader &&reader) const
    {
        try {
            return reader();
        } catch (CodingError &error) {
            error.prependKey(key);
            error.setRecordIfUnset(QString::fromUtf8(m_record));
            throw;
        }
    }

    /// Fails the record with @p reason at @p key (for checks beyond the JSON type).
    [[noreturn]] void fail(std::string_view key, const QString &reason) const;

    const Json &json() const { return m_object; }
    const char *recordName() const { return m_record; }

private:
    template <typename T> T decodeMember(const Json &in, std::string_view key) const
    {
        try {
            T decoded {};
            decode(in, decoded);
            return decoded;
        } catch (CodingError &error) {
            error.prependKey(key);
            error.setRecordIfUnset(QString::fromUtf8(m_record));
            throw;
        }
    }

    [[noreturn]] void missingKey(std::string_view key) const;

    const Json &m_object;
    const char *m_record;
};

/// Writes the members of one record in the order they are put.
class KeyedEncoder
{
public:
    KeyedEncoder();

    template <typename T> void put(std::string_view key, const T &value)
    {
        Json encoded;
        encode(encoded, value);
        append(key, std::move(encoded));
    }

    /// Writes the key only when @p value holds something.
    template <typename T> void putIfPresent(std::string_view key, const std::optional<T> &value)
    {
        if (value)
            put(key, *value);
    }

    void putJson(std::string_view key, Json value) { append(key, std::move(value)); }

    /// The finished object.
    Json take() { return std::move(m_object); }

private:
    void append(std::string_view key, Json value);

    Json m_object;
};

// ---- Documents --------------------------------------------------------------------------

enum class JsonLayout { compact, pretty };

/// Parses JSON text; invalid text fails with a CodingError naming the position.
Json parseJson(const QByteArray &text);
/// Writes JSON text (UTF-8). Pretty output indents nested levels, one member per line.
QByteArray writeJson(const Json &value, JsonLayout layout = JsonLayout::pretty);

/// Encodes any value with its overloads.
template <typename T> Json toJson(const T &value)
{
    Json out;
    encode(out, value);
    return out;
}

/// Decodes any value with its overloads; throws CodingError.
template <typename T> T fromJson(const Json &in)
{
    T value {};
    decode(in, value);
    return value;
}

} // namespace korvane::model
