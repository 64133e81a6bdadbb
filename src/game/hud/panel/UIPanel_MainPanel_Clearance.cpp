// Where the built HUD's parts stand for the screen's shape and for what shows: the pins at the sides, the strip of
// timed offers, the ribbon that names the area entered, the spend banners over the shop, the right-hand grid of
// entries and the note beside the bottom row at the left. Each keeps clear of the others and of the side buttons,
// measured by `HudClearance` and `TopBars`. The widgets themselves are built in UIPanel_MainPanel_Layout.cpp.
#include "game/hud/panel/UIPanel_MainPanel.h"

#include "game/core/play/PlayState.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/economy/shop/panels/Icon_TimedShop.h"
#include "game/goals/level/panels/UI_GoalContainer.h"
#include "game/hud/buttons/HUD_Button_Discovery.h"
#include "game/hud/panel/HudClearance.h"
#include "game/hud/panel/TopBars.h"
#include "game/hud/panel/UIPanel_MainPanel_Places.h"
#include "game/level/challenge/panels/Component_Kivo_LevelTimer.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"

using namespace MainPanelPlaces;

namespace {

// From the right edge to the far side of the sort button.
constexpr float kRightButtonsWidth = 598;

// Measured from the middle of the screen.
float RightButtonsEdge() {
    return UiRoot::kHeight * Screen::Width() / Screen::Height() / 2 - kRightButtonsWidth;
}

} // namespace

void UIPanel_MainPanel::LateUpdate() {
    // Energy pays for levels, so its bar comes and goes with their button.
    ChooseLevel_Bar_Energy->Object()->Parent()->SetActive(btn_Home_ChooseLevel->IsActiveSelf());
    // The two share the bottom edge. The strip is folded, not switched off, so that its offers keep their time.
    icon_TimedShop->Object()->Parent()->SetLocalScale(ObjectInfoBar->Object()->IsActiveSelf() ? 0.f : 1.f);
    // It keeps clear of the right-hand buttons and of the bottom row at the left, and stands smaller where the room
    // between them is short of it, as at 4:3 with the live events' entries in the row.
    const auto strip = icon_TimedShop->GetComponent<Widget>();
    constexpr float kStripMargin = 12;
    const float leftEnd = LeftBottomRowEnd() + kStripMargin;
    const float rightEnd = RightButtonsEdge() - kStripMargin;
    const float scale = std::clamp((rightEnd - leftEnd) / strip->Width(), 0.5f, 1.f);
    const float half = strip->Width() * scale / 2;
    strip->Object()->SetLocalScale(scale);
    strip->anchor->offset.x = std::max(std::min(0.f, rightEnd - half), leftEnd + half);
    if (m_laidOutFor != Screen::Size()) {
        m_laidOutFor = Screen::Size();
        ResizeMainPanel();
        LeftBottomGridReposition();
    }
    // The corner's shared spot stands clear of the board of a level or an event's island (see kCornerSpotAway).
    if (const bool away = PlayState::InAwayLevel(); std::exchange(m_cornerSpotAway, away) != away) {
        PlaceCornerSpot(away);
        PlaceHolidayEntry(away);
    }
    if (const bool cornerRow = !RightCornerRow().empty(); std::exchange(m_rightCornerRowShown, cornerRow) != cornerRow)
        m_rightGridStale = true;
    if (std::exchange(m_rightGridStale, false))
        PlaceRightGrid();
    PlaceSpendBanners();
    PlaceHeadline();
}

// The ribbon that names the area entered stands in its own place while nothing of the HUD lies there. Where the
// buttons at the sides reach under it, with their timers and labels, the banner over the shop and the row of the live
// events' entries among them, it takes the shortest way past them that leaves it whole on the screen and under the
// bars, as what stands in the world does; where there is none, it stands smaller, down to half its size, until there
// is. The notes under the bars and the strip of timed offers are kept clear of as well.
void UIPanel_MainPanel::PlaceHeadline() {
    const Ref<SceneObject> ribbon = HeadlineGeneric_Transitioner->Object();
    if (!ribbon->IsActiveSelf())
        return;
    constexpr float kMargin = 8;
    constexpr int kSmallerSteps = 5;
    constexpr float kStep = 0.1f;
    ribbon->GetComponent<Widget>()->LayOutNow();
    const auto drawnOf = [](const Ref<SceneObject>& holder) {
        std::vector<Rect> parts;
        for (const Ref<Widget>& part : holder->GetComponentsInChildren<Widget>())
            if (part->IsVisible() && (part.As<Image>() || part.As<Label>()))
                parts.push_back(part->ScreenRect());
        return parts;
    };
    std::vector<Rect> taken = HudClearance::SideButtonsOnScreen();
    for (const Ref<SceneObject>& other : {LevelTimer->Object()->Parent(), icon_TimedShop->Object()})
        if (other->IsActiveInHierarchy() && other->WorldScale().x > 0)
            Lists::AddRange(taken, drawnOf(other));
    const std::vector<Rect> blockers = HudClearance::Grown(taken, kMargin);
    const std::vector<Rect> bars = HudClearance::Grown(TopBars::OnScreen(), kMargin);
    const Rect screen{{kMargin, kMargin}, Screen::Size() - Vec2(kMargin, kMargin)};
    const float unitsPerPixel = UiRoot::kHeight / Screen::Height();
    for (int smaller = 0; smaller <= kSmallerSteps; ++smaller) {
        ribbon->SetLocalScale(1 - kStep * static_cast<float>(smaller));
        ribbon->SetLocalPosition(kHeadlinePlace);
        std::optional<Rect> drawn;
        for (const Rect& part : drawnOf(ribbon))
            drawn = drawn ? drawn->Union(part) : part;
        if (!drawn || (!HudClearance::Meets(*drawn, blockers, 0) && !HudClearance::Meets(*drawn, bars, 0)))
            return;
        const std::optional<Vec2> way = HudClearance::ShortestWayPast(*drawn, blockers, kMargin, bars);
        const Rect moved = way ? Rect{drawn->min + *way, drawn->max + *way} : *drawn;
        if (way && moved.Intersection(screen) == moved) {
            ribbon->SetLocalPosition(kHeadlinePlace + *way * unitsPerPixel);
            return;
        }
    }
    ribbon->SetLocalScale(1 - kStep * kSmallerSteps);
    ribbon->SetLocalPosition(kHeadlinePlace);
}

// A spend banner stands over the shop, where it stays while nothing else of the HUD lies there. Over the live events'
// row, which reaches down to the shop's top with its timers, it rises above the row, as near the shop as the right grid
// leaves room; failing that it stands at the shop's height further left, and failing that above the row by the shop.
void UIPanel_MainPanel::PlaceSpendBanners() {
    const std::vector<Ref<SceneObject>> banners = {Obj_EggButtonSpendBannerTransitioner->Object(),
                                                   Obj_BuildButtonSpendBannerTransitioner->Object()};
    if (!Lists::Any(banners, [](const Ref<SceneObject>& banner) { return banner->IsActiveSelf(); }))
        return;
    const auto ofABanner = [&banners](const Ref<SceneObject>& part) {
        return Lists::Any(banners, [&part](const auto& banner) { return part == banner || part->IsChildOf(banner); });
    };
    // What the other entries draw, their timers, pips and labels with them; the glow that turns behind an entry may lie
    // under it.
    std::vector<Rect> taken;
    const auto drawnOf = [&ofABanner](const Ref<SceneObject>& entry) {
        std::vector<Rect> parts;
        if (!entry->IsActiveInHierarchy())
            return parts;
        for (const Ref<Widget>& part : entry->GetComponentsInChildren<Widget>())
            if (const Ref<Image> image = part.As<Image>(); part->IsVisible() && (image || part.As<Label>()) &&
                                                           !(image && image->picture.Name() == "Rays") &&
                                                           !ofABanner(part->Object()))
                parts.push_back(part->ScreenRect());
        return parts;
    };
    std::optional<Rect> row;
    for (const Ref<SceneObject>& entry : rightActiveContainerGrid->Object()->Children())
        for (const Rect& part : drawnOf(entry)) {
            taken.push_back(part);
            row = row ? row->Union(part) : part;
        }
    for (const Ref<SceneObject>& group : {rightTopContainerGrid->Object(), UberShopButton->Object()->Parent(),
                                          settingGroup->Object(), grid_LeftBottomContainer->Object()})
        for (const Ref<SceneObject>& entry : group->Children())
            Lists::AddRange(taken, drawnOf(entry));
    for (const Ref<SceneObject>& entry : {ObjectInfoBar->Object(), icon_TimedShop->Object(), eventProgressBtn})
        if (entry)
            Lists::AddRange(taken, drawnOf(entry));

    constexpr Vec2 kOverTheShop{-100, 130};
    constexpr float kMargin = 8;
    constexpr float kStep = 8;
    const float unitsPerPixel = UiRoot::kHeight / Screen::Height();
    const Rect screen{{}, Screen::Size()};
    for (const Ref<SceneObject>& banner : banners) {
        if (!banner->IsActiveSelf())
            continue;
        banner->SetLocalPosition(kOverTheShop);
        const Rect home = banner->GetComponent<Widget>()->ScreenRect();
        const auto clear = [&](Vec2 shift) {
            const Rect at{home.min + shift, home.max + shift};
            return at.min.x >= kMargin && at.max.x <= screen.max.x - kMargin && at.min.y >= kMargin &&
                   at.max.y <= screen.max.y - kMargin &&
                   !Lists::Any(taken, [&at](const Rect& part) { return at.Overlaps(part); });
        };
        const float aboveTheRow = row ? row->max.y + kMargin - home.min.y : 0;
        std::optional<Vec2> shift;
        if (clear({}))
            shift = Vec2{};
        for (const float rise : {aboveTheRow, 0.f})
            for (float left = 0; !shift && home.min.x - left >= kMargin; left += kStep)
                if (clear({-left, rise}))
                    shift = Vec2{-left, rise};
        banner->SetLocalPosition(kOverTheShop + shift.value_or(Vec2{0, aboveTheRow}) * unitsPerPixel);
    }
}

void UIPanel_MainPanel::PlaceCornerSpot(bool away) {
    const Ref<SceneObject> corner = DiscoveryHudButton ? DiscoveryHudButton->Object()->Parent() : nullptr;
    if (!corner)
        return;
    const Vec2 place = away ? MainPanelPlaces::kCornerSpotAway : MainPanelPlaces::kCornerSpotInTheCamp;
    for (const char* name : {"AdButton", "DailyGems"})
        if (const Ref<SceneObject> entry = corner->Find(name))
            entry->SetLocalPosition({place.x, place.y, entry->LocalPosition().z});
    // The right-hand grid ends above the spot wherever it stands.
    m_rightGridStale = true;
}

// The holiday party's entry shows in every area while the party runs. In the camp it heads the row of seasonal
// entries above the buttons at the lower right; in a level, a challenge or an event's island, whose board reaches under
// that row, it heads the right-hand grid, whose column the area's view keeps clear of the board.
void UIPanel_MainPanel::PlaceHolidayEntry(bool away) {
    const Ref<SceneObject> entry = ChristmasPartyContainer;
    const Ref<SceneObject> holder = away ? rightTopContainerGrid->Object() : rightActiveContainerGrid->Object();
    if (!entry || entry->Parent() == holder)
        return;
    entry->SetParent(holder, false);
    entry->SetAsFirstSibling();
    entry->SetLocalScale(1.f);
    m_rightGridStale = true;
}

std::vector<Ref<SceneObject>> UIPanel_MainPanel::RightCornerRow() const {
    std::vector<Ref<SceneObject>> row;
    const Ref<SceneObject> corner = DiscoveryHudButton ? DiscoveryHudButton->Object()->Parent() : nullptr;
    for (const char* name : {"Discovery", "AdButton", "DailyGems"})
        if (const Ref<SceneObject> entry = corner ? corner->Find(name) : nullptr; entry && entry->IsActiveSelf())
            row.push_back(entry);
    return row;
}

void UIPanel_MainPanel::RefreshRightPipGrid() {
    m_rightGridStale = true;
}

// Columns fill from the right. The first ten entries are interleaved by their sort keys. Beyond three full columns
// the entries stand smaller, five to a column, so that a camp with many offers keeps the middle of the window. When a
// column would reach down over the row of entries that the bottom-right corner shows (the discovery, the free egg,
// the daily gems), the entries stand smaller, and smaller still when five share a column, so that it ends above.
void UIPanel_MainPanel::PlaceRightGrid() {
    constexpr int rightTopIndexToSort[] = {0, 1, 2, 5, 6, 7, 3, 8, 4, 9};
    constexpr int kMaxPerLine = 4;
    constexpr int kFullColumns = 3;
    constexpr int kMaxPerSmallLine = 5;
    constexpr float kSmallScale = 0.8f;
    constexpr float kSmallAboveTheCornerScale = 0.66f;
    constexpr Vec2 kCell{146, 146};
    std::vector<std::pair<int, Ref<SceneObject>>> shown;
    for (const auto& entry : rightTopContainerGrid->Object()->Children()) {
        const int position = Lists::Count(shown);
        if (entry->IsActiveSelf())
            shown.emplace_back(
                Lists::HasIndex(rightTopIndexToSort, position) ? rightTopIndexToSort[position] : position, entry);
    }
    Lists::SortBy(shown, [](const auto& entry) { return entry.first; });
    // The grid makes way when the setting group reaches down beside it.
    const float firstColumn = settingGroup->Height() > kCell.y ? kCell.x : 0;
    const std::vector<Ref<SceneObject>> cornerRow = RightCornerRow();
    if (m_rightGridPlaced == RightGridAsPlaced(shown, firstColumn, cornerRow))
        return;
    const bool crowded = Lists::Count(shown) > kFullColumns * kMaxPerLine;
    const int perLine = crowded ? kMaxPerSmallLine : kMaxPerLine;
    const auto place = [&](float scale) {
        const Vec2 cell = kCell * scale;
        // A smaller entry keeps the top right corner of a full one.
        const Vec2 corner = (kCell - cell) / 2;
        for (int i = 0; i < Lists::Count(shown); ++i) {
            const Ref<SceneObject> entry = shown[i].second;
            entry->SetLocalScale(scale);
            entry->SetLocalPosition(Vec2(corner.x - firstColumn - cell.x * static_cast<float>(i / perLine),
                                         -corner.y - cell.y * static_cast<float>(i % perLine)));
        }
    };
    place(crowded ? kSmallScale : 1);
    const bool coversTheCorner = Lists::Any(shown, [&cornerRow](const auto& entry) {
        const Rect drawn = entry.second->template GetComponent<Widget>()->ScreenRect();
        return Lists::Any(cornerRow, [&drawn](const Ref<SceneObject>& below) {
            return drawn.Overlaps(below->GetComponent<Widget>()->ScreenRect());
        });
    });
    if (coversTheCorner)
        place(crowded ? kSmallAboveTheCornerScale : kSmallScale);
    m_rightGridPlaced = RightGridAsPlaced(shown, firstColumn, cornerRow);
}

UIPanel_MainPanel::RightGridPlacement
UIPanel_MainPanel::RightGridAsPlaced(const std::vector<std::pair<int, Ref<SceneObject>>>& shown, float firstColumn,
                                     const std::vector<Ref<SceneObject>>& cornerRow) const {
    RightGridPlacement placement{.grid = rightTopContainerGrid->ScreenRect(), .firstColumn = firstColumn};
    for (const auto& [order, entry] : shown) {
        placement.entries.push_back(entry.Get());
        placement.poses.emplace_back(entry->LocalPosition(), entry->LocalScale());
    }
    for (const Ref<SceneObject>& below : cornerRow)
        placement.cornerRow.push_back(below->GetComponent<Widget>()->ScreenRect());
    return placement;
}

// Where the bottom row at the left starts and ends, measured from the middle of the screen.
float UIPanel_MainPanel::LeftBottomRowStart() const {
    return GoalContainer->Object()->LocalPosition().x - 196;
}

float UIPanel_MainPanel::LeftBottomRowEnd() const {
    const auto grid = grid_LeftBottomContainer->Object();
    const int shown =
        Lists::CountIf(grid->ChildList(), [](const SceneObject* entry) { return entry->IsActiveInHierarchy(); });
    return LeftBottomRowStart() + kLeftGridStep * shown + (eventProgressBtn->IsActiveSelf() ? 160 : 0);
}

void UIPanel_MainPanel::LeftBottomGridReposition() {
    grid_LeftBottomContainer->LayOutNow();
    const auto grid = grid_LeftBottomContainer->Object();
    const float x = LeftBottomRowEnd();
    const Vec2 size = ObjectInfoBar->GetComponent<Widget>()->Size();
    // Where it and the button that folds it do not fit after the bottom row, as in a narrow window or beside the row of
    // the live events' entries above the buttons at the right, whose buttons would cut its text, it stands above the
    // bottom row from its start.
    constexpr float kFoldButtonWidth = 90;
    const bool fits = x + size.x + kFoldButtonWidth <= RightButtonsEdge();
    const float y = grid->LocalPosition().y - 15;
    ObjectInfoBar->Object()->SetLocalPosition(Vec2(x, y) + size / 2);
    const Rect drawn = ObjectInfoBar->GetComponent<Widget>()->ScreenRect();
    rightActiveContainerGrid->LayOutNow();
    const bool underTheRow = Lists::Any(rightActiveContainerGrid->Object()->Children(), [&drawn](const auto& entry) {
        return entry->IsActiveInHierarchy() && drawn.Overlaps(entry->template GetComponent<Widget>()->ScreenRect());
    });
    if (!fits || underTheRow)
        ObjectInfoBar->Object()->SetLocalPosition(Vec2(LeftBottomRowStart(), y + kLeftGridStep) + size / 2);
}

void UIPanel_MainPanel::ResizeMainPanel() {
    const float offset = UIManager::Instance()->GetWidgetRectPixcelOffset();
    SetWidgetRect(std::max(offset, 0.f), std::max(-offset, 0.f));
}

void UIPanel_MainPanel::SetWidgetRect(float leftPixelOffset, float rightPixelOffset) {
    const float unitsPerPixel = UiRoot::kHeight / Screen::Height();
    leftPin->anchor = {Side::Center, {unitsPerPixel * leftPixelOffset, 0}};
    rightPin->anchor = {Side::Center, {-unitsPerPixel * rightPixelOffset, 0}};
}
