#include "game/level/map/panels/ChooseLevelPageContainer.h"

#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/map/panels/ChooseLevelPageItem.h"

namespace {
// The trail swings from side to side a whole number of times on each page, so that the pages join.
constexpr float kTrailSwing = 430;
constexpr float kSceneryDistance = 680;
constexpr int kStepsBetweenLevels = 4;

constexpr std::array kMapScenery = {"Sky_Island_1", "Sky_Cloud_1", "Sky_Island_2", "Sky_Cloud_3", "Sky_Cloud_2"};

// A level's button with its stars beneath: two of them closer than this in both directions overlap.
constexpr float kLevelClearWidth = 150;
constexpr float kLevelClearHeight = 168;
constexpr int kTrailSamples = 512;

struct PageShape {
    int capacity;
    float height;
    std::vector<float> walked; // how far along the trail each sample lies, measured as in PointAlong

    PageShape(int capacity, float height) : capacity(capacity), height(height) {
        walked.push_back(0);
        for (int sample = 1; sample <= kTrailSamples; ++sample) {
            const Vec2 step = TrailPoint(float(sample) / kTrailSamples) - TrailPoint(float(sample - 1) / kTrailSamples);
            walked.push_back(walked.back() +
                             std::max(std::abs(step.x) / kLevelClearWidth, std::abs(step.y) / kLevelClearHeight));
        }
    }

    // `fraction` of the page's height, from its foot.
    Vec2 TrailPoint(float fraction) const {
        return {kTrailSwing * std::sin(fraction * 2 * Math::kPi), (fraction - 0.5f) * height};
    }

    // The point `share` of the way along the trail. A stretch counts by whichever of its width and height is the
    // larger part of a level's, so that levels spread evenly by it keep clear of each other where the trail turns
    // upwards as well as where it crosses the page.
    Vec2 PointAlong(float share) const {
        const float goal = share * walked.back();
        const auto after = std::ranges::lower_bound(walked, goal);
        if (after == walked.begin())
            return TrailPoint(0);
        if (after == walked.end())
            return TrailPoint(1);
        const float below = *(after - 1);
        const float part = *after > below ? (goal - below) / (*after - below) : 0;
        return TrailPoint((float(after - walked.begin() - 1) + part) / kTrailSamples);
    }

    Vec2 LevelPlace(int slot) const { return PointAlong((slot + 0.5f) / capacity); }
};

PageShape ShapeOfLayout(int layout) {
    const LevelPageData& page = LevelDataManager::LevelPageDataDict.at(layout);
    return {page.PageCapacity, static_cast<float>(page.PageSize + page.PageOffset)};
}

bool RegisterPageTemplates() {
    for (int layout = 1; layout <= 5; ++layout) {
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
        const Vec2 beside = shape.TrailPoint((i + 0.5f) / 4);
        ui.Image("Scenery", kMapScenery[(layout + i) % kMapScenery.size()], 380)
            .At(beside.x > 0 ? 250 - kSceneryDistance : kSceneryDistance - 250, beside.y);
    }
    for (int step = 0; step < shape.capacity * kStepsBetweenLevels; ++step) {
        const Vec2 place = shape.PointAlong(static_cast<float>(step) / (shape.capacity * kStepsBetweenLevels));
        ui.Image("Step", "LevelTrail_Step", 30).At(place.x, place.y);
    }
    for (int slot = 0; slot < shape.capacity; ++slot) {
        const Vec2 place = shape.LevelPlace(slot);
        ui->ItemArray.push_back(AddPart<ChooseLevelPageItem>(ui, Concat("Slot", slot + 1)));
        UiNode(ui->ItemArray.back()->Object()).At(place.x, place.y).Depth(shape.capacity - slot);
    }
}

Vec2 ChooseLevelPageContainer::LevelPlace(int layout, int slot) {
    return ShapeOfLayout(layout).LevelPlace(slot);
}

void ChooseLevelPageContainer::SetLevelItem(const std::vector<Shared<LevelData>>& dataList,
                                            const std::vector<int>& newUnlockDataList, int comingSoonIndex) {
    size_t next = 0;
    for (int slot = 0; slot < Lists::Count(ItemArray); ++slot) {
        const Ref<ChooseLevelPageItem> item = ItemArray[slot];
        item->SetIsCommingSoon(slot == comingSoonIndex);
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
        Tweened.newUnlockItemList.push_back({level, item});
    } else if (manager->isNeedPlayChooseLevelBtnTween && level->LevelIndex == last.lastEnterLevelIndex) {
        const Shared<LevelData> played = LevelDataManager::Find(last.lastEnterLevelID);
        item->SetLevel(true, played && played->IsChallenge ? played : level, last.oldStarCount);
    } else {
        item->SetLevel(true, level, level->DisplayStars());
    }
}

void ChooseLevelPageContainer::ShowPortrait(Ref<ChooseLevelPageItem> item, int levelIndex) {
    const Ref<LevelManager> manager = LevelManager::Instance();
    LevelManager::AvatarUIInfo& portrait = manager->avatarUIInfo;
    const bool willMove = manager->isNeedPlayChooseLevelBtnTween && portrait.isChange;
    if (levelIndex == portrait.oldMaxCanPlayLevelIndex)
        Tweened.oldChooseLevelPageItem = item;
    if (levelIndex == portrait.newMaxCanPlayLevelIndex)
        Tweened.newChooseLevelPageItem = item;
    item->SetAvatar(levelIndex == (willMove ? portrait.oldMaxCanPlayLevelIndex : portrait.newMaxCanPlayLevelIndex),
                    false);
    if (willMove)
        item->StopAvatarBobbing();
}
