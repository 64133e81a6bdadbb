/*
 * Holds requests and documents to their rules and reports the first breach by throwing, so code
 * that runs after a check can rely on the bounds. `Read` takes raw text through the size, the
 * parse and `Check`, which hands the fields that are present to `CheckField`. `CheckNamed` is a
 * separate pass with a callback, because a rule cannot tell whether a club or a player exists.
 */
#include "platform/backend/RequestSchema.h"

#include "base/Parse.h"

namespace Platform::RequestSchema {
namespace {

using Kind = FieldRule::Kind;

[[noreturn]] void Refuse(std::string_view field, const std::string& why) {
    throw SchemaRefusal(std::string(field), why);
}

// Worded to follow the field's name, which `SchemaRefusal` puts in front.
std::string Range(const FieldRule& rule) {
    return "is a whole number from " + std::to_string(rule.least) + " to " + std::to_string(rule.most);
}

// The cast is needed because `std::isalnum` is undefined for a negative value, which a plain
// `char` can hold for bytes above 127.
bool IsIdCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' || c == '#';
}

// An empty optional stands for a value of the wrong kind, so that case and a number out of range
// share one message.
void CheckWhole(const FieldRule& rule, std::optional<int64_t> value) {
    if (!value || *value < rule.least || *value > rule.most)
        Refuse(rule.name, Range(rule));
}

void CheckField(const FieldRule& rule, const Json& value) {
    switch (rule.kind) {
    case Kind::Whole: return CheckWhole(rule, value.IsInteger() ? std::optional(value.AsInt64()) : std::nullopt);
    case Kind::WholeOrText: {
        if (value.IsString()) {
            // The text of a whole number as the game writes one: digits, and nothing around them.
            const std::string& text = value.AsString();
            const std::optional<int64_t> number = Parse::Int64(text);
            return CheckWhole(rule, number && std::to_string(*number) == text ? number : std::nullopt);
        }
        return CheckWhole(rule, value.IsInteger() ? std::optional(value.AsInt64()) : std::nullopt);
    }
    case Kind::Text:
        if (!value.IsString() || value.AsString().size() > static_cast<size_t>(rule.most))
            Refuse(rule.name, "is a text of at most " + std::to_string(rule.most) + " bytes");
        return;
    case Kind::Id:
        if (!value.IsString() || value.AsString().size() > static_cast<size_t>(rule.most) ||
            !std::ranges::all_of(value.AsString(), IsIdCharacter))
            Refuse(rule.name, "is no id");
        return;
    case Kind::Flag:
        if (!value.IsBool() && !(value.IsInteger() && (value.AsInt64() == 0 || value.AsInt64() == 1)))
            Refuse(rule.name, "is true or false");
        return;
    case Kind::List:
        if (!value.IsArray() || Lists::Count(value.Items()) > rule.most)
            Refuse(rule.name, "is a list of at most " + std::to_string(rule.most));
        return;
    case Kind::Object:
        if (!value.IsObject() || Lists::Count(value.Members()) > rule.most)
            Refuse(rule.name, "is an object of at most " + std::to_string(rule.most) + " members");
        return;
    }
}

} // namespace

Json Read(const RequestRule& rule, std::string_view text) {
    if (text.size() > rule.mostBytes)
        Refuse("", "is longer than " + std::to_string(rule.mostBytes) + " bytes");
    if (text.empty())
        return Json();
    const std::optional<Json> read = Json::TryParse(text);
    if (!read)
        Refuse("", "is no JSON");
    if (read->IsObject())
        Check(rule, *read);
    return *read;
}

void Check(const RequestRule& rule, const Json& value) {
    if (!value.IsObject())
        Refuse("", "is no object");
    for (const FieldRule& field : rule.fields) {
        const Json& held = value[field.name];
        // An explicit null counts as absent, so it passes for a field that is not required,
        // whatever its kind.
        if (held.IsNull()) {
            if (field.required)
                Refuse(field.name, "is missing");
            continue;
        }
        CheckField(field, held);
    }
}

void CheckNamed(const RequestRule& rule, const Json& value,
                const std::function<bool(FieldRule::Names, const std::string&)>& exists) {
    if (!value.IsObject())
        return;
    for (const FieldRule& field : rule.fields) {
        const Json& held = value[field.name];
        // A value that is not text is passed over, since its kind is for `Check` to refuse;
        // `exists` is asked about non-empty texts alone.
        if (field.names == FieldRule::Names::Nothing || !held.IsString() || held.AsString().empty())
            continue;
        if (!exists(field.names, held.AsString()))
            Refuse(field.name, field.names == FieldRule::Names::Club ? "names no club" : "names no player");
    }
}

void CheckDocument(const RequestRule& rule, const Json& document) {
    Check(rule, document);
    // Measured on a fresh dump, because a document built in memory has no text to measure. A size
    // equal to the bound passes.
    if (const size_t size = document.Dump().size(); size > rule.mostBytes)
        Refuse("", "is longer than " + std::to_string(rule.mostBytes) + " bytes");
}

} // namespace Platform::RequestSchema
