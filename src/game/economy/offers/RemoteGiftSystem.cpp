/*
 * Parses each gift's remote JSON list into AllGiftDict under its key, then lets the gift managers
 * offer their panels.
 */
#include "game/economy/offers/RemoteGiftSystem.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/goals/tutorial/UI_TutorManager.h"

void RemoteGiftSystem::Init() {
    for (const std::string& key : RemoteGiftName)
        Read(key, RemoteConfigSystem::GetRemoteConfig_String(key));
    isInit = true;
}

// Empty text, a non-array or an empty array leaves the key's current list alone, while a parse
// error removes it.
void RemoteGiftSystem::Read(const std::string& key, const std::string& text) {
    if (text.empty())
        return;
    try {
        const Json entries = Json::Parse(text);
        if (!entries.IsArray())
            return;
        // Filled apart from the dictionary, so an entry that throws midway never leaves half a
        // list there.
        std::vector<RemoteGiftInfo> list;
        for (const Json& entry : entries.Items())
            list.push_back(RemoteGiftInfo::Read(key, Json::Parse(entry.Dump())));
        if (!list.empty())
            AllGiftDict[key] = std::move(list);
    } catch (const std::exception&) {
        AllGiftDict.erase(key);
    }
}

void RemoteGiftSystem::TryPopGiftPanel() {
    if (UI_TutorManager::GetTutorState(TutorStep::Tip_NewBieEventTutor) || !CanPopPanel)
        return;
    NewComerGiftManager::Instance()->TryOpenGift();
    ThreeForTwoGiftManager::Instance()->TryPopUpGift();
    ThreeInOneGiftManager::Instance()->TryPopUpGift();
}
