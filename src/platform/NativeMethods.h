#pragma once

namespace Platform {

// The arguments of one native call. Asking for one that was not passed throws.
class Arguments {
public:
    explicit Arguments(const std::vector<Json>& values) : m_values(values) {}

    int Count() const { return Lists::Count(m_values); }
    const Json& operator[](int index) const { return Lists::At(m_values, index); }
    std::string String(int index) const { return (*this)[index].ToString(); }
    int Int(int index) const { return (*this)[index].AsInt(); }
    std::string Dump() const { return Json(m_values).Dump(); }

private:
    const std::vector<Json>& m_values;
};

// The native side's methods by name. Each service adds its own.
class NativeMethods {
public:
    // The function takes the arguments, and may give a result.
    template <class Function>
    void Add(const std::string& name, Function function) {
        m_methods.Add(name, [function](const Arguments& arguments) -> Json {
            if constexpr (std::is_void_v<decltype(function(arguments))>) {
                function(arguments);
                return {};
            } else {
                return function(arguments);
            }
        });
    }

    void AddConstant(const std::string& name, const Json& result) {
        Add(name, [result](const Arguments&) { return result; });
    }

    Json Call(const std::string& name, const std::vector<Json>& arguments) const {
        const auto* method = m_methods.Find(name);
        if (!method)
            throw Error("The native SDK has no method named " + name);
        return (*method)(Arguments(arguments));
    }

private:
    OrderedMap<std::string, std::function<Json(const Arguments&)>> m_methods;
};

} // namespace Platform
