/*
 * Turns the garden's two kinds of JSON document into plain structures. TryParse reads the list of
 * event windows and is strict: one malformed entry rejects the whole document, so the caller can
 * keep the windows it had. ParseConfig reads one event's pass and its two packs, and reports
 * trouble through Status while keeping the parts it could read. Both rest on the small readers at
 * the top, which treat a null member as absent and accept numbers written as text.
 */
#include "game/minigame/host/VorivTwoActivityConfig.h"

namespace {

// A member that is there and not null.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.IsObject() || !object.Has(key) || object[key].IsNull())
        return nullptr;
    // Points into the object passed in, so the parsed document has to outlive the result.
    return &object[key];
}

// A whole number, or a text that reads as one.
std::optional<int> ReadInt(const Json* value) {
    if (!value)
        return std::nullopt;
    if (value->IsInteger()) {
        const int64_t number = value->AsInt64();
        // Checked before the cast, which would otherwise change the value: 2147483648 is one above
        // the limit and gives none.
        if (number < INT32_MIN || number > INT32_MAX)
            return std::nullopt;
        return static_cast<int>(number);
    }
    if (value->IsString())
        return Parse::Int(value->AsString());
    return std::nullopt;
}

std::string ReadText(const Json* value) {
    if (!value)
        return {};
    // A value that is not a text is given as its JSON form, so the number 7 becomes "7". An absent
    // one gives an empty text.
    return value->IsString() ? value->AsString() : value->Dump();
}

std::optional<DateTimeOffset> ReadDate(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    // An absent date and an unreadable one both give none. TryParse has to tell them apart and
    // asks Member again for that.
    if (!value || !value->IsString())
        return std::nullopt;
    return DateTimeOffset::TryParse(value->AsString());
}

// Fills one reward of a pass row when its name and count are there; the target falls back to "garden".
void ReadPassReward(const Json& row, std::string_view nameKey, std::string_view numKey, std::string_view targetKey,
                    std::string& name, int& num, std::string& target) {
    const Json* nameValue = Member(row, nameKey);
    const std::optional<int> count = ReadInt(Member(row, numKey));
    // Leaves all three outputs as they were, so a row without this reward keeps the defaults of
    // its structure.
    if (!nameValue || !count)
        return;
    name = ReadText(nameValue);
    num = *count;
    const Json* targetValue = Member(row, targetKey);
    target = targetValue ? ReadText(targetValue) : "garden";
}

// Always gives an object, never null. Without a readable pay id, time or list of items it holds
// only its defaults, and the caller gets no other sign of it.
Shared<PackConfig> ReadPack(const Json& pack) {
    auto config = MakeShared<PackConfig>();
    const std::optional<int> payID = ReadInt(Member(pack, "payID"));
    const std::optional<int> time = ReadInt(Member(pack, "time"));
    const Json* items = Member(pack, "items");
    if (!payID || !time || !items)
        return config;
    config->time = *time;
    config->pay_id = *payID;
    // The time and the pay id are already set here, so a pack whose items are not an array keeps
    // them and has no rewards.
    if (!items->IsArray())
        return config;
    for (const Json& item : items->Items()) {
        const Json* name = Member(item, "item");
        const std::optional<int> num = ReadInt(Member(item, "num"));
        const Json* target = Member(item, "target");
        // An item needs all three members. Unlike in a pass row, a missing target has no fallback,
        // and the item is skipped while the rest of the pack is kept.
        if (name && num && target)
            config->rewardPackItems.emplace_back(ReadText(name), *num, ReadText(target), "");
    }
    return config;
}

} // namespace

std::optional<VorivTwoActivityConfigs> VorivTwoActivityConfigs::TryParse(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject())
        return std::nullopt;
    VorivTwoActivityConfigs configs;
    const Json* events = Member(*json, "events");
    // A document without events is valid and gives an empty list, which replaces the windows read
    // before. A result of none would leave those in place.
    if (!events)
        return configs;
    if (!events->IsArray())
        return std::nullopt;
    for (const Json& entry : events->Items()) {
        // A null entry is passed over, but an entry of another wrong type rejects the document.
        if (entry.IsNull())
            continue;
        if (!entry.IsObject())
            return std::nullopt;
        VorivTwoActivityConfig event;
        event.event_config = ReadText(Member(entry, "event_config"));
        event.goal_config = ReadText(Member(entry, "goal_config"));
        event.map_config = ReadText(Member(entry, "map_config"));
        if (const Json* dates = Member(entry, "dateList")) {
            if (!dates->IsArray())
                return std::nullopt;
            for (const Json& date : dates->Items()) {
                if (!date.IsObject())
                    return std::nullopt;
                VorivTwoActivityOpen open;
                const std::optional<DateTimeOffset> notice = ReadDate(date, "notice");
                const std::optional<DateTimeOffset> start = ReadDate(date, "start");
                const std::optional<DateTimeOffset> end = ReadDate(date, "end");
                // A date may be left out, but one that is there has to be readable. Without this
                // test a mistyped end would silently become MinValue like an absent one.
                if ((Member(date, "notice") && !notice) || (Member(date, "start") && !start) ||
                    (Member(date, "end") && !end))
                    return std::nullopt;
                open.notice = notice.value_or(DateTimeOffset::MinValue());
                open.start = start.value_or(DateTimeOffset::MinValue());
                open.end = end.value_or(DateTimeOffset::MinValue());
                // A cycle that is missing or not a whole number counts as 0.
                open.cycle = ReadInt(Member(date, "cycle")).value_or(0);
                event.dateList.push_back(open);
            }
        }
        configs.events.push_back(std::move(event));
    }
    return configs;
}

void ActivityEventConfig1::ParseConfig(const std::string& json) {
    // None is only the value during the parse: every way out below sets Ok or Fail. Exceptions
    // from the parse end in Fail too, so callers learn of a bad document by reading Status.
    Status = ConfigStatus::None;
    if (json.empty() || json == "null") {
        Status = ConfigStatus::Fail;
        return;
    }
    // Remembers a missing part without stopping, so the packs are still read when the pass is
    // incomplete.
    bool fail = false;
    try {
        const Json document = Json::Parse(json);
        if (!document.IsObject())
            throw Error("the event document is not an object");
        // Made before its members are checked, so an object document always leaves a pass to look
        // at, filled or with its defaults.
        bpConfig = MakeShared<BPConfig>();

        const Json* name = Member(document, "name");
        const Json* iconPrefix = Member(document, "icon_prefix");
        const Json* payID = Member(document, "pay_id");
        const Json* rewards = Member(document, "rewards");
        const std::optional<int> pay = ReadInt(payID);
        // All four members have to be there and the pay id has to read as a number; otherwise none
        // of the pass is taken over.
        if (!name || !iconPrefix || !payID || !rewards || !pay) {
            fail = true;
        } else {
            bpConfig->id = BPConfig::kPassId;
            bpConfig->name = ReadText(name);
            bpConfig->icon_prefix = ReadText(iconPrefix);
            bpConfig->pay_id = *pay;
            for (const Json& row : rewards->Items()) {
                // A row has four independent rewards, two normal and two gold. A row with only
                // "item": "gems" and "num": "5" fills the first normal one with gems, 5 and the
                // target "garden", and leaves the other three at their defaults.
                EventConfig1Reward reward;
                ReadPassReward(row, "item", "num", "item_target", reward.normalItem1Name, reward.normalItem1Num,
                               reward.normalItem1Target);
                ReadPassReward(row, "item2", "num2", "item2_target", reward.normalItem2Name, reward.normalItem2Num,
                               reward.normalItem2Target);
                ReadPassReward(row, "buy_item", "buy_num", "buy_item_target", reward.goldItemName, reward.goldItemNum,
                               reward.goldItemTarget);
                ReadPassReward(row, "buy_item2", "buy_num2", "buy_item2_target", reward.goldItem2Name,
                               reward.goldItem2Num, reward.goldItem2Target);
                bpConfig->rewardPackItems.push_back(std::move(reward));
            }
        }

        if (const Json* key = Member(document, "event_pack1_key"))
            pack1_ID = ReadText(key);
        // Set to an empty pack first, so the pointer is valid even when the document has no first
        // pack and the status becomes Fail.
        packConfig1 = MakeShared<PackConfig>();
        if (const Json* pack = Member(document, "event_pack1"))
            packConfig1 = ReadPack(*pack);
        else
            fail = true;

        if (const Json* key = Member(document, "event_pack2_key"))
            pack2_ID = ReadText(key);
        packConfig2 = MakeShared<PackConfig>();
        const Json* pack2 = Member(document, "event_pack2");
        // The second pack is the last part read, so its absence can return at once; what was read
        // before it stays in the object.
        if (!pack2) {
            Status = ConfigStatus::Fail;
            return;
        }
        packConfig2 = ReadPack(*pack2);
    } catch (const std::exception&) {
        Status = ConfigStatus::Fail;
        return;
    }
    // Reached only when the second pack was there; a gap in the pass or a missing first pack still
    // turns the result into Fail.
    Status = fail ? ConfigStatus::Fail : ConfigStatus::Ok;
}
