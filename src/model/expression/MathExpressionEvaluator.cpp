// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/expression/MathExpressionEvaluator.h"

#include "model/text/NumberText.h"

#include <QtCore/QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace korvane::model {

namespace {

// ---- tokens -----------------------------------------------------------------------------

struct Token
{
    enum class Kind { number, ident, plus, minus, star, slash, caret, lparen, rparen };
    Kind kind;
    double number = 0.0;
    QString ident;
};

char32_t firstCodePoint(QStringView grapheme)
{
    if (grapheme.size() >= 2 && grapheme[0].isHighSurrogate() && grapheme[1].isLowSurrogate())
        return QChar::surrogateToUcs4(grapheme[0], grapheme[1]);
    return grapheme[0].unicode();
}

bool isNumeric(QStringView grapheme)
{
    return QChar::isNumber(firstCodePoint(grapheme));
}

bool isLetter(QStringView grapheme)
{
    return QChar::isLetter(firstCodePoint(grapheme));
}

// The tokens of @p text, or none when a character starts no token or a number literal is
// malformed: dropping either would silently evaluate another formula ("x%" as x, "(x)²" as x)
// and write wrong values into columns.
std::optional<std::vector<Token>> tokenize(const QString &text)
{
    // Walk by user-perceived characters, judging each by its first code point.
    std::vector<QStringView> chars;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        chars.push_back(QStringView(text).mid(start, end - start));
        start = end;
    }

    std::vector<Token> tokens;
    std::size_t i = 0;
    const auto is = [&](std::size_t at, char c) { return at < chars.size() && chars[at] == QLatin1Char(c); };
    while (i < chars.size()) {
        const QStringView c = chars[i];
        if (QChar::isSpace(firstCodePoint(c))) {
            ++i;
        } else if (isNumeric(c) || c == QLatin1Char('.')) {
            QString literal;
            while (i < chars.size()) {
                if (isNumeric(chars[i]) || is(i, '.')) {
                    literal += chars[i++];
                } else if (is(i, 'e') || is(i, 'E')) {
                    literal += chars[i++];
                    if (is(i, '+') || is(i, '-'))
                        literal += chars[i++];
                } else {
                    break;
                }
            }
            // Read as the C locale reads it, the whole text; out-of-range literals read as the
            // infinity or zero they round to.
            const std::optional<double> value = parseNumber(literal);
            if (!value)
                return std::nullopt; // 1.2.3, 2e, 5e+
            tokens.push_back({Token::Kind::number, *value, {}});
        } else if (isLetter(c) || c == QLatin1Char('_')) {
            QString name;
            while (i < chars.size() && (isLetter(chars[i]) || isNumeric(chars[i]) || is(i, '_')))
                name += chars[i++];
            tokens.push_back({Token::Kind::ident, 0.0, name});
        } else {
            static constexpr std::array<std::pair<char, Token::Kind>, 7> operators {{
                {'+', Token::Kind::plus},
                {'-', Token::Kind::minus},
                {'*', Token::Kind::star},
                {'/', Token::Kind::slash},
                {'^', Token::Kind::caret},
                {'(', Token::Kind::lparen},
                {')', Token::Kind::rparen},
            }};
            const auto known = std::find_if(
                operators.begin(), operators.end(), [&](const auto &entry) { return c == QLatin1Char(entry.first); });
            if (known == operators.end())
                return std::nullopt;
            tokens.push_back({known->second, 0.0, {}});
            ++i;
        }
    }
    return tokens;
}

// ---- functions --------------------------------------------------------------------------

enum class Function { abs, log, log10, log2, sqrt, exp, sin, cos, tan, floor, ceil, round, sign, unknown };

Function functionNamed(const QString &name)
{
    static const QHash<QString, Function> functions {
        {QStringLiteral("abs"), Function::abs},
        {QStringLiteral("log"), Function::log},
        {QStringLiteral("ln"), Function::log},
        {QStringLiteral("log10"), Function::log10},
        {QStringLiteral("log2"), Function::log2},
        {QStringLiteral("sqrt"), Function::sqrt},
        {QStringLiteral("exp"), Function::exp},
        {QStringLiteral("sin"), Function::sin},
        {QStringLiteral("cos"), Function::cos},
        {QStringLiteral("tan"), Function::tan},
        {QStringLiteral("floor"), Function::floor},
        {QStringLiteral("ceil"), Function::ceil},
        {QStringLiteral("round"), Function::round},
        {QStringLiteral("sign"), Function::sign},
    };
    return functions.value(name, Function::unknown);
}

double apply(Function function, double x)
{
    switch (function) {
    case Function::abs:
        return std::fabs(x);
    case Function::log:
        return std::log(x);
    case Function::log10:
        return std::log10(x);
    case Function::log2:
        return std::log2(x);
    case Function::sqrt:
        return std::sqrt(x);
    case Function::exp:
        return std::exp(x);
    case Function::sin:
        return std::sin(x);
    case Function::cos:
        return std::cos(x);
    case Function::tan:
        return std::tan(x);
    case Function::floor:
        return std::floor(x);
    case Function::ceil:
        return std::ceil(x);
    case Function::round:
        return std::round(x); // halves away from zero
    case Function::sign:
        return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
    case Function::unknown:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// ---- the compiled form ------------------------------------------------------------------

// The syntax tree kept in postfix order: evaluation walks it once with a value stack, so a long
// chain such as 1+1+...+1 needs neither recursion nor a deep stack.
struct MathExpressionEvaluator::CompiledExpression::Program
{
    enum class Op { number, variable, negate, add, subtract, multiply, divide, power, call };
    struct Instruction
    {
        Op op;
        double number = 0.0;
        int index = 0; // variable slot or Function
    };

    std::vector<Instruction> code;
    QStringList variableNames;
    std::size_t stackDepth = 0;
    bool callsUnknownFunction = false;

    double run(std::span<const double> values) const;
};

double MathExpressionEvaluator::CompiledExpression::Program::run(std::span<const double> values) const
{
    std::array<double, 64> small;
    small[0] = 0.0; // the rest is written before it is read
    std::vector<double> large;
    double *stack = small.data();
    if (stackDepth > small.size()) {
        large.resize(stackDepth);
        stack = large.data();
    }
    std::size_t top = 0;
    for (const Instruction &in : code) {
        switch (in.op) {
        case Op::number:
            stack[top++] = in.number;
            break;
        case Op::variable:
            stack[top++] = values[static_cast<std::size_t>(in.index)];
            break;
        case Op::negate:
            stack[top - 1] = -stack[top - 1];
            break;
        case Op::call:
            stack[top - 1] = apply(static_cast<Function>(in.index), stack[top - 1]);
            break;
        default: {
            const double right = stack[--top];
            double &left = stack[top - 1];
            switch (in.op) {
            case Op::add:
                left += right;
                break;
            case Op::subtract:
                left -= right;
                break;
            case Op::multiply:
                left *= right;
                break;
            case Op::divide:
                left /= right;
                break;
            case Op::power:
                left = std::pow(left, right);
                break;
            default:
                break;
            }
        }
        }
    }
    return stack[0];
}

namespace {

using Program = MathExpressionEvaluator::CompiledExpression::Program;

// Recursive descent over the tokens, writing postfix code. Nesting is bounded so that a text
// of thousands of parentheses or minus signs fails to parse instead of exhausting the stack.
class Parser
{
public:
    Parser(const std::vector<Token> &tokens, Program &program)
        : m_tokens(tokens)
        , m_program(program)
    { }

    bool parseAll() { return parseExpression() && m_position == m_tokens.size(); }

private:
    static constexpr int maxNesting = 500;

    struct Nesting
    {
        explicit Nesting(int &depth)
            : m_depth(++depth)
        { }
        ~Nesting() { --m_depth; }
        bool tooDeep() const { return m_depth > maxNesting; }
        int &m_depth;
    };

    bool at(Token::Kind kind) const { return m_position < m_tokens.size() && m_tokens[m_position].kind == kind; }
    void emit(Program::Op op, double number = 0.0, int index = 0) { m_program.code.push_back({op, number, index}); }

    bool parseExpression()
    {
        const Nesting nesting(m_depth);
        if (nesting.tooDeep() || !parseTerm())
            return false;
        while (at(Token::Kind::plus) || at(Token::Kind::minus)) {
            const bool plus = at(Token::Kind::plus);
            ++m_position;
            if (!parseTerm())
                return false;
            emit(plus ? Program::Op::add : Program::Op::subtract);
        }
        return true;
    }

    bool parseTerm()
    {
        if (!parsePower())
            return false;
        while (at(Token::Kind::star) || at(Token::Kind::slash)) {
            const bool star = at(Token::Kind::star);
            ++m_position;
            if (!parsePower())
                return false;
            emit(star ? Program::Op::multiply : Program::Op::divide);
        }
        return true;
    }

    bool parsePower()
    {
        const Nesting nesting(m_depth);
        if (nesting.tooDeep() || !parseUnary())
            return false;
        if (at(Token::Kind::caret)) {
            ++m_position;
            if (!parsePower())
                return false;
            emit(Program::Op::power);
        }
        return true;
    }

    bool parseUnary()
    {
        if (at(Token::Kind::minus)) {
            const Nesting nesting(m_depth);
            ++m_position;
            if (nesting.tooDeep() || !parseUnary())
                return false;
            emit(Program::Op::negate);
            return true;
        }
        return parsePrimary();
    }

    bool parsePrimary()
    {
        if (m_position >= m_tokens.size())
            return false;
        const Token &token = m_tokens[m_position];
        switch (token.kind) {
        case Token::Kind::number:
            ++m_position;
            emit(Program::Op::number, token.number);
            return true;
        case Token::Kind::ident:
            ++m_position;
            if (at(Token::Kind::lparen)) {
                ++m_position;
                if (!parseExpression() || !at(Token::Kind::rparen))
                    return false;
                ++m_position;
                const Function function = functionNamed(token.ident);
                m_program.callsUnknownFunction = m_program.callsUnknownFunction || function == Function::unknown;
                emit(Program::Op::call, 0.0, static_cast<int>(function));
                return true;
            }
            emitName(token.ident);
            return true;
        case Token::Kind::lparen:
            ++m_position;
            if (!parseExpression() || !at(Token::Kind::rparen))
                return false;
            ++m_position;
            return true;
        default:
            return false;
        }
    }

    // The constants are found before any variable, so a variable named pi or e is unreachable.
    void emitName(const QString &name)
    {
        if (name == QLatin1String("pi")) {
            emit(Program::Op::number, 3.141592653589793);
        } else if (name == QLatin1String("e")) {
            emit(Program::Op::number, 2.718281828459045);
        } else {
            qsizetype slot = m_program.variableNames.indexOf(name);
            if (slot < 0) {
                slot = m_program.variableNames.size();
                m_program.variableNames.push_back(name);
            }
            emit(Program::Op::variable, 0.0, static_cast<int>(slot));
        }
    }

    const std::vector<Token> &m_tokens;
    Program &m_program;
    std::size_t m_position = 0;
    int m_depth = 0;
};

std::size_t stackDepthOf(const std::vector<Program::Instruction> &code)
{
    std::size_t depth = 0;
    std::size_t deepest = 0;
    for (const Program::Instruction &in : code) {
        switch (in.op) {
        case Program::Op::number:
        case Program::Op::variable:
            deepest = std::max(deepest, ++depth);
            break;
        case Program::Op::negate:
        case Program::Op::call:
            break;
        default:
            --depth;
        }
    }
    return deepest;
}

} // namespace

MathExpressionEvaluator::CompiledExpression::CompiledExpression(std::shared_ptr<const Program> program)
    : m_program(std::move(program))
{ }

const QStringList &MathExpressionEvaluator::CompiledExpression::variableNames() const
{
    return m_program->variableNames;
}

std::optional<double> MathExpressionEvaluator::CompiledExpression::evaluate(std::span<const double> values) const
{
    // Unknown functions and missing names fail whatever the values, so they are settled
    // before any arithmetic.
    if (m_program->callsUnknownFunction || values.size() < static_cast<std::size_t>(m_program->variableNames.size()))
        return std::nullopt;
    const double result = m_program->run(values);
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

std::optional<double> MathExpressionEvaluator::CompiledExpression::evaluate(const QHash<QString, double> &context) const
{
    QHash<QString, double> lowered;
    lowered.reserve(context.size());
    for (auto it = context.cbegin(); it != context.cend(); ++it)
        lowered.insert(it.key().toLower(), it.value());

    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(m_program->variableNames.size()));
    for (const QString &name : m_program->variableNames) {
        const auto found = lowered.constFind(name);
        if (found == lowered.cend())
            return std::nullopt;
        values.push_back(found.value());
    }
    return evaluate(std::span<const double>(values));
}

std::optional<MathExpressionEvaluator::CompiledExpression> MathExpressionEvaluator::compile(const QString &text)
{
    const std::optional<std::vector<Token>> tokens = tokenize(text.toLower());
    if (!tokens || tokens->empty())
        return std::nullopt;
    auto program = std::make_shared<Program>();
    Parser parser(*tokens, *program);
    if (!parser.parseAll())
        return std::nullopt;
    program->stackDepth = stackDepthOf(program->code);
    return CompiledExpression(std::move(program));
}

bool MathExpressionEvaluator::validate(const QString &text, const QStringList &columnNames)
{
    const std::optional<CompiledExpression> expression = compile(text);
    if (!expression)
        return false;
    QHash<QString, double> context;
    for (const QString &name : columnNames)
        context.insert(name, 1.0);
    return expression->evaluate(context).has_value();
}

} // namespace korvane::model
