/*
 * Turns the server's reward text into numbered brackets through checked JSON, adding a bracket to
 * the output only once all its entries are read.
 */
#include "game/events/live/ActivityRankData.h"

namespace ActivityRank {

void ReadBrackets(const std::string& text, std::vector<Activity_Rank_Reward>& brackets) {
    brackets.clear();
    const std::string trimmed = Text::Trim(text);
    if (trimmed.empty() || trimmed == "null")
        return;
    const Json list = Json::Parse(trimmed);
    if (!list.IsArray())
        throw std::runtime_error("not a list of brackets");
    for (const Json& bracket : list.Items()) {
        if (!bracket.IsArray() && !bracket.IsNull())
            throw std::runtime_error("not a list of rewards");
        // The level comes from the brackets already stored, so null lists count too:
        // [["coin,5"],null,["x"]] gives level 1 with 5 coin, level 2 without rewards and level 3
        // with one empty reward.
        Activity_Rank_Reward reward{Lists::Count(brackets) + 1, {}};
        if (bracket.IsArray()) {
            for (const Json& entry : bracket.Items()) {
                const std::vector<std::string> parts = Text::Split(entry.ToString(), ',');
                reward.giftRewardList.push_back(parts.size() == 2
                                                    ? GiftReward{parts[0], Parse::Int(Text::Trim(parts[1])).value_or(0)}
                                                    : GiftReward{});
            }
        }
        brackets.push_back(std::move(reward));
    }
}

} // namespace ActivityRank
