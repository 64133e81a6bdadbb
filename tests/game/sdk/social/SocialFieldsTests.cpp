#include "game/sdk/social/SocialReplies.h"

#include <gtest/gtest.h>

namespace {

namespace Fields = Oxa::Social::Fields;

// A reply's member read as an object or a list: what is missing or null is an empty one of the kind asked for, what
// is of the other kind or a single value is refused by its name.
TEST(SocialFields, CompoundMembersGiveTheirKindOrRefuse) {
    const Json reply = Json::Parse(R"({"profile": {"name": "Ada"}, "gifts": [1, 2], "none": null, "count": 3})");
    struct Case {
        const char* key;
        bool asObject;
        const char* refusal; // empty where the read succeeds
        int size;
    };
    const Case cases[] = {
        {"profile", true, "", 1},
        {"gifts", false, "", 2},
        {"none", true, "", 0},
        {"none", false, "", 0},
        {"missing", true, "", 0},
        {"missing", false, "", 0},
        {"gifts", true, "\"gifts\" is no object", 0},
        {"profile", false, "\"profile\" is no list", 0},
        {"count", true, "\"count\" is no object", 0},
        {"count", false, "\"count\" is no list", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.asObject ? " as object" : " as list"));
        const auto read = [&] { return c.asObject ? Fields::ObjectOf(reply, c.key) : Fields::ArrayOf(reply, c.key); };
        if (*c.refusal) {
            try {
                read();
                ADD_FAILURE() << "not refused";
            } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), c.refusal);
            }
            continue;
        }
        const Json& value = read();
        EXPECT_TRUE(c.asObject ? value.IsObject() : value.IsArray());
        EXPECT_EQ(value.Size(), c.size);
    }
}

} // namespace
