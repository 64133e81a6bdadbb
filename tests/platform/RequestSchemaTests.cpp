/*
 * Checks the rules that requests and documents are held to before a function or collection takes
 * them. Read applies a rule to raw text, CheckDocument to a parsed document, and CheckNamed asks a
 * callback whether the ids in a request exist. Each reports a refusal by throwing SchemaRefusal,
 * whose Field names the culprit, and the tests turn that into a word to compare. Rules are found
 * by collection, where an unknown name gives null, or by function.
 */
#include "platform/backend/RequestSchema.h"

#include <gtest/gtest.h>

namespace {

using Kind = Platform::FieldRule::Kind;

// The field that the rule refuses in the text, or "taken".
std::string Verdict(const Platform::RequestRule& rule, const std::string& text) {
    try {
        Platform::RequestSchema::Read(rule, text);
        return "taken";
    } catch (const Platform::SchemaRefusal& refusal) {
        // An empty field name means that the request as a whole was refused, not one of its
        // fields.
        return refusal.Field().empty() ? "the request" : refusal.Field();
    }
}

TEST(RequestSchema, EachKindTakesOnlyItsOwnValuesAndARefusalNamesTheField) {
    // The two numbers bound the value of a number, the length of a text or id and the entry count
    // of a list or object; the last true makes "r" required. The limit of 64 bytes comes before
    // the fields: sixty letters in "r" make 68 bytes with the JSON around them, and the verdict
    // below is "the request", although "r" alone would be too long too.
    const Platform::RequestRule rule{.mostBytes = 64,
                                     .fields = {{"n", Kind::Whole, 0, 10},
                                                {"t", Kind::WholeOrText, 0, 10},
                                                {"s", Kind::Text, 0, 3},
                                                {"i", Kind::Id, 0, 8},
                                                {"f", Kind::Flag},
                                                {"l", Kind::List, 0, 2},
                                                {"o", Kind::Object, 0, 1},
                                                {"r", Kind::Text, 0, 5, true}}};
    struct Case {
        const char* fields;
        const char* verdict;
    };
    // Each kind is tried at its edge and just past it. A number sent as text must be written
    // plainly, so "7" passes while "07" and " 7" do not, though both could be read as 7. An id may
    // be empty but takes no space or slash, a flag takes 1 as well as true, and the field "x",
    // which has no rule, passes whatever it holds.
    for (const Case& c : {
             Case{R"("n":10)", "taken"},
             Case{R"("n":11)", "n"},
             Case{R"("n":-1)", "n"},
             Case{R"("n":1.5)", "n"},
             Case{R"("n":"7")", "n"},
             Case{R"("n":1e30)", "n"},
             Case{R"("t":"7")", "taken"},
             Case{R"("t":7)", "taken"},
             Case{R"("t":"07")", "t"},
             Case{R"("t":" 7")", "t"},
             Case{R"("t":"11")", "t"},
             Case{R"("t":"7x")", "t"},
             Case{R"("s":"abc")", "taken"},
             Case{R"("s":"abcd")", "s"},
             Case{R"("s":3)", "s"},
             Case{R"("i":"club_1")", "taken"},
             Case{R"("i":"")", "taken"},
             Case{R"("i":"a b")", "i"},
             Case{R"("i":"a/b")", "i"},
             Case{R"("i":"123456789")", "i"},
             Case{R"("f":true)", "taken"},
             Case{R"("f":1)", "taken"},
             Case{R"("f":2)", "f"},
             Case{R"("f":"true")", "f"},
             Case{R"("l":[1,2])", "taken"},
             Case{R"("l":[1,2,3])", "l"},
             Case{R"("l":{})", "l"},
             Case{R"("o":{"a":1})", "taken"},
             Case{R"("o":{"a":1,"b":2})", "o"},
             Case{R"("o":[])", "o"},
             Case{R"("x":[[[1]]])", "taken"},
         }) {
        // The required "r" goes along in each request, as in {"r":"","n":11}, so that only the
        // field under test can be refused. It also shows that an empty text counts as present.
        EXPECT_EQ(Verdict(rule, std::string(R"({"r":"",)") + c.fields + "}"), c.verdict) << c.fields;
    }
    EXPECT_EQ(Verdict(rule, "{}"), "r");
    // A null counts as absent, so it does not satisfy a required field.
    EXPECT_EQ(Verdict(rule, R"({"r":null})"), "r");
    // The whole: too long to be read, no JSON; a value that is no object is left to the function.
    EXPECT_EQ(Verdict(rule, R"({"r":")" + std::string(60, 'a') + R"("})"), "the request");
    // The JSON breaks off after the colon, so there is no field to name.
    EXPECT_EQ(Verdict(rule, R"({"r":)"), "the request");
    EXPECT_EQ(Verdict(rule, "[1]"), "taken");
    EXPECT_EQ(Verdict(rule, ""), "taken");
}

TEST(RequestSchema, OnlyTheGamesCollectionsHaveRulesAndTheServerKeepsItsOwn) {
    for (const char* name : {"play_baseinfo", "level_home", "user_mails", "tower_level/tower_map/Map_12", "configs"})
        EXPECT_NE(Platform::RequestSchema::OfCollection(name), nullptr) << name;
    // Names must match exactly: Map_12 has a rule above, but neither the next number nor one with
    // a leading zero does, and a known collection with more path behind it is unknown.
    for (const char* name : {"junk_coll", "documents", "club_chest_points", "user_mails/abc",
                             "tower_level/tower_map/Map_13", "tower_level/tower_map/Map_01", ""})
        EXPECT_EQ(Platform::RequestSchema::OfCollection(name), nullptr) << name;
    EXPECT_TRUE(Platform::RequestSchema::IsServerKept("configs"));
    EXPECT_TRUE(Platform::RequestSchema::IsServerKept("black_board"));
    EXPECT_FALSE(Platform::RequestSchema::IsServerKept("play_baseinfo"));

    const Platform::RequestRule& camp = *Platform::RequestSchema::OfCollection("play_baseinfo");
    // The largest 32-bit signed number still fits an int, yet it is refused for camp_power, while
    // 504 passes below.
    EXPECT_THROW(Platform::RequestSchema::CheckDocument(camp, Json::Parse(R"({"camp_power":2147483647})")),
                 Platform::SchemaRefusal);
    EXPECT_THROW(Platform::RequestSchema::CheckDocument(camp, Json::Object({{"x", std::string(20000, 'a')}})),
                 Platform::SchemaRefusal);
    EXPECT_NO_THROW(
        Platform::RequestSchema::CheckDocument(camp, Json::Parse(R"({"camp_power":504,"total_stars":83})")));
}

// The ids of the rules of the clubs', friends' and invites' functions name what exists; an empty one names nothing
// and is the function's to take or refuse.
TEST(RequestSchema, IdsThatNameAClubOrAPlayerAreMatchedToThoseThatExist) {
    using Names = Platform::FieldRule::Names;
    // Only club_1 exists as a club, and only npc_1 and ann as players, so "bo" and "nobody" are
    // the ids to be refused.
    const auto exists = [](Names names, const std::string& id) {
        return names == Names::Club ? id == "club_1" : id == "npc_1" || id == "ann";
    };
    // In the change of leader the club and "ann" both exist, so the refusal must pass over them
    // and name member_id.
    const struct {
        const char* function;
        const char* request;
        const char* verdict;
    } cases[] = {
        {"club-join", R"({"league_id": "club_1"})", "taken"},
        {"club-join", R"({"league_id": "club_2"})", "league_id"},
        {"club-join", R"({"league_id": ""})", "taken"},
        {"club-change_leader", R"({"league_id": "club_1", "uid": "ann", "member_id": "bo"})", "member_id"},
        {"social-send_gift", R"({"friend_uid": "npc_1"})", "taken"},
        {"social-send_gift", R"({"friend_uid": "npc_2"})", "friend_uid"},
        {"friends-accept", R"({"accept_uid": "nobody"})", "accept_uid"},
        {"invite-assign_pos", R"({"assign_uid": "nobody", "assign_pos": 1})", "assign_uid"},
        {"social-init", R"({"friend_uid": "nobody"})", "taken"}, // a field that the function does not read
    };
    for (const auto& test : cases) {
        const Platform::RequestRule& rule = Platform::RequestSchema::OfFunction(test.function);
        std::string verdict = "taken";
        try {
            // The check itself knows no clubs or players; it passes each id on to the callback
            // with the kind of thing that it should name.
            Platform::RequestSchema::CheckNamed(rule, Json::Parse(test.request), exists);
        } catch (const Platform::SchemaRefusal& refusal) {
            verdict = refusal.Field();
        }
        EXPECT_EQ(verdict, test.verdict) << test.function << " " << test.request;
    }
}

} // namespace
