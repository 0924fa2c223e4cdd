// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// Reading and writing JSON text. The library's own reader and writer handle one character at
// a time through virtual calls and convert numbers with strtod; a document holding a column
// of ten million values took several seconds each way. This reader and writer work on the
// byte buffer directly and convert numbers with std::from_chars / std::to_chars, which are
// exact, shortest-round-trip and independent of the process locale.
#include "model/coding/Json.h"
#include "model/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace korvane::model {

namespace {

// Deeper nesting than this is refused instead of exhausting the stack.
constexpr int maximumDepth = 512;

class Reader
{
public:
    Reader(const char *begin, const char *end)
        : m_begin(begin)
        , m_at(begin)
        , m_end(end)
    {
    }

    Json document()
    {
        skipSpace();
        Json value = readValue(0);
        skipSpace();
        if (m_at != m_end)
            fail("unexpected text after the end of the document");
        return value;
    }

private:
    [[noreturn]] void fail(const char *what) const
    {
        throw CodingError(QStringLiteral("the text is not valid JSON: %1 at byte %2").arg(QString::fromUtf8(what)).arg(m_at - m_begin));
    }

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool consumeWord(const char *word, std::size_t length)
    {
        if (static_cast<std::size_t>(m_end - m_at) >= length && std::memcmp(m_at, word, length) == 0) {
            m_at += length;
            return true;
        }
        return false;
    }

    Json readValue(int depth)
    {
        if (m_at == m_end)
            fail("unexpected end of the text");
        switch (*m_at) {
        case '{':
            return readObject(depth + 1);
        case '[':
            return readArray(depth + 1);
        case '"': {
            Json value(Json::value_t::string);
            readString(value.get_ref<std::string &>());
            return value;
        }
        case 't':
            if (consumeWord("true", 4))
                return true;
            break;
        case 'f':
            if (consumeWord("false", 5))
                return false;
            break;
        case 'n':
            if (consumeWord("null", 4))
                return nullptr;
            break;
        default:
            if (*m_at == '-' || (*m_at >= '0' && *m_at <= '9'))
                return readNumber();
            break;
        }
        fail("unexpected character");
    }

    Json readArray(int depth)
    {
        if (depth > maximumDepth)
            fail("nesting too deep");
        ++m_at; // [
        Json value(Json::value_t::array);
        auto &array = value.get_ref<Json::array_t &>();
        skipSpace();
        if (m_at != m_end && *m_at == ']') {
            ++m_at;
            return value;
        }
        while (true) {
            skipSpace();
            array.push_back(readValue(depth));
            skipSpace();
            if (m_at == m_end)
                fail("unexpected end of the text in an array");
            if (*m_at == ',') {
                ++m_at;
                continue;
            }
            if (*m_at == ']') {
                ++m_at;
                return value;
            }
            fail("expected ',' or ']'");
        }
    }

    Json readObject(int depth)
    {
        if (depth > maximumDepth)
            fail("nesting too deep");
        ++m_at; // {
        Json value(Json::value_t::object);
        auto &members = value.get_ref<Json::object_t &>();
        skipSpace();
        if (m_at != m_end && *m_at == '}') {
            ++m_at;
            return value;
        }
        while (true) {
            skipSpace();
            if (m_at == m_end || *m_at != '"')
                fail("expected a member name");
            std::string key;
            readString(key);
            skipSpace();
            if (m_at == m_end || *m_at != ':')
                fail("expected ':'");
            ++m_at;
            skipSpace();
            members.emplace_back(std::move(key), readValue(depth));
            skipSpace();
            if (m_at == m_end)
                fail("unexpected end of the text in an object");
            if (*m_at == ',') {
                ++m_at;
                continue;
            }
            if (*m_at == '}') {
                ++m_at;
                removeRepeatedKeys(members);
                return value;
            }
            fail("expected ',' or '}'");
        }
    }

    // A name that occurs twice in one object keeps its later value, at the first position.
    static void removeRepeatedKeys(Json::object_t &members)
    {
        if (members.size() < 2)
            return;
        std::unordered_map<std::string_view, std::size_t> first;
        first.reserve(members.size());
        bool repeated = false;
        const auto at = [&members](std::size_t i) -> auto & { return *(members.begin() + static_cast<std::ptrdiff_t>(i)); };
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto [it, inserted] = first.emplace(at(i).first, i);
            if (!inserted) {
                at(it->second).second = std::move(at(i).second);
                repeated = true;
            }
        }
        if (!repeated)
            return;
        Json::object_t kept;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (first.at(at(i).first) == i)
                kept.emplace_back(at(i).first, std::move(at(i).second));
        }
        members = std::move(kept);
    }

    Json readNumber()
    {
        const char *start = m_at;
        const char *p = m_at;
        if (p != m_end && *p == '-')
            ++p;
        if (p == m_end)
            fail("a number has no digits");
        if (*p == '0') {
            ++p;
        } else if (*p >= '1' && *p <= '9') {
            while (p != m_end && *p >= '0' && *p <= '9')
                ++p;
        } else {
            fail("a number has no digits");
        }
        bool integral = true;
        if (p != m_end && *p == '.') {
            integral = false;
            ++p;
            const char *digits = p;
            while (p != m_end && *p >= '0' && *p <= '9')
                ++p;
            if (p == digits)
                fail("a number has no digits after its decimal point");
        }
        if (p != m_end && (*p == 'e' || *p == 'E')) {
            integral = false;
            ++p;
            if (p != m_end && (*p == '+' || *p == '-'))
                ++p;
            const char *digits = p;
            while (p != m_end && *p >= '0' && *p <= '9')
                ++p;
            if (p == digits)
                fail("a number has no digits in its exponent");
        }
        m_at = p;
        if (integral) {
            if (*start == '-') {
                std::int64_t value = 0;
                if (std::from_chars(start, p, value).ec == std::errc())
                    return value;
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(start, p, value).ec == std::errc())
                    return value;
            }
        }
        double value = 0.0;
        const auto [end, ec] = std::from_chars(start, p, value);
        if (ec == std::errc::result_out_of_range) {
            // Too small to represent reads as zero of its sign; too large has no finite value.
            if (decimalTextOverflows(std::string_view(start, static_cast<std::size_t>(p - start)))) {
                m_at = start;
                fail("a number is too large");
            }
            return *start == '-' ? -0.0 : 0.0;
        }
        if (ec != std::errc() || end != p) {
            m_at = start;
            fail("unreadable number");
        }
        return value;
    }

    static void appendUtf8(std::string &out, char32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    unsigned readHex4()
    {
        if (m_end - m_at < 4)
            fail("unfinished \\u escape");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_at++;
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                fail("bad \\u escape");
        }
        return value;
    }

    // Checks one UTF-8 sequence starting at m_at (a lead byte >= 0x80) and steps over it.
    void skipUtf8Sequence()
    {
        const auto lead = static_cast<unsigned char>(*m_at);
        int length = 0;
        char32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            fail("invalid UTF-8");
        }
        if (m_end - m_at < length)
            fail("invalid UTF-8");
        for (int i = 1; i < length; ++i) {
            const auto c = static_cast<unsigned char>(m_at[i]);
            if ((c & 0xC0) != 0x80)
                fail("invalid UTF-8");
            code = (code << 6) | (c & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            fail("invalid UTF-8");
        m_at += length;
    }

    void readString(std::string &out)
    {
        ++m_at; // opening quote
        while (true) {
            const char *run = m_at;
            while (m_at != m_end) {
                const auto c = static_cast<unsigned char>(*m_at);
                if (c == '"' || c == '\\' || c < 0x20)
                    break;
                if (c < 0x80)
                    ++m_at;
                else
                    skipUtf8Sequence();
            }
            out.append(run, m_at);
            if (m_at == m_end)
                fail("unfinished text");
            const char c = *m_at;
            if (c == '"') {
                ++m_at;
                return;
            }
            if (c != '\\')
                fail("a control character inside text");
            ++m_at;
            if (m_at == m_end)
                fail("unfinished escape");
            switch (*m_at++) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                char32_t code = readHex4();
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (m_end - m_at < 6 || m_at[0] != '\\' || m_at[1] != 'u')
                        fail("unpaired surrogate");
                    m_at += 2;
                    const unsigned low = readHex4();
                    if (low < 0xDC00 || low > 0xDFFF)
                        fail("unpaired surrogate");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    fail("unpaired surrogate");
                }
                appendUtf8(out, code);
                break;
            }
            default:
                fail("unknown escape");
            }
        }
    }

    const char *m_begin;
    const char *m_at;
    const char *m_end;
};

class Writer
{
public:
    explicit Writer(bool pretty)
        : m_pretty(pretty)
    {
    }

    void write(const Json &value, int depth)
    {
        switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            m_out.append("null");
            break;
        case Json::value_t::boolean:
            m_out.append(value.get<bool>() ? "true" : "false");
            break;
        case Json::value_t::number_integer:
            appendNumber(value.get<std::int64_t>());
            break;
        case Json::value_t::number_unsigned:
            appendNumber(value.get<std::uint64_t>());
            break;
        case Json::value_t::number_float:
            appendDouble(value.get<double>());
            break;
        case Json::value_t::string:
            appendString(value.get_ref<const std::string &>());
            break;
        case Json::value_t::array:
            writeArray(value.get_ref<const Json::array_t &>(), depth);
            break;
        case Json::value_t::object:
            writeObject(value.get_ref<const Json::object_t &>(), depth);
            break;
        case Json::value_t::binary:
            m_out.append("null");
            break;
        }
    }

    QByteArray take() { return QByteArray(m_out.data(), static_cast<qsizetype>(m_out.size())); }

private:
    void newline(int depth)
    {
        if (!m_pretty)
            return;
        m_out.push_back('\n');
        m_out.append(2 * depth, ' ');
    }

    void writeArray(const Json::array_t &array, int depth)
    {
        if (array.empty()) {
            m_out.append("[]");
            return;
        }
        m_out.push_back('[');
        bool first = true;
        for (const Json &element : array) {
            if (!first)
                m_out.push_back(',');
            first = false;
            newline(depth + 1);
            write(element, depth + 1);
        }
        newline(depth);
        m_out.push_back(']');
    }

    void writeObject(const Json::object_t &object, int depth)
    {
        if (object.empty()) {
            m_out.append("{}");
            return;
        }
        m_out.push_back('{');
        bool first = true;
        for (const auto &[key, element] : object) {
            if (!first)
                m_out.push_back(',');
            first = false;
            newline(depth + 1);
            appendString(key);
            m_out.append(m_pretty ? ": " : ":");
            write(element, depth + 1);
        }
        newline(depth);
        m_out.push_back('}');
    }

    template <typename Integer>
    void appendNumber(Integer value)
    {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
    }

    void appendDouble(double value)
    {
        if (!std::isfinite(value)) {
            // Records never store non-finite numbers as JSON numbers; JSON has no form for them.
            m_out.append("null");
            return;
        }
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_out.append(buffer, result.ptr);
        // Keep an integral double recognisably a floating-point number ("1.0", not "1").
        bool plain = true;
        for (const char *p = buffer; p != result.ptr; ++p)
            plain = plain && *p != '.' && *p != 'e';
        if (plain)
            m_out.append(".0");
    }

    void appendString(const std::string &text)
    {
        static const char hex[] = "0123456789abcdef";
        m_out.push_back('"');
        const char *run = text.data();
        const char *end = text.data() + text.size();
        for (const char *p = run; p != end; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c >= 0x20 && c != '"' && c != '\\')
                continue;
            m_out.append(run, p);
            run = p + 1;
            switch (c) {
            case '"':
                m_out.append("\\\"");
                break;
            case '\\':
                m_out.append("\\\\");
                break;
            case '\n':
                m_out.append("\\n");
                break;
            case '\r':
                m_out.append("\\r");
                break;
            case '\t':
                m_out.append("\\t");
                break;
            case '\b':
                m_out.append("\\b");
                break;
            case '\f':
                m_out.append("\\f");
                break;
            default: {
                const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                m_out.append(escape, sizeof escape);
                break;
            }
            }
        }
        m_out.append(run, end);
        m_out.push_back('"');
    }

    bool m_pretty;
    std::string m_out;
};

} // namespace

Json parseJson(const QByteArray &text)
{
    Reader reader(text.constData(), text.constData() + text.size());
    return reader.document();
}

QByteArray writeJson(const Json &value, JsonLayout layout)
{
    Writer writer(layout == JsonLayout::pretty);
    writer.write(value, 0);
    return writer.take();
}

} // namespace korvane::model
