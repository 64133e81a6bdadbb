/*
 * Checks the data helpers where they meet bad input or differ from one another: number and truth
 * parsing, dictionaries, weighted picks, lenient JSON, compression, spreadsheets and screenshots.
 * Several cases set two similar helpers side by side, so that a change that makes one behave like
 * the other shows up. Some go through state that the whole program shares, such as the log sinks,
 * the printing switch and the asset folder, and set it before they read. The spreadsheet cases
 * write their source file first and build the database from it.
 */
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/collections/UberDictionary.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/data/ConvertExtensions.h"
#include "game/core/data/DataExtensions.h"
#include "game/core/data/JsonUtil.h"
#include "game/core/data/UExt.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/module/ModuleUtilities.h"
#include "game/core/random/ChanceBag.h"
#include "game/core/random/RangeI.h"
#include "game/core/random/WeightedDraw.h"
#include "game/core/random/WeightedList.h"
#include "game/core/scene/ScreenShotUtil.h"
#include "game/core/spreadsheet/ExcelTextDatabase.h"
#include "game/core/spreadsheet/ExcelXMLDatabase.h"
#include "game/core/text/CustomJSON.h"
#include "game/core/text/StringUtil.h"
#include "game/sdk/helpers/ZentaJson.h"

#include <gmock/gmock.h>

TEST(Conversions, LookAlikeHelpersDifferOnBadValues) {
    const ConfigRow row = {{"bad", "12.5"}, {"flag", "X"}, {"off", "false"}};
    EXPECT_EQ(row.GetInt("absent", 5), 5);
    // The default stands in for an absent column alone: a cell that is there but is no whole
    // number reads as 0. The converter on the next line returns the default for the same text.
    EXPECT_EQ(row.GetInt("bad", 5), 0);
    EXPECT_EQ(ConvertExtensions::Int("12.5", 5), 5);
    EXPECT_EQ(UExt::Int32(Json()), -1);
    EXPECT_TRUE(row.GetBool("flag"));
    EXPECT_FALSE(row.GetBool("off", true));
    // The row's getter reads the text "false" as false against a default of true, while this
    // converter gives true for the same arguments, so neither can replace the other.
    EXPECT_TRUE(ConvertExtensions::Bool("false", true));
    EXPECT_EQ(DataExtensions::CalculateMD5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
    // A character outside ASCII is hashed as one question mark, although é takes two bytes in
    // UTF-8. This helper also writes upper-case hex where the other writes lower-case.
    EXPECT_EQ(UExt::CalculateMD5Hash("é"), Text::ToUpper(DataExtensions::CalculateMD5Hash("?")));
    // One number prints alone and two print as a pair, in the order given: the empty second part
    // of "3," reads as 0 and gives "3-0". Three parts are no range and give 0.
    for (const auto& [cell, range] : {std::pair("2,5", "2-5"), {"7", "7"}, {"1,2,3", "0"}, {"3,", "3-0"}})
        EXPECT_EQ(RangeI(cell).ToReadableString(), range);
}

// Each getter reads its own type's range: a cell beyond it reads as 0, an absent column as the default.
TEST(ConfigRow, EachNumberGetterReadsItsOwnRange) {
    // 5000000000 is above the 32-bit limit of 2147483647 but fits 64 bits. 10000000000000000000 is
    // above the signed 64-bit limit, about 9.2e18, but below the unsigned one, about 1.8e19.
    const ConfigRow row = {{"big", "5000000000"}, {"minus", "-2"}, {"huge", "10000000000000000000"}, {"half", "0.5"}};
    EXPECT_EQ(row.GetInt("big", 7), 0);
    EXPECT_EQ(row.GetLong("big", 7), 5'000'000'000);
    EXPECT_EQ(row.GetUInt("minus", 7), 0u);
    EXPECT_EQ(row.GetInt("minus", 7), -2);
    EXPECT_EQ(row.GetLong("huge", 7), 0);
    EXPECT_EQ(row.GetUlong("huge", 7), 10'000'000'000'000'000'000u);
    EXPECT_EQ(row.GetUlong("half", 7), 0u);
    EXPECT_FLOAT_EQ(row.GetFloat("half", 7), 0.5f);
    EXPECT_EQ(row.GetUInt("absent", 7), 7u);
    EXPECT_EQ(row.GetLong("absent", -7), -7);
    EXPECT_EQ(row.GetUlong("absent", 7), 7u);
    EXPECT_FLOAT_EQ(row.GetFloat("absent", 7.5f), 7.5f);
}

TEST(UberDictionary, ReadsNeverAddAndTheSwitchKeepsTheFirstValue) {
    UberDictionary<int, int> map("map", "test");
    // Unlike operator[] of std::map, reading a missing key gives the value type's default without
    // storing it, so the count stays 0.
    EXPECT_EQ(map[7], 0);
    EXPECT_EQ(map.Count(), 0);
    map.Add(7, 1);
    // With the switch not yet set, adding a key again replaces its value, 1 by 2. Once it is set,
    // the value held stays and the 3 is dropped.
    map.Add(7, 2);
    DebugSystem::CheckForMissingOrDupedKeys = true;
    map.Add(7, 3);
    EXPECT_EQ(map[7], 2);
}

TEST(UberDictionary, ANullKeyIsNeverStoredAndReadsAsTheDefault) {
    std::vector<std::string> errors;
    Log::AddSink([&](Log::Severity severity, const std::string& message) {
        if (severity == Log::Severity::Error)
            errors.push_back(message);
    });
    UberDictionary<Shared<int>, int> map("map", "test");
    map.Set(nullptr, 4);
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map[nullptr], 0);
    // The null key is used twice, to set and to read, yet the whole case may log just this one
    // error.
    EXPECT_EQ(errors, std::vector<std::string>{"key is null"});
}

TEST(WeightedDraws, TiesGoToTheEarlierEntryAndUndrawnEntriesRunOut) {
    const std::vector weights = {1.f, 1.f, 2.f};
    // The running sums of the weights are 1, 2 and 4, and the first sum that reaches the roll
    // wins: a roll of exactly 2 still gives index 1, while 2.1 gives index 2. A roll above the
    // total of 4 gives -1.
    for (const auto& [roll, index] : {std::pair(0.f, 0), {1.f, 0}, {2.f, 1}, {2.1f, 2}, {4.1f, -1}})
        EXPECT_EQ(WeightedDraw::Find(weights, roll, std::identity()), index);

    WeightedList<std::string> list;
    // The third argument makes the entry count as drawn already. Its weight of 100 against 1 would
    // win almost every draw if the list did not pass it over.
    list.Add("seen", 100, 1);
    list.Add("new", 1);
    EXPECT_EQ(list.GetRandomUnSelectElementWeighted(), "new");
    // The draw before has used up "new", so no entry is left for this one.
    EXPECT_EQ(list.GetRandomUnSelectElementWeighted(), "");

    // The chances add up to 0.75, not 1, and a draw must still yield an entry, also when only one
    // is left.
    ChanceBag<int> bag(1, 0.25f, 2, 0.5f);
    const int removed = [&] {
        const auto pair = bag.RandomPair();
        bag.Remove(pair);
        return pair->Item;
    }();
    // The items are 1 and 2, so 3 less the removed one is the other, whichever the first draw
    // took.
    EXPECT_EQ(bag.Random(), 3 - removed);
}

// Both lists give null for an index past the end; the game's tells it through the error report to the SDK, the
// SDK's through its own log, which is quiet while that log is switched off.
TEST(WeightedDraws, AnIndexPastTheEndGivesNullAndIsToldTheListsOwnWay) {
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&](Log::Severity severity, const std::string& line) {
        if (severity == Log::Severity::Error)
            errors.push_back(line);
    });
    WeightedList<int> game;
    game.Add(7, 1);
    Oxa::WeightedList<int> sdk;
    sdk.Add(7, 1);
    const bool printing = LogUtils::print;
    LogUtils::print = false;
    EXPECT_EQ(game[1], nullptr);
    EXPECT_EQ(sdk[1], nullptr);
    // Both lists were asked for index 1 while printing was off, so a single line here proves that
    // the SDK's list kept quiet.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("msg:Trying to access element in WeightedList")));
    errors.clear();
    LogUtils::print = true;
    EXPECT_EQ(sdk[1], nullptr);
    EXPECT_THAT(errors, testing::ElementsAre(testing::Not(testing::HasSubstr("msg:"))));
    ASSERT_NE(game[0], nullptr);
    EXPECT_EQ(game[0]->Element, 7);
    EXPECT_EQ(sdk[0]->Element, 7);
    LogUtils::print = printing;
    // The sink writes to a local of this case, so it has to go before that local does.
    Log::RemoveSink(sink);
}

TEST(LenientJson, ReadsItsDialectsAndAlwaysEnds) {
    // Commas may be missing or doubled, the later of two equal keys wins, an unknown escape is
    // dropped and text after the value is ignored. An exponent counts only in a number with a
    // decimal point: 1.5e3 gives 1500.0, but 1e5 gives 0.
    EXPECT_EQ(ZentaJson::Deserialize(R"( {"a":1 "a":[1e5,,1.5e3 "\q\u00e9"]} tail)").Dump(), R"({"a":[0,1500.0,"é"]})");
    // A # starts a comment that runs to the end of its line, and writing escapes characters
    // outside ASCII.
    EXPECT_EQ(CustomJSON::Deserialize("{# note\n\"k\":\"é\"}").ToString(), R"({"k":"\u00e9"})");
    // The last text opens 100,000 lists and closes none: a parser has to give up on such depth
    // instead of exhausting the stack.
    for (const std::string& text :
         {std::string("[:]"), std::string("{\"a\"::}"), std::string("{\"a\" 1}"), std::string(100'000, '[')}) {
        EXPECT_TRUE(ZentaJson::Deserialize(text).IsNull());
        EXPECT_TRUE(CustomJSON::Deserialize(text, true).isNull());
        EXPECT_THAT([&] { CustomJSON::Deserialize(text); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("Invalid JSON: (1:")));
    }
    // The second argument turns the failures above into null, but not this one.
    EXPECT_THROW(CustomJSON::Deserialize("1e5", true), Error);
}

TEST(JsonMemberIgnoringCase, FindsTheFirstMemberOfAnyCaseAndNothingElse) {
    const Json pack = Json::Parse(R"({"SAVEID":"first","saveId":"second","Größe":1,"list":[{"num":2}]})");
    // Case is ignored beyond ASCII too, as Ö matches ö. A mere beginning of a name, "save", finds
    // nothing, and neither does "num", which sits deeper down inside the list.
    const std::pair<std::string_view, Json> cases[] = {
        {"saveid", "first"}, {"SaveId", "first"}, {"größe", 1}, {"GRÖßE", 1}, {"save", Json()}, {"num", Json()},
    };
    for (const auto& [name, found] : cases)
        EXPECT_EQ(JsonMemberIgnoringCase(pack, name).Dump(), found.Dump()) << name;
    EXPECT_TRUE(JsonMemberIgnoringCase(pack["list"], "num").IsNull());
    EXPECT_TRUE(JsonMemberIgnoringCase(Json("saveId"), "saveId").IsNull());
}

TEST(StringUtil, DecompressingChecksTheClaimedLength) {
    for (const char* text : {"", "héllo"})
        EXPECT_EQ(StringUtil::DecompressGZIP(StringUtil::CompressGZIP(text)), text);
    // The compact form is Base64 over a four-byte length, lowest byte first, and the gzip stream.
    // The two lengths claim 2147483647 and 1 for a text of 5 bytes. The second needs its explicit
    // size of 4, since a C string would end at its first zero byte.
    for (const std::string& length : {std::string("\xFF\xFF\xFF\x7F"), std::string("\x01\0\0\0", 4)})
        EXPECT_THROW(StringUtil::DecompressGZIP(Base64::Encode(length + Gzip::Compress("hello"))), Error);
}

// The module's compact form is the SDK layer's, read either way; a length that disagrees with the stream only cuts the
// module's reading short, where the SDK layer's refuses it.
TEST(StringUtils, SharesTheCompactFormAndReadsADamagedLengthAsACut) {
    for (const char* text : {"", "héllo"}) {
        EXPECT_EQ(StringUtils::CompressGZIP(text), StringUtil::CompressGZIP(text));
        EXPECT_EQ(StringUtils::DecompressGZIP(StringUtil::CompressGZIP(text)), text);
    }
    const std::string stream = Gzip::Compress("hello");
    EXPECT_EQ(StringUtils::DecompressGZIP(Base64::Encode(std::string("\x01\0\0\0", 4) + stream)), "h");
    EXPECT_EQ(StringUtils::DecompressGZIP(Base64::Encode(std::string("\xFF\xFF\xFF\x7F") + stream)), "hello");
    // A length with no stream after it is an error even here: only a wrong length is forgiven.
    EXPECT_THROW(StringUtils::DecompressGZIP(Base64::Encode(std::string("\x05\0\0\0", 4))), Error);
    // The three flags are for letters only, letters or digits, and those with underscores. The
    // empty text fails all three, and so does the last one, é in UTF-8, since only ASCII letters
    // count.
    const std::pair<const char*, std::array<bool, 3>> cases[] = {
        {"", {false, false, false}},   {"abc", {true, true, true}},    {"ab1", {false, true, true}},
        {"a_1", {false, false, true}}, {"a-1", {false, false, false}}, {"\xC3\xA9", {false, false, false}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringUtils::IsAlpha(text), expected[0]) << text;
        EXPECT_EQ(StringUtils::IsAlphaNumeric(text), expected[1]) << text;
        EXPECT_EQ(StringUtils::IsAlphaNumericWithUnderscore(text), expected[2]) << text;
    }
}

TEST(ExcelTextDatabase, KeepsTheRowsBeforeAFault) {
    Assets::SetFolder(Application::DataFolder());
    // In the first row e:2 leaves A and B empty, and m:2 joins the next two lines into C with a
    // line break between them. The second row is faulty and must not cost the first.
    Files::WriteAtomic(Assets::Folder() / "Data/Sheet.txt",
                       "Num Columns: 3\nA\nB\nC\nROW:\ne:2\nm:2\nx\ny\nROW:\nd:1\ne:3\n");
    const ExcelTextDatabase sheet({"Sheet"});
    ASSERT_EQ(sheet.Rows.size(), 1u);
    EXPECT_EQ(sheet.Rows[0].ToString(), "(1 of 3 filled)[A: ][B: ][C: x\r\ny]");
}

namespace {

// A book in a content folder of the test's own.
void WriteWantedBook() {
    Assets::SetFolder(Application::DataFolder());
    // The wanted sheet stands second, so it has to be found by name. The index of a cell counts
    // from 1, so ss:Index="2" puts x under B and leaves A empty.
    Files::WriteAtomic(Assets::Folder() / "data/Book.xml", R"(<Workbook><Worksheet ss:Name="Other"/>
        <Worksheet ss:Name="Wanted"><Table>
        <Row><Cell><Data ss:Type="String">A</Data></Cell><Cell><Data ss:Type="String">B</Data></Cell></Row>
        <Row/>
        <Row><Cell ss:Index="2"><Data>x</Data></Cell></Row>
        </Table></Worksheet></Workbook>)");
}

} // namespace

TEST(ExcelXMLDatabase, PlacesIndexedCellsAndSkipsEmptyRows) {
    WriteWantedBook();
    const ExcelXMLDatabase sheet("Book", "Wanted");
    ASSERT_EQ(sheet.Rows.size(), 1u);
    EXPECT_EQ(sheet.Rows[0].ToString(), "(1 of 2 filled)[A: ][B: x]");
}

// The names that a start of the game listed from its content folder end with its world: the next world finds the
// assets of the folder it reads.
TEST(ExcelXMLDatabase, ReadsTheFolderOfItsOwnWorldAfterAStartListedAnother) {
    AssetLoaderService::Initialize(false);
    // Proves that the first listing lacks the book, so finding it later can only come from a new
    // listing.
    ASSERT_FALSE(AssetLoaderService::IsDefined("Book"));
    Engine::EndWorld();
    WriteWantedBook();
    EXPECT_EQ(ExcelXMLDatabase("Book", "Wanted").Rows.size(), 1u);
}

TEST(ScreenShotUtil, ClipsToTheScreenAndStaysInItsFolder) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    std::string png;
    const ScreenShotUtil::Callback read = [&](const std::string& path) { png = Files::Read(path).value_or(""); };
    // The part of the rectangle left of and below zero is cut off, which leaves 30 by 20 of the 40
    // by 30 asked for.
    ScreenShotUtil::CaptureCamera(camera, {{-10, -10}, {30, 20}}, read, "corner");
    // A PNG starts with an 8-byte signature, then a 4-byte length and a 4-byte chunk name. Width
    // and height follow, highest byte first: 1e is 30 and 14 is 20.
    constexpr size_t kSizeInHeader = 16;
    EXPECT_EQ(Text::ToHex(png.substr(kSizeInHeader, 8)), "0000001e00000014");
    EXPECT_THROW(ScreenShotUtil::CaptureCamera(camera, read, "../outside"), Error);
}
