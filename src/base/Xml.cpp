/*
 * Copies XML between pugixml's document and a tree of plain values that owns its content, so
 * nothing here points into the parser's buffers. Parse checks the text and then reads it
 * recursively from the root; TryParse turns its Error into an empty optional, and Dump goes the
 * opposite way. Look-ups are linear and follow the stored order.
 */
#include "base/Xml.h"

#include "base/Error.h"
#include "base/Lists.h"
#include "base/Parse.h"

#include <pugixml.hpp>
#include <sstream>

namespace {

// Reading recurses once a level, so this bounds the stack it uses. The root is at depth 0, so 201
// nested elements pass.
constexpr int kMaxXmlDepth = 200;

Xml ReadXmlElement(pugi::xml_node node, int depth) {
    if (depth > kMaxXmlDepth)
        throw Error("Malformed XML: nested too deeply");
    Xml element(node.name());
    for (const pugi::xml_attribute attribute : node.attributes())
        element.SetAttribute(attribute.name(), attribute.value());
    // Pieces of text on both sides of a child element are joined, so Dump writes them together,
    // ahead of the children.
    std::string text;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.AddChild(ReadXmlElement(child, depth + 1));
        else
            text += child.value();
    }
    element.SetValue(std::move(text));
    return element;
}

void WriteXmlElement(const Xml& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.Name().c_str());
    for (const auto& [name, value] : element.Attributes())
        node.append_attribute(name.c_str()) = value.c_str();
    // Has to come before the children are added, as a new text node goes at the end of the
    // element.
    if (!element.Value().empty())
        node.text() = element.Value().c_str();
    for (const Xml& child : element.Children())
        WriteXmlElement(child, node);
}

} // namespace

Xml Xml::Parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw Error("Malformed XML at byte " + std::to_string(result.offset) + ": " + result.description());
    return ReadXmlElement(document.document_element(), 0);
}

std::optional<Xml> Xml::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Xml::Dump() const {
    pugi::xml_document document;
    WriteXmlElement(*this, document);
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

std::string Xml::InnerText() const {
    return m_value + Lists::Sum(m_children, std::mem_fn(&Xml::InnerText));
}

bool Xml::HasAttribute(std::string_view name) const {
    return Lists::Any(m_attributes, [&](const auto& attribute) { return attribute.first == name; });
}

// An attribute that is present but empty gives its empty value, not the fallback.
std::string Xml::Attribute(std::string_view name, std::string_view fallback) const {
    for (const auto& [key, value] : m_attributes)
        if (key == name)
            return value;
    return std::string(fallback);
}

int Xml::IntAttribute(std::string_view name, int fallback) const {
    return ::Parse::Int(Attribute(name)).value_or(fallback);
}

float Xml::FloatAttribute(std::string_view name, float fallback) const {
    return ::Parse::Float(Attribute(name)).value_or(fallback);
}

const Xml& Xml::Child(std::string_view name) const {
    // Static, so the reference given for an absent child stays valid and look-ups can be chained
    // without a test at every step.
    static const Xml absent;
    const auto child = std::ranges::find(m_children, name, &Xml::m_name);
    return child == m_children.end() ? absent : *child;
}

std::vector<Xml> Xml::Children(std::string_view name) const {
    return Lists::Where(m_children, [&](const Xml& child) { return child.m_name == name; });
}

std::vector<Xml> Xml::Descendants(std::string_view name) const {
    std::vector<Xml> found;
    for (const Xml& child : m_children) {
        // Adding an element before its own descendants keeps document order. Entries are copies
        // with their whole subtree, so a match inside another match is also in the outer copy.
        if (child.m_name == name)
            found.push_back(child);
        Lists::AddRange(found, child.Descendants(name));
    }
    return found;
}

// Replaces a value in place, so names stay unique and keep their order.
void Xml::SetAttribute(std::string_view name, std::string value) {
    for (auto& [key, stored] : m_attributes) {
        if (key == name) {
            stored = std::move(value);
            return;
        }
    }
    m_attributes.emplace_back(name, std::move(value));
}

Xml& Xml::AddChild(Xml child) {
    return m_children.emplace_back(std::move(child));
}
