/*
 * Shows the name, description, icon and buttons for the selected object in a bar that slides in
 * and out at the side of the screen. ShowFor fills the bar, settles which buttons are on and then
 * lays it out, because its width depends on the sell and trash buttons. Whether the bar is slid
 * out is kept in the play session and mirrored by the arrow, while Update takes the bar away
 * during lessons or after a delay. The button handlers act on the last object passed to ShowFor.
 */
#include "game/world/info/panels/Component_ObjectInfoBar.h"

#include "game/core/play/PlaySession.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/animation/Tween.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/panels/Menu_ItemsDiscovered.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/EarlyGame.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/tidying/LimitVorivCardManager.h"

namespace {

using InfoBar = Component_ObjectInfoBar;

// Measurements of one bar width: where the back and the arrow stand inside the sliding root, and
// the x that root takes when hidden.
struct InfoBarShape {
    float width;
    float backgroundX;
    float arrowX;
    float hiddenX;
};

// With a sell or trash button, and without.
constexpr InfoBarShape kWideBar{718, 0, 410.41f, -725};
// The shift of the back keeps its left edge in place: 0 - 718 / 2 is -359 for the wide bar and -64
// - 592 / 2 is -360 for this one, so only the right side moves in.
constexpr InfoBarShape kNarrowBar{592, -64, 285.8f, -600.8f};
constexpr float kInfoBarHeight = 170;
constexpr float kSlideSeconds = 0.2f;
constexpr int kStarsOfABeginner = 9;

// Reads the live state of the buttons, so SetSellButtons has to run before anything that asks for
// the shape.
const InfoBarShape& ShapeOf(const InfoBar& bar) {
    return bar.SellBtn->IsActiveSelf() || bar.DeleteBtn->IsActiveSelf() ? kWideBar : kNarrowBar;
}

bool IsTimedCard(const std::string& prefabName) {
    return prefabName.starts_with("Element_InfiniteEnergy_") || prefabName.starts_with("Element_Organize_") ||
           prefabName.starts_with("Element_Voriv_");
}

// Only timed cards have their {0} filled with a duration; other text comes back unchanged.
std::string WithCardDuration(const std::string& text, const Shared<MatchObjectDefinition>& definition) {
    if (!IsTimedCard(definition->PrefabName))
        return text;
    return Text::Replace(text, "{0}",
                         UIGlobal::GetTimespanString_OneUnit(LimitVorivCardManager::DurationOf(definition)));
}

bool MayOfferToSell(Ref<DrawnObject> object) {
    // Both conditions must hold: a player with 10 stars is no beginner here even without having
    // won the first level.
    const bool isBeginner = !EarlyGame::HasWonFirstLevel() && LevelDataManager::TotalStarsEarned() <= kStarsOfABeginner;
    return !isBeginner && object->IsInASellableState() && object->Definition->PrefabName != "Tumlin_house" &&
           !object->IsLastOfProtectedCategory();
}

} // namespace

REGISTER_PANEL(InfoBar::k_template, Component_ObjectInfoBar);

void InfoBar::Build(PanelBuilder<InfoBar>& ui) {
    ui.Size(kWideBar.width, kInfoBarHeight);
    // The frame keeps the middle of the bar at the origin, whatever pivot the HUD gives the whole.
    const UiNode slide = ui.Layer("Frame").Box("Slide", kWideBar.width, kInfoBarHeight).At(0, 0).Hidden();
    ui->tweenRoot = slide;
    ui->ShowBackSprite = slide.Image("Back", "Theme_Card").Size(kWideBar.width, kInfoBarHeight).At(0, 0).BlockPointer();
    const UiNode arrow =
        slide.IconButton("Arrow", "Icon_Back", &InfoBar::ShowHideButtonPressed, 76).At(kWideBar.arrowX, 0);
    ui->arrowBtn = arrow;
    ui->ShowHideArrow = arrow.Find("Icon");

    const UiNode content = slide.Layer("Content");
    ui->ChooseContainer = content;
    ui->drawnObjectIcon =
        GameUi::Icon(content.Slot("Slot", 136).At(-274, 2).OnClick(&InfoBar::DragonPowerClicked, false), "Icon", 108);
    ui->ObjectName = content.Label("Name").Size(350, 46).At(-18, 46).FontSize(34).AlignText(TextAlign::Left).OneLine();
    ui->ObjectDesc = content.Label("Description").Size(410, 86).At(12, -22).FontSize(26).AlignText(TextAlign::Left);
    ui->InfoBtn = content.IconButton("Info", "Icon_Info", &InfoBar::ObjectChainInfoButtonClicked, 62).At(190, 48);
    ui->DeleteBtn = content.IconButton("Trash", "Icon_Trash", &InfoBar::TrashSellButtonClicked, 104).At(286, 2);

    // Stands on the same spot as the trash button and shares its handler. ShowSellButtons never
    // turns on both at once.
    const UiNode sell = content.Box("Sell", 120, 132)
                            .At(286, 2)
                            .Background("Theme_ButtonOrange")
                            .OnClick(&InfoBar::TrashSellButtonClicked);
    ui->SellBtn = sell;
    sell.Number("Caption").Term("Script/Button_Sell").Size(104, 40).FontSize(32).OneLine().At(0, 30);
    const UiNode price = sell.Row("Price").Gap(2).At(0, -16);
    price.Image("Coin", "Icon_Coin", 36);
    ui->Button_Sell_Amount = price.Number("Amount").FontSize(28).MaxSize(70).OneLine();
}

void InfoBar::Update() {
    // A lesson's and a tip's guide stand where the bar does: the bar makes way while a lesson runs or a tip is read,
    // and comes back with the next selection after it. A bar slid out leaves only its arrow, which a tip may speak of.
    if (UI_TutorManager::Instance()->IsTutoring() || (TomeTip::AnyTutorialShowing() && !m_arrowFlipped))
        return ClearInfo();
    // Each selection or arrow press restarts this countdown, and a drag holds the deselection back
    // until it ends.
    if (!isOn || Time::Now() < lastShowTime + disSelectedSecondCD || MasterObjectMover::IsDraggingObject())
        return;
    lastShowTime = 0;
    MasterObjectMover::Instance()->DeselectActiveObject();
}

void InfoBar::ShowFor(Ref<DrawnObject> selectedObject, bool isForceUpdate) {
    CommonUISystem::MainPanel()->LeftBottomGridReposition();
    if (!selectedObject)
        return;
    ShowInfoBarThenAutoHide();
    tweenRoot->SetActive(true);
    lastShowTime = Time::Now();
    isOn = true;

    // The exchange stores the new object and yields the old one, so texts and icon are rebuilt
    // only for a different object or when forced. ShowIcon reads the stored object and relies on
    // this having happened.
    if (std::exchange(m_activeInfoObject, selectedObject) != selectedObject || isForceUpdate) {
        const Shared<MatchObjectDefinition> definition = selectedObject->Definition;
        ShowName(definition, WithCardDuration(definition->InfoPanelHeadlineText(), definition));
        ObjectDesc->SetText(WithCardDuration(selectedObject->GetDescriptionForInfoBar(), definition));
        ShowIcon();
    }
    // What may be sold changes with the rest of the board.
    ShowSellButtons();
    SetChainInfoButtonState();
    // Comes after the sell buttons are set, since they choose between the wide and the narrow
    // shape.
    LayOut();
}

// Describes a kind with no object on the board behind it, so there is nothing to sell and the bar
// takes its narrow shape. The active object is left as it was.
void InfoBar::ShowForDefinition(const Shared<MatchObjectDefinition>& definition) {
    ShowName(definition, definition->InfoPanelHeadlineText());
    ObjectDesc->SetText(definition->DescriptionShort_Base());
    SetSellButtons(false, false);
    LayOut();
}

void InfoBar::ShowName(const Shared<MatchObjectDefinition>& definition, const std::string& headline) {
    tweenRoot->SetActive(true);
    ChooseContainer->SetActive(true);
    ObjectName->SetText(headline);
    // A definition without a rarity falls back to the theme's ink colour.
    ObjectName->SetColor(definition->Rarity ? definition->Rarity->TextColor : Theme::kInk);
}

void InfoBar::ShowIcon() {
    // The old icon goes first, so the two kinds excluded below leave an empty slot and not the
    // picture of the previous object.
    RemoveIcon();
    const std::string& name = m_activeInfoObject->Definition->PrefabName;
    if (name != "Fog_Chest" && name != "FlyAD_Root")
        drawn = DrawnObject::CreateIcon_ForKivo(name, drawnObjectIcon, false, true);
}

void InfoBar::RemoveIcon() {
    drawnObjectIcon->Clear();
    drawn = {};
}

void InfoBar::ShowSellButtons() {
    const bool offered = !GuidePlayManager::IsShieldButton() && MayOfferToSell(m_activeInfoObject);
    const int value = m_activeInfoObject->SellValue();
    Button_Sell_Amount->SetText(ToText(value));
    // The value picks the button: 5 shows sell, 0 shows trash. When selling is not offered neither
    // appears. An active object is required, unlike in SetChainInfoButtonState, which checks for
    // one.
    SetSellButtons(offered && value >= 1, offered && value < 1);
}

void InfoBar::SetSellButtons(bool sell, bool trash) {
    SellBtn->SetActive(sell);
    DeleteBtn->SetActive(trash);
}

void InfoBar::SetChainInfoButtonState() {
    InfoBtn->SetActive(!GuidePlayManager::IsShieldButton() && m_activeInfoObject &&
                       m_activeInfoObject->Definition->HasChain);
}

void InfoBar::LayOut() {
    const InfoBarShape& shape = ShapeOf(*this);
    ShowBackSprite->SetWidth(shape.width);
    ShowBackSprite->Object()->SetLocalPosition({shape.backgroundX, 0});
    arrowBtn->SetLocalPosition({shape.arrowX, 0});
    // A bar that the player has slid out is put straight at the hidden x of its present shape,
    // without a tween, because that x changes between -725 and -600.8 with the width. A visible
    // bar keeps its position, so a running slide is not cut short.
    if (!PlaySession::Current()->ShowingObjectInfoBar) {
        tweenRoot->SetLocalPosition({shape.hiddenX, 0});
        FlipArrow(true);
    }
}

void InfoBar::ObjectDeselected(Ref<DrawnObject> deselectedObject) {
    // Objects are also deselected as they merge or die, which must not take another's description away.
    if (!m_activeInfoObject || m_activeInfoObject == deselectedObject)
        ClearInfo();
}

void InfoBar::ClearInfo() {
    // The HUD switches the bar on as an area opens, when it has nothing to say yet.
    tweenRoot->SetActive(false);
    // The active object is remembered after the bar is gone, so ShowFor for that same object skips
    // the texts and icon unless forced.
    Object()->SetActive(false);
}

void InfoBar::ForceUpdataCurrent_ShowInfo() {
    // Forced, because the object is the same as before and its texts would otherwise not be
    // refreshed.
    if (m_activeInfoObject && m_activeInfoObject->Selected())
        ShowFor(m_activeInfoObject, true);
    else
        ClearInfo();
}

// Only switches the bar on, and not during a lesson; the later hiding is done by Update.
void InfoBar::ShowInfoBarThenAutoHide() {
    if (!UI_TutorManager::Instance()->IsTutoring())
        Object()->SetActive(true);
}

void InfoBar::SetTransformOffset(int newOffset) {
    const Vec3 position = Object()->LocalPosition();
    Object()->SetLocalPosition({static_cast<float>(newOffset), position.y, position.z});
}

// ---- Sliding

void InfoBar::ShowHideButtonPressed() {
    lastShowTime = Time::Now();
    // Whether the bar is shown is the player's choice, kept in the player record.
    PlaySession::Current()->ShowingObjectInfoBar = m_arrowFlipped;
    // The flipped arrow means hidden, so its old value is exactly the new wish to show. It must be
    // read before the update below changes it.
    SaveSet::Request();
    UpdateVisibilityOfInfoBarBasedOnCurrentState();
    // By now the arrow has its new state, so the tip is asked for only by a press that has just
    // hidden the bar.
    if (m_arrowFlipped && GuidePlayManager::IsNoPlay())
        TomeTip::ShowGameTip(GameTipTypeID::Tip_InfoBar);
}

void InfoBar::UpdateVisibilityOfInfoBarBasedOnCurrentState(bool) {
    // Ends a slide still under way, so that two quick presses do not leave opposite tweens pulling
    // on the same root.
    Tweens::Stop(tweenRoot);
    if (PlaySession::Current()->ShowingObjectInfoBar)
        ShowTween();
    else
        HideTween();
    ShowInfoBarThenAutoHide();
}

void InfoBar::ShowTween() {
    lastShowTime = Time::Now();
    Tween::MoveTo(tweenRoot, "showTween", true, kSlideSeconds, 0, 0, Ease::OutQuad);
    FlipArrow(false);
}

void InfoBar::HideTween() {
    // The distance follows the buttons shown at this moment, so the narrow bar goes to -600.8 and
    // the wide one to -725.
    Tween::MoveTo(tweenRoot, "hideTween", true, kSlideSeconds, ShapeOf(*this).hiddenX, 0, Ease::InQuad);
    FlipArrow(true);
}

void InfoBar::FlipArrow(bool flipped) {
    ShowHideArrow->flipX = m_arrowFlipped = flipped;
    // Slid out, the bar leaves only its arrow. It stands after the lower-left buttons, so that the slide takes only
    // part of it past the screen's edge: the rest, cut by the edge, is neither drawn nor pressed.
    for (const Ref<Widget> part : {Ref<Widget>(ShowBackSprite), ChooseContainer->GetComponent<Widget>()}) {
        part->SetAlpha(flipped ? 0 : 1);
        // Being transparent does not stop a widget from taking presses, so the pointer is switched
        // off along with the alpha.
        part->ignoresPointer = flipped;
    }
}

// ---- Buttons

bool InfoBar::VerifyValidPosition() const {
    // Dereferenced without a check, so the caller must first make sure that there is an active
    // object.
    const Ref<DrawnObject> object = m_activeInfoObject;
    if (!object->RequiresCellPlacement())
        return true;
    // An object that needs cells must lie within the board before its footprint is looked up, and
    // that footprint must exist and be alive.
    if (!Board::Instance()->InBounds_WorldSpace(object->Position2D()))
        return false;
    const Shared<MetaCell> footprint = Board::Instance()->GetMetaCell_CenteredOn(object->X(), object->Y(), object);
    return footprint && footprint->Alive();
}

void InfoBar::TryTriggerObjectAction() {
    // The order matters: the null check guards the two calls after it. This goes straight to
    // TriggerTapBehavior and so passes by the confirmation that Tapped may ask for.
    if (m_activeInfoObject && m_activeInfoObject->IsInASelectableState(true) && VerifyValidPosition())
        m_activeInfoObject->TriggerTapBehavior();
}

void InfoBar::TrashSellButtonClicked() {
    // Asked again at the press, because the object's state may have changed since the buttons were
    // last set.
    if (!m_activeInfoObject || !m_activeInfoObject->IsInASellableState())
        return;
    m_activeInfoObject->TrySell();
    ClearInfo();
}

void InfoBar::ObjectChainInfoButtonClicked() {
    if (!m_activeInfoObject)
        return;
    // The button is normally hidden for an object without a chain, so reaching the other branch is
    // reported as an error.
    if (m_activeInfoObject->Definition->HasChain)
        UIManager::Show(MakeShared<DiscoveryMenuDefinition>(m_activeInfoObject->Definition));
    else
        GuiManager::ErrorMessage("Object Chain Info button was pressed for an active object that has no chain: " +
                                 m_activeInfoObject->ToString());
}

void InfoBar::DragonPowerClicked() {
    // The icon slot takes clicks for whatever is shown, but only a monster has a power to explain.
    if (!m_activeInfoObject || !m_activeInfoObject->IsAMonster())
        return;
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        Concat(ScriptLocalization::Get("Script/DragonPower"), ": ", m_activeInfoObject->Definition->DragonPower),
        ScriptLocalization::Get("Script/Dialog_DragonPowerInfo_Body"), ScriptLocalization::Get("Script/Button_GotIt"),
        false, MatchObjectDefinition::GetDefinition("Fog_Purple"), false));
}

void InfoBar::GuidePlayShieldButton() {
    if (!GuidePlayManager::IsShieldButton())
        return;
    InfoBtn->SetActive(false);
    SetSellButtons(false, false);
    // Remembers that the buttons were taken away here, so that GuidePlayUnShieldButton restores
    // them only after a real shielding.
    m_guideShield = true;
}

void InfoBar::GuidePlayUnShieldButton() {
    // The flag is cleared even when there is no active object, so a second call does nothing.
    if (!std::exchange(m_guideShield, false) || !m_activeInfoObject)
        return;
    // Asks about the shield again, as does the chain button, so both stay off unless the shield
    // has been lifted before this call.
    ShowSellButtons();
    SetChainInfoButtonState();
    LayOut();
}
