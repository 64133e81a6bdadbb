#pragma once

namespace MiniGame::VorivTwo {

struct VorivGridPos;
struct VorivRewardItem;
class VorivRewardItemPool;

// Count-down texts, date tests against the mini-game's clock (the device's UTC time) and the saved date form.
class ExtensionTool {
public:
    // "1d0h", "2h5m", "3m9s", "7s"; anything below a second, or negative, is "0s".
    static std::string GetCountDownString(TimeSpan timeSpan);
    // The value's text, or empty when the map lacks the key.
    static std::string GetString(const OrderedMap<std::string, Json>& dict, const std::string& key);
    // At or before now.
    static bool IsDateSmallerThanNow(DateTimeOffset date);
    // Negative once the date has passed.
    static TimeSpan RemainTime(DateTimeOffset date);

    // The mini-game's now: the device clock in UTC.
    static DateTimeOffset Now();

    // The saved form of a date: "3/7/2025 4:05:09 PM +00:00".
    static std::string SavedDateText(DateTimeOffset date);
    // Reads the saved form (or ISO text); text without an offset is UTC. The result is in UTC; nothing for text that
    // is empty or no date.
    static std::optional<DateTimeOffset> TryParseSavedDate(std::string_view text);

    // "A:5,B:1". True with a list, maybe empty, for any text that has entries; entries that are no name and whole
    // count are skipped. False and no list for an empty text.
    static bool TryParseVorivRewardItemList2(const std::string& rewardStr,
                                             std::optional<std::vector<VorivRewardItem>>& list);
    // "A,5": exactly a name and a whole count; otherwise the empty reward and false.
    static bool TryParseVorivRewardItem(const std::string& rewardStr, VorivRewardItem& rewardItem);
    // "A,3;B,1": names and weights, each offered to the pool as one of the item. The pool is always made; false for an
    // empty text.
    static bool TryParseVorivRewardItemPool(const std::string& poolID, const std::string& rewardListStr,
                                            Shared<VorivRewardItemPool>& rewardItemPool);
};

// The curves along which items fly.
class DoAnimTools {
public:
    // The quadratic curve through p0 towards p1 to p2; t is not clamped.
    static Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, float t);
    // The straight line at t clamped to 0..1, raised by 4·height·(t − t²).
    static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
    static Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);
};

// The rounded corners of a cell's floor picture; the floors are drawn whole, so it changes nothing.
class GridImageCornerUtil {
public:
    static void SetGridImageCorner(Ref<Image> image, VorivGridPos position);
};

} // namespace MiniGame::VorivTwo
