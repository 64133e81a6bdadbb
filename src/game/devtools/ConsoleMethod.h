#pragma once

#include <variant>

// A rotation as the console reads it: four numbers, "x,y,z,w".
struct ConsoleQuaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
    bool operator==(const ConsoleQuaternion&) const = default;
};

// What one parameter of a console command holds. `std::monostate` is a parameter that the typed line left empty;
// the command then receives its type's zero value.
using ConsoleValue =
    std::variant<std::monostate, int, float, double, bool, std::string, Vec2, Vec3, ConsoleQuaternion, Color>;

enum class ConsoleParameterType { Integer, Real, Double, Boolean, Text, Vector2, Vector3, Quaternion, Colour, Other };

// One operation that the console can run: its name, its parameters with their types and declared defaults, whether
// it has a result, and how to call it. The command table lists these in declaration order, overloads included.
struct ConsoleMethod {
    struct Parameter {
        ConsoleParameterType type = ConsoleParameterType::Other;
        std::optional<ConsoleValue> defaultValue;
    };

    std::string name;
    std::vector<Parameter> parameters;
    bool hasResult = false;
    // Gives the result's text, or nothing for an operation without one.
    std::function<std::optional<std::string>(const std::vector<ConsoleValue>&)> call;
};

namespace ConsoleMethods {

template <class T>
constexpr ConsoleParameterType TypeOf() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, int>)
        return ConsoleParameterType::Integer;
    else if constexpr (std::is_same_v<Plain, float>)
        return ConsoleParameterType::Real;
    else if constexpr (std::is_same_v<Plain, double>)
        return ConsoleParameterType::Double;
    else if constexpr (std::is_same_v<Plain, bool>)
        return ConsoleParameterType::Boolean;
    else if constexpr (std::is_same_v<Plain, std::string>)
        return ConsoleParameterType::Text;
    else if constexpr (std::is_same_v<Plain, Vec2>)
        return ConsoleParameterType::Vector2;
    else if constexpr (std::is_same_v<Plain, Vec3>)
        return ConsoleParameterType::Vector3;
    else if constexpr (std::is_same_v<Plain, ConsoleQuaternion>)
        return ConsoleParameterType::Quaternion;
    else if constexpr (std::is_same_v<Plain, Color>)
        return ConsoleParameterType::Colour;
    else
        return ConsoleParameterType::Other;
}

// The value of a filled parameter, or the type's zero value for an empty one.
template <class T>
std::remove_cvref_t<T> Take(const ConsoleValue& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (TypeOf<T>() == ConsoleParameterType::Other) {
        return Plain{};
    } else {
        const Plain* held = std::get_if<Plain>(&value);
        if constexpr (std::is_same_v<Plain, Color>)
            return held ? *held : Color::Clear();
        else
            return held ? *held : Plain{};
    }
}

template <class Result>
std::string ResultText(const Result& result) {
    if constexpr (std::is_same_v<Result, bool>)
        return result ? "True" : "False";
    else
        return ToText(result);
}

// A static operation as a console method. `defaults` are the declared defaults of its last parameters.
template <class Result, class... Args>
ConsoleMethod Make(const std::string& name, Result (*function)(Args...), std::vector<ConsoleValue> defaults = {}) {
    ConsoleMethod method{name, {ConsoleMethod::Parameter{TypeOf<Args>()}...}, !std::is_void_v<Result>, {}};
    const size_t firstDefault = method.parameters.size() - std::min(defaults.size(), method.parameters.size());
    for (size_t i = firstDefault; i < method.parameters.size(); ++i)
        method.parameters[i].defaultValue = defaults[i - firstDefault];
    method.call = [function](const std::vector<ConsoleValue>& values) -> std::optional<std::string> {
        return [&]<size_t... I>(std::index_sequence<I...>) -> std::optional<std::string> {
            if constexpr (std::is_void_v<Result>) {
                function(Take<Args>(values.at(I))...);
                return std::nullopt;
            } else {
                return ResultText(function(Take<Args>(values.at(I))...));
            }
        }(std::index_sequence_for<Args...>{});
    };
    return method;
}

} // namespace ConsoleMethods
