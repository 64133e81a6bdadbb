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
#include "game/core/text/CustomJSON.h"
#include "game/creatures/book/SaveData_TumlinsBook.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/events/live/Event_Active.h"
#include "game/events/maps/TumlinsTowerServer.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/files/SaveData_InnerMetrics.h"
#include "game/persistence/records/files/SaveData_ObjectDefState.h"
#include "game/persistence/records/files/SaveData_PurchaseHistory.h"
#include "game/persistence/records/files/SaveData_Settings.h"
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
#include "game/social/mail/MailDocuments.h"
#include "game/world/maps/LoadedXmlData.h"
#include "game/world/maps/MapData.h"
#include "platform/DesktopSdk.h"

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
    Engine::Step();
}

// A request that a misbehaving client could send to the stand-in server: any function, any parameters.
void FuzzServer(const std::string& input) {
    const auto [function, parameters] = NameAndText(input);
    Attempt([&] { g_sdk->Call("cloudfunction", {g_family + function, parameters}); });
    Engine::Step();
}

// Any other request of the stand-in server's documents, chat channels, saved games and store: the first line names
// the method, each further line is one of its arguments.
void FuzzRequests(const std::string& input) {
    static const std::set<std::string> methods{"readFirestore",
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
    if (!methods.contains(method))
        return;
    std::vector<Json> arguments;
    for (size_t at = 0; at <= rest.size() && arguments.size() < 6;) {
        const size_t end = std::min(rest.find('\n', at), rest.size());
        arguments.emplace_back(rest.substr(at, end - at));
        at = end + 1;
    }
    Attempt([&] { g_sdk->Call(method, arguments); });
    Engine::Step();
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
                                                       {"server", FuzzServer},
                                                       {"requests", FuzzRequests}};
    std::string name = std::getenv("TUMLINS_FUZZ_TARGET") ? std::getenv("TUMLINS_FUZZ_TARGET") : "json";
    if (const size_t dash = name.find('-'); dash != std::string::npos) {
        g_family = name.substr(dash + 1) + '-';
        name.resize(dash);
    }
    Log::AddSink([](Log::Severity, const std::string&) {});
    g_sdk = Platform::DesktopSdk::Create(Application::DataFolder());
    NativeBridge::Install(g_sdk);
    StartGame();
    Engine::Run(5);
    std::atexit(CheckForLeaks);
    return targets.at(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const Target target = StartUp();
    target(std::string(bytes, bytes + size));
    return 0;
}
