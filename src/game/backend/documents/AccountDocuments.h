#pragma once

#include "game/backend/documents/ServerMessage.h"
#include "game/persistence/sync/ZoSyncAction.h"

class SaveData_DailyPass;
class UserDayAction;

// Whether the backend has blocked the account, and whether it lets the account's event points pass the ceiling
// (member "unblock_event_point"). The game only reads it.
class Black_Board : public CloudDocument<Black_Board> {
public:
    static void CheckBlackBoard();
    // True when the account is exempt from the event-point ceiling; false until the document has been read.
    static bool UnBlock_EventPoint();

    std::string GetMessageName() const override { return "black_board"; }
    void ParseCloudData(const std::string& json) override;

protected:
    Json GetLocalData() override { return {}; }
};

// The player's purchases, by day.
class User_Property : public CloudDocument<User_Property> {
public:
    static void SendDayData(const UserDayAction& day);

    std::string GetMessageName() const override { return "user_property"; }
    void OnSync(SyncFiles& files) const override;
    void SaveCloudDataToLocal() override;

protected:
    Json GetLocalData() override;
};

// The second-generation passes, sent as soon as one is bought. A restore brings back each pass the document holds.
class Player_MonthlyCard_V2 : public CloudDocument<Player_MonthlyCard_V2> {
public:
    // The passes as the feature above holds them, by their names in the document ("normal", "voriv", "noads",
    // "noads_monthly"); registered at start-up. Before that no pass is held or taken.
    struct Hooks {
        bool (*available)();
        // Null while no pass of that kind is held.
        Shared<SaveData_DailyPass> (*heldPass)(const std::string& kind);
        // Takes the document's pass unless the one held is from the same purchase or a later one; tells whether it
        // did.
        bool (*takePass)(const std::string& kind, const Shared<SaveData_DailyPass>& record);
    };
    static void SetHooks(const Hooks& hooks);

    std::string GetMessageName() const override { return "play_monthlycard_v2"; }
    // Games of before went by this name; a restore reads it when the document of today's name holds nothing.
    std::string GetFormerMessageName() const override { return "monthly_card_v2"; }
    void SaveCloudDataToLocal() override { m_restored = m_cloudData; }
    // Puts the passes that were read for a restore into the reloaded game and saves them with the player, once. A
    // kind's pass from the same purchase or a later one than the document's keeps the days it has collected since.
    void Sync();

protected:
    Json GetLocalData() override;

private:
    Json m_restored;
};
