/*
 * Checks the saved records in the three forms they can take: a JSON tree with numbered keys, a
 * binary layout and a shorter byte stream. Most tests spell bytes as words that Layout turns into
 * a buffer, read them into a fresh record, and compare the record's exported JSON or its fields
 * with a hand-written value. CurrentFormats feeds the round trip, the truncation test and the
 * damage test, so a new row there is covered by all three. The other tests pin what older layouts,
 * sparse JSON and messages leave in a record. Messages that loading reports gather in the
 * fixture's errors string, which has to be emptied before a later check can expect it clean.
 */
#include "game/core/data/FogGroupID.h"
#include "game/core/time/TimeStamp.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/files/FeatureRecords.h"
#include "game/persistence/records/files/RewardRecords.h"
#include "game/persistence/records/files/SaveData_InnerMetrics.h"
#include "game/persistence/records/files/SaveData_ObjectDefState.h"
#include "game/persistence/records/files/SaveData_PurchaseHistory.h"
#include "game/persistence/records/files/SaveData_Settings.h"
#include "game/persistence/records/files/SaveData_Tutorial.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/persistence/records/level/SaveData_FogMap.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/persistence/records/objects/CreatureRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/records/player/BuffRecords.h"
#include "game/persistence/records/player/PlayerPartRecords.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_EventCheats.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/sync/ZoSyncObject.h"
#include "game/services/analytics/UserDayAction.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/land/DeadLevel.h"
#include "support/SaveFixture.h"

namespace {

using testing::HasSubstr;
using MakeRecord = Shared<IBinarySerialization> (*)();

// Each instantiation is a plain function, so a table row can hold it as a MakeRecord pointer. A
// call gives a new record, which matters because reading writes into the record: a second form
// read into the same one could pass on values left by the first.
template <class T>
Shared<IBinarySerialization> Make() {
    return MakeShared<T>();
}

// One record's value in each of its forms, written by hand. Single quotes in the JSON stand for double ones.
struct FormatCase {
    // Names the failing row in the test output; nothing looks a case up by it.
    const char* name;
    MakeRecord make;
    // Compared as text with the export, so the order of keys counts and follows the order in which
    // the record writes them, not their numbers: in the object's case key 6 stands before key 5.
    std::string json;
    // Words for Layout: a bare whole number takes four bytes, b marks one byte, h two and L eight;
    // a decimal point makes a float, T and F are flags, and a leading quote starts a string.
    std::string binary;
    // Left empty for a record that is not checked as a stream. The default lets such a row end
    // after its binary words.
    std::string stream{};
};

// The timer is a record within a record, and each level starts with its own format number. The two
// byte forms differ here only in the width of that number: four bytes in the binary, one in the
// stream.
const std::string kTimerJson = "{'0':1.5,'1':4,'2':{'0':2,'1':6}}";
const std::string kTimerBinary = " 1 1.5 4.0 T 1 2.0 6.0 ";
const std::string kTimerStream = " 1b 1.5 4.0 T 1b 2.0 6.0 ";

// The id 4294967297 is 2^32 + 1, so a reader or writer that cut it to 32 bits would turn it into 1
// and fail the comparison. Numbers of 64 bits are quoted in the JSON, while smaller ones stand
// bare.
const std::string kPlainJson = "{'0':'4294967297','1':'Seed','5':false,'18':0,'19':false,'20':false,'23':1,'24':1,'25':"
                               "true,'27':6,'26':true,'28':0,'29':'','30':'','31':'','32':''}";
const std::string kPlainBinary = " 10 4294967297L 'Seed F F F F F F F F F F F F 0.0 F F F F F 1 1 T T 0 ' ' ' ' ";
// The stream holds the definition's code, 70000, where the other forms hold the name Seed. Reading
// it back needs the code table that the RecordFormats constructor fills.
const std::string kPlainStream = " 10b 4294967297L 70000 F F F F F F F F F F T T F F F F F F 0.0 F F ' ' ' ";

// Keys 0 to 4 of part 15 show how an absent part looks: the empty object at key 2 is a single F in
// the binary, and the stream has nothing for it.
const std::string kCreatureJson =
    "{'0':'9','1':'Seed','2':{'x':1,'y':2,'z':2},'5':false,'15':{'0':'Level_Home','1':'Away','2':{},'3':12,'4':'Pip'},'"
    "18':0,'19':false,'20':false,'23':1,'24':1,'25':false,'27':6,'26':false,'28':0,'29':'','30':'','31':'','32':''}";
const std::string kCreatureBinary =
    " 10 9L 'Seed T 1.0 2.0 2.0 F F F F F F F F F T 2 'Level_Home 'Away F 12 'Pip F 0.0 F F F F F 1 1 F F 0 ' ' ' ' ";
// The position is not carried over: the JSON has one at 1, 2, but the stream has F in its place. A
// creature read from its stream therefore cannot be compared with the JSON it came from.
const std::string kCreatureStream =
    " 10b 9L 70000 F F F F F T 4b 'Level_Home 'Away 12 'Pip F F F F F F F F F F F F 0.0 F F ' ' ' ";

// The cell's key 3_12 is not stored in the byte forms; it follows from the coordinates 3 and 12. A
// change to how the key is put together shows up here as a difference in the JSON only.
const std::string kBoardJson = "{'0':{'3_12':{'0':3,'1':12,'2':{'0':2,'1':5,'2':9,'3':7,'4':1},'3':true,'4':false,'5':'"
                               "B','6':'Key'}},'1':{'1':{'0':'4_5'},'2':{'0':'A'},'3':5,'4':3}}";
const std::string kBoardBinary = " 1 1 2 3 12 T 1 2 5 9 7 1.0 T F 'B 'Key 3 5 1 0b 1 '4_5 0b 1 'A 3 ";
// Shorter than the binary in more than its number widths: the part after the coordinates ends at 7
// and drops the 1.0 that follows it in the binary.
const std::string kBoardStream = " 1b 1h 3b 3 12 T 1b 2b 5 9 7 T F 'B 'Key 3b 5b 0b 0b 1 '4_5 0b 1 'A 3 ";

// Key -1 of the nested part holds that part's own format number, 2, which comes first in the
// bytes, before 25 and 30.
const std::string kShopJson =
    "{'0':{'0':'u'},'1':{'0':'h'},'2':{'-1':2,'0':25,'1':30,'2':4,'3':26,'4':'11','5':'12','6':'13'},'3':true,'4':"
    "false,'5':{'0':'e'},'6':{'0':'c'},'7':{'0':'d'},'8':{'t':{'0':'t','1':'p','2':3,'3':1}},'9':false,'10':true,'11':{"
    "'l':{'0':'l','1':2}},'12':{'g':{'0':'g','1':'99'}},'13':false,'14':true}";
const std::string kShopBinary =
    " 19 1 'u 1 'h T 2 25 30 4 26 11L 12L 13L T F 1 'e 1 'c 1 'd 1 1 't 'p 3 1 F T 1 1 'l 2 1 2 'g 99L F T F F F F ";
// The lists holding c and d and the entry g with 99 are absent from the stream, though the binary
// has them. Streams of format 13 still carried the two lists, which OldPlayerFilesAreRead relies
// on.
const std::string kShopStream =
    " 19b 1 'u 1 'h T 2b 25 30 4 26 11L 12L 13L T F 1 'e 1 1b 't 'p 3 1 F T 1 1b 'l 2 F T F F F F ";

// Rows fill FormatCase by position: name, maker, JSON, binary, stream. When a record gains a
// field, its JSON and both byte layouts have to change together, and so do the shared fragments
// above, which are built into several rows. The table is made anew at each call, so no test can
// alter it for another.
std::vector<FormatCase> CurrentFormats() {
    return {
        {"object", Make<SaveData_DrawnObject>,
         "{'0':'5','1':'Seed','2':{'x':1.5,'y':2.25,'z':2.25},'3':2,'4':3,'6':" + kTimerJson +
             ",'5':true,'7':4,'8':5,'9':{'0':7,'1':8},'10':{'0':'Hut','1':{'0':1,'1':2},'2':6},'11':{'0':{'0':'Seed'},'"
             "1':{'0':" +
             kPlainJson +
             "}},'12':9,'14':{'0':'Term'},'16':{'0':'Imp','1':true},'18':2.5,'13':0.5,'17':{'0':{'0':'21'},'1':{},'2':{"
             "'0':'77'}},'19':true,'20':false,'21':'Alarm','22':'123','23':2,'24':3,'25':true,'27':6,'26':false,'28':4,"
             "'29':'Origin','30':'Chest','31':'End','32':'Start'}",
         "10 5L 'Seed T 1.5 2.25 2.25 T 2 3 T" + kTimerBinary +
             "T T 4 5 T 1 7.0 8.0 F T 1 'Hut 1 1.0 2.0 F 6 T 2 0b 1 'Seed 1" + kPlainBinary +
             "T 9 T 1 'Term F T 1 'Imp T 2.5 T 0.5 T 1 1 21L 0 T 1 77L T F T 'Alarm 123L 2 3 T F 4 'Origin 'Chest 'End "
             "'Start",
         "10b 5L 70000 T 1.5 2.25 T 2h 3h T 4h 5h T 1b 'Hut 1b 1.0 2.0 F 6 T 2b 1 70000 1" + kPlainStream +
             "F T 1b 1 21L 0 T 1b 77L F T 'Alarm 123L T 2b 3b T F T" + kTimerStream +
             "T T 1b 7.0 8.0 F T 9 T 1b 'Term T 1b 'Imp T 2.5 T 0.5 T 'Chest 'End 'Start"},
        {"creatures", Make<SaveData_OwnedMonsters>, "{'0':{'9':" + kCreatureJson + "}}", "1 1" + kCreatureBinary,
         "1b 1" + kCreatureStream},
        {"level", Make<SaveData_Level>,
         "{'0':40,'1':" + kBoardJson + ",'2':{'1':" + kPlainJson +
             "},'3':{'0':{'x':1,'y':2,'z':-10},'1':8},'4':{'g':{'0':'g','1':40000,'2':false,'3':true}},'5':" +
             kTimerJson +
             ",'6':{'0':1,'1':2,'2':0.5,'3':3,'4':4,'5':5,'6':6,'7':7,'8':8,'9':{'0':1,'1':2},'10':{'0':1,'1':1},'11':{"
             "'0':2,'1':2},'12':{'0':3,'1':3},'13':13},'7':true,'8':6,'9':false,'10':30,'11':2,'12':'v'}",
         "8 6 40" + kBoardBinary + "1" + kPlainBinary + "1 1.0 2.0 -10.0 8.0 1 2 'g 40000 F T" + kTimerBinary +
             "T 1 'InSpawnZone 'Wave 0.5 3 4 5 6 7 8 1 1.0 2.0 1 1.0 1.0 F 1 2.0 2.0 F 1 3.0 3.0 F 13 T F 30.0 2 'v",
         "8b 40" + kBoardStream + "1" + kPlainStream + "1h 2b 'g 40000h F T"},
        {"player", Make<SaveData_PlayerData>,
         "{'0':true,'1':false,'2':true,'3':'500','4':1,'5':2,'6':3,'7':4,'8':5,'9':6,'10':7,'11':8,'12':{'0':'900'},'"
         "13':9,'14':'Home','15':false,'16':true,'17':'In','18':{'0':{'tag':3}},'55':" +
             kShopJson +
             ",'20':{'-1':1,'0':1,'1':2,'2':true,'3':false,'4':true,'5':'55','6':'q0','7':true,'8':'q','9':'k','10':'r'"
             ",'11':3,'12':1,'13':'w','14':2,'15':0.25,'16':'b','17':4},'21':true,'22':false,'23':{'0':31},'24':{'0':'"
             "a'},'25':10,'26':11,'27':'12','28':{'0':'s'},'29':'13','30':'14','31':15,'32':16,'33':{'0':{'0':'Box','1'"
             ":'17','2':true}},'34':{'ev':{'0':'ev','1':1,'2':true,'3':'2','4':'3','5':false,'6':true,'7':'n','8':{'0':"
             "'r'},'9':{'0':4},'10':true,'11':false,'12':'at','13':'ic','14':true,'15':{'0':5},'16':true,'17':false,'"
             "18':6,'19':{'0':7},'20':true,'21':'ty','22':'lb','23':true}},'35':true,'44':true,'45':false,'46':{'0':'"
             "18'},'47':19,'48':20,'49':21,'50':{'0':'22'},'51':23,'52':{'0':'24'},'53':{'0':'25'},'54':{'0':'f'},'56':"
             "{'0':{}}}",
         "19 500L 1 2 3 4 5 6 7 8 1 900L 9 'Home F T T 'In T F 1 1 'tag 3" + kShopBinary +
             "T F 1 31 1 'a 10 11 12L 1 's 13L 14L 15 16 1 1 'Box 17L T 1 1 2 T F T 55L 'q0 T 'q 'k 'r 3 1 'w 2 0.25 "
             "'b 4 1 12 'ev 1 T 2L 3L F T 'n 1 'r 1 4 T F 'at 'ic T 1 5 T F 6 1 7 T 'ty 'lb T T 0 0 1 0L 0 0 0 0 0 0 T "
             "F 1 18L 19 20 21 1 22L 23 1 24L 1 25L 1 'f 21 0",
         "19b 500L 1 2 3 4 5 6 7 8 1b 900L 9 'Home F T 'In T F 1b 1 'tag 3" + kShopStream +
             "1 31 1 'a 10 14L 15 16 1 1b 'Box 17L T 1b 1 2 T F T 55L 'q0 T 'q 'k 'r 3 1 'w 2 0.25 'b 4 T T F"},
        {"stats", Make<SaveData_LevelStats>, "{'0':1,'1':2,'2':3,'3':70000,'4':9.5,'5':5,'6':6,'7':7,'8':true}",
         "5 1 2 3 70000 9.5 5 6 7 T", "5b 1h 2h 3h 70000 9.5 5h 6h 7h T"},
        {"home", Make<SaveData_HomeStats>,
         "{'0':1,'1':2,'2':3,'3':4,'4':5,'5':'a','6':'b','7':'c','8':6,'9':7,'10':'h'}", "2 1 2 3 4 5 'a 'b 'c 6 7 'h"},
        {"bring home", Make<SaveData_BringHome>, "{'0':{'4294967297':" + kPlainJson + "},'1':'L'}",
         "2 1" + kPlainBinary + "'L"},
        {"metrics", Make<SaveData_InnerMetrics>,
         "{'0':1,'1':2,'2':3,'3':4,'4':true,'5':{'0':'50'},'6':{'0':'60'},'7':{'0':'70'},'8':true,'9':9,'10':false,'11'"
         ":false,'12':true,'13':false,'14':true,'15':false,'16':true,'17':17,'18':true,'19':false,'20':false,'21':21,'"
         "22':false,'23':true,'24':2.5,'25':25,'27':{'0':'27'},'28':{'0':'28'}}",
         "10 1 2 3 4 T 1 50L 1 60L 1 70L 9 T T F F F T F T 17 T F F 21 F T 2.5 25 1 27L 1 28L",
         "10b 1 2 3 4 T 1b 50L 9 T T F F F T F T 17 T F F 21 F T 2.5 25 1b 27L 1b 28L"},
        {"discoveries", Make<SaveData_ObjectDefState>, "{'0':{'0':'Seed'},'1':{},'2':{'0':'Seed'}}",
         "2 0b 1 'Seed 0b 0 0b 1 'Seed", "3b 1 70000 0 1 70000"},
        {"settings", Make<SaveData_Settings>,
         "{'0':true,'1':false,'2':true,'3':false,'4':1,'5':true,'6':false,'7':'','8':1,'9':'2','10':3,'11':'4','12':"
         "false,'13':true,'14':false,'15':true}",
         "9 T F T F 1.0 T F ' 1 2L 3 4L F T F T"},
        {"tutorial", Make<SaveData_Tutorial>, "{'0':{'0':'tip'}}", "1 1 'tip"},
        {"purchases", Make<SaveData_PurchaseHistory>, "{'0':{'egg':2}}", "1 'egg 2"},
        {"profile", Make<SaveData_UserModalPlayer>,
         "{'0':'u','1':'n','2':'c','3':'t','4':1,'5':2,'6':3,'7':4,'8':'l','9':'i','10':true,'11':'g','12':5,'13':{'0':"
         "true}}",
         "33 'u 'n 'c 't 1 2 3 4 'l 'i T 'g 5 1 T"},
        {"ad chest", Make<SaveData_ChestRoom_ADChest>, "{'0':'88','1':true,'2':2,'3':'c'}", "4 '88 T 2 'c"},
        {"sign-in", Make<SaveData_LoginReward>, "{'0':'88','1':{'0':true,'1':false},'2':{'0':true}}", "3 '88 2 T F 1 T",
         "3b 88L 2b T F 1b T"},
        {"ad shop", Make<SaveData_ADShop>, "{'0':'88','1':{'0':{'0':'k','1':1,'2':2}}}", "2 '88 1 3 'k 1 2"},
        {"user actions", Make<SaveData_UserActions>, "{'0':{'7':{'0':7,'1':1,'2':0.5,'3':{'0':'p'}}},'1':3}",
         "1 1 1 7 1 0.5 1 'p 3"},
    };
}

// Replaces every single quote, so a value in these hand-written texts cannot contain an
// apostrophe.
std::string DoubleQuoted(const std::string& json) {
    return Text::Replace(json, '\'', '"');
}

// Goes through IMMKVByteStream, so it is only for records that have the stream form. The round
// trip calls it after checking that the case has a stream layout.
SaveBytes StreamOf(const Shared<IBinarySerialization>& record) {
    ZoBinaryWriter writer;
    record.As<IMMKVByteStream>()->WriteStream(writer);
    return writer.Bytes();
}

// Reads the bytes in one of the two byte forms, and answers whether all went well.
bool ReadForm(const Shared<IBinarySerialization>& record, const SaveBytes& bytes, bool stream) {
    // A fresh reader starts at the first byte. The record may be left partly filled when the
    // reading fails, so a caller that gets false should not count on its fields unless the record
    // itself promises defaults.
    ZoBinaryReader reader(bytes);
    try {
        if (stream)
            record.As<IMMKVByteStream>()->ReadStream(reader);
        else
            record->Read(reader);
    } catch (const Error&) {
        // Only Error counts as a refused read. Any other exception passes through to the test.
        return false;
    }
    // Bytes left over count as a failure too. This is what catches a reader that skips a field at
    // the end of a layout, since such a read raises nothing by itself.
    return !reader.HasFailed() && reader.Remaining() == 0;
}

// Uses EXPECT, as a Google Test ASSERT cannot be used in a function that returns a value. The
// record is returned even after a failed read, so a caller can look at its fields without a null
// check, and the failure names the words that were read.
template <class T>
Shared<T> ReadOld(const std::string& words, bool stream = false) {
    const auto record = MakeShared<T>();
    EXPECT_TRUE(ReadForm(record, Layout(words), stream)) << words;
    return record;
}

class RecordFormats : public SaveTest {
protected:
    RecordFormats() {
        // Seed is the one definition that the layouts name. Code 70000 does not fit in 16 bits, so
        // it shows that current streams store codes at full width.
        const auto seed = MakeShared<MatchObjectDefinition>();
        seed->PrefabName = "Seed";
        seed->Code = 70000;
        MatchObjectDefinition::Definitions.Add("Seed", seed);
        // The second code, 7, is for old streams, which store codes in two bytes. A code outside
        // this table, such as the 8 in OldPlayerFilesAreRead, belongs to no object.
        MatchObjectDefinition::ObjCodeDict = {{70000, "Seed"}, {7, "Seed"}};
    }
};

} // namespace

// Pins the bytes beneath the word layouts. A list of strings is a zero byte, a four-byte count and
// then the strings, which is why layouts spell one as 0b 1 'Seed. A string's length counts bytes,
// not characters: é is one character but has length 02. A length of 200 needs two bytes of seven
// bits each: 200 = 1 * 128 + 72, so the low part is 72 with the continuation bit, c8, followed by
// 01.
TEST_F(RecordFormats, PrimitivesAreLittleEndianWithSevenBitLengths) {
    ZoBinaryWriter writer;
    writer.Write(1);
    writer.Write(int16_t{-2});
    writer.Write(1.0f);
    writer.Write(std::vector<std::string>{"é"});
    writer.Write(std::string(200, 'x'));
    // The 42 hex digits cover 21 bytes: 4 for the int, 2 for the short, 4 for the float, 8 for the
    // list, then 3 of the long string, its two length bytes and the first x.
    EXPECT_EQ(Text::ToHex(BytesToText(writer.Bytes())).substr(0, 42), "01000000"
                                                                      "feff"
                                                                      "0000803f"
                                                                      "000100000002c3a9"
                                                                      "c80178");
}

// A number is written at the width of its type, so a type outside the writer's list does not compile, where it would
// be taken as a flag of one byte.
enum UnlistedKind { kUnlisted };
// The requires expression sits in a template so that a type with no fitting Write gives false.
// Outside a template the same expression would be a compile error rather than an answer.
template <class T>
constexpr bool kBinaryWritable = requires(ZoBinaryWriter& writer, T value) { writer.Write(value); };
static_assert(kBinaryWritable<uint8_t> && kBinaryWritable<int16_t> && kBinaryWritable<int> &&
              kBinaryWritable<uint64_t> && kBinaryWritable<float> && kBinaryWritable<bool>);
// These types would convert implicitly to a listed one, so an overload set that allows conversions
// would take them and write the wrong number of bytes.
static_assert(!kBinaryWritable<char> && !kBinaryWritable<double> && !kBinaryWritable<unsigned> &&
              !kBinaryWritable<UnlistedKind>);

// Each form is compared with the hand-written text rather than only with what the code wrote,
// since a reader and a writer that share a mistake would still agree with each other. The steps
// are binary to JSON, JSON to binary, JSON to stream, and stream to stream.
TEST_F(RecordFormats, EveryFormMatchesItsHandWrittenLayout) {
    for (const FormatCase& test : CurrentFormats()) {
        SCOPED_TRACE(test.name);
        const auto fromBinary = test.make();
        EXPECT_TRUE(ReadForm(fromBinary, Layout(test.binary), false));
        EXPECT_EQ(fromBinary.As<ISyncObject>()->Export().WriteToJson(), DoubleQuoted(test.json));
        // The tree and the direct text are two ways to the same JSON and have to agree to the last
        // character.
        EXPECT_EQ(fromBinary.As<ISyncObject>()->ExportJson(), DoubleQuoted(test.json)) << "written as text";

        const auto fromJson = test.make();
        fromJson.As<ISyncObject>()->Import(ZoSyncObject(DoubleQuoted(test.json)));
        EXPECT_EQ(ZoSaveLoad::Serialize(fromJson), Layout(test.binary));
        if (test.stream.empty())
            continue;

        // Reuses the record that was imported from JSON, so the stream is written from a complete
        // record.
        EXPECT_EQ(StreamOf(fromJson), Layout(test.stream));
        // Writing a stream must leave the record as it was, as the same record may go on to be
        // saved in another form.
        EXPECT_EQ(fromJson.As<ISyncObject>()->Export().WriteToJson(), DoubleQuoted(test.json)) << "writing changed it";
        const auto fromStream = test.make();
        EXPECT_TRUE(ReadForm(fromStream, Layout(test.stream), true));
        // Compares stream with stream instead of with the JSON, because the stream form leaves out
        // fields. The object's Origin and the level's timer, for example, are in the binary only.
        EXPECT_EQ(StreamOf(fromStream), Layout(test.stream));
    }
    EXPECT_EQ(errors, "");
}

TEST_F(RecordFormats, OldObjectsAndBoardsAreRead) {
    // The list with gone is one that this old format carries. It has to be read past even where
    // its content is unwanted, or every field behind it, such as the 3.0 that becomes the hit
    // points, would be read from the wrong place.
    const auto listed = ReadOld<SaveData_DrawnObject>("2 5L 'Seed F F F F F F F F F F F T 0b 1 'gone F 3.0 F F F T");
    EXPECT_TRUE(listed->m_wasDeadWhenSaved && listed->m_hp == 3 && listed->m_widthInTiles == 0);
    EXPECT_EQ(ReadOld<SaveData_DrawnObject>("6b 5L 7h F F F F F F F F F F T T", true)->m_prefabName, "Seed");
    // A format 3 creature stream starts at the number and the name, without the two home names
    // that format 4 puts before them.
    EXPECT_EQ(ReadOld<SaveData_Monster>("3b 12 'Pip", true)->m_name, "Pip");
    // Old streams pack a cell's coordinates into one number: 1507 = 15 * 100 + 7, so the cell is
    // 15_7. A current stream stores two separate numbers instead.
    EXPECT_EQ(ReadOld<SaveData_Cell>("2b 1507h F F", true)->GUID(), "15_7");

    // The first stream format stores fog as a grid, here 2 by 1, rather than as lists of places
    // and groups. The second of its two values ends up at {1, 0}. No map version is stored, so it
    // reads as 0.
    const auto grid = ReadOld<SaveData_FogMap>("1b 2b 1b 0b 2 2b 3b", true);
    EXPECT_EQ(grid->m_fogGroupIDMapDict.At({1, 0}), FogGroupID::B);
    EXPECT_EQ(grid->mapversion, 0);
    EXPECT_EQ(ReadOld<SaveData_FogMap>("2 4 1 0b 1 '1_2 0b 1 'C")->fogMapVerson, 2);
    // An old JSON shape nests the fog by column and then by row: the outer 0 and the inner 1 give
    // {0, 1}.
    const auto columns = ImportRecord<SaveData_FogMap>(ZoSyncObject(R"({"0":{"0":{"0":"NONE","1":"C"}}})"));
    EXPECT_EQ(columns->m_fogGroupIDMapDict.At({0, 1}), FogGroupID::C);

    // Format 3 has no map version, so the binary read leaves -1 there. A JSON tree without that
    // key leaves 0 instead, as AMissingKeyReadsAsZeroNotAsTheDefault shows, so the two sources of
    // an old level differ on purpose in what they tell later code.
    const auto level = ReadOld<SaveData_Level>("3 40" + kBoardBinary + "0 1 1.0 2.0 3.0 8.0 1 1 'g 2 T");
    EXPECT_TRUE(level->m_mapVersion == -1 && level->m_timeRemaining == -1 && level->m_playTimeData->m_timeLeft == 1);
    EXPECT_TRUE(level->m_goals.at(0)->m_completed);
    EXPECT_EQ(errors, "");
}

TEST_F(RecordFormats, OldPlayerFilesAreRead) {
    // The opening fields are shared by the format 1 and format 12 layouts. They end inside the
    // shop part, so whatever a test appends has to start with the field that follows the shop in
    // that format.
    const std::string head = " 500L 1 2 3 4 5 6 7 8 1 900L 9 'Home F F F T F 1 0 4 0 0 F T ";
    const auto first = ReadOld<SaveData_PlayerData>("1" + head + "1 3 1 44L");
    EXPECT_EQ(first->m_purpleStarManagerData->m_purpleStarsLeft, 3);
    EXPECT_TRUE(first->m_campAllowChainReactions && first->m_shopSaveData->DidPurchasePremiumLand);

    // 116444736100000000 is the file time ten seconds into 1970.
    const auto twelfth = ReadOld<SaveData_PlayerData>(
        "12" + head +
        "F F 0 0 0 0 0L 0 0L 116444736100000000L 0 0 0 1 0 0 F F F 0L ' F 0 T 0 0 1 0L 0 0 1 1 'key T 5L F 'json");
    // The times of such a record need UpgradeTimes before they compare with seconds since 1970. A
    // file time counts steps of 100 nanoseconds from 1601: 116444736100000000 less
    // 116444736000000000 for 1970 is 100000000 steps, or 10 seconds.
    twelfth->UpgradeTimes();
    EXPECT_EQ(twelfth->timeOfLastDailyChest, 10);

    EXPECT_EQ(ReadOld<SaveData_Shop>("13b 0 0 F F F 0 1 'c 1 'd 0 F F 0 T", true)->PurchasedProgressionDupes.at(0),
              "d");
    // Format 2 of the stats has a list and a 9 that the record no longer exports, followed by 6
    // and 7. The count of exits is not in it and becomes 1, not 0; formats from 4 on store it.
    const auto stats = ReadOld<SaveData_LevelStats>("2 1 2 3 4 5.0 0b 1 'gone 9 6 7");
    EXPECT_TRUE(stats->m_numProgressRewardsCollected == 7 && stats->m_timesExitedWithoutEnd == 1);
    EXPECT_TRUE(ReadOld<SaveData_Settings>("2 T T T F 0.0")->m_campAutonomyOn);
    // The layout has no 4 in it: ReservedAmount gets that value because format 5 does not store
    // the field.
    EXPECT_EQ(ReadOld<SaveData_InnerMetrics>("5 0 0 0 0 T 1 50L 1 70L 9 F F F F F F F F 0")->ReservedAmount, 4);
    // The stream lists two codes, 7 and 8. The first is Seed; the second is in no table and is
    // dropped without a report, which the check of errors below confirms.
    EXPECT_EQ(ReadOld<SaveData_ObjectDefState>("1b 2h 7h 8h 0h", true)->m_discoveredItems,
              std::vector<std::string>{"Seed"});
    EXPECT_EQ(errors, "");
}

// JSON and binary treat a gap differently. An old binary layout may fill in a default for a field
// it lacks, but a key missing from a JSON tree gives zero, even where a new record starts with
// another value.
TEST_F(RecordFormats, AMissingKeyReadsAsZeroNotAsTheDefault) {
    const ZoSyncObject sparse(R"({"0":false})");
    EXPECT_FALSE(ImportRecord<SaveData_PlayerData>(sparse)->m_campAllowChainReactions);
    EXPECT_EQ(ImportRecord<SaveData_HomeStats>(sparse)->m_homeSleepDiscount, 0);
    EXPECT_EQ(ImportRecord<SaveData_Level>(sparse)->m_mapVersion, 0);
    const auto object =
        ImportRecord<SaveData_DrawnObject>(ZoSyncObject(R"({"0":"1","1":"Seed","26":false,"30":"a","31":"b"})"));
    // Text at keys 30 and 31 without key 32 does not set fogChestID, which comes out empty.
    EXPECT_TRUE(object->m_isOriginalObjectInitialized && object->fogChestID.empty());
}

TEST_F(RecordFormats, NoneIsStoredApartFromEmpty) {
    // Three states have to survive: text that was never set exports as null, text set to nothing
    // exports as an empty string, and a list that the format does not know leaves its key out
    // altogether. The sign-in rows show the last: format 2 exports no key 2, while format 3 with a
    // count of 0 exports an empty object there.
    const std::pair<Shared<ISyncObject>, const char*> cases[] = {
        {MakeShared<SaveData_Cell>(), R"({"0":0,"1":0,"2":{},"3":false,"4":false,"5":null,"6":null})"},
        {ReadOld<SaveData_Cell>("2 0 0 F T F ' '"), R"({"0":0,"1":0,"2":{},"3":true,"4":false,"5":"","6":""})"},
        {ReadOld<SaveData_BringHome>("1 0"), R"({"0":{},"1":null})"},
        {ReadOld<SaveData_BringHome>("2 0 '"), R"({"0":{},"1":""})"},
        {ReadOld<SaveData_LoginReward>("2 '0 0"), R"({"0":"0","1":{}})"},
        {ReadOld<SaveData_LoginReward>("3 '0 0 0"), R"({"0":"0","1":{},"2":{}})"},
        {ReadOld<SaveData_LootBundle>("0"), R"({"1":{}})"},
        {ReadOld<SaveData_ObjectLabelComponent>("0"), R"({"0":null})"},
        {ImportRecord<SaveData_BringHome>(ZoSyncObject(R"({"1":null})")), R"({"0":{},"1":null})"},
    };
    for (const auto& [record, json] : cases)
        EXPECT_EQ(record->Export().WriteToJson(), json);
    // The shop's export starts at key 1, since a list at key 0 that was never read is left out
    // rather than written empty.
    EXPECT_THAT(ReadOld<SaveData_Shop>("0")->Export().WriteToJson(), testing::StartsWith(R"({"1":{},"3":false)"));
}

TEST_F(RecordFormats, DeadLandIsRepairedFromTheTable) {
    // The table is static and has to be filled before the reads below, because the repair looks up
    // its rows while the record is being read.
    Component_FilledWithDeath::DeadLevels = {{2, MakeShared<DeadLevel>(2, 20, 0.f, 0.f, 1)},
                                             {3, MakeShared<DeadLevel>(3, 30, 0.f, 0.f, 4)}};
    // The record says level 2 with 25, more than the 20 in that level's row. It comes out with the
    // 30 and the 4 of the next row, level 3, yet keeps its own level of 2.
    const auto raised = ReadOld<SaveData_DeathComponent>("1 2 25 10 0 1.0");
    EXPECT_TRUE(raised->m_maxHP == 30 && raised->m_revivalPoints == 4 && raised->m_deadLevel == 2);
    // A message's 99 is above what level 3 allows and comes down to that row's 30.
    EXPECT_EQ(SaveData_DeathComponent::Parse(R"({"lv":3,"hp":99})")->m_HP_Target, 30);
}

// Covers the message form, which has named keys and writes positions as text with two decimals. It
// carries no z: the parsed position takes z from y, 2.25 here. Not every zero is dropped, as taps
// is still written at 0.
TEST_F(RecordFormats, MessagesLeaveOutWhatIsZero) {
    const std::string message =
        DoubleQuoted("{'guid':'5','name':'Seed','taps':0,'custom_loot':{'loots':['Seed']},'pos':{'x':'1.50','y':'2.25'}"
                     ",'monster_home':{'sleeps':['21'],'relaxer':[]},'h':2}");
    const auto object = SaveData_DrawnObject::Parse(message);
    EXPECT_EQ(object->m_position.z, 2.25f);
    EXPECT_EQ(object->GetMessage().Dump(), message);

    const auto level = SaveData_Level::Parse(Json::Parse(
        R"({"points":4,"board":{"cell":[{"xy":312}],"fogs":{"h":10,"map":{"B":"[23]"}}},"objs":"[]","goals":[{"id":"g"}]})"));
    // A message packs a cell's place as x * 100 + y, so 312 is 3_12. The fog below uses the height
    // it is sent with instead: with h at 10, 23 / 10 = 2 and 23 % 10 = 3 give {2, 3}.
    EXPECT_EQ(level->m_boardData->m_cellsData.at(0)->GUID(), "3_12");
    EXPECT_EQ(level->m_boardData->m_fogMapData->m_fogGroupIDMapDict.At({2, 3}), FogGroupID::B);

    // Checked before the broken message below, which is meant to add an error.
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(SaveData_DrawnObject::Parse(R"({"custom_loot":{}})"));
    EXPECT_THAT(errors, HasSubstr("SaveData_DrawnObject parse error"));
}

TEST_F(RecordFormats, EveryTruncationIsAnError) {
    for (const FormatCase& test : CurrentFormats()) {
        for (const bool stream : {false, true}) {
            // Starts from the whole layout and cuts one byte before each read, so the last attempt
            // has no bytes at all. A case without a stream gives an empty buffer and is skipped by
            // the loop's condition.
            for (SaveBytes bytes = Layout(stream ? test.stream : test.binary); !bytes.empty();) {
                bytes.pop_back();
                ASSERT_FALSE(ReadForm(test.make(), bytes, stream)) << test.name << " cut to " << bytes.size();
            }
        }
    }
}

// Passing is not crashing, hanging or running out of memory: anything but an Error leaves ReadForm and fails the test.
TEST_F(RecordFormats, DamagedBytesNeverCrashAReader) {
    // The seed is fixed so that a failing run can be repeated with the same bytes.
    RandomSource random(7);
    for (const FormatCase& test : CurrentFormats()) {
        for (const bool stream : {false, true}) {
            const SaveBytes sound = Layout(stream ? test.stream : test.binary);
            for (size_t position = 0; position < sound.size(); ++position) {
                SaveBytes absurd = sound;
                // Puts the largest 32-bit number at each position in turn, so that at some point
                // it lands on every count and length. Fewer than four bytes are copied near the
                // end, where the rest would run past the buffer. The temporary buffer lives until
                // the whole call is done, so its iterator stays valid for the copy.
                std::copy_n(Layout("2147483647").begin(), std::min<size_t>(4, sound.size() - position),
                            absurd.begin() + position);
                // The result is ignored, as damage may still read as a valid record: a changed
                // number inside a plain field is no error.
                ReadForm(test.make(), absurd, stream);

                SaveBytes noise = sound;
                // Odd positions draw from the full range of a byte. Even ones draw from a range of
                // only three small values, which can pass for flags, counts and format numbers and
                // so let the reader get further before it gives up.
                std::generate(noise.begin() + position, noise.end(),
                              [&] { return random.Range(0, position % 2 ? 256 : 3); });
                ReadForm(test.make(), noise, stream);
            }
        }
    }
}

TEST_F(RecordFormats, EndlessNestingIsRefused) {
    // Each repeat ends with a count of 1 for the loot inside the object, so the next repeat is
    // read as that inner object, 100,000 deep. The bytes also run out in the end, so false alone
    // proves little; the point is that the read returns at all instead of using up the stack.
    const SaveBytes lootInLoot = Layout(Text::Repeat("10 1L 'Seed F F F F F F F T 2 0b 0 1 ", 100'000));
    EXPECT_FALSE(ReadForm(MakeShared<SaveData_DrawnObject>(), lootInLoot, false));
}

// Layouts that older builds wrote, or that stop at a low format number, and the record each one leaves.
TEST_F(RecordFormats, OldFeatureAndStatsFilesLeaveTheRightFields) {
    struct OldCase {
        const char* name;
        MakeRecord make;
        std::string words;
        std::string json;
        bool stream = false;
    };
    // A layout that is only a format number shows what a reader fills in by itself: one exit for
    // the stats, MonsterHouse_1 for the home. In the last row an entry that is only its own format
    // number, 2, still takes a place in the list, blank at index 0, so the entry k stays at index
    // 1.
    const OldCase cases[] = {
        {"stats without a format", Make<SaveData_LevelStats>, "0",
         "{'0':0,'1':0,'2':0,'3':0,'4':0,'5':0,'6':0,'7':1,'8':false}"},
        {"stats 1", Make<SaveData_LevelStats>, "1 1 2 3 4 5.5 0b 1 'gone 9",
         "{'0':1,'1':2,'2':3,'3':4,'4':5.5,'5':0,'6':0,'7':1,'8':false}"},
        {"stats 3", Make<SaveData_LevelStats>, "3 1 2 3 4 5.5 6 7",
         "{'0':1,'1':2,'2':3,'3':4,'4':5.5,'5':6,'6':7,'7':1,'8':false}"},
        {"stats 4", Make<SaveData_LevelStats>, "4 1 2 3 4 5.5 6 7 8",
         "{'0':1,'1':2,'2':3,'3':4,'4':5.5,'5':6,'6':7,'7':8,'8':false}"},
        {"home 1", Make<SaveData_HomeStats>, "1 1 2 3 4 5 'a 'b 'c 6",
         "{'0':1,'1':2,'2':3,'3':4,'4':5,'5':'a','6':'b','7':'c','8':6,'9':1,'10':'MonsterHouse_1'}"},
        {"home without a format", Make<SaveData_HomeStats>, "0",
         "{'0':0,'1':0,'2':0,'3':0,'4':0,'5':'','6':'','7':'','8':0,'9':1,'10':'MonsterHouse_1'}"},
        {"profile 32", Make<SaveData_UserModalPlayer>, "32",
         "{'0':'','1':'','2':'','3':'','4':0,'5':0,'6':0,'7':0,'8':'','9':'','10':false,'11':'','12':0,'13':{}}"},
        {"profile without achievements", Make<SaveData_UserModalPlayer>, "33 'u 'n 'c 't 1 2 3 4 'l 'i F 'g 5 0",
         "{'0':'u','1':'n','2':'c','3':'t','4':1,'5':2,'6':3,'7':4,'8':'l','9':'i','10':false,'11':'g','12':5,"
         "'13':{}}"},
        {"ad chest 3", Make<SaveData_ChestRoom_ADChest>, "3", "{'0':'0','1':false,'2':0,'3':null}"},
        {"sign-in 1", Make<SaveData_LoginReward>, "1", "{'0':'0'}"},
        {"sign-in stream 2", Make<SaveData_LoginReward>, "2b 88L 2b T F", "{'0':'88','1':{'0':true,'1':false}}", true},
        {"ad shop 1", Make<SaveData_ADShop>, "1", "{'0':'0','1':{}}"},
        {"ad shop with an entry of format 2", Make<SaveData_ADShop>, "2 '88 2 2 3 'k 1 2",
         "{'0':'88','1':{'0':{'0':'','1':0,'2':0},'1':{'0':'k','1':1,'2':2}}}"},
    };
    for (const OldCase& test : cases) {
        const auto record = test.make();
        // True also means that no bytes were left, so each old format is checked to consume
        // exactly its own fields.
        EXPECT_TRUE(ReadForm(record, Layout(test.words), test.stream)) << test.name;
        EXPECT_EQ(record.As<ISyncObject>()->Export().WriteToJson(), DoubleQuoted(test.json)) << test.name;
    }
    EXPECT_EQ(errors, "");
}

TEST_F(RecordFormats, TheCloudsFormOfStatsKeepsSixteenBitCountersAndFullScores) {
    SaveData_LevelStats stats;
    // 65535 is the largest unsigned 16-bit number; read as signed it would come back as -1. The
    // high score needs more room: cut to 16 bits, 1000000 would become 16960.
    stats.m_timesWon = 65535;
    stats.m_timesExitedWithoutEnd = 65535;
    stats.m_highScore = 1'000'000;
    stats.m_bestTime = 12.25f;
    stats.m_isDeleteData = true;
    const std::string stream = MMUtils::GetSaveStream(stats);
    const Shared<SaveData_LevelStats> parsed = SaveData_LevelStats::Parse(stream);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Export().WriteToJson(), stats.Export().WriteToJson());

    // The same Parse also takes a JSON message. Its best time is text, and a key that is absent,
    // such as the high score, reads as zero.
    const Shared<SaveData_LevelStats> message = SaveData_LevelStats::Parse(R"({"times_win":2,"best_time":"3.50"})");
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->m_timesWon == 2 && message->m_highScore == 0 && message->m_bestTime == 3.5f);
    // The message has a narrower set of fields than the stream: the deletion flag is set on this
    // record but does not appear.
    EXPECT_EQ(stats.GetMessage().Dump(),
              R"({"times_win":65535,"high_score":1000000,"times_end":65535,"best_time":"12.25"})");
    EXPECT_FALSE(SaveData_LevelStats::Parse(""));
    EXPECT_EQ(errors, "");
}

TEST_F(RecordFormats, ThirtySignInDaysSurviveEveryForm) {
    const auto record = MakeShared<SaveData_LoginReward>();
    record->lastResetDateTime = DateTime(2024, 3, 15);
    record->isCollectedInDayArray = std::vector<bool>(30, false);
    record->isCollectedDoubleInDayArray = std::vector<bool>(30, false);
    // The first day, the last day and one between them, so that a shifted or shortened list cannot
    // go unnoticed.
    for (int day : {0, 7, 29})
        record->isCollectedInDayArray->at(day) = true;
    record->isCollectedDoubleInDayArray->at(3) = true;
    const std::string json = record->Export().WriteToJson();

    const auto fromJson = ImportRecord<SaveData_LoginReward>(ZoSyncObject(json));
    EXPECT_EQ(fromJson->Export().WriteToJson(), json);
    const auto fromBinary = MakeShared<SaveData_LoginReward>();
    EXPECT_TRUE(ReadForm(fromBinary, ZoSaveLoad::Serialize(record).value(), false));
    EXPECT_EQ(fromBinary->Export().WriteToJson(), json);
    const SaveBytes stream = StreamOf(record);
    // The sum is 71 bytes: one for the format, eight for the time, and twice a length byte
    // followed by 30 flags of one byte each.
    EXPECT_EQ(stream.size(), 1 + 8 + 1 + 30 + 1 + 30) << "each length is one byte";
    const auto fromStream = MakeShared<SaveData_LoginReward>();
    EXPECT_TRUE(ReadForm(fromStream, stream, true));
    EXPECT_EQ(fromStream->Export().WriteToJson(), json);
}

TEST_F(RecordFormats, AdShopEntriesComeBackInTheStoredOrderAndReplaceWhatWasThere) {
    // Every import starts from a shop that already holds an entry, so a reader that adds to the
    // list instead of replacing it would leave stale in the result.
    const auto stale = [] {
        const auto shop = MakeShared<SaveData_ADShop>();
        shop->adShopInfoList.push_back(MakeShared<SaveData_ADShopInfo>());
        shop->adShopInfoList[0]->taskKey = "stale";
        return shop;
    };
    const auto keys = [](const SaveData_ADShop& shop) {
        return Lists::Select(shop.adShopInfoList, [](const auto& entry) { return entry->taskKey; });
    };

    const auto reordered = stale();
    // Key 1 stands before key 0 in the text, and the entries follow the text: b, then a. The
    // numbers in the keys are not used to sort or to place the entries.
    reordered->Import(ZoSyncObject(R"({"0":"5","1":{"1":{"0":"b"},"0":{"0":"a"}}})"));
    EXPECT_EQ(keys(*reordered), (std::vector<std::string>{"b", "a"}));
    const auto withoutList = stale();
    // A missing list empties the shop's list rather than leaving the old entries there.
    withoutList->Import(ZoSyncObject(R"({"0":"5"})"));
    EXPECT_TRUE(withoutList->adShopInfoList.empty());
    const auto fromBytes = stale();
    EXPECT_TRUE(ReadForm(fromBytes, Layout("2 '5 1 3 'c 0 0"), false));
    EXPECT_EQ(keys(*fromBytes), std::vector<std::string>{"c"});

    // The time is the one field that must be there.
    EXPECT_THROW(stale()->Import(ZoSyncObject(R"({"1":{}})")), std::exception);
    // The binary keeps the time as text, so it can hold something that is no number. Such a time
    // makes the whole read fail.
    EXPECT_FALSE(ReadForm(stale(), Layout("2 'soon 0"), false));
}

// These lists read only their own format: an older one is reported, without the restore prefix, and leaves the list.
TEST_F(RecordFormats, ListsOfOneFormatReportAnOlderOneAndKeepWhatTheyHeld) {
    const auto home = MakeShared<SaveData_HomeRewardList>();
    home->m_panelDelayBringHomeList.push_back(MakeShared<SaveData_RewardItem>());
    const auto buffs = MakeShared<SaveData_BuffImproveManager>();
    buffs->m_buffList.push_back(MakeShared<SaveData_BuffImprove>());
    // An unsupported format is reported but not thrown, so ReadForm still answers true: the number
    // was the whole buffer and nothing is left over. A caller learns of the refusal from the
    // errors alone.
    EXPECT_TRUE(ReadForm(home, Layout("29"), false));
    EXPECT_TRUE(ReadForm(buffs, Layout("20"), false));
    EXPECT_THAT(errors, HasSubstr("Unsupported save format (29) when loading: SaveData_HomeRewardList"));
    EXPECT_THAT(errors, HasSubstr("Unsupported save format (20) when loading: SaveData_BuffImproveManager"));
    EXPECT_THAT(errors, testing::Not(HasSubstr("Restore")));
    EXPECT_EQ(home->m_panelDelayBringHomeList.size(), 1u);
    EXPECT_EQ(buffs->m_buffList.size(), 1u);
    // Clears the reports that were expected above, so that the last check sees only what the
    // current formats cause.
    errors.clear();
    // With the format it knows, a count of 0 is a real value and empties the list, unlike the
    // older number above.
    EXPECT_TRUE(ReadForm(home, Layout("30 0"), false));
    EXPECT_TRUE(ReadForm(buffs, Layout("21 0"), false));
    EXPECT_TRUE(home->m_panelDelayBringHomeList.empty());
    EXPECT_TRUE(buffs->m_buffList.empty());
    EXPECT_EQ(errors, "");
}

// The ways into the player's list of events set no points: a new event's record has none, and adding an event again
// keeps the record that holds its points.
TEST_F(RecordFormats, APlayersEventIsAddedOnceWithNoPointsAndRemoved) {
    SaveData_PlayerData data;
    const Shared<SaveData_Event> moon = data.AddEvent("Moon_Festival");
    EXPECT_EQ(moon->EventProgress(), 0);
    SaveData_EventCheats::SetPoints(*moon, 340);
    // Compares the pointers, so it is the same record and not a copy with equal points.
    EXPECT_EQ(data.AddEvent("Moon_Festival"), moon);
    EXPECT_EQ(data.AddEvent("Harvest")->EventProgress(), 0);
    EXPECT_EQ(data.FindEvent("Moon_Festival")->EventProgress(), 340);
    data.RemoveEvent("Moon_Festival");
    EXPECT_FALSE(data.FindEvent("Moon_Festival"));
    ASSERT_EQ(data.eventsData().size(), 1u);
    EXPECT_EQ(data.eventsData()[0]->m_eventId, "Harvest");
}

TEST_F(RecordFormats, PartsOfThePlayerRecordReportOnlyWhatTheyCannotRead) {
    const auto prices = MakeShared<SaveData_PermaCostIncs>();
    // A new record writes its current format, 1, and an empty count, which is the baseline for the
    // refused format 0 below.
    EXPECT_EQ(ZoSaveLoad::Serialize(prices), Layout("1 0"));
    EXPECT_EQ(prices->Export().WriteToJson(), R"({"0":{}})");
    EXPECT_TRUE(ReadForm(prices, Layout("0"), false));
    EXPECT_THAT(errors, HasSubstr("Unsupported save format (0) when loading: SaveData_PermaCostIncs"));
    errors.clear();
    // The same refusal from the stream form carries the word Restore in front, which tells the two
    // ways of loading apart in the report.
    EXPECT_TRUE(ReadForm(prices, Layout("0b"), true));
    EXPECT_THAT(errors, HasSubstr("Restore Unsupported save format (0) when loading: SaveData_PermaCostIncs"));
    EXPECT_EQ(prices->PermaIncrements.Count(), 0);
    errors.clear();

    const auto chest = MakeShared<SaveData_VictoryChest>();
    chest->m_chestPrefabName = "Box";
    chest->m_timeUnlockStarted = 9;
    // Unlike the price increments, a chest of format 0 is passed over in silence in both forms,
    // and its fields keep what they held.
    EXPECT_TRUE(ReadForm(chest, Layout("0"), false));
    EXPECT_TRUE(ReadForm(chest, Layout("0b"), true));
    EXPECT_TRUE(chest->m_chestPrefabName == "Box" && chest->m_timeUnlockStarted == 9);
    EXPECT_EQ(errors, "");
    // Player records after format 18 count the start in seconds since 1970, older ones in ticks since 1601.
    chest->m_timeUnlockStarted = 0;
    chest->m_hasStartedUnlocking = true;
    // The chest does not know its own unit; the caller passes the format of the player record it
    // came from. Handing over the wrong number would move the start by centuries.
    const VictoryChestVO slot = chest->ToVictoryChestVO(19);
    EXPECT_TRUE(slot.m_chestPrefabName == "Box" && slot.m_hasStartedUnlocking);
    EXPECT_EQ(slot.m_timeUnlockStarted, DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(chest->ToVictoryChestVO(18).m_timeUnlockStarted, DateTime(1601, 1, 1, 0, 0, 0, DateTimeKind::Utc));

    const DateTime now(2024, 3, 15, 12, 0, 0, DateTimeKind::Utc);
    // Stops the clock so that the default appointment can be checked to the second. The lambda
    // copies now, so it does not depend on the local variable.
    WallClock::SetSource([now] { return now; });
    const auto stars = MakeShared<SaveData_PurpleStarManager>();
    stars->m_purpleStarsLeft = 5;
    // The layout ends after the star count, where the appointment should follow. The failed read
    // does not keep the 3 it already had, nor the 5 from before: the part is reset to defaults as
    // a whole, and still answers false.
    EXPECT_FALSE(ReadForm(stars, Layout("1 3"), false));
    // Takes the stopped clock away as soon as the read is over, so that nothing after it runs on a
    // fixed time.
    WallClock::SetSource({});
    EXPECT_THAT(errors, HasSubstr("Failed to load Purple Star Manager data. Filling with defaults."));
    ASSERT_TRUE(stars->m_purpleStarAppt);
    EXPECT_EQ(stars->m_purpleStarsLeft, 0);
    // The default appointment lies 28800 seconds, or eight hours, ahead: from 12:00 to 20:00 on
    // the stopped clock's day.
    EXPECT_EQ(TimeStamp(stars->m_purpleStarAppt).GetTime(), now.ToUnixTimeSeconds() + 28800);

    // The wallet's export uses named keys and writes every field, zeros included, in contrast to
    // the messages, which can leave a zero out.
    SaveData_Wallet wallet;
    wallet.m_premium = 2;
    wallet.m_stone = 3;
    EXPECT_EQ(wallet.Export().WriteToJson(),
              R"({"emblems":0,"premium":2,"stone":3,"energy":0,"cap_emblems":0,"cap_stone":0,"cap_premium":0,)"
              R"("cap_energy":0})");
}
