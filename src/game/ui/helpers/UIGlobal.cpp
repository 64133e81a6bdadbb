/*
 * Helpers shared by panels: they open information windows, map button types to sprites and
 * colours, steer the follow arrow and scroll views to a value or a target. The window helpers turn
 * an object's facts or a buff into a record for UIManager, and do nothing while such a window is
 * on top. The arrow helpers share s_followTarget and LastFollowObj, so that an arrow opening late
 * still gets the current target. Object facts and live power come through s_rewards and
 * LiveTumlinsPower, which other code registers and which are listed as needed at the end.
 */
#include "game/ui/helpers/UIGlobal.h"

#include "game/core/config/Consts.h"
#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/animation/IdleMotion.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/FollowArrow.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

struct ButtonLook {
    const char* sprite;
    Color labelEffect;
};

// The button types come in threes: one colour in three sizes.
constexpr ButtonLook kButtonLooks[] = {{"Leaf Button Green", Color::Bytes(10, 99, 5)},
                                       {"Leaf Button Blue", Color::Bytes(28, 48, 105)},
                                       {"Leaf Button Red", Color::Bytes(255, 0, 24)},
                                       {"Leaf Button grey", Color::Bytes(70, 70, 70)},
                                       {"Leaf Button Gold", Color::Bytes(255, 155, 0)}};
constexpr const char* kButtonSizes[] = {"", " Big", " Small"};

bool IsKnownButton(UIBtnType type) {
    // Keeps the table lookups in range: a number cast from outside the enum would index past the
    // five looks.
    return type >= UIBtnType::Green && type <= UIBtnType::Gold_Small;
}

bool IsInfoWindowOnTop() {
    // Both windows count, so neither opens on top of the other.
    return UIManager::Instance()->IsFirstUI("Kivo/UIPanel_DrawnObjectInfo") ||
           UIManager::Instance()->IsFirstUI("Kivo/UIPanel_BuffInfo");
}

} // namespace

void UIGlobal::ShowBuffWindow(const BuffWindow& buff) {
    if (IsInfoWindowOnTop())
        return;
    const auto record = MakeShared<ModalDefinition_BuffInfo>(ScriptLocalization::Get("UI/BuffTitle"), buff.buffText,
                                                             buff.iconName, buff.oldCount, buff.newCount);
    UIManager::Instance()->OpenUIPanel(record, UIShowLayer::PopupNear, ShowUIType::RefreshSame);
}

void UIGlobal::ShowDrawnObjectInfoWindow(const std::string& prefabName, bool hideFirstUI) {
    // With no rewards registered, or for a name of no object, the facts are empty and no window
    // opens.
    if (const auto object = s_rewards ? s_rewards->Facts(prefabName) : std::nullopt;
        object && (object->HasDragonPower() || !object->shortDescription.empty()))
        ShowDrawnObjectInfoWindow(*object, hideFirstUI);
}

void UIGlobal::ShowDrawnObjectInfoWindow(Ref<PicturedObject> drawnObject, bool hideFirstUI) {
    if (drawnObject && !drawnObject->PicturedPrefabName().empty())
        ShowDrawnObjectInfoWindow(drawnObject->PicturedFacts(), hideFirstUI);
}

void UIGlobal::ShowDrawnObjectInfoWindow(const ObjectFacts& object, bool hideFirstUI) {
    if (IsInfoWindowOnTop())
        return;
    const auto manager = UIManager::Instance();
    const auto record = MakeShared<UIPanelData_DrawnObjectInfo>(object.name, object.prefabName, DescribeObject(object),
                                                                UIBtnType::Green,
                                                                ScriptLocalization::Script::Button_Okay(), hideFirstUI);
    // It must not open behind the panel that was asked.
    const Ref<Oxa::UI::UIBase> top = manager->HasUIInStack() ? manager->Stack().back() : nullptr;
    const bool overMostTop = top && top->Object()->Parent() == manager->mostTopRootTran;
    manager->OpenUIPanel(record, overMostTop ? UIShowLayer::MostTop : UIShowLayer::PopupFront, ShowUIType::RefreshSame);
}

std::string UIGlobal::DescribeObject(const ObjectFacts& object) {
    using Script = ScriptLocalization::Script;
    const std::string level =
        object.HasVisibleLevel() ? Format(Script::ObjectLevelLabel_WithNumber(), object.visibleLevel) + "\n" : "";
    // Power takes the place of the description: an object with both shows only its power under the
    // level line.
    return level + (object.HasDragonPower() ? Concat(Script::DragonPower(), ": ", object.dragonPower)
                                            : object.shortDescription);
}

std::string UIGlobal::GetLevelLine(const ObjectFacts& object) {
    return object.HasVisibleLevel() ? Concat(ScriptLocalization::Script::ObjectLevelLabel(), " ", object.visibleLevel)
                                    : "";
}

std::string UIGlobal::GetUIBtnSpriteName(UIBtnType btnType) {
    const int index = IsKnownButton(btnType) ? static_cast<int>(btnType) : 0;
    // The quotient picks the colour and the remainder the size: index 4 gives 1 and 1, hence "Leaf
    // Button Blue Big". This needs the enum to run from 0 in the order of both tables.
    return Concat(kButtonLooks[index / 3].sprite, kButtonSizes[index % 3]);
}

UIBtnType UIGlobal::GetUIBtnTypeOfSprite(const std::string& spriteName) {
    // Tries each type through GetUIBtnSpriteName, so the two directions cannot drift apart when a
    // sprite is renamed.
    for (int i = static_cast<int>(UIBtnType::Green); i <= static_cast<int>(UIBtnType::Gold_Small); ++i)
        if (GetUIBtnSpriteName(static_cast<UIBtnType>(i)) == spriteName)
            return static_cast<UIBtnType>(i);
    return UIBtnType::Green;
}

Color UIGlobal::GetUIBtnLabelEffectColor(UIBtnType btnType) {
    // Dividing by 3 drops the size, so all three sizes of a colour share one effect. An unknown
    // type gets the grey one.
    return kButtonLooks[static_cast<int>(IsKnownButton(btnType) ? btnType : UIBtnType::Grey) / 3].labelEffect;
}

std::string UIGlobal::GetLocalTitle(const std::string& firstTag) {
    if (firstTag == "exchage")
        return ScriptLocalization::Get("SceneUI/PremiumShop/DailyCardTitle");
    // Any tag but the two named here, an empty one included, gets the pack title.
    return ScriptLocalization::Get(firstTag == "monthcard" ? "SceneUI/PremiumShop/MonthlyCardTitle"
                                                           : "SceneUI/PremiumShop/PackCardTitle");
}

void UIGlobal::AddFollowArrow(Ref<SceneObject> animObj) {
    // An empty object leaves the present arrow as it is.
    if (!animObj)
        return;
    // Must come before the assignment, because RemoveFollowArrow clears s_followTarget.
    RemoveFollowArrow();
    // An arrow that is still on its way to the screen takes the newest target, or none.
    s_followTarget = animObj;
    const auto onShow = [](Ref<Oxa::UI::UIBase> arrow) {
        LastFollowObj = arrow;
        arrow.As<FollowArrow>()->SetTarget(s_followTarget);
    };
    UIManager::Instance()->ShowUI(
        MakeShared<UIPanelDataBase>("Kivo/FollowArrow", UIShowLayer::Background, onShow, nullptr));
}

void UIGlobal::RemoveFollowArrow() {
    // An arrow whose show callback has not run yet is not in LastFollowObj. It will pick up this
    // empty target instead and close itself in FollowArrow::LateUpdate.
    s_followTarget = {};
    UIManager::Instance()->HideUI(LastFollowObj);
}

void UIGlobal::ScrollViewMoveToValueWithSpring(Ref<ScrollView> scrollView, float xValue, float yValue, float strength) {
    const float value = scrollView->axis == ScrollView::Axis::Horizontal ? xValue : yValue;
    // The layout is brought up to date first, since MaxOffset depends on the size of the content.
    scrollView->LayOutNow();
    // A value outside 0 to 1 goes to the start and is not clamped, so 1.2 does not lead to the
    // end. With a MaxOffset of 800, 0.25 scrolls to 200.
    scrollView->SpringTo(value >= 0 && value <= 1 ? Math::Round(value * scrollView->MaxOffset()) : 0, {}, strength);
}

float UIGlobal::CalculateScrollX_ForSortByGrid(Ref<ScrollView> scrollView, int currentCardIndex, int cardCount,
                                               float cardWidth, float cardEmpty) {
    // The part of the row that does not fit the view. Ten cards of 100 with gaps of 10 take 1090,
    // so a view of 500 hides 590.
    const float hidden = cardCount * cardWidth + (cardCount - 1) * cardEmpty - scrollView->Width();
    // A row that fits needs no scrolling, and leaving here also keeps the division below from a
    // zero or negative divisor.
    if (currentCardIndex < 0 || cardCount <= 0 || cardWidth <= 0 || hidden <= 0)
        return 0;
    const float cardCenter = (currentCardIndex + 0.5f) * cardWidth + currentCardIndex * cardEmpty;
    // In that row card 4 has its centre at 490, which gives (490 - 250) / 590, about 0.41. Card 0
    // would give a negative value and is clamped to the start.
    return Math::Clamp01((cardCenter - scrollView->Width() / 2) / hidden);
}

void UIGlobal::UIScrollViewCenterOnTarget(Ref<ScrollView> scrollView, Ref<SceneObject> target, float strength,
                                          Action<> finishCB) {
    // Laying out may move the target, so this comes before its position is read.
    if (scrollView)
        scrollView->LayOutNow();
    UIScrollViewCenterOnTargetWorldPosition(scrollView, target->Position(), strength, std::move(finishCB));
}

void UIGlobal::UIScrollViewCenterOnTargetWorldPosition(Ref<ScrollView> scrollView, Vec3 targetWorldPos, float strength,
                                                       Action<> finishCB) {
    if (!scrollView) {
        Log::Error("mScrollView.panel is null.");
        // Without a view finishCB does not run, so a caller must not count on it to go on.
        return;
    }
    const Vec2 fromCenter =
        scrollView->Object()->InverseTransformPoint(targetWorldPos).XY() - scrollView->LocalRect().Center();
    // World y grows upwards while the vertical offset grows downwards, hence the sign: a target 30
    // below the middle raises the offset by 30.
    const float shift = scrollView->axis == ScrollView::Axis::Horizontal ? fromCenter.x : -fromCenter.y;
    // A target near either end is not quite centred, because the offset stops at the limits: 100 +
    // 30 becomes 120 when MaxOffset is 120.
    scrollView->SpringTo(Math::Clamp(Math::Round(scrollView->Offset() + shift), 0, scrollView->MaxOffset()),
                         std::move(finishCB), strength);
}

void UIGlobal::ResetPanelSize(Ref<Widget> panel, float x, float y, float width, float height) {
    if (!panel)
        return;
    panel->SetSize({width, height});
    // The given x and y are a corner, while the position is that of the pivot. A 200 by 100 panel
    // at (10, 20) with pivot (0.5, 0.5) is placed at (110, 70).
    panel->Object()->SetLocalPosition(Vec2(x, y) + panel->pivot.Scaled({width, height}));
}

bool UIGlobal::JustifyUI_InUp(Ref<Widget> panel, Ref<SceneObject> uitran) {
    // Both heights are in world space, and a target level with the middle counts as the upper
    // half.
    return uitran->Position().y >= panel->WorldRect().Center().y;
}

void UIGlobal::RemoveAnimTween(Ref<Component> drawnObject) {
    // The component is switched off, not removed, so it can be enabled again.
    if (const auto idle = drawnObject ? drawnObject->GetComponent<Component_BaseAnimTween>() : nullptr)
        idle->SetEnabled(false);
}

Picture UIGlobal::GetProfileTexture(const std::string& profile) {
    if (profile.empty())
        Log::Warning("string is null or empty");
    const std::string name = profile.empty() ? Consts::playerDefaultAvator() : profile;
    // The default picture goes through this check too, so "Icon_Worker" is the last resort for an
    // empty name as well as an unknown one.
    return Picture::Exists(name) ? Picture(name) : Picture("Icon_Worker");
}

int UIGlobal::GetHomeTumlinsPower() {
    // In a home area the live power is used. Elsewhere the saved camp stats answer, and if there
    // are none the live power stands in, or 0 when nobody has registered it.
    const auto stats = PlayState::InAHomeArea() ? nullptr : ZoSaveLoad::LoadHomeStats(ZoSaveLoad::CAMP);
    return stats ? stats->m_dragonPower : LiveTumlinsPower ? LiveTumlinsPower() : 0;
}

Vec2 UIGlobal::Bezier(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    // A quadratic curve from p0 at t 0 to p2 at t 1. At t 0.5 the weights are 0.25, 0.5 and 0.25,
    // so it is drawn towards p1 without in general passing through it.
    return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
}

AT_START_UP(NeededAnswers::Need("live Tumlins power", [] { return UIGlobal::LiveTumlinsPower != nullptr; }));

// As the initialiser of a static member, this lambda may read the private s_rewards, which a check
// at namespace scope could not.
const bool UIGlobal::s_rewardsNeeded = NeededAnswers::Need("objects of rewards", [] { return s_rewards != nullptr; });
