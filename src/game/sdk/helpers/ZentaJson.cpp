/*
 * Parses JSON text with the shared lenient reader under stricter rules of its own: comments are
 * refused, and a number may start only with a minus sign or a digit.
 */
#include "game/sdk/helpers/ZentaJson.h"

#include "game/core/text/LenientJsonReader.h"

namespace {

class PlainJsonReader : public LenientJsonReader {
public:
    using LenientJsonReader::LenientJsonReader;

private:
    bool AllowsComments() const override { return false; }
    bool StartsNumber(char16_t character) const override {
        return character == '-' || (character >= '0' && character <= '9');
    }
    // The point decides the type: "12.5" becomes a double, while "12" stays a 64-bit integer, so a
    // long id keeps digits that a double would round.
    Json ReadNumber(const std::string& word) const override {
        return Text::Contains(word, '.') ? Json(Parse::Double(word).value_or(0)) : Json(Parse::Int64(word).value_or(0));
    }
};

} // namespace

Json ZentaJson::Deserialize(const std::string& json) {
    return PlainJsonReader(json).Read();
}
