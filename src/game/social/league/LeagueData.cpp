/*
 * Converts club languages to codes and back, ranks and totals a club's members, and keeps the chat
 * in order. The rank numbers and totals are derived from membersList, so they have to be worked
 * out again after it changes. In the chat the map by id is the source, and the list is rebuilt
 * from it whenever a new id arrives.
 */
#include "game/social/league/LeagueData.h"

#include "game/core/debug/DebugSetting.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/text/LanguageManager.h"

std::string LeagueData::ConvertLanguageTypeToCode(LeagueLanguageType type) {
    // None has no code of its own and is written as en, so converting the code back gives en, not
    // None.
    if (type == LeagueLanguageType::None)
        type = LeagueLanguageType::en;
    // Enumerator names cannot hold a hyphen, so pt_BR stands for the code "pt-BR".
    return Text::Replace(EnumName(type), "_", "-");
}

LeagueLanguageType LeagueData::ConvertCodeToLanguageType(const std::string& code) {
    if (code.empty())
        return LeagueLanguageType::en;
    const std::string name = Text::Replace(code, "-", "_");
    // Only a member's own name counts, not a number.
    const std::optional<LeagueLanguageType> type = EnumParse<LeagueLanguageType>(name);
    if (!type || EnumName(*type) != name)
        return LeagueLanguageType::en;
    return *type;
}

std::string LeagueData::ConvertLanguageTypeToDisplayText(LeagueLanguageType type) {
    return ConvertLanguageCodeToDisplayText(ConvertLanguageTypeToCode(type));
}

std::string LeagueData::ConvertLanguageCodeToDisplayText(const std::string& code) {
    std::string name;
    return LanguageManager::TryGetLanguageFullName_ByCode(code, name) ? name : "";
}

bool RanksAbove(const LeagueMemberData& a, const LeagueMemberData& b) {
    if (a.power != b.power)
        return a.power > b.power;
    if (a.star != b.star)
        return a.star > b.star;
    // The uids are compared as text, so "9" ranks above "10". Two members equal in all three
    // fields give false both ways, as the sort requires.
    return a.uid > b.uid;
}

void LeagueData::RecalucateMemberNumIndex() {
    if (!membersList || membersList->empty())
        return;
    std::stable_sort(membersList->begin(), membersList->end(), [](const auto& a, const auto& b) {
        // Null entries go behind the real members and count as equal to one another. This keeps
        // the order consistent for the sort, and the members' numbers run from 0 without gaps.
        if (!a || !b)
            return static_cast<bool>(a) && !b;
        return RanksAbove(*a, *b);
    });
    for (int index = 0; index < Lists::Count(*membersList); ++index) {
        if (const auto& member = (*membersList)[index])
            member->numIndex = index;
    }
}

void LeagueData::RecalucateTotalPowerAndStar() {
    // Without members the totals keep their earlier values; they are not set to 0.
    if (!membersList || membersList->empty())
        return;
    // Summed wide and kept within the 32 bits of each total: each member's camp tells its own numbers, and those of
    // several may add up past what a total holds.
    int64_t power = 0;
    int64_t stars = 0;
    for (const auto& member : *membersList) {
        if (!member) {
            DebugSetting::LogError("membersList has null item");
            continue;
        }
        // A negative figure is left out, so it cannot lower the sum of the others.
        if (member->power >= 0)
            power += member->power;
        if (member->star >= 0)
            stars += member->star;
    }
    // Two members with 2,000,000,000 power each sum to 4,000,000,000, which is stored as
    // 2,147,483,647.
    TotalPower = static_cast<int>(std::min<int64_t>(power, std::numeric_limits<int>::max()));
    TotalStar = static_cast<int>(std::min<int64_t>(stars, std::numeric_limits<int>::max()));
}

bool LeagueChatMessage_GiftReward::HasGiftRewardClaimed() const {
    const std::string me = LeagueSystem::Instance()->UID_Myself();
    // Without a claim map, or while the player's own uid is empty, the gift counts as not claimed.
    return claimedUIDDict && !me.empty() && claimedUIDDict->Contains(me);
}

bool LeagueChatData::TryAddChatMessage(const Shared<LeagueChatMessageBase>& message) {
    // The sort below reads each stored message without a null test and relies on this check.
    if (!message || message->sendTime == DateTimeOffset() || message->messageID.empty()) {
        DebugSetting::LogError("data is null!");
        return false;
    }
    if (!ChatMessageDict)
        ChatMessageDict.emplace();
    if (!ChatMessageList)
        ChatMessageList.emplace();
    if (ChatMessageDict->Contains(message->messageID)) {
        // The list shows what the map holds, so a claimed gift is not drawn as claimable again.
        ChatMessageDict->Set(message->messageID, message);
        for (auto& listed : *ChatMessageList) {
            if (listed && listed->messageID == message->messageID)
                listed = message;
        }
        return false;
    }
    ChatMessageDict->Set(message->messageID, message);
    ChatMessageList->clear();
    for (const auto& [id, stored] : *ChatMessageDict)
        ChatMessageList->push_back(stored);
    // Messages sent at the same tick are ordered by id, so their order does not depend on which
    // arrived first.
    std::stable_sort(ChatMessageList->begin(), ChatMessageList->end(), [](const auto& a, const auto& b) {
        if (a->sendTime.UtcTicks() != b->sendTime.UtcTicks())
            return a->sendTime.UtcTicks() < b->sendTime.UtcTicks();
        return a->messageID < b->messageID;
    });
    return true;
}

// A container that exists is emptied but stays present, and one that was never made stays absent.
void LeagueChatData::ClearChatMessageList() {
    if (ChatMessageDict)
        ChatMessageDict.emplace();
    if (ChatMessageList)
        ChatMessageList->clear();
}
