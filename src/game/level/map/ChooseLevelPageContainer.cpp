/*
 * Builds five page layouts of the level map as templates and fills the slots of a page with
 * levels. Start-up registers a builder for each layout, which places scenery, trail steps and
 * level slots by one sine curve. SetLevelItem later walks the slots, passes unlocked levels to
 * ShowLevel and ShowPortrait, and locks the rest. Those two also leave page items in LevelManager,
 * whose record of the last level decides whether the old or the new state is shown.
 */
#include "game/level/map/ChooseLevelPageContainer.h"

#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/map/ChooseLevelPageItem.h"

namespace {
// The trail swings from side to side a whole number of times on each page, so that the pages join.
constexpr float kTrailSwing = 430;
constexpr float kSceneryDistance = 680;
constexpr int kStepsBetweenLevels = 4;

constexpr std::array kMapScenery = {"Sky_Island_1", "Sky_Cloud_1", "Sky_Island_2", "Sky_Cloud_3", "Sky_Cloud_2"};

struct PageShape {
    int capacity;
    float height;

    // `along` counts levels from the foot of the page; a level stands at each half.
    Vec2 TrailPoint(float along) const {
        // With a capacity of 8 and a height of 1600, `along` 2 gives the fraction 0.25, so the
        // point is x 430, y -400, measured from the middle of the page.
        const float fraction = along / capacity;
        return {kTrailSwing * std::sin(fraction * 2 * Math::kPi), (fraction - 0.5f) * height};
    }
};

PageShape ShapeOfLayout(int layout) {
    const LevelPageData& page = LevelDataManager::LevelPageDataDict.at(layout);
    return {page.PageCapacity, static_cast<float>(page.PageSize + page.PageOffset)};
}

bool RegisterPageTemplates() {
    for (int layout = 1; layout <= 5; ++layout) {
        // The layout is captured by value because the builder outlives this loop.
        Templates::Register(Concat("Kivo/ChooseLevelPageContainer_", layout), [layout](Ref<SceneObject> root) {
            MakePanelRoot(root);
            PanelBuilder<ChooseLevelPageContainer> ui(root->AddComponent<ChooseLevelPageContainer>());
            ChooseLevelPageContainer::Build(ui, layout);
        });
    }
    return true;
}
} // namespace

AT_START_UP(RegisterPageTemplates());

void ChooseLevelPageContainer::Build(PanelBuilder<ChooseLevelPageContainer>& ui, int layout) {
    const PageShape shape = ShapeOfLayout(layout);
    ui.Size(2 * kSceneryDistance, shape.height);
    for (int i = 0; i < 4; ++i) {
        const Vec2 beside = shape.TrailPoint((i + 0.5f) * shape.capacity / 4);
        // Scenery goes on the side away from the trail: x is -430 where the trail is right of the
        // middle, otherwise 430. Adding the layout number makes each layout start at a different
        // picture.
        ui.Image("Scenery", kMapScenery[(layout + i) % kMapScenery.size()], 380)
            .At(beside.x > 0 ? 250 - kSceneryDistance : kSceneryDistance - 250, beside.y);
    }
    // The last step stops short of the top, as that point is the foot of the next page. A capacity
    // of 5 gives 20 steps, from 0 to 4.75.
    for (int step = 0; step < shape.capacity * kStepsBetweenLevels; ++step) {
        const Vec2 place = shape.TrailPoint(static_cast<float>(step) / kStepsBetweenLevels);
        ui.Image("Step", "LevelTrail_Step", 30).At(place.x, place.y);
    }
    for (int slot = 0; slot < shape.capacity; ++slot) {
        const Vec2 place = shape.TrailPoint(slot + 0.5f);
        ui->ItemArray.push_back(AddPart<ChooseLevelPageItem>(ui, Concat("Slot", slot + 1)));
        UiNode(ui->ItemArray.back()->Object()).At(place.x, place.y).Depth(shape.capacity - slot);
    }
}

void ChooseLevelPageContainer::SetLevelItem(const std::vector<Shared<LevelData>>& dataList,
                                            const std::vector<int>& newUnlockDataList, int comingSoonIndex) {
    size_t next = 0;
    for (int slot = 0; slot < Lists::Count(ItemArray); ++slot) {
        const Ref<ChooseLevelPageItem> item = ItemArray[slot];
        // An index outside the slots marks none of them, and each call clears older marks.
        item->SetIsCommingSoon(slot == comingSoonIndex);
        // `next` moves on only past an unlocked level, so the first locked one leaves its slot and
        // all later slots locked. Unlocked levels must therefore come first in dataList.
        if (next < dataList.size() && dataList[next]->IsUnLock()) {
            const Shared<LevelData> level = dataList[next++];
            ShowLevel(item, level, Lists::Contains(newUnlockDataList, level->LevelIndex));
            ShowPortrait(item, level->LevelIndex);
        } else {
            item->SetLevel(false);
            item->SetAvatar(false, false);
        }
    }
}

// While the progress is still to be played, the buttons show how things stood before the last level.
void ChooseLevelPageContainer::ShowLevel(Ref<ChooseLevelPageItem> item, const Shared<LevelData>& level,
                                         bool newlyUnlocked) {
    const Ref<LevelManager> manager = LevelManager::Instance();
    const LevelManager::LastEnterLevelInfo& last = manager->lastEnterLevelInfo;
    if (newlyUnlocked) {
        item->SetLevel(false);
        // The button stays locked for now; the queued pair keeps the level and the item to be
        // unlocked together.
        manager->newUnlockItemList.push_back({level, item});
    } else if (manager->isNeedPlayChooseLevelBtnTween && level->LevelIndex == last.lastEnterLevelIndex) {
        const Shared<LevelData> played = LevelDataManager::Find(last.lastEnterLevelID);
        // The level last played may be a challenge found by its own ID, and is then shown in place
        // of the listed level. If it is not found, the listed one stays.
        item->SetLevel(true, played && played->IsChallenge ? played : level, last.oldStarCount);
    } else {
        item->SetLevel(true, level, level->DisplayStars());
    }
}

void ChooseLevelPageContainer::ShowPortrait(Ref<ChooseLevelPageItem> item, int levelIndex) {
    const Ref<LevelManager> manager = LevelManager::Instance();
    LevelManager::AvatarUIInfo& portrait = manager->avatarUIInfo;
    const bool willMove = manager->isNeedPlayChooseLevelBtnTween && portrait.isChange;
    // Two separate tests, since the old and the new level may be the same and one item then fills
    // both roles.
    if (levelIndex == portrait.oldMaxCanPlayLevelIndex)
        portrait.oldChooseLevelPageItem = item;
    if (levelIndex == portrait.newMaxCanPlayLevelIndex)
        portrait.newChooseLevelPageItem = item;
    // If the old index is 4 and the new one 5, the portrait waits on 4 while a move is due and
    // otherwise stands on 5.
    item->SetAvatar(levelIndex == (willMove ? portrait.oldMaxCanPlayLevelIndex : portrait.newMaxCanPlayLevelIndex),
                    false);
    if (willMove)
        item->StopAvatarBobbing();
}
