#include "game/world/fog/Component_FogArea.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/goals/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/Localization_TextObjectToggler.h"
#include "game/world/board/Board.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/fog/FogMap.h"
#include "game/world/globals/Globals.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/meters/HudCover.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr std::array<IntVector2, 4> k_gridSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr float k_fogMeterHeight = -0.62f;
// How far at most a sign slides in from past the screen's side, in world units, and what it keeps between itself and
// the HUD's buttons and bars and the edges, in pixels.
constexpr float k_signLargestSideSlide = 3;
constexpr float k_signSideMargin = 6;
// The sign is drawn over everything, but picked after the tiles around it.
constexpr float k_signDepthBehindTiles = 6;

constexpr std::array k_premiumGoalTypes{GameActionTypeID::PremiumLand, GameActionTypeID::PremiumLand2,
                                        GameActionTypeID::PremiumLand3, GameActionTypeID::PremiumLand4,
                                        GameActionTypeID::PremiumLand5};

std::string UnlockTimeKey(FogGroupID group) {
    return Component_FogArea::SaveKey_fogUnlock + EnumName(group);
}

IntVector2 PositionOfTile(Ref<DrawnObject> tile) {
    return Board::MapWorldToCell(tile->Position2D());
}

// What is drawn under an object, in screen pixels.
std::optional<Rect> DrawnOnScreen(Ref<SceneObject> object, Ref<Camera> camera) {
    std::optional<Rect> drawn;
    // Every sign asks this in every frame: a walk over the graphics alone, since a union takes them in any order.
    ForEachGraphicBelow(*object, [&](const Graphic& graphic) {
        if (graphic.IsActiveAndEnabled() && graphic.Alpha() > 0) {
            const Rect world = graphic.WorldBounds().ToRect();
            const Rect part(camera->WorldToScreenPoint(world.min).XY(), camera->WorldToScreenPoint(world.max).XY());
            drawn = drawn ? drawn->Union(part) : part;
        }
    });
    return drawn;
}

} // namespace

Ref<Component_FogArea> Component_FogArea::Of(Ref<DrawnObject> signOrTile) {
    if (const auto area = signOrTile->GetComponent<Component_FogArea>())
        return area;
    const IntVector2 position = PositionOfTile(signOrTile);
    return Board::Instance()->m_fogMap->GetFogAreaAt(position.x, position.y);
}

bool Component_FogArea::HasData_UnlockDateTotalMinute(FogGroupID fogGroupID) {
    return CampKeys::HasKey(UnlockTimeKey(fogGroupID), CampKeys::From::KeyValueStore);
}

int Component_FogArea::GetData_UnlockDateTotalMinute(FogGroupID fogGroupID) {
    if (!HasData_UnlockDateTotalMinute(fogGroupID))
        return -1;
    return int(TimeSpan::FromTicks(DateTime::UtcNow().Ticks() -
                                   CampKeys::GetLong(UnlockTimeKey(fogGroupID), 0, CampKeys::From::KeyValueStore))
                   .TotalMinutes());
}

bool Component_FogArea::Init(FogGroupID fogID, const Shared<Level>& currentLevel) {
    m_drawnObject = GetComponent<DrawnObject>();
    m_drawnObject->IsFogArea = true;
    m_fogGroup = fogID;
    m_fogGoal = currentLevel->Data->FogGoals.Get(fogID);
    isKeyedFog = !m_fogGoal;
    UpdateCountText();
    UpdateIconAndTextColor();
    return true;
}

bool Component_FogArea::HasGoalOfType(GameActionTypeID type) const {
    return m_fogGoal && m_fogGoal->GoalType == type;
}

int Component_FogArea::PremiumLandNumber() const {
    return m_fogGoal ? Lists::IndexOf(k_premiumGoalTypes, m_fogGoal->GoalType) + 1 : 0;
}

bool Component_FogArea::IsGoalComplete() const {
    return m_fogGoal && m_fogGoal->Complete();
}

void Component_FogArea::UpdateCountText() {
    if (isKeyedFog)
        return;
    if (IsGoalComplete() && IsAnyPremiumType())
        GoalTextToggler->SetText_ByLocKey("Script/PremiumFog_UnlockNow");
    else
        GoalTextToggler->SetText_ByLocKey(m_fogGoal->m_locKey_text, "", " " + m_fogGoal->CountLabelText());
    if (m_progressMeter)
        m_progressMeter->SetFill(float(m_fogGoal->TimesDoneSoFar) / m_fogGoal->TimesToComplete);
}

void Component_FogArea::UpdateIconAndTextColor() {
    if (isKeyedFog)
        return;
    const bool complete = IsGoalComplete();
    const bool opensByTap = complete && !IsAnyPremiumType();
    InfoIcon->SetActive(!complete);
    ExclamationIcon->SetActive(complete);
    TapToUnlockToggler->SetActive(opensByTap);
    GoalText->Object()->SetActive(!opensByTap);
    m_pulse.Kill();
    Sign->SetLocalScale(1);
    if (!complete)
        return;
    m_pulse = Tweens::ScaleTo(Sign, 1.12f, 0.5f).SetEase(Ease::InOutSine).SetLoops(LoopType::PingPong);
    if (m_fogGroup == FogGroupID::B)
        UIGlobal::AddFollowArrow(Object());
    UpdateCountText();
    KillProgressMeter();
}

void Component_FogArea::GoalComplete() {
    UpdateIconAndTextColor();
    AudioManager::Play(AudioManager::SFX_FogAreaCompleted);
}

void Component_FogArea::LockInFinalPosition() {
    if (Fog.empty())
        return;
    const Vec2 middle = Lists::Sum(Fog, [](Ref<DrawnObject> tile) { return tile->Position2D(); }) / float(Fog.size());
    m_drawnObject->SetRootPosition(middle.x, middle.y + k_fogVerticalNudge, middle.y + k_signDepthBehindTiles);
    if (!m_areaRoot) {
        m_areaRoot = SceneObject::Create("Component_FogArea_" + EnumName(m_fogGroup));
        m_areaRoot->SetPosition(middle);
    }
    for (const Ref<DrawnObject>& tile : Fog)
        tile->Root()->SetParent(m_areaRoot);
}

// The fourth premium land lies far out.
int Component_FogArea::ReachInCells() const {
    return m_fogGroup == FogGroupID::P3 ? 9 : 3;
}

std::vector<IntVector2> Component_FogArea::TilePositions(const std::string& outOfBoundsReport) const {
    std::vector<IntVector2> positions;
    for (const Ref<DrawnObject>& tile : Fog) {
        const IntVector2 position = PositionOfTile(tile);
        if (Board::Instance()->InBounds(position.x, position.y))
            positions.push_back(position);
        else
            GuiManager::ErrorMessage(
                Format("{0}{1},{2} guid: {3}", outOfBoundsReport, position.x, position.y, tile->GUID()));
    }
    return positions;
}

void Component_FogArea::FindNeighborFogAreas() {
    for (const IntVector2 position : TilePositions("Fog is out of bounds in FindNeighbors(): "))
        for (const IntVector2 step : k_gridSteps)
            LinkToFirstAreaAlong(position, step);
}

void Component_FogArea::LinkToFirstAreaAlong(IntVector2 start, IntVector2 step) {
    const FogMap& fogMap = *Board::Instance()->m_fogMap;
    for (int distance = 1; distance <= ReachInCells() + 1; ++distance) {
        const IntVector2 position = start + step * distance;
        if (fogMap.IsClearAt(position.x, position.y))
            continue;
        const Ref<Component_FogArea> other = fogMap.GetFogAreaAt(position.x, position.y);
        if (other && other != this) {
            m_fogAreaNeighbors.Set(other->m_fogGroup, other);
            other->m_fogAreaNeighbors.Set(m_fogGroup, this);
        }
        return;
    }
}

bool Component_FogArea::ReachesOpenLand(IntVector2 start, IntVector2 step) const {
    const Ref<Board> board = Board::Instance();
    for (int distance = 1; distance <= ReachInCells(); ++distance) {
        const IntVector2 position = start + step * distance;
        if (board->m_fogMap->FoggedAt(position.x, position.y))
            return false;
        if (board->GetCell(position.x, position.y))
            return true;
    }
    return false;
}

void Component_FogArea::SetVisibilityBasedOnNeighbors() {
    const auto bordersOnOpenLand = [&](IntVector2 position) {
        return Lists::Any(k_gridSteps, [&](IntVector2 step) { return ReachesOpenLand(position, step); });
    };
    SetShown(IsAnyPremiumType() ||
             Lists::Any(TilePositions("Fog is out of bounds in SetVisibilityBasedOnNeighbors: "), bordersOnOpenLand));
}

void Component_FogArea::SetVisibilityBasedOnMaxPower(int showMaxPower) {
    if (isKeyedFog)
        SetVisibilityBasedOnNeighbors();
    else
        SetShown(IsAnyPremiumType() || m_fogGoal->TimesToComplete <= showMaxPower);
}

void Component_FogArea::SetShown(bool shown) {
    // The object's own step has to keep running while the tiles clear.
    if (m_inCompletionPhase)
        return;
    Object()->SetActive(shown);
    if (!shown || isKeyedFog || IsGoalComplete())
        KillProgressMeter();
    else if (!m_progressMeter)
        m_progressMeter =
            m_drawnObject->AttachProgressBar("Kivo/InWorld/WorldUI_Slider_Fog", false,
                                             k_fogMeterHeight - m_drawnObject->m_originalHeightOffsetToTop, Sign);
    UpdateCountText();
}

bool Component_FogArea::IsFogAreaVisibility() const {
    return Object()->IsActiveSelf() && m_progressMeter;
}

void Component_FogArea::KillProgressMeter() {
    if (std::exchange(m_progressMeter, {}))
        m_drawnObject->DetachProgressBar();
}

bool Component_FogArea::CanHighlight() const {
    return m_areaRoot && !isKeyedFog && !IsAnyPremiumType() && !IsGoalComplete() && !PlayState::InAwayLevel();
}

void Component_FogArea::HightScaleState() {
    if (CanHighlight() && !m_highlight)
        m_highlight = Tweens::ScaleTo(m_areaRoot, {1.02, 1.02, 1}, 0.5f)
                          .SetEase(Ease::Linear)
                          .SetLoops(LoopType::PingPong)
                          .SetName("scalerepeat");
}

void Component_FogArea::CancelHightScale() {
    m_highlight.Kill();
    if (m_areaRoot)
        m_areaRoot->SetLocalScale(1);
}

void Component_FogArea::Tapped() {
    if (m_inCompletionPhase || isKeyedFog)
        return;
    if (IsAnyPremiumType())
        TappedPremium();
    else if (IsGoalComplete())
        OpenByTap();
    else
        OnGoalInfoAsked.Raise(this);
}

void Component_FogArea::TappedPremium() {
    const int land = PremiumLandNumber();
    if (IsGoalComplete() && ShopSaveManager::PremiumLandFlag(land))
        Unfog();
    else
        OnPremiumLandInfoAsked.Raise(IsGoalComplete(), land == 1 ? "premium_land" : "premium_land_" + ToText(land));
}

void Component_FogArea::OpenByTap() {
    if (PlayState::InAHomeArea() && m_fogGroup != FogGroupID::E && m_fogGroup != FogGroupID::F)
        OnHomeAreaOpenedByTap.Raise(m_fogGroup);
    Unfog();
    FogChestSystem::Instance()->TryGiveFogChest(m_fogGroup, m_drawnObject->X(), m_drawnObject->Y());
    CampKeys::SetLong(UnlockTimeKey(m_fogGroup), DateTime::UtcNow().Ticks());
    SaveSet::Request();
    ReportUnlock();
}

void Component_FogArea::ReportUnlock() const {
    const int healed = Level::TryGetCampHealLandCount();
    ZoAnalyticsHelper::Unlock_land(m_fogGroup, healed, Level::TryGetCampUnhealLandCount());
    if (!PlayState::InAHomeArea())
        return;
    ZoAnalyticsHelper::trackMainLine("land", healed);
    ZoAnalyticsHelper::trackMainLine("fog", Board::Instance()->m_fogMap->CountOpenedGroups() + 1);
}

void Component_FogArea::Unfog() {
    if (m_inCompletionPhase)
        return;
    BeginClearing();
    // However it opens (a tap, the premium land, a key in a cloud dungeon's keyhole), the area is saved open.
    SaveSet::Request();
    AudioManager::Play(AudioManager::SFX_FogAreaCompleted);
}

void Component_FogArea::DEBUG_UnfogInstantly() {
    BeginClearing();
    while (!Fog.empty())
        ClearNextTile();
}

bool Component_FogArea::AnyClearing() {
    const Ref<Board> board = Board::Instance();
    return board && board->m_fogMap && Lists::Any(board->m_fogMap->FogAreas, [](const auto& entry) {
               return entry.second && entry.second->m_inCompletionPhase && !entry.second->Fog.empty();
           });
}

void Component_FogArea::FinishClearing() {
    const Ref<Board> board = Board::Instance();
    if (!board || !board->m_fogMap)
        return;
    for (const auto& [group, area] : board->m_fogMap->FogAreas)
        if (area && area->m_inCompletionPhase)
            while (!area->Fog.empty())
                area->ClearNextTile();
}

void Component_FogArea::BeginClearing() {
    Object()->SetActive(true);
    m_inCompletionPhase = true;
    m_healDelayTimer.Reset();
    if (m_fogGroup == FogGroupID::B)
        UIGlobal::RemoveFollowArrow();
    Sign->SetActive(false);
    KillProgressMeter();
    CancelHightScale();
}

void Component_FogArea::Update() {
    PlaceSign();
    if (!m_inCompletionPhase || PlayState::IsSimulationPaused())
        return;
    m_healDelayTimer.Update(Time::Delta());
    if (m_healDelayTimer.Done() && !Fog.empty()) {
        m_healDelayTimer.Reset();
        ClearNextTile();
    }
    if (Fog.empty())
        DestroyFogArea();
}

// A sign that the view puts under the currency bars, or past the top of the screen, slides down its fog until it shows
// whole below them, so that it can be read; one wholly out of view stays where it is.
void Component_FogArea::PlaceSign() {
    if (!Sign)
        return;
    const auto& slides = SignSlides();
    const auto found = slides.find(this);
    const Vec2 slide = found == slides.end() ? Vec2() : found->second;
    if (Sign->LocalPosition() != Vec3(slide.x, slide.y, Sign->LocalPosition().z))
        Sign->SetLocalPosition({slide.x, slide.y});
}

// Each sign finds its own way out from under the HUD first. Then, from the top of the screen down and from the left,
// each sign that slid keeps clear of the signs that did not and of those placed before it, by the shortest way past
// them that still shows it whole and clear of the HUD: two neighbours that both came down under the bars onto one line
// stand apart, where one was drawn over the other.
const std::unordered_map<const Component_FogArea*, Vec2>& Component_FogArea::SignSlides() {
    // A frame's number names it only within its world.
    struct Worked {
        int frame = -1;
        std::unordered_map<const Component_FogArea*, Vec2> slides;
    };
    Worked& worked = WorldInstance<Worked>();
    auto& slides = worked.slides;
    if (std::exchange(worked.frame, Time::FrameCount()) == Time::FrameCount())
        return slides;
    slides.clear();
    const Ref<Camera> camera = Camera::Main();
    const Ref<Board> board = Board::Instance();
    if (!camera || camera->orthographicSize <= 0 || !HudCover::Get().Panel() || !board || !board->m_fogMap)
        return slides;
    const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);

    struct Placing {
        const Component_FogArea* area;
        Rect rest;
        Vec2 shift; // in pixels
        Rect At() const { return {rest.min + shift, rest.max + shift}; }
    };
    std::vector<Placing> signs;
    for (const Ref<Component_FogArea>& area : board->m_fogMap->AllAreas())
        if (area && area->Sign && !area->m_inCompletionPhase)
            if (const std::optional<Rect> rest = area->SignAtRest(camera, pixelsPerUnit))
                signs.push_back({area.Get(), *rest, OwnSlide(*rest)});

    std::vector<Rect> taken;
    std::vector<Placing*> slid;
    for (Placing& sign : signs)
        if (sign.shift == Vec2())
            taken.push_back(sign.rest);
        else
            slid.push_back(&sign);
    std::ranges::stable_sort(slid, [](const Placing* a, const Placing* b) {
        return a->rest.max.y != b->rest.max.y ? a->rest.max.y > b->rest.max.y : a->rest.min.x < b->rest.min.x;
    });
    for (Placing* sign : slid) {
        if (HudCover::Get().Meets(sign->At(), taken, k_signSideMargin)) {
            std::vector<Rect> blockers = HudCover::Get().Grown(taken, k_signSideMargin);
            for (const Rect& part : HudCover::Get().Grown(HudCover::Get().SideButtons(), k_signSideMargin))
                blockers.push_back(part);
            if (const std::optional<Vec2> way =
                    HudCover::Get().ShortestWayPast(sign->At(), blockers, k_signSideMargin,
                                                    HudCover::Get().Grown(HudCover::Get().TopBars(), k_signSideMargin)))
                sign->shift += *way;
        }
        taken.push_back(sign->At());
        slides[sign->area] = sign->shift / pixelsPerUnit;
    }
    return slides;
}

// What the sign and its bar draw where they would stand without a slide, in screen pixels.
std::optional<Rect> Component_FogArea::SignAtRest(Ref<Camera> camera, float pixelsPerUnit) const {
    std::optional<Rect> drawn = DrawnOnScreen(Sign, camera);
    const Ref<Component_ProgressMeter> meter = m_drawnObject ? m_drawnObject->GetProgressBar() : nullptr;
    if (meter && meter->ProgressBar && meter->ProgressBar->IsActiveInHierarchy())
        if (const std::optional<Rect> bar = DrawnOnScreen(meter->ProgressBar, camera))
            drawn = drawn ? drawn->Union(*bar) : *bar;
    if (!drawn)
        return std::nullopt;
    const Vec2 slid = Sign->LocalPosition().XY() * pixelsPerUnit;
    return Rect(drawn->min - slid, drawn->max - slid);
}

// The slide, in pixels, of a sign that drew at `rest` on its own: down from under the bars, then sideways as below.
Vec2 Component_FogArea::OwnSlide(const Rect& rest) {
    const Vec2 down(0, -HudCover::Get().SlideDownToClear(rest, k_signSideMargin));
    return down + SideSlide(Rect(rest.min + down, rest.max + down));
}

// A sign that stands partly under the HUD's buttons at either side slides out from under them by the shortest way that
// shows it whole, else that shows as much of it as before: sideways past a column or the corner's row, up over the
// corner's row or down under a column, past every button on its way, and never under the bars: one that goes sideways
// under them goes on down past them. One that stands past an edge of the screen slides in along the fog, a little way
// at most, towards the left unless only the left edge cuts it, and out from under the buttons that it comes in under,
// such as the portrait at the top left. A sign wholly out of view stays where it is. The slide is in pixels, to the
// right and up, from where the sign stands with its slide down.
Vec2 Component_FogArea::SideSlide(const Rect& sign) {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (sign.max.x <= 0 || sign.min.x >= width || sign.max.y <= 0 || sign.min.y >= height)
        return {};
    const std::vector<Rect>& buttons = HudCover::Get().SideButtons();
    const auto wayPast = [&](const Rect& at) -> std::optional<Vec2> {
        if (!HudCover::Get().Meets(at, buttons, k_signSideMargin))
            return std::nullopt;
        return HudCover::Get().ShortestWayPast(at, HudCover::Get().Grown(buttons, k_signSideMargin), k_signSideMargin,
                                               HudCover::Get().Grown(HudCover::Get().TopBars(), k_signSideMargin));
    };
    if (const std::optional<Vec2> way = wayPast(sign))
        return *way;
    const Ref<Camera> camera = Camera::Main();
    const float largest = k_signLargestSideSlide * Screen::Height() / (2 * camera->orthographicSize);
    const float leftward = sign.max.x - (width - k_signSideMargin);
    const float rightward = k_signSideMargin - sign.min.x;
    const Vec2 in(leftward > 0 ? -std::min(leftward, largest) : rightward > 0 ? std::min(rightward, largest) : 0, 0);
    if (in == Vec2())
        return in;
    return in + wayPast(Rect(sign.min + in, sign.max + in)).value_or(Vec2());
}

// An object that covers several cells appears whole, so its other cells open with its first.
void Component_FogArea::ClearNextTile() {
    const Ref<Board> board = Board::Instance();
    const Ref<DrawnObject> tile = Fog.front();
    Fog.erase(Fog.begin());
    const IntVector2 anchor = PositionOfTile(tile);
    for (const IntVector2 covered : board->Fog_PreLoadCellEntity_GetDependentCellCoords(anchor.x, anchor.y)) {
        const Ref<Component_FogArea> area = board->m_fogMap->GetFogAreaAt(covered.x, covered.y);
        if (const Ref<DrawnObject> coveredTile = area ? area->TakeTileAt(covered) : nullptr)
            ClearTile(coveredTile, false);
    }
    ClearTile(tile, true);
}

Ref<DrawnObject> Component_FogArea::TakeTileAt(IntVector2 position) {
    const Ref<DrawnObject> tile =
        Lists::Find(Fog, [&](Ref<DrawnObject> fog) { return PositionOfTile(fog) == position; });
    Lists::Remove(Fog, tile);
    return tile;
}

void Component_FogArea::ClearTile(Ref<DrawnObject> tile, bool playSound) {
    const IntVector2 position = PositionOfTile(tile);
    const Vec3 where = tile->RootPosition();
    const char* goalEffect = IsAnyPremiumType() ? "ParticleRoot_PremiumFogCleared" : "2D_WaterMagic_01";
    Board::Instance()->m_fogMap->Set(position.x, position.y, FogGroupID::NONE);
    Globals::CreateFromPrefabAt(isKeyedFog ? "ParticleRoot_FogCleared_CloudDungeon" : goalEffect, where);
    tile->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
    Board::Instance()->LoadCellDuringGameplay_Unfogged(position.x, position.y);
    if (playSound)
        AudioManager::PlayAt(AudioManager::SFX_FogUnitCleared, where);
}

void Component_FogArea::DestroyFogArea() {
    SetEnabled(false);
    FogMap& fogMap = *Board::Instance()->m_fogMap;
    fogMap.FogAreas.Remove(m_fogGroup);
    m_drawnObject->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
    Destroy(m_areaRoot);
    if (PlayState::InAHomeArea()) {
        fogMap.SetVisibilityOfFogUI();
    } else {
        for (const auto& [group, neighbor] : m_fogAreaNeighbors)
            if (neighbor)
                neighbor->SetVisibilityBasedOnNeighbors();
    }

    if (PlayState::TutorialOn)
        OnGoneInTheTutorial.Raise();
}
