/*
 * Follows a console line from text to call: Parse splits it into a name and arguments, Choose
 * picks a method and converts the arguments to values, and call runs it with them. The target
 * functions write what they received into g_calls, which shows both the overload taken and the
 * values passed.
 */
#include "game/devtools/ConsoleLine.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_calls;

void SpawnMassOne(std::string text) {
    g_calls.push_back("1:" + text);
}
void SpawnMassTwo(std::string text, int count) {
    g_calls.push_back(Format("2:{0}:{1}", text, count));
}
void SetCoins(int amount) {
    g_calls.push_back(Format("coins:{0}", amount));
}
void ShakeCamera(float amount, float seconds) {
    g_calls.push_back(Format("shake:{0}:{1}", amount, seconds));
}
void Tint(Color colour, int layer) {
    g_calls.push_back(Format("tint:{0},{1},{2},{3}:{4}", colour.r, colour.g, colour.b, colour.a, layer));
}
int Twice(int value) {
    return value * 2;
}

// Order matters to the tests: index 0 is a SpawnMass that returns nothing. The {7} given with Tint
// is the layer used when the line names none.
std::vector<ConsoleMethod> Methods() {
    using ConsoleMethods::Make;
    return {Make("SpawnMass", &SpawnMassOne),  Make("SpawnMass", &SpawnMassTwo), Make("SetCoins", &SetCoins),
            Make("ShakeCamera", &ShakeCamera), Make("Tint", &Tint, {7}),         Make("Twice", &Twice)};
}

TEST(ConsoleLine, SplitsArgumentsAtSpacesOutsideQuotes) {
    struct Case {
        const char* text;
        std::vector<std::string> arguments;
    };
    // Runs of spaces count as one gap, and an empty quoted argument is dropped rather than kept as
    // an empty string. An unclosed quote ends with the text: "b gives b, and a lone quote gives
    // nothing.
    const Case cases[] = {
        {R"("Green Egg" 3)", {"Green Egg", "3"}},
        {"a   b", {"a", "b"}},
        {R"(a "" b)", {"a", "b"}},
        {R"(a ")", {"a"}},
        {R"(a "b)", {"a", "b"}},
        {"", {}},
        {"x ", {"x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleLine::SplitArguments(c.text), c.arguments) << c.text;

    // The print word is accepted in capitals and taken off before the name is read.
    const ConsoleLine::Command command = ConsoleLine::Parse(R"(PRINT SpawnMass "Big Egg" 3)");
    EXPECT_TRUE(command.print);
    EXPECT_EQ(command.name, "SpawnMass");
    EXPECT_THAT(command.arguments, ElementsAre("Big Egg", "3"));
}

TEST(ConsoleLine, ChoosesTheOverloadThatTheArgumentsFillBest) {
    struct Case {
        const char* line;
        std::vector<std::string> calls;
    };
    // With one argument SpawnMass goes to the first overload, with two to the second. Method names
    // are matched by case, so setcoins finds nothing, and an argument that cannot be converted,
    // like the x for ShakeCamera, leaves zero.
    const Case cases[] = {
        {R"(print SpawnMass "two words" 3)", {"2:two words:3"}},
        {"SpawnMass Egg", {"1:Egg"}},
        {"SpawnMass Egg 4", {"2:Egg:4"}},
        // Filling stops at the first parameter, yet the only candidate runs with its zero value.
        {"SetCoins abc", {"coins:0"}},
        // Under the "en" forms "," separates thousands.
        {"ShakeCamera 1,5 2", {"shake:15:2"}},
        {"ShakeCamera 0.5 x", {"shake:0.5:0"}},
        {"Tint 1,0,0,0.5", {"tint:1,0,0,0.5:7"}},
        // A colour of three parts stays empty, and filling goes on with the next argument.
        {"Tint 1,0,0 2", {"tint:0,0,0,0:2"}},
        {"setcoins 1", {}},
        {"Nothing 1", {}},
    };
    const std::vector<ConsoleMethod> methods = Methods();
    for (const Case& c : cases) {
        // Emptied for each case, or calls from earlier lines would count towards this one.
        g_calls.clear();
        const ConsoleLine::Command command = ConsoleLine::Parse(c.line);
        const ConsoleLine::Choice choice = ConsoleLine::Choose(methods, command.name, command.arguments);
        // A negative index means that no method has the name; g_calls then stays empty, as the
        // last two cases expect.
        if (choice.method >= 0)
            methods[choice.method].call(choice.values);
        EXPECT_EQ(g_calls, c.calls) << c.line;
    }
}

TEST(ConsoleLine, GivesResultsAsText) {
    const std::vector<ConsoleMethod> methods = Methods();
    const ConsoleLine::Choice choice = ConsoleLine::Choose(methods, "Twice", {"21"});
    // Stops here on a failed choice, because the index is used directly below.
    ASSERT_GE(choice.method, 0);
    EXPECT_EQ(methods[choice.method].call(choice.values), "42");
    EXPECT_TRUE(methods[choice.method].hasResult);
    EXPECT_FALSE(methods[0].hasResult);
    // A missing argument still gets its place in the values, as an empty ConsoleValue.
    EXPECT_THAT(ConsoleLine::Choose(methods, "Twice", {}).values, ElementsAre(ConsoleValue()));
}

} // namespace
