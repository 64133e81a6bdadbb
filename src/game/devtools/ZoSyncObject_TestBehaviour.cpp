/*
 * Checks the JSON reader, the hash and the save tree one after another when the component starts.
 * Each Run opens a TestLog for its whole scope, so the START and END lines frame what it logs in
 * between. Results go through Check, which logs and carries on, so one failed check does not stop
 * those after it. The three runs share no state. The RunTest_ functions are separate entry points
 * that OnStart does not call.
 */
#include "game/devtools/ZoSyncObject_TestBehaviour.h"

#include "base/Base64.h"
#include "base/Digest.h"
#include "base/Format.h"

#include <any>

namespace {

using Keys = ZoSyncObject_TestBehaviour::Test_SyncData::Keys;

// Adjacent raw literals join into one text. Inside them \" stays as backslash and quote, which is
// the JSON escape, so the parsed string holds plain quotes.
constexpr const char* kMiniJson = R"({"array":[1.44,2,3,"hello",15],"obj":{"key1":"value1","key2":256},)"
                                  R"("str":"The quick brown fox \"jumps\" over the lazy dog","unicode":"äöüß éè ñ ø",)"
                                  R"("int":65536,"float":3.1415926,"b":true,"null":null})";
// What the writer gives back for the text above.
constexpr const char* kMiniJsonReencoded =
    R"({"array":[1.44,2,3,"hello",15],"obj":{"key1":"value1","key2":256},)"
    R"("str":"The quick brown fox \"jumps\" over the lazy dog","unicode":"äöüß éè ñ ø",)"
    R"("int":65536,"float":3.1415926,"b":true,"null":null})";
constexpr std::string_view kInvalidCast = "Invalid cast";
// The member names are the numbers of the Keys enum as text, so TestNested, which is 3, becomes
// "3". Renumbering the enum changes this text.
constexpr const char* kSyncJson = R"({"0":3,"1":3.14159,"2":true,"3":{"0":345,"1":7.89,"2":true}})";

class TestLog {
public:
    explicit TestLog(std::string title) : m_title(std::move(title)) {
        Log::Info(" ===== START TEST: " + m_title + " =====");
    }
    ~TestLog() { Log::Info(" ===== END TEST: " + m_title + " ====="); }
    // A copy would log the END line a second time when it is destroyed.
    TestLog(const TestLog&) = delete;
    TestLog& operator=(const TestLog&) = delete;

    // Floats are compared exactly here, with no tolerance, so both sides must have been rounded to
    // float in the same way.
    template <class T>
    static void Check(const std::string& name, const T& expected, const T& result) {
        if (expected == result)
            Log::Info(name + ": PASSED!");
        else
            Log::Error(Format("{0}: FAILED!  expected={1}  result={2}", name, expected, result));
    }
    static void Check(const std::string& name, bool passed) {
        if (passed)
            Log::Info(name + ": PASSED!");
        else
            Log::Error(name + ": FAILED!");
    }

private:
    std::string m_title;
};

int ReadInt(const Json& value) {
    return value.AsInt();
}

// The reader gives a double. Narrowing it first matters, because 1.44 as a double does not equal
// 1.44f, while the narrowed value does.
float ReadFloat(const Json& value) {
    return static_cast<float>(value.AsDouble());
}

} // namespace

void ZoSyncObject_TestBehaviour::OnStart() {
    Test_MiniJson().Run();
    Test_Hash().Run();
    Test_ZoSyncData().Run();
}

void ZoSyncObject_TestBehaviour::Test_MiniJson::Run() {
    // The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement and log END before any check.
    const TestLog log("MiniJson Encoding");
    root = Json::Parse(kMiniJson);
    array = root["array"];
    obj = {root["obj"]["key1"].AsString(), ReadInt(root["obj"]["key2"])};
    str = root["str"].AsString();
    unicode = root["unicode"].AsString();
    _int = ReadInt(root["int"]);
    _float = ReadFloat(root["float"]);
    b = root["b"].AsBool();

    TestLog::Check("decode int", 65536, _int);
    TestLog::Check("decode float", 1.44f, ReadFloat(array[0]));
    TestLog::Check("decode string", std::string("The quick brown fox \"jumps\" over the lazy dog"), str);
    TestLog::Check("decode unicode", std::string("äöüß éè ñ ø"), unicode);
    TestLog::Check("decode nested int", 256, obj.key2);
    const std::string encoded = root.Dump();
    Log::Info(encoded);
    // The comparison is on the whole text, so a change in member order, spacing, number digits or
    // the escaping of "äöüß" fails it.
    TestLog::Check("re-encode json", std::string(kMiniJsonReencoded), encoded);
}

void ZoSyncObject_TestBehaviour::Test_Hash::Run() {
    const TestLog log("SHA256 Hash");
    const std::string expected = Base64::Encode(Digest::Sha256("123456789"));
    Digest::Sha256Hash hash;
    hash.Update("123");
    hash.Update("456");
    // Final takes the last piece itself, so "123", "456" and "789" must give the same digest as
    // "123456789" hashed in one go.
    const std::string multi = Base64::Encode(hash.Final("789"));
    Log::Info(multi);
    TestLog::Check("multi-hash", expected, multi);
    const std::string single = Base64::Encode(Digest::Sha256Hash().Final("123456789"));
    Log::Info(single);
    TestLog::Check("single-hash", expected, single);
}

void ZoSyncObject_TestBehaviour::Test_ZoSyncData::Run() {
    const TestLog log("ZoSyncData");
    Test_SyncData a;
    a.SetValue(Keys::TestInt, 3);
    a.SetValue(Keys::TestFloat, 3.14159f);
    a.SetValue(Keys::TestBool, true);
    Test_SyncData b;
    b.SetValue(Keys::TestInt, 345);
    b.SetValue(Keys::TestFloat, 7.89f);
    b.SetValue(Keys::TestBool, true);
    // The nested object is filled before it goes in, so the checks do not depend on whether
    // SetValue copies or shares it.
    a.SetValue(Keys::TestNested, b);

    TestLog::Check("int", 3, a.GetInt(Keys::TestInt));
    TestLog::Check("float", 3.14159f, a.GetFloat(Keys::TestFloat));
    TestLog::Check("bool", true, a.GetBool(Keys::TestBool));
    try {
        // TestMissing is never set and must read as 0. The read sits inside the try, so an
        // exception is logged as a failure and the later checks still run.
        TestLog::Check("missing value", a.GetInt(Keys::TestMissing) == 0);
    } catch (const std::exception& failure) {
        Log::Error(std::string("missing value: FAILED!  Exception caught: ") + failure.what());
    }

    Test_SyncData nested;
    nested.Copy(a.GetSyncObject(Keys::TestNested));
    TestLog::Check("nested int", 345, nested.GetInt(Keys::TestInt));
    TestLog::Check("nested float", 7.89f, nested.GetFloat(Keys::TestFloat));
    TestLog::Check("nested bool", true, nested.GetBool(Keys::TestBool));

    const std::string json = a.WriteToJson();
    Log::Info(json);
    TestLog::Check("json encoding", std::string(kSyncJson), json);
    Test_SyncData decoded;
    decoded.ReadFromJson(json);
    TestLog::Check("decoded int", 3, decoded.GetInt(Keys::TestInt));
    TestLog::Check("decoded float", 3.14159f, decoded.GetFloat(Keys::TestFloat));
    TestLog::Check("decoded bool", true, decoded.GetBool(Keys::TestBool));

    // The save tree's number getters read an int as a float, so this check reports its finding as a failure.
    try {
        a.GetFloat(Keys::TestInt);
        Log::Error("invalid value: FAILED!  expected InvalidCastException, got nothing.");
    } catch (const std::exception& failure) {
        // Only the start of the message is compared, so the details after "Invalid cast" may vary.
        if (std::string_view(failure.what()).starts_with(kInvalidCast))
            Log::Info(std::string("invalid value: PASSED!  Exception caught: ") + failure.what());
        else
            Log::Error(std::string("invalid value: FAILED!  expected InvalidCastException, received: ") +
                       failure.what());
    }
}

void ZoSyncObject_TestBehaviour::RunTest_IntKeys() {
    const TestLog log("Does MiniJson support int keys?");
    const std::optional<Json> parsed = Json::TryParse(R"({"1":"one","2":"two"})");
    if (parsed && parsed->IsObject())
        Log::Info("PASSED: MiniJSON supports int keys!");
    else
        Log::Warning("FAILED: MiniJSON does NOT support int keys.");
}

void ZoSyncObject_TestBehaviour::RunTest_Boxing(std::optional<int> w) {
    using B = Test_Boxing;
    B::_dict.Set(0, std::any(4));
    B::_dict.Set(1, std::any(std::make_shared<B::SyncInt>(B::SyncInt{4})));
    B::_dict.Set(2, std::any(B::SyncFormat));
    B::_dict.Set(3, std::any(B::Format));
    // Only the presence of w counts, not its number: 7 stores an optional holding 4. Both branches
    // have the same type, so slot 4 always boxes a std::optional<int>.
    B::_dict.Set(4, std::any(w ? std::optional<int>(4) : std::optional<int>()));
    B::_dict.Set(5, std::any(std::make_shared<B::Sync<int>>(B::Sync<int>{4})));
    [[maybe_unused]] const std::any& read = *B::_dict.Find(5);
}
