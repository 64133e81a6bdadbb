#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An XML element with its attributes, text and child elements, as a plain value. A child that is absent reads
// as an element with no name, which tests false.
class Xml {
public:
    Xml() = default;
    explicit Xml(std::string name) : m_name(std::move(name)) {}

    // Gives the root element. Throws an `Error` for malformed text.
    static Xml Parse(std::string_view text);
    static std::optional<Xml> TryParse(std::string_view text);
    std::string Dump() const;

    explicit operator bool() const { return !m_name.empty(); }
    const std::string& Name() const { return m_name; }
    // The text directly inside the element, and that together with the text of all its descendants.
    const std::string& Value() const { return m_value; }
    std::string InnerText() const;

    bool HasAttribute(std::string_view name) const;
    std::string Attribute(std::string_view name, std::string_view fallback = {}) const;
    int IntAttribute(std::string_view name, int fallback = 0) const;
    float FloatAttribute(std::string_view name, float fallback = 0) const;
    const std::vector<std::pair<std::string, std::string>>& Attributes() const { return m_attributes; }

    const Xml& Child(std::string_view name) const;
    const std::vector<Xml>& Children() const { return m_children; }
    std::vector<Xml> Children(std::string_view name) const;
    // Every element of that name below this one, in document order.
    std::vector<Xml> Descendants(std::string_view name) const;

    void SetValue(std::string value) { m_value = std::move(value); }
    void SetAttribute(std::string_view name, std::string value);
    // The reference lasts until the next child is added.
    Xml& AddChild(Xml child);

private:
    std::string m_name;
    std::string m_value;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::vector<Xml> m_children;
};
