/*
 * Holds a JSON value and turns it into text and back. Reading goes through the library's event
 * parser: one receiver builds a tree, the other passes the events to the caller, and both stop at
 * the same depth. Writing walks the tree recursively. Items and members live in separate vectors,
 * and members are searched one by one. Look-ups that find nothing share a single null value, while
 * adding a member or item first turns null into the fitting container, or throws.
 */
#include "base/Json.h"

#include "base/Format.h"
#include "base/Lists.h"
#include "base/Parse.h"
#include "base/Text.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

const Json& AbsentJson() {
    static const Json absent;
    return absent;
}

// Builds a value from the events of the library's parser, which needs no recursion.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    // The name waits here for the value that follows. A container is placed under it at once, so
    // the keys inside that container may overwrite it.
    bool key(std::string& name) override {
        m_key = std::move(name);
        return true;
    }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        problem = error.what();
        return false;
    }

    bool Read(std::string_view text) {
        // The last two arguments refuse anything left over after the value and let comments in the
        // text pass.
        return nlohmann::json::sax_parse(text, this, nlohmann::json::input_format_t::json, true, true);
    }

    Json root;
    // Stands unless the parser reports an error of its own, because stopping at the depth limit
    // raises no parse error.
    std::string problem = "nested too deeply";

private:
    // Puts a value where the text has it and returns its final place: the root, the end of the
    // open array, or the member named by the last key. A repeated key overwrites the earlier
    // value, which keeps its position.
    Json& Place(Json value) {
        if (m_open.empty())
            return root = std::move(value);
        Json& parent = *m_open.back();
        return parent.IsArray() ? parent.Push(std::move(value)).Edit(parent.Size() - 1)
                                : (parent.Edit(m_key) = std::move(value));
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        // The pointer stays good while the container is open: its parent's vector can only grow
        // once this one has been closed and the parent is on top again.
        m_open.push_back(&Place(std::move(container)));
        // The 200th level still passes; the 201st stops the parser.
        return m_open.size() <= Json::MaxDepth;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    std::vector<Json*> m_open;
    std::string m_key;
};

// Hands the events of the library's parser on.
class EventRelay final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit EventRelay(JsonEvents& events) : m_events(events) {}

    bool null() override { return Pass(&JsonEvents::Null); }
    bool boolean(bool value) override { return Pass(&JsonEvents::Bool, value); }
    bool number_integer(int64_t value) override { return Pass(&JsonEvents::Integer, value); }
    bool number_unsigned(uint64_t value) override {
        // The parser reports numbers without a minus sign as unsigned, so 5 arrives here and must
        // go on as an Integer. Only from 9223372036854775808 up is Unsigned used.
        if (std::in_range<int64_t>(value))
            return Pass(&JsonEvents::Integer, static_cast<int64_t>(value));
        return Pass(&JsonEvents::Unsigned, value);
    }
    bool number_float(double value, const std::string&) override { return Pass(&JsonEvents::Real, value); }
    bool string(std::string& value) override { return Pass(&JsonEvents::String, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override { return Pass(&JsonEvents::Key, std::move(name)); }
    bool start_object(size_t) override { return Open(&JsonEvents::StartObject); }
    bool start_array(size_t) override { return Open(&JsonEvents::StartArray); }
    bool end_object() override { return Close(&JsonEvents::EndObject); }
    bool end_array() override { return Close(&JsonEvents::EndArray); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    template <class... Args, class... Values>
    bool Pass(void (JsonEvents::*event)(Args...), Values&&... values) {
        (m_events.*event)(std::forward<Values>(values)...);
        return true;
    }
    bool Open(void (JsonEvents::*event)()) {
        // Refuses before passing the event on, so the receiver never sees the start of a container
        // that is too deep. It has already been given everything before that.
        if (++m_depth > Json::MaxDepth)
            return false;
        return Pass(event);
    }
    bool Close(void (JsonEvents::*event)()) {
        --m_depth;
        return Pass(event);
    }

    JsonEvents& m_events;
    int m_depth = 0;
};

void DumpJsonString(std::string& out, const std::string& text) {
    // Printable ASCII without quotes or backslashes needs no escaping and skips the library. For
    // the rest, the library replaces invalid UTF-8 instead of throwing.
    const auto isPlain = [](unsigned char byte) { return byte >= ' ' && byte < 0x7F && byte != '"' && byte != '\\'; };
    if (std::ranges::all_of(text, isPlain))
        out.append(1, '"').append(text).append(1, '"');
    else
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DumpJson(std::string& out, const Json& value, int indent, int depth) {
    if (value.IsString())
        return DumpJsonString(out, value.AsString());
    if (!value.IsArray() && !value.IsObject()) {
        // Only integers go through ToString, which calls back into this function for containers.
        // The library writes reals, so 1.0 keeps its fraction and reads back as a real, and NaN or
        // infinity becomes null.
        out += value.IsNull()      ? "null"
               : value.IsBool()    ? (value.AsBool() ? "true" : "false")
               : value.IsInteger() ? value.ToString()
                                   : nlohmann::json(value.AsDouble()).dump();
        return;
    }
    // An empty container stays on one line as [] or {}. With an indent of 2, items of the
    // outermost array get 2 spaces, those one level further in 4, and the closing bracket the
    // spaces of its own level. An indent of 0 breaks lines without spaces.
    const auto breakLine = [&](int level) {
        if (indent >= 0 && value.Size() > 0)
            out.append(1, '\n').append(indent * level, ' ');
    };
    out += value.IsArray() ? '[' : '{';
    for (int i = 0; i < value.Size(); ++i) {
        out += i > 0 ? "," : "";
        breakLine(depth + 1);
        if (value.IsObject()) {
            DumpJsonString(out, value.Members()[i].first);
            out += indent >= 0 ? ": " : ":";
        }
        DumpJson(out, value.IsArray() ? value[i] : value.Members()[i].second, indent, depth + 1);
    }
    breakLine(depth);
    out += value.IsArray() ? ']' : '}';
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string text) : m_type(Type::String), m_text(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
// Through its text, so that 0.1f is written as 0.1 and not with the noise that widening adds.
Json::Json(float value) : Json(::Parse::Double(ToText(value, "R")).value_or(value)) {}
Json::Json(double value) : m_type(Type::Real), m_real(value) {}
Json::Json(Type type, int64_t integer) : m_type(type), m_integer(integer) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the value by copy or move first lets a value be replaced by a part of itself, as the part
// is out before the old contents go. A new field has to be added here by hand.
Json& Json::operator=(Json other) noexcept {
    m_type = other.m_type;
    m_isAboveInt64 = other.m_isAboveInt64;
    m_integer = other.m_integer;
    m_real = other.m_real;
    m_text = std::move(other.m_text);
    m_items = std::move(other.m_items);
    m_members = std::move(other.m_members);
    return *this;
}

Json Json::Object() {
    return Json(Type::Object, 0);
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    // Goes through Set, so of two members with the same key the later value wins.
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

Json Json::Array() {
    return Json(Type::Array, 0);
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array = Array();
    array.m_items = items;
    return array;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    if (!builder.Read(text))
        throw Error("Malformed JSON: " + builder.problem);
    return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    JsonBuilder builder;
    if (!builder.Read(text))
        return std::nullopt;
    return std::move(builder.root);
}

bool Json::Read(std::string_view text, JsonEvents& events) {
    EventRelay relay(events);
    return nlohmann::json::sax_parse(text, &relay, nlohmann::json::input_format_t::json, true, true);
}

std::string Json::Dump(int indent) const {
    std::string text;
    DumpJson(text, *this, indent, 0);
    return text;
}

std::string Json::ToString() const {
    switch (m_type) {
    case Type::Null: return "";
    case Type::Bool: return ToText(m_integer != 0);
    // The bits of an unsigned value are cast back, or the largest one would print as -1.
    case Type::Integer: return m_isAboveInt64 ? ToText(static_cast<uint64_t>(m_integer)) : ToText(m_integer);
    case Type::Real: return ToText(m_real);
    case Type::String: return m_text;
    default: return Dump();
    }
}

int Json::AsInt(int fallback) const {
    const int64_t value = AsInt64(fallback);
    // The flag matters because 18446744073709551615 is stored as -1, which would fit an int.
    return std::in_range<int>(value) && !m_isAboveInt64 ? static_cast<int>(value) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
    // A value above the signed range comes back as its bits, which As<uint64_t> casts to the right
    // number again.
    if (IsInteger() || IsBool())
        return m_integer;
    // Whole numbers in text are tried exactly first: 9007199254740993 would end in 2 after a trip
    // through a double.
    if (const std::optional<int64_t> exact = ::Parse::Int64(m_text))
        return *exact;
    const double real = AsDouble(NAN);
    // NaN fails this comparison too, so text that is no number gives the fallback. The bound keeps
    // the cast within range; 2.7 becomes 2.
    return std::abs(real) < 0x1p63 ? static_cast<int64_t>(real) : fallback;
}

float Json::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double Json::AsDouble(double fallback) const {
    if (IsInteger() || IsBool())
        return m_isAboveInt64 ? static_cast<double>(static_cast<uint64_t>(m_integer)) : static_cast<double>(m_integer);
    return m_type == Type::Real ? m_real : ::Parse::Double(m_text).value_or(fallback);
}

bool Json::AsBool(bool fallback) const {
    // The fallback travels as 1 or 0 and comes back as the same boolean. Any number other than 0
    // counts as true.
    return ::Parse::Bool(m_text).value_or(AsDouble(fallback) != 0);
}

std::string Json::AsString(std::string_view fallback) const {
    return IsNull() || IsArray() || IsObject() ? std::string(fallback) : ToString();
}

int Json::Size() const {
    // At most one of the two vectors has contents, so the sum is the count for either container
    // and 0 for anything else.
    return static_cast<int>(m_items.size() + m_members.size());
}

bool Json::Has(std::string_view key) const {
    // Compares addresses, not values: in {"a": null} the member "a" is there, although Get gives
    // null for it just as for a missing "b".
    return &Get(key) != &AbsentJson();
}

// The reference into the members holds only until the object is changed, since adding or removing
// can move them.
const Json& Json::Get(std::string_view key) const {
    const auto member = std::ranges::find(m_members, key, &Member::first);
    return member == m_members.end() ? AbsentJson() : member->second;
}

const Json& Json::operator[](int index) const {
    return Lists::HasIndex(m_items, index) ? m_items[index] : AbsentJson();
}

std::vector<Json> Json::Items() && {
    return std::move(m_items);
}

std::vector<Json::Member> Json::Members() && {
    return std::move(m_members);
}

std::vector<std::string> Json::Keys() const {
    return Lists::Select(m_members, [](const Member& member) { return member.first; });
}

Json& Json::Set(std::string_view key, Json value) {
    Edit(key) = std::move(value);
    return *this;
}

Json& Json::Edit(std::string_view key) {
    // Comes before the search so that a value of another type throws instead of quietly gaining
    // members.
    Become(Type::Object);
    const auto member = std::ranges::find(m_members, key, &Member::first);
    // A missing key is added as null at the end. The reference is good until the next member is
    // added.
    return member == m_members.end() ? m_members.emplace_back(key, Json()).second : member->second;
}

// Unlike the reading index, this throws outside the list. Null is not turned into an array here,
// so it throws as well.
Json& Json::Edit(int index) {
    return Lists::At(m_items, index);
}

Json& Json::Push(Json item) {
    Become(Type::Array);
    m_items.push_back(std::move(item));
    return *this;
}

bool Json::Remove(std::string_view key) {
    // The key may be a view of a name inside this object, which erasing moves or frees, so it is
    // copied first.
    const std::string name(key);
    return std::erase_if(m_members, [&](const Member& member) { return member.first == name; }) > 0;
}

void Json::RemoveAt(int index) {
    Lists::RemoveAt(m_items, index);
}

bool Json::operator==(const Json& other) const {
    // An integer and a real are compared as doubles, so 1 equals 1.0. A boolean is no number here:
    // true does not equal 1.
    if (m_type != other.m_type)
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    const auto otherHas = [&](const Member& member) {
        return other.Has(member.first) && other[member.first] == member.second;
    };
    // Items must match in order, members in any order. With equal sizes and unique keys, finding
    // each member in the other object is enough.
    return m_integer == other.m_integer && m_real == other.m_real && m_text == other.m_text &&
           m_items == other.m_items && Size() == other.Size() && Lists::All(m_members, otherHas);
}

void Json::Become(Type container) {
    // Null has no contents, so changing the type alone makes it an empty container.
    if (IsNull())
        m_type = container;
    if (m_type != container)
        throw Error(container == Type::Object ? "The JSON value is not an object" : "The JSON value is not an array");
}
