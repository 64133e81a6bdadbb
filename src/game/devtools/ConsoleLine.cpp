/*
 * Turns a typed console line into a method to call and the values to call it with. Parse separates
 * an optional print prefix, the name and the arguments; Choose then tries the arguments against
 * every method of that name, converting them through ReadArgument, and keeps the best fit. Nothing
 * is invoked here and no state is kept between calls.
 */
#include "game/devtools/ConsoleLine.h"

namespace ConsoleLine {
namespace {

constexpr std::string_view kPrintPrefix = "print ";

// The parts of a vector or colour, or nothing when one does not parse; `wrongCount` when there are not `count`.
std::optional<std::vector<float>> ReadParts(const std::string& argument, size_t count, bool& wrongCount) {
    // A wrong number of parts returns an empty list rather than nothing, so the caller must test
    // `wrongCount` before indexing the result.
    const std::vector<std::string> parts = Text::Split(argument, ',');
    wrongCount = parts.size() != count;
    if (wrongCount)
        return std::vector<float>();
    std::vector<float> numbers;
    for (const std::string& part : parts) {
        const std::optional<float> number = Parse::Float(part);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

Command Parse(const std::string& line) {
    Command command;
    std::string text = line;
    // Only a lowered copy is compared, so the prefix matches in any case while the name and
    // arguments keep theirs.
    if (Text::StartsWith(Text::ToLower(text), kPrintPrefix)) {
        command.print = true;
        text.erase(0, kPrintPrefix.size());
    }
    // With "print SetCoins 50" the name is "SetCoins" and the arguments are "50". Without a space
    // the whole text is the name.
    const size_t space = text.find(' ');
    command.name = text.substr(0, space);
    command.arguments = SplitArguments(space == std::string::npos ? std::string() : text.substr(space + 1));
    return command;
}

std::vector<std::string> SplitArguments(const std::string& text) {
    std::vector<std::string> arguments;
    std::string current;
    bool quoted = false;
    const auto finish = [&] {
        // Dropping empty pieces lets runs of spaces act as one separator; it also means that "" in
        // quotes yields no argument.
        if (!current.empty())
            arguments.push_back(current);
        current.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (quoted)
                finish();
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            finish();
        } else {
            current += c;
            // The last argument has no space after it to end it, so it is stored here.
            if (i + 1 == text.size())
                finish();
        }
    }
    return arguments;
}

// None for an argument that did not parse.
template <class T>
std::optional<ConsoleValue> Parsed(const std::optional<T>& parsed) {
    return parsed ? std::optional<ConsoleValue>(*parsed) : std::nullopt;
}

// Nothing means the text does not parse, which ends matching for that method. An empty value,
// given for a wrong part count or an unsupported type, lets matching go on but earns no credit.
std::optional<ConsoleValue> ReadArgument(ConsoleParameterType type, const std::string& argument) {
    using Type = ConsoleParameterType;
    bool wrongCount = false;
    switch (type) {
    case Type::Integer: return Parsed(Parse::Int(argument));
    case Type::Real: return Parsed(Parse::Float(argument));
    case Type::Double: return Parsed(Parse::Double(argument));
    case Type::Boolean:
        if (const std::optional<bool> flag = Parse::Bool(argument))
            return *flag;
        if (const std::optional<int> number = Parse::Int(argument))
            return *number != 0;
        return std::nullopt;
    case Type::Text: return argument;
    case Type::Vector2:
    case Type::Vector3:
    case Type::Quaternion:
    case Type::Colour: {
        const size_t count = type == Type::Vector2 ? 2 : type == Type::Vector3 ? 3 : 4;
        const std::optional<std::vector<float>> parts = ReadParts(argument, count, wrongCount);
        if (!parts)
            return std::nullopt;
        if (wrongCount)
            return ConsoleValue();
        const std::vector<float>& p = *parts;
        if (type == Type::Vector2)
            return Vec2(p[0], p[1]);
        if (type == Type::Vector3)
            return Vec3(p[0], p[1], p[2]);
        if (type == Type::Quaternion)
            return ConsoleQuaternion{p[0], p[1], p[2], p[3]};
        return Color(p[0], p[1], p[2], p[3]);
    }
    case Type::Other: return ConsoleValue();
    }
    return ConsoleValue();
}

// Picks the overload with the most converted arguments; defaults don't count, and a tie goes to
// the one with fewer parameters. For SpawnObjectType, "x 5" scores 1 against 2 and takes the
// overload with a count, while "x" ties at 1 and takes the shorter.
Choice Choose(const std::vector<ConsoleMethod>& methods, const std::string& name,
              const std::vector<std::string>& arguments) {
    Choice best;
    int bestCount = -1;
    for (int index = 0; index < Lists::Count(methods); ++index) {
        const ConsoleMethod& method = methods[index];
        if (method.name != name)
            continue;
        std::vector<ConsoleValue> values(method.parameters.size());
        int count = 0;
        for (size_t i = 0; i < method.parameters.size(); ++i) {
            const ConsoleMethod::Parameter& parameter = method.parameters[i];
            if (i >= arguments.size()) {
                if (!parameter.defaultValue)
                    break;
                values[i] = *parameter.defaultValue;
                continue;
            }
            const std::optional<ConsoleValue> value = ReadArgument(parameter.type, arguments[i]);
            // A method that stops here still competes with its count so far, its remaining values
            // left empty. Surplus arguments are ignored.
            if (!value)
                break;
            values[i] = *value;
            if (!std::holds_alternative<std::monostate>(*value))
                ++count;
        }
        // The first test must come first, as it keeps the tie-break from indexing with a negative
        // method.
        const bool better = best.method < 0 || count > bestCount ||
                            (count == bestCount && method.parameters.size() < methods[best.method].parameters.size());
        if (better) {
            best = {index, std::move(values)};
            bestCount = count;
        }
    }
    return best;
}

} // namespace ConsoleLine
