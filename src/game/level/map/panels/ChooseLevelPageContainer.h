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

private:
    static void ShowLevel(Ref<ChooseLevelPageItem> item, const Shared<LevelData>& level, bool newlyUnlocked);
    static void ShowPortrait(Ref<ChooseLevelPageItem> item, int levelIndex);
};
