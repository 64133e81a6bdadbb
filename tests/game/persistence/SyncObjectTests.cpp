/*
 * Pins the behaviour of a keyed tree and its JSON text by comparing exact strings, so key order,
 * escapes and number forms all count. Trees are filled through setters or parsed from text, then
 * written back out. Copying tests change one tree after storing or fetching a child and check
 * which other tree sees it. A streaming writer gets the same calls as a tree and must give
 * identical text.
 */
#include "game/persistence/sync/ZoSyncObject.h"
#include "support/SaveFixture.h"

#include <random>

using SyncTree = SaveTest;

TEST_F(SyncTree, WritesItsOwnJsonDialectInInsertionOrder) {
    ZoSyncObject tree;
    tree.SetValue(10, 0);
    tree.SetValue(2, "é\"\n😀");
    tree.SetValue(-1, 2.0f);
    tree.SetValue("big", 1e10f);
    tree.SetValue("tenth", 0.1f);
    tree.SetValue("long", int64_t{1} << 40);
    tree.SetValue("none", nullptr);
    tree.SetValue("10", true);
    // Integer and text keys share one namespace: setting "10" to true replaces the 0 stored under
    // 10 and keeps its first place. The 64-bit value is quoted, and the emoji becomes a surrogate
    // pair.
    const std::string json =
        R"({"10":true,"2":"\u00e9\"\n\ud83d\ude00","-1":2,"big":1E+10,"tenth":0.1,"long":"1099511627776","none":null})";
    EXPECT_EQ(tree.WriteToJson(), json);

    const ZoSyncObject read(json);
    EXPECT_EQ(read.WriteToJson(), json);
    EXPECT_EQ(read.GetInt(-1), 2);
    EXPECT_EQ(read.GetInt("tenth"), 0);
    EXPECT_EQ(read.TryGetString("none"), std::nullopt);
    EXPECT_THROW(read.GetBool(2), Error);
}

TEST_F(SyncTree, FloatsSurviveTheText) {
    // The comparison is exact, with no tolerance, so the text must carry enough digits to restore
    // the same float, and infinity must survive too.
    for (const float value : {1.0f / 3, 16777216.0f, 22.62644f, -1.1754944e-38f, INFINITY}) {
        ZoSyncObject tree;
        tree.SetValue(0, value);
        EXPECT_EQ(ZoSyncObject(tree.WriteToJson()).GetFloat(0), value);
    }
}

TEST_F(SyncTree, OnlyReferencesReachTheOriginal) {
    ZoSyncObject child(R"({"deep":{}})");
    ZoSyncObject parent;
    // Storing copies only the top level: "late", added to child afterwards, never shows in parent,
    // while the nested "deep" stays shared and receives "shared".
    parent.SetValue("a", child);
    child.SetValue("late", 1);
    child.GetSyncObjectReference("deep").SetValue("shared", 1);
    parent.GetSyncObject("a").SetValue("detached", 1);
    // The value comes first and the path second, so 5 lands under "3", then "1".
    parent.InsertValue(5, std::array{3, 1});
    EXPECT_EQ(parent.WriteToJson(), R"({"a":{"deep":{"shared":1}},"3":{"1":5}})");
}

TEST_F(SyncTree, AStoredViewDoesNotTieTwoTreesTogether) {
    ZoSyncObject source(R"({"a":{}})");
    ZoSyncObject parent;
    parent.SetValue("a", source.GetSyncObjectReference("a"));
    source.GetSyncObjectReference("a").SetValue("late", 1);
    source.GetUnorderedList()[0].SetValue("detached", 1);
    EXPECT_EQ(parent.WriteToJson(), R"({"a":{}})");
    EXPECT_EQ(source.WriteToJson(), R"({"a":{"late":1}})");
}

TEST_F(SyncTree, AKeyKeepsItsPlaceInATreeOfAnySize) {
    ZoSyncObject tree;
    for (int key = 0; key < 100; ++key) {
        tree.SetValue(key, 0);
        // Rewriting an older key must neither add an entry nor move it. With key 5, entry 2
        // becomes 5, the count is 6 and the last key is still "5".
        tree.SetValue(key / 2, key);
        ASSERT_EQ(tree.Count(), key + 1);
        ASSERT_EQ(tree.DeepCopy().GetInt(key / 2), key);
        ASSERT_EQ(tree.GetKeys().back(), ToText(key));
    }
    tree.Clear();
    EXPECT_FALSE(tree.ContainsKey(7));
}

TEST_F(SyncTree, PatchesMergeAndAnEmptyOneEmpties) {
    ZoSyncObject tree(R"({"1":{"0":5},"2":7,"3":{"0":1}})");
    // An empty subtree in the patch clears its target ("1"), a filled one merges ("3"), a new key
    // is added ("4"), and an unmentioned key stays ("2").
    tree.ApplyPatch(ZoSyncObject(R"({"1":{},"3":{"1":2},"4":{"0":9}})"));
    EXPECT_EQ(tree.WriteToJson(), R"({"1":{},"2":7,"3":{"0":1,"1":2},"4":{"0":9}})");
    // Bad input gives an empty tree instead of an exception, including nesting 100,000 levels
    // deep.
    for (const std::string& text : {std::string("[1]"), std::string("{"), Text::Repeat(R"({"a":)", 100'000)})
        EXPECT_TRUE(ZoSyncObject(text).IsEmpty());
}

// The same writes go to a tree and to the text writer, which must give the tree's text without holding it.
TEST_F(SyncTree, TheTextWriterWritesWhatTheTreeWould) {
    const auto write = []<class Node>(Node& node) {
        node.SetValue(10, 0);
        node.SetValue(2, "é\"\n😀");
        node.SetValue(-1, INFINITY);
        node.SetValue("tenth", 0.1f);
        node.SetValue("long", int64_t{1} << 40);
        node.SetValue("unsigned", uint64_t{1} << 63);
        node.SetValue("none", nullptr);
        node.SetValue("flag", true);
        node.SetValue("child", ZoSyncObject(R"({"a":[1,{"b":2}],"c":{}})"));
        Node nested;
        for (int key = 0; key < 60; ++key)
            nested.SetValue(key, key);
        // Replaces numbers with longer strings in the middle of the text, at keys 0, 7, up to 56,
        // without changing the order.
        for (int key = 0; key < 60; key += 7)
            nested.SetValue(key, "again");
        node.SetValue("nested", std::move(nested));
        // Keys out of order, as a list keyed by cell: numbers, then a number again, then words.
        Node keyed;
        for (const int key : {70000, 5120, 2, 7, 5120, 3})
            keyed.SetValue(key, key);
        keyed.SetValue("a\"b", 1);
        keyed.SetValue(2, "again");
        keyed.SetValue("a\"b", 2);
        node.SetValue("keyed", std::move(keyed));
        node.SetValue("empty", Node());
        // Key 10 was written first, so its longer replacement must go in ahead of everything added
        // since.
        node.SetValue(10, "rewritten in place");
    };
    ZoSyncObject tree;
    write(tree);
    SyncJsonWriter text;
    write(text);
    EXPECT_EQ(text.Count(), tree.Count());
    // Lists only direct children that hold something, so "empty" is left out.
    EXPECT_EQ(text.FilledTrees(), (std::vector<std::string>{"child", "nested", "keyed"}));
    EXPECT_EQ(SyncJsonWriter(tree).FilledTrees(), text.FilledTrees());
    EXPECT_EQ(SyncJsonWriter(tree).TakeJson(), tree.WriteToJson());
    EXPECT_EQ(text.TakeJson(), tree.WriteToJson());
    // Taking the text resets the writer, so the checks that need its content come first.
    EXPECT_EQ(text.TakeJson(), "{}");
}

// A number is written as the shortest text that reads back as it, in the form the general formatter gives.
TEST_F(SyncTree, NumbersAreWrittenAsTheFormatterWritesThem) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> exponent(-8.0f, 9.0f);
    std::uniform_real_distribution<float> share(0.0f, 1.0f);
    std::vector<float> values{0.0f,          -0.0f,           1.0f,        -7.0f,       0.1f,
                              1e-4f,         9.99e-5f,        1e7f,        9999999.0f,  16777216.0f,
                              3.4028235e38f, 1.17549435e-38f, 0.30000001f, 123456.789f, -2.5f};
    for (int i = 0; i < 20000; ++i) {
        const float magnitude = std::pow(10.0f, exponent(random));
        values.push_back((share(random) < 0.5f ? -1 : 1) * magnitude * share(random));
        // Adds the rounded twin of the value just pushed, so whole numbers are covered as well as
        // fractions.
        values.push_back(std::round(values.back()));
    }
    for (const float value : values) {
        SyncJsonWriter text;
        text.SetValue(0, value);
        ASSERT_EQ(text.TakeJson(), "{\"0\":" + ToText(value, "R") + "}") << value;
    }
}

TEST_F(SyncTree, TextIsReadIntoTheNarrowestKinds) {
    // An expected tree of "{}" also means that the read must report failure. Nesting of 200 levels
    // is accepted and 201 refused, as are trailing text and an array at the root. A repeated key
    // keeps its first place but takes the last value.
    const struct {
        std::string text;
        std::string tree;
    } cases[] = {
        {R"({"a":1,"b":2,"a":{"c":3}})", R"({"a":{"c":3},"b":2})"},
        {R"({"big":4294967296,"top":18446744073709551615,"high":9223372036854775808,"neg":-5,"half":0.5})",
         R"({"big":"4294967296","top":0,"high":"-9223372036854775808","neg":-5,"half":0.5})"},
        {R"({"list":[1,[2,{"x":null}],"s",{}],"empty":{},"flag":false})",
         R"({"list":[1,[2,{"x":null}],"s",{}],"empty":{},"flag":false})"},
        {Text::Repeat(R"({"a":)", 200) + "1" + Text::Repeat("}", 200),
         Text::Repeat(R"({"a":)", 200) + "1" + Text::Repeat("}", 200)},
        {Text::Repeat(R"({"a":)", 201) + "1" + Text::Repeat("}", 201), "{}"},
        {R"({"a":1} 2)", "{}"},
        {"[{}]", "{}"},
    };
    for (const auto& [text, tree] : cases) {
        ZoSyncObject read;
        EXPECT_EQ(read.ReadFromJson(text), tree != "{}") << text;
        EXPECT_EQ(read.WriteToJson(), tree) << text;
    }
    // The number is quoted only when written; in the tree it still reads as a 64-bit integer.
    EXPECT_EQ(ZoSyncObject(R"({"big":4294967296})").GetLong("big"), 4294967296);
}
