/*
 * Turns the state of the trade board into JSON and back. ToJson and ReadJson walk the same slots,
 * bonus flags and refresh buttons, and both take their key names from KeysOfSlot and kBonusKeys,
 * so a key changed there changes for both directions. The constructor gives every slot its
 * starting redraws, which ReadJson also falls back on when a save has no count.
 */
#include "game/goals/trade/FarmPanelData.h"

namespace {

// The names under which a slot's state is saved.
struct SlotKeys {
    std::string traded;
    std::string redraws;
    std::string coolDownEnd;
    std::string bought;
};

// The spelling of these names, "Thrid" included, is part of the save format: a corrected name
// would no longer find the values saved under the old one. Slot 4 gives "isTradeThrid_1" and
// "isBuyThrid_1", while the ad slot gives "isTradeAd" but "isBuySlot_Ad". The index must lie
// between 0 and 7.
SlotKeys KeysOfSlot(int index) {
    constexpr const char* kNames[] = {"First_1", "First_2", "Second_1", "Second_2", "Thrid_1", "Thrid_2", "Ad", "Eggs"};
    const std::string name = kNames[index];
    const std::string bought = index == FarmPanelData::k_adSlot    ? "Slot_Ad"
                               : index == FarmPanelData::k_eggSlot ? "Slot_eggs"
                                                                   : name;
    return {"isTrade" + name, "trade" + name + "_leftRefreshTimes", "trade" + name + "_nextCanRefreshTime",
            "isBuy" + bought};
}

constexpr const char* kBonusKeys[] = {"isGetFirstReward", "isGetSecondReward", "isGetThridReward"};

int FreshRedraws(int index) {
    return index < FarmPanelData::k_frontSlotCount ? 10 : 5;
}

// An empty text is saved as null, not as "".
Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

Json OrderToJson(const std::optional<FarmEventBaseData>& order) {
    if (!order)
        return {};
    return Json::Object({{"Quest_ID", order->Quest_ID},
                         {"UnlockPlots", order->UnlockPlots},
                         {"Level_Range", order->Level_Range},
                         {"Weight", order->Weight},
                         {"Requested_Item_ID", order->Requested_Item_ID},
                         {"Requested_Amount_Range", order->Requested_Amount_Range},
                         {"Reward_ID", order->Reward_ID},
                         {"Reward_Amount", order->Reward_Amount},
                         {"Requested_Amount", order->Requested_Amount}});
}

// Anything but an object, such as the null that OrderToJson writes for an empty slot, comes back
// as no order.
std::optional<FarmEventBaseData> OrderFromJson(const Json& json) {
    if (!json.IsObject())
        return std::nullopt;
    return FarmEventBaseData{
        json["Quest_ID"].AsString(),  json["UnlockPlots"].AsInt(),          json["Level_Range"].AsInt(),
        json["Weight"].AsInt(),       json["Requested_Item_ID"].AsString(), json["Requested_Amount_Range"].AsString(),
        json["Reward_ID"].AsString(), json["Reward_Amount"].AsInt(),        json["Requested_Amount"].AsInt()};
}

} // namespace

FarmPanelData::FarmPanelData() {
    for (int i = 0; i < k_slotCount; ++i)
        slots[i].leftRefreshTimes = FreshRedraws(i);
}

Json FarmPanelData::ToJson() const {
    Json json = Json::Object({{"startId", TextOrNull(startId)}});
    for (int i = 0; i < k_slotCount; ++i) {
        const SlotKeys keys = KeysOfSlot(i);
        json.Set(keys.traded, slots[i].isTraded);
        json.Set(keys.redraws, slots[i].leftRefreshTimes);
        json.Set(keys.coolDownEnd, slots[i].nextCanRefreshTime);
    }
    for (size_t i = 0; i < isBonusPaid.size(); ++i)
        json.Set(kBonusKeys[i], isBonusPaid[i]);
    for (const char* key : {"array_1", "array_2", "array_3", "array_top6"})
        json.Set(key, {});
    // Before the first draw array_top6 stays null, and ReadJson then leaves the front slots alone.
    // After a draw it gets six entries, with null for a slot without an order, so that a position
    // in the array is also the slot's index.
    for (int i = 0; hasDrawnFront && i < k_frontSlotCount; ++i)
        json.Edit("array_top6").Push(OrderToJson(slots[i].order));
    json.Set("data_ads", OrderToJson(slots[k_adSlot].order));
    json.Set("data_eggs", OrderToJson(slots[k_eggSlot].order));
    json.Set("isGuided", isGuided);
    // Starts at 1: slot 0 has no bought flag in the save.
    for (int i = 1; i < k_slotCount; ++i)
        json.Set(KeysOfSlot(i).bought, slots[i].isBought);
    json.Set("isUpdatedPower", isUpdatedPower);
    json.Set("lastResetRefreshTime", TextOrNull(lastResetRefreshTime));
    for (size_t i = 0; i < refreshButtons.size(); ++i) {
        json.Set("leftRefreshTime_" + ToText(i + 1), refreshButtons[i].leftRefreshTime);
        json.Set("nextCanRefreshTime_" + ToText(i + 1), TextOrNull(refreshButtons[i].nextCanRefreshTime));
    }
    json.Set("completeTaskNum", completeTaskNum);
    return json;
}

void FarmPanelData::ReadJson(const Json& json) {
    startId = json["startId"].AsString();
    for (int i = 0; i < k_slotCount; ++i) {
        const SlotKeys keys = KeysOfSlot(i);
        Slot& slot = slots[i];
        slot.isTraded = json[keys.traded].AsBool(slot.isTraded);
        slot.isBought = json[keys.bought].AsBool(slot.isBought);
        slot.leftRefreshTimes = json[keys.redraws].AsInt(FreshRedraws(i));
        slot.nextCanRefreshTime = json[keys.coolDownEnd].AsInt64(slot.nextCanRefreshTime);
    }
    for (size_t i = 0; i < isBonusPaid.size(); ++i)
        isBonusPaid[i] = json[kBonusKeys[i]].AsBool(isBonusPaid[i]);
    // The array decides for all six front slots at once, so a null entry in it empties its slot.
    // It also restores hasDrawnFront, which has no key of its own.
    if (const Json& front = json["array_top6"]; front.IsArray()) {
        hasDrawnFront = front.Size() > 0;
        for (int i = 0; i < k_frontSlotCount; ++i)
            slots[i].order = OrderFromJson(front[i]);
    }
    // Unlike the front slots, these two keep the order they hold when the save has none for them.
    for (const auto& [key, index] : {std::pair("data_ads", k_adSlot), std::pair("data_eggs", k_eggSlot)})
        if (const auto order = OrderFromJson(json[key]))
            slots[index].order = order;
    isGuided = json["isGuided"].AsBool(isGuided);
    isUpdatedPower = json["isUpdatedPower"].AsBool(isUpdatedPower);
    lastResetRefreshTime = json["lastResetRefreshTime"].AsString(lastResetRefreshTime);
    for (size_t i = 0; i < refreshButtons.size(); ++i) {
        RefreshButton& button = refreshButtons[i];
        button.leftRefreshTime = json["leftRefreshTime_" + ToText(i + 1)].AsInt(button.leftRefreshTime);
        button.nextCanRefreshTime = json["nextCanRefreshTime_" + ToText(i + 1)].AsString(button.nextCanRefreshTime);
    }
    completeTaskNum = json["completeTaskNum"].AsInt(completeTaskNum);
}
