/*
 * Draws the marker over a fogged season island and passes taps on it to SeasonIslandSystem, and
 * also defines the two dialogs about the island. A marker comes in two kinds, chosen by the flag
 * given to Init: one with a water icon, one with a power icon and a lock. Init builds the face and
 * hides it; SetFogProgress then shows numbers and a bar, and SetCanUnlockState swaps them for the
 * prompt to tap. Init has to come first, because the other calls use the parts it creates.
 */
#include "game/events/seasonal/panels/WorldUI_SeasonIsland_Progress.h"

#include "game/economy/shop/UberShopSystem.h"
#include "game/events/seasonal/SeasonIslandSystem.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/board/Board.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

// Lets a fog tap be claimed by a marker on the same object. The result says whether a marker was
// there, not whether the tap unlocked something. The inner parentheses keep the commas within one
// macro argument, and the final true gives the whole expression a value.
AT_START_UP((
    Component_OnTapBehavior::FogTapTakenByItsMarker =
        [](Component_OnTapBehavior& tap) {
            const Ref<WorldUI_SeasonIsland_Progress> island = tap.GetComponent<WorldUI_SeasonIsland_Progress>();
            if (island)
                island->fogTap();
            return static_cast<bool>(island);
        },
    true));

REGISTER_COMPONENT(WorldUI_SeasonIsland_Progress);
REGISTER_PANEL("Kivo/UIPanel_SeasonIsland", UIPanel_SeasonIsland);
REGISTER_PANEL("Kivo/UIPanel_SeasonIslandTip", UIPanel_SeasonIslandTip);

namespace {

constexpr float kWaterBarOffset = -0.4f;
constexpr float kPowerBarOffset = -0.42f;
constexpr float kFaceHeight = 1.05f;

// The shortest text of a number: 45 rather than 45.0.
std::string Shortest(float value) {
    return Format("{0}", value);
}

} // namespace

// Icons of this object in panels are never initialized, so only a marker on the board builds its face.
void WorldUI_SeasonIsland_Progress::BuildFace() {
    // The face hangs under the board's shared UI root and not under the island object, so ShowRoot
    // has to place it and OnDestroy has to remove it.
    const Ref<SceneObject> face = SceneObject::Create("SeasonIslandFace", Board::InWorldUIRoot());
    m_face = face;
    MakePanelRoot(face);
    face->SetLocalScale(Component_ProgressMeter::k_KivotoWorldProgressMeterScale);
    const UiNode root(face);
    const UiNode row = root.Row("Progress").Gap(8);
    icon_WaterIcon = row.Image("WaterIcon", "WorldWaterIcon", 90);
    icon_DragonIcon = row.Image("DragonIcon", "Icon_Power", 90);
    // Two labels carry the same progress text: the rich one is shown with the water icon, the
    // plain one with the power icon.
    const UiNode rich = row.Number("RichProgress").FontSize(64).Outline();
    tmp_Progress = rich;
    const UiNode plain = row.Number("PlainProgress").FontSize(64).Outline();
    tm_Progress = plain;
    gO_Lock = root.Image("Lock", "Icon_Lock", 80).At(0, 100);
    const UiNode unlock = root.Column("TapToUnlock").Gap(4);
    btn_Click = unlock.Image("Click", "Hand", 90);
    tm_TapToUnlock = unlock.Number("Text").Term("OtherSystem/SeasonA/TapToUnlock").FontSize(56).Outline();
}

void WorldUI_SeasonIsland_Progress::OnDestroy() {
    if (m_progressMeter)
        m_progressMeter->Detach();
    if (m_face)
        Destroy(m_face);
}

void WorldUI_SeasonIsland_Progress::Init(IntVector2 cell, bool waterIcon) {
    // A repeated Init reuses the face instead of leaving a second one on the board.
    if (!m_face)
        BuildFace();
    // Fetched before ShowRoot, which needs the object to hide its root and to position the face.
    m_drawnObject = GetComponent<DrawnObject>();
    if (m_drawnObject)
        m_drawnObject->IsFogArea = true;
    cellGrid = cell;
    isWaterIconShow = waterIcon;
    ShowRoot(false);
    gO_Lock->SetActive(!waterIcon);
}

// Switches the island object and its separate face together. The face is placed anew at each call,
// 1.05 above the object's root; nothing else here moves it.
void WorldUI_SeasonIsland_Progress::ShowRoot(bool shown) {
    if (m_drawnObject && m_drawnObject->Root())
        m_drawnObject->Root()->SetActive(shown);
    if (m_face) {
        m_face->SetActive(shown);
        if (m_drawnObject)
            m_face->SetPosition(m_drawnObject->RootPosition() + Vec3(0, kFaceHeight, 0));
    }
}

// Also leads back from the unlock prompt, so it sets each part explicitly and does not rely on
// what was visible before. Progress 1.5 of 3 reads "1.5/3" and fills half the bar.
void WorldUI_SeasonIsland_Progress::SetFogProgress(float current, float need) {
    if (!m_drawnObject || !m_drawnObject->Root())
        return;
    ShowRoot(true);
    tm_TapToUnlock->Parent()->SetActive(false);
    btn_Click->SetActive(false);
    icon_WaterIcon->SetActive(isWaterIconShow);
    tmp_Progress->Object()->SetActive(isWaterIconShow);
    icon_DragonIcon->SetActive(!isWaterIconShow);
    tm_Progress->Object()->SetActive(!isWaterIconShow);
    gO_Lock->SetActive(!isWaterIconShow);
    const std::string text = Shortest(current) + "/" + Shortest(need);
    tmp_Progress->SetText(text);
    tm_Progress->SetText(text);
    // The bar is attached once, on the first progress, and its style is fixed by the marker's kind
    // at that moment.
    if (!m_progressMeter) {
        m_progressMeter =
            isWaterIconShow
                ? m_drawnObject->AttachProgressBar("Kivo/InWorld/WorldUI_Slider_SeasonIslandFog", false,
                                                   kWaterBarOffset)
                : m_drawnObject->AttachProgressBar("Kivo/InWorld/WorldUI_Slider_Fog", false, kPowerBarOffset);
    }
    // A need of zero would divide by zero; the bar is then left as it was and only the text
    // changes.
    if (need != 0 && m_progressMeter) {
        if (m_progressMeter->ProgressBar)
            m_progressMeter->ProgressBar->SetActive(true);
        m_progressMeter->SetFill(current / need);
    }
}

void WorldUI_SeasonIsland_Progress::SetCanUnlockState() {
    ShowRoot(true);
    tm_TapToUnlock->Parent()->SetActive(true);
    btn_Click->SetActive(true);
    tmp_Progress->Object()->SetActive(false);
    tm_Progress->Object()->SetActive(false);
    icon_WaterIcon->SetActive(false);
    icon_DragonIcon->SetActive(false);
    gO_Lock->SetActive(false);
    // The meter stays attached and only its bar is hidden, so SetFogProgress can show it again.
    if (m_progressMeter && m_progressMeter->ProgressBar)
        m_progressMeter->ProgressBar->SetActive(false);
}

void WorldUI_SeasonIsland_Progress::fogTap() {
    const Ref<SeasonIslandSystem> island = SeasonIslandSystem::Instance();
    // The marker with the power icon only passes the tap on and keeps its look.
    if (!isWaterIconShow) {
        island->TapUnlockSeasonIsland();
        return;
    }
    // The water marker disappears only if the system accepts the tap for this cell; otherwise it
    // stays as it is and can be tapped again.
    if (!island->FogTap(cellGrid))
        return;
    ShowRoot(false);
    icon_WaterIcon->SetActive(false);
    icon_DragonIcon->SetActive(false);
    if (m_progressMeter && m_progressMeter->ProgressBar)
        m_progressMeter->ProgressBar->SetActive(false);
}

void UIPanel_SeasonIsland::Build(PanelBuilder<UIPanel_SeasonIsland>& ui) {
    const auto body = ui.Dialog("OtherSystem/SeasonA/Name", &UIPanel_SeasonIsland::ClickCloseBtnEvent);
    body.Image("Picture", "WorldWaterIcon", 150);
    body.Text("OtherSystem/SeasonA/Content_1", "Content1");
    body.Text("OtherSystem/SeasonA/Content_2", "Content2");
    body.Button("Confirm", "UI/Btn/OK", &UIPanel_SeasonIsland::ClickCloseBtnEvent);
}

void UIPanel_SeasonIsland::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

void UIPanel_SeasonIslandTip::Build(PanelBuilder<UIPanel_SeasonIslandTip>& ui) {
    const auto body = ui.Dialog("OtherSystem/SeasonA/Tip", &UIPanel_SeasonIslandTip::ClickCloseBtnEvent);
    body.Image("Picture", "WorldWaterIcon", 150);
    body.Text("OtherSystem/SeasonA/Tip_Content", "Content");
    // Only this button leads to the shop; the dialog's own close button just closes.
    body.Button("Confirm", "UI/Btn/OK", &UIPanel_SeasonIslandTip::ToShop);
}

void UIPanel_SeasonIslandTip::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

void UIPanel_SeasonIslandTip::ToShop() {
    // A second tap during closing would otherwise open the shop twice.
    if (IsClosing())
        return;
    ClickCloseBtnEvent();
    // The tab is chosen before the shop opens, so the choice is already in place when it does.
    UberShopSystem::currentTabIndex = 2;
    UberShopSystem::OpenUberShop();
}
