#pragma once

namespace Platform {

// What one field of a request or of a document may hold. A field that is absent passes unless it is required; one that
// is there must be of its kind and within its range.
struct FieldRule {
    enum class Kind {
        Whole,       // a whole number from `least` to `most`
        WholeOrText, // the same, or the text of one (the game sends some numbers as text)
        Text,        // a text of at most `most` bytes
        Id,          // a text of at most `most` bytes of letters, digits, "_", "-", ".", ":" and "#"
        Flag,        // true or false, or 0 or 1
        List,        // a list of at most `most` items
        Object,      // an object of at most `most` members
    };

    // What an id names, which must exist.
    enum class Names {
        Nothing,
        Club,   // a club of the server's, the simulated ones among them
        Player, // a real player or one of the population
    };

    std::string_view name;
    Kind kind;
    int64_t least = 0;
    int64_t most = std::numeric_limits<int32_t>::max();
    bool required = false;
    Names names = Names::Nothing;
};

// A request of a cloud function, or a stored document: its most bytes as text, and its fields' rules. A field without
// a rule passes within the size.
struct RequestRule {
    size_t mostBytes = 0;
    std::vector<FieldRule> fields;
};

// A request or a document that its rule refuses, named by the field that broke it ("" for the whole): "score is a
// whole number from 0 to 100".
class SchemaRefusal : public Error {
public:
    SchemaRefusal(std::string field, const std::string& why)
        : Error((field.empty() ? std::string("the request") : field) + " " + why), m_field(std::move(field)) {}

    const std::string& Field() const { return m_field; }

private:
    std::string m_field;
};

// The rules of every request that the server takes, and of every document of the game's collections.
namespace RequestSchema {

// A cloud function's rule; a function without one of its own has the family's bound of size.
const RequestRule& OfFunction(std::string_view name);
// A collection's rule, or none for a name that is no collection of the game's.
const RequestRule* OfCollection(std::string_view collection);
// Whether only the server writes the collection's documents (the configuration, the broadcasts, an account's
// standing): a player reads them and never writes one.
bool IsServerKept(std::string_view collection);

// Reads a request's text by its rule: the parsed value (null for an empty text). Throws a `SchemaRefusal` before
// parsing a text past the rule's size, for a text that is no JSON, and for a field of an object that breaks its rule.
// A value that is no object is the family's to refuse, in its own words.
Json Read(const RequestRule& rule, std::string_view text);
// Checks a value that is already parsed.
void Check(const RequestRule& rule, const Json& value);
// Checks that each id of a request that names a club or a player, but for an empty one, names one that `exists`:
// refused as "league_id names no club", "friend_uid names no player".
void CheckNamed(const RequestRule& rule, const Json& value,
                const std::function<bool(FieldRule::Names, const std::string&)>& exists);
// Checks a document as it would be stored, its size as text included.
void CheckDocument(const RequestRule& rule, const Json& document);

} // namespace RequestSchema
} // namespace Platform
