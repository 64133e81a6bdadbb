// libFuzzer's entry point for everything that reads text or bytes from outside. TUMLINS_FUZZ_TARGET chooses what is
// fed; tools/fuzz/run.sh runs them all. A reader may throw, but must not crash, hang or allocate without bound.

#include "base/Json.h"
#include "base/Log.h"
#include "base/Shared.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/NativeBridge.h"
#include "engine/host/LeakCheck.h"
#include "game/app/GameEntry.h"
#include "game/backend/Snap_Message.h"
#include "game/backend/documents/AccountDocuments.h"
#include "game/backend/documents/Increament_Data.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/data/LoadedXmlData.h"
#include "game/core/text/CustomJSON.h"
#include "game/devtools/SdkSocialCommands.h"
#include "game/economy/gifts/SavingPotManager.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/live/Event_Active.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/maps/TumlinsTowerServer.h"
#include "game/events/versus/ActivitySystem_FindTreasureCombo.h"
#include "game/minigame/engine/Activity1System.h"
#include "game/minigame/host/VorivTwoActivityConfig.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/files/SaveData_InnerMetrics.h"
#include "game/persistence/records/files/SaveData_ObjectDefState.h"
#include "game/persistence/records/files/SaveData_PurchaseHistory.h"
#include "game/persistence/records/files/SaveData_Settings.h"
#include "game/persistence/records/files/SaveData_TumlinsBook.h"
#include "game/persistence/records/files/SaveData_Tutorial.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/stores/ZoJson.h"
#include "game/persistence/sync/ZoSyncObject.h"
#include "game/sdk/social/FriendsHelpSystem.h"
#include "game/sdk/social/LeaderboardSamples.h"
#include "game/sdk/social/MailSystem.h"
#include "game/sdk/social/RankSystem.h"
#include "game/social/mail/MailDocuments.h"
#include "game/world/maps/MapData.h"
#include "platform/DesktopSdk.h"
#include "platform/backend/RequestSchema.h"

#include <cstdlib>
#include <set>

namespace {

using Target = void (*)(const std::string& input);

template <class Read>
void Attempt(Read read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

void FuzzJson(const std::string& input) {
    Attempt([&] {
        const std::string written = Json::Parse(input).Dump();
        if (!Json::TryParse(written))
            std::abort();
    });
    Attempt([&] { CustomJSON::Serialize(CustomJSON::Deserialize(input, true)); });
    Attempt([&] { ZoSyncObject(input).WriteToJson(); });
}

// Feeds the input to a fresh record of each type.
template <class... Records>
struct RecordSet {
    static void FuzzBytes(const std::string& input) {
        (ReadBytes<Records>(SaveBytes(input.begin(), input.end())), ...);
    }

    static void FuzzSync(const std::string& input) {
        ZoSyncObject tree;
        Attempt([&] { tree.ReadFromJson(input); });
        (Attempt([&] { ImportRecord<Records>(tree)->Export(); }), ...);
    }

    template <class Record>
    static void ReadBytes(const SaveBytes& bytes) {
        Attempt([&] {
            ZoBinaryReader reader(bytes);
            ReadRecord<Record>(reader);
        });
        if constexpr (std::is_base_of_v<IMMKVByteStream, Record>) {
            Attempt([&] {
                ZoBinaryReader reader(bytes);
                MakeShared<Record>()->ReadStream(reader);
            });
        }
    }
};

using SaveRecords =
    RecordSet<SaveData_PlayerData, SaveData_Level, SaveData_Board, SaveData_DrawnObject, SaveData_OwnedMonsters,
              SaveData_LevelStats, SaveData_HomeStats, SaveData_BringHome, SaveData_ObjectDefState, SaveData_Settings,
              SaveData_PurchaseHistory, SaveData_InnerMetrics, SaveData_Tutorial, SaveData_TumlinsBook>;

void FuzzMap(const std::string& input) {
    Attempt([&] { MapData(LoadedXmlData::FromText(input, "fuzz")); });
}

void FuzzRewards(const std::string& input) {
    Attempt([&] { RewardItem::ParseData(input); });
    Attempt([&] { RewardPackItem::ListToString(RewardPackItem::StringToList(input)); });
}

// The first line names the callback; the rest is its text. The whole game listens.
void FuzzCallbacks(const std::string& input) {
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    NativeBridge::Post(input.substr(0, lineEnd), input.substr(std::min(lineEnd + 1, input.size())));
    Engine::Step();
}

std::shared_ptr<Platform::DesktopSdk> g_sdk;

// The game's road to the stand-in server, which can hold a cloud function back unanswered, so that a fuzzed text
// answers it instead: the SDK's own social modules read a reply only in the callback of the request that asked.
class FuzzBridge : public NativeBridge {
public:
    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        if (holdsCalls && method == "cloudfunction") {
            held.push_back(arguments.empty() ? "" : arguments[0].AsString());
            return {};
        }
        return g_sdk->Call(method, arguments);
    }
    void Update() override { g_sdk->Update(); }

    bool holdsCalls = false;
    std::vector<std::string> held;
};

std::shared_ptr<FuzzBridge> g_bridge;

// The first line of an input is a name (a function, a remote value); the rest is its text.
std::pair<std::string, std::string> NameAndText(const std::string& input) {
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    return {input.substr(0, lineEnd), input.substr(std::min(lineEnd + 1, input.size()))};
}

// The prefix of one family of cloud functions ("club-", "social-", ...) when a target is run for that family alone,
// as "replies-club" or "server-club": the first line of an input then names a function of it without the prefix.
std::string g_family;

// A backend's answer to a cloud function, as the SDK hands it to every listener of the game.
void FuzzReplies(const std::string& input) {
    const auto [function, reply] = NameAndText(input);
    NativeBridge::Post("onCloudFunctionResult", g_family + function + '|' + reply);
    NativeBridge::Post("onCloudFunctionFailed", g_family + function + '|' + reply);
    Engine::Step();
}

// A remote value of the configuration, new to the game.
void FuzzRemoteValues(const std::string& input) {
    const auto [key, value] = NameAndText(input);
    Attempt([&] { g_sdk->Steer({"remote", key, value}); });
    Engine::Step();
}

// What the server pushes into the player's "messages" document: friend, mail, club and rank news.
void FuzzMessages(const std::string& input) {
    Attempt([&] { Snap_Message::TryGameSnapData(ZoJson::Deserialize(input)); });
    Engine::Step();
}

// The player's and the shared cloud documents as a read answers them: mail, base info, events, configuration.
void FuzzDocuments(const std::string& input) {
    const Ref<ServerMessage> documents[] = {
        Player_BaseInfo::Instance(), Mail_System::Instance(),           Mail_User::Instance(),
        Global_Notify::Instance(),   Player_Event::Instance(),          Owner_Monster::Instance(),
        Black_Board::Instance(),     Player_MonthlyCard_V2::Instance(), Increament_Data::Instance(),
        Event_Active::Instance(),    TumlinsTowerServer::Instance()};
    for (const Ref<ServerMessage>& document : documents)
        Attempt([&] { document->ParseCloudData(input); });
    // The SDK's own mail module reads the broadcast, system and player mails with readers of its own.
    Attempt([&] { Oxa::Mail::Global_Notify().ParseMails(input); });
    Attempt([&] { Oxa::Mail::SystemMail().ParseMails(input); });
    Attempt([&] { Oxa::Mail::UserMail().ParseMails(input); });
    Engine::Step();
}

// The configuration documents that an event reads by itself, and the cloud copies of the player's progress that a
// system reads back: the first line is the document's id ("event_score", "mergetwo2"), the rest its text.
void FuzzConfigs(const std::string& input) {
    const auto [id, text] = NameAndText(input);
    Attempt([&] { VorivTwoActivityConfigs::TryParse(text); });
    Attempt([&] { ActivityEventConfig1().ParseConfig(text); });
    Attempt([&] { ActivitySystem_FindTreasureCombo::Instance()->ParseEventConfig_ScoreEvent(text, "configs"); });
    Attempt([&] { ActivitySystem_FindTreasureCombo::Instance()->ParseFindTreasureActivity_EventJson(id, text); });
    Attempt([&] { CrazyVorivManager::Instance()->ParseEventConfig_ScoreEvent(text); });
    Attempt([&] {
        DateTimeOffset notice, start, end;
        ZoEventManager::ParseFreshmanWindow(text, notice, start, end);
    });
    Attempt([&] { SavingPotManager::Instance()->ApplyCloudData(text); });
    Attempt([&] { Activity::CollectCard::CollectCardSystem::Instance().SetSaveDataFromFirestore(text); });
    Attempt([&] { MiniGame::VorivTwo::Activity1System::SetLocalData(Json::Parse(text)); });
    Engine::Step();
}

// A request that a misbehaving client could send to the stand-in server: any function, any parameters.
void FuzzServer(const std::string& input) {
    const auto [function, parameters] = NameAndText(input);
    Attempt([&] { g_sdk->Call("cloudfunction", {g_family + function, parameters}); });
    Engine::Step();
}

// The readers of the SDK's leaderboard, ranking and friends' help modules, which read a reply's text by themselves.
void FuzzSdkReaders(const std::string& reply) {
    using namespace Oxa;
    Json data;
    Attempt([&] { Leaderboard::LeaderboardSystem::TryParseResultJson(reply, data); });
    Attempt([&] {
        std::string message;
        Leaderboard::LeaderboardSystem::TryParseMessage(reply, message);
    });
    Attempt([&] {
        Leaderboard::LeaderboardSystem::ClaimResult claim;
        Leaderboard::LeaderboardSystem::TryParseClaimResult(data, claim);
    });
    Attempt([&] {
        Shared<Leaderboard::Sample::LeaderboardCustomPlayerData> player;
        Leaderboard::LeaderboardSystem::TryParsePlayerData(data, player);
    });
    Attempt([&] {
        Shared<Leaderboard::LeaderboardData<Leaderboard::Sample::LeaderboardCustomMemberData>> board;
        Leaderboard::LeaderboardSystem::TryParseLeaderboardData(data, board);
    });
    Attempt([&] { Rank::RankSystem::TryParseResult(reply); });
    Attempt([&] {
        Shared<Rank::RankData<Rank::RankMemberData>> page;
        Rank::RankSystem::TryParseRankData<Rank::RankData<Rank::RankMemberData>, Rank::RankMemberData>(reply, page);
    });
    Json help;
    Attempt([&] { Friends::Help::FriendsHelpSystem::TryParseResultDataJson(reply, help); });
    Attempt([&] {
        Friends::Help::HelpOrders orders;
        Friends::Help::FriendsHelpSystem::TryParseFriendsHelpData(help, orders);
    });
    Attempt([&] {
        Friends::Help::FriendCores friends;
        Friends::Help::FriendsHelpSystem::TryParseFriendsLikeData(help, friends);
        Friends::Help::FriendsHelpSystem::TryParseGetAllHelpData(help, friends);
    });
}

// The SDK's own social modules (friends, invites, its league), as the developer console calls them: the first line
// names the console command, the rest answers each cloud function that the command sends, first as a result, then
// as a failure for any call that the result left waiting. Any other input goes to the modules' own readers.
void FuzzSdkReplies(const std::string& input) {
    const auto [command, reply] = NameAndText(input);
    const auto& methods = SdkSocialCommands::Methods();
    const auto method = std::ranges::find(methods, command, &ConsoleMethod::name);
    if (method == methods.end() || method->parameters.size() > 2)
        return FuzzSdkReaders(reply);
    std::vector<ConsoleValue> arguments;
    for (const ConsoleMethod::Parameter& parameter : method->parameters)
        arguments.push_back(parameter.type == ConsoleParameterType::Integer ? ConsoleValue(20)
                                                                            : ConsoleValue(std::string("npc_2")));
    g_bridge->holdsCalls = true;
    Attempt([&] { method->call(arguments); });
    g_bridge->holdsCalls = false;
    for (const std::string& function : std::exchange(g_bridge->held, {})) {
        NativeBridge::Post("onCloudFunctionResult", function + '|' + reply);
        NativeBridge::Post("onCloudFunctionFailed", function + '|' + R"({"result":"error","message":"lost"})");
    }
    Engine::Step();
}

// The signed-in player of the "requests" target, whom "{me}" in an argument names.
std::string g_me;

// Any other request of the stand-in server's accounts, remote values, documents, chat channels, saved games and
// store: the first line names the method, each further line is one of its arguments, with "{me}" for the player. What
// the server sends the player may come first: "mail" puts the mail of its line in the player's user box, "surveys"
// serves the survey list of its line, "broadcasts" the broadcast mails of its line. A line "--" starts the next
// request of the same input, so that one input can put a mail in the box, take it and claim it.
void FuzzRequest(const std::string& input);

void FuzzRequests(const std::string& input) {
    size_t at = 0;
    for (int count = 0; count < 8; ++count) {
        const size_t end = input.find("\n--\n", at);
        FuzzRequest(input.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            return;
        at = end + 4;
    }
}

void FuzzRequest(const std::string& input) {
    static const std::set<std::string> methods{"signIn",
                                               "signOutFirestore",
                                               "setSignInProvider",
                                               "signInWith",
                                               "signInWithPlayGames",
                                               "signInWithFacebook",
                                               "signInWithEmailAndPassword",
                                               "unlinkProvider",
                                               "isProviderLinked",
                                               "canUnlink",
                                               "getProviderLinkedDisplayName",
                                               "getFirebaseUserId",
                                               "isAnonymous",
                                               "getRemoteConfigString",
                                               "getRemoteConfigInt",
                                               "getRemoteConfigLong",
                                               "getRemoteConfigDouble",
                                               "getRemoteConfigBoolean",
                                               "showSavedGamesUI",
                                               "getPaymentData",
                                               "getPaymentDatas",
                                               "getPaymentDataAsyn",
                                               "getPaymentDatasAsyn",
                                               "pay",
                                               "changeSku",
                                               "readFirestore",
                                               "setFirestore",
                                               "vorivFirestore",
                                               "updateFirestore",
                                               "deleteFirestore",
                                               "snapshotFirestore",
                                               "listen",
                                               "sendChat",
                                               "deleteFirebaseDatabasePath",
                                               "unlistenFirebaseDatabase",
                                               "writeSavedGame",
                                               "query",
                                               "consumePurchase"};
    const auto [method, rest] = NameAndText(input);
    static const std::map<std::string, std::vector<std::string>> served{
        {"mail", {"mail"}},
        {"surveys", {"remote", "questionnaire_config"}},
        {"broadcasts", {"document", "global_notify", "mails"}}};
    if (const auto sent = served.find(method); sent != served.end()) {
        std::vector<std::string> words = sent->second;
        words.push_back(Text::Replace(rest, "{me}", g_me));
        Attempt([&] { g_sdk->Steer(words); });
        Engine::Step();
        return;
    }
    if (!methods.contains(method))
        return;
    std::vector<Json> arguments;
    for (size_t at = 0; at <= rest.size() && arguments.size() < 6;) {
        const size_t end = std::min(rest.find('\n', at), rest.size());
        arguments.emplace_back(Text::Replace(rest.substr(at, end - at), "{me}", g_me));
        at = end + 1;
    }
    Attempt([&] { g_sdk->Call(method, arguments); });
    Engine::Step();
}

// The server's rules of requests and documents: the first line names a cloud function, or a collection after "@"; the
// rest is the request or the document. What a rule takes keeps to its size, and is taken again when read back from
// its own text.
void FuzzSchema(const std::string& input) {
    const size_t newline = std::min(input.find('\n'), input.size());
    const std::string name = input.substr(0, newline);
    const std::string text = newline < input.size() ? input.substr(newline + 1) : "";
    if (name.starts_with('@')) {
        const Platform::RequestRule* rule = Platform::RequestSchema::OfCollection(name.substr(1));
        if (!rule)
            return;
        std::optional<Json> taken;
        Attempt([&] {
            const Json document = Json::Parse(text);
            Platform::RequestSchema::CheckDocument(*rule, document);
            taken = document;
        });
        if (taken && taken->Dump().size() > rule->mostBytes)
            std::abort();
        return;
    }
    const Platform::RequestRule& rule = Platform::RequestSchema::OfFunction(name);
    std::optional<Json> read;
    Attempt([&] { read = Platform::RequestSchema::Read(rule, text); });
    if (!read)
        return;
    if (text.size() > rule.mostBytes)
        std::abort();
    try {
        if (read->IsObject())
            Platform::RequestSchema::Check(rule, Json::Parse(read->Dump()));
    } catch (const std::exception&) {
        std::abort();
    }
    // An id is refused only where its rule names a club or a player, and only when it names none: here, one of an odd
    // length.
    try {
        Platform::RequestSchema::CheckNamed(
            rule, *read, [](Platform::FieldRule::Names, const std::string& id) { return id.size() % 2 == 0; });
    } catch (const Platform::SchemaRefusal& refusal) {
        const auto field =
            std::ranges::find(rule.fields, std::string_view(refusal.Field()), &Platform::FieldRule::name);
        const Json& id = (*read)[refusal.Field()];
        if (field == rule.fields.end() || field->names == Platform::FieldRule::Names::Nothing || !id.IsString() ||
            id.AsString().size() % 2 == 0)
            std::abort();
    }
}

// Maps, rewards and callbacks need the tables, so all targets run inside a started game.
Target StartUp() {
    static const std::map<std::string, Target> targets{{"json", FuzzJson},
                                                       {"bytes", SaveRecords::FuzzBytes},
                                                       {"sync", SaveRecords::FuzzSync},
                                                       {"map", FuzzMap},
                                                       {"rewards", FuzzRewards},
                                                       {"callbacks", FuzzCallbacks},
                                                       {"replies", FuzzReplies},
                                                       {"remote", FuzzRemoteValues},
                                                       {"messages", FuzzMessages},
                                                       {"documents", FuzzDocuments},
                                                       {"configs", FuzzConfigs},
                                                       {"server", FuzzServer},
                                                       {"sdk", FuzzSdkReplies},
                                                       {"requests", FuzzRequests},
                                                       {"schema", FuzzSchema}};
    std::string name = std::getenv("TUMLINS_FUZZ_TARGET") ? std::getenv("TUMLINS_FUZZ_TARGET") : "json";
    if (const size_t dash = name.find('-'); dash != std::string::npos) {
        g_family = name.substr(dash + 1) + '-';
        name.resize(dash);
    }
    Log::AddSink([](Log::Severity, const std::string&) {});
    g_sdk = Platform::DesktopSdk::Create(Application::DataFolder());
    g_bridge = std::make_shared<FuzzBridge>();
    NativeBridge::Install(g_bridge);
    StartGame();
    Engine::Run(5);
    // The SDK's mail module hears the pushed mail news once it has started.
    if (name == "messages")
        Oxa::Mail::MailSystem::Instance()->InitSystem([] {});
    // A club's channel takes messages only from its members: the player joins the first simulated club, which takes
    // anyone, so that the chat requests reach the club's rules.
    if (name == "requests") {
        g_sdk->Call("cloudfunction", {"club-join", R"({"league_id":"club_1"})"});
        Engine::Run(5);
        g_me = g_sdk->Call("getFirebaseUserId", {}).AsString();
    }
    std::atexit(CheckForLeaks);
    return targets.at(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const Target target = StartUp();
    target(std::string(bytes, bytes + size));
    return 0;
}
