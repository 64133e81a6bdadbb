#pragma once

class ChooseLevelPageItem;
class LevelData;

// One page of the level map: a stretch of trail with its level buttons, first at the foot.
class ChooseLevelPageContainer : public Component {
public:
    // `layout` is the page template's number, from 1 to 5.
    static void Build(PanelBuilder<ChooseLevelPageContainer>& ui, int layout);
    // Where the button of a slot, counted from 0 at the foot, stands on a page of that layout.
    static Vec2 LevelPlace(int layout, int slot);

    void SetLevelItem(const std::vector<Shared<LevelData>>& dataList, const std::vector<int>& newUnlockDataList,
                      int comingSoonIndex);

    std::vector<Ref<ChooseLevelPageItem>> ItemArray;

    // The buttons that the map's tweens move on a return from a level, found as the pages are laid out: the last
    // level's, each newly unlocked one with its level, and those of the portrait's old and new places.
    struct NewUnlockUIItem {
        Shared<LevelData> levelData;
        Ref<ChooseLevelPageItem> chooseLevelPageItem;
    };
    struct TweenedItems {
        Ref<ChooseLevelPageItem> lastEnterPageItem;
        std::vector<NewUnlockUIItem> newUnlockItemList;
        Ref<ChooseLevelPageItem> oldChooseLevelPageItem;
        Ref<ChooseLevelPageItem> newChooseLevelPageItem;
    };
    static inline TweenedItems Tweened;

private:
    static void ShowLevel(Ref<ChooseLevelPageItem> item, const Shared<LevelData>& level, bool newlyUnlocked);
    static void ShowPortrait(Ref<ChooseLevelPageItem> item, int levelIndex);
};
