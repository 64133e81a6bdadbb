/*
 * Builds three developer dialogs, for the battle pass month and typed gifts, for a stored user
 * layer with small tests, and for choosing an event, plus the card that the event dialog repeats
 * in its grid. Each `Build` stores the widgets that the handlers read later, so it has to run
 * before them. Handlers that depend on a developer's config ask DebugSetting for it: the
 * user-layer panel closes itself when it gets none, while the other two dialogs carry on with
 * their reset or reload. The event dialog creates its cards, and a tapped card finds the dialog
 * through its parents and reports itself.
 */
#include "game/devtools/DebugPanels.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "game/core/debug/DebugSetting.h"
#include "game/devtools/DebugConfigSO.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelDataManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/DevWidgets.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"

namespace {

constexpr const char* kDebugTestKey = "Kivo/UIPanel_DebugTest";
constexpr const char* kUserLayerKey = "Kivo/UIPanel_DebugUserLayer";
constexpr const char* kEventSelectorKey = "Kivo/Modal_EventSelectorDebug";
// Serves both to register the card and to instantiate it in AddEventSelections, so the two uses
// have to share this one name.
constexpr const char* kEventItemKey = "Kivo/UI_ChooseEventDebug_Item";
// The tip in ClickAddStar spells out 100 in its text, so a change here needs a change there.
constexpr int kUserLayerStars = 100;

// Trim deals with the ends and the two replacements with line breaks inside the text: "12\r\n3"
// becomes "12\n3" and then "123".
std::string TypedLine(const std::string& text) {
    return Text::Replace(Text::Replace(Text::Trim(text), "\r", ""), "\n", "");
}

// Makes no check of its own, unlike the DebugConfigSO action of the same name, so the caller has
// to have passed its gate first.
void AddOneBattlePassLevel() {
    BattlePassActivity::Instance()->Debug_AddOneLevel();
}

} // namespace

REGISTER_PANEL(kDebugTestKey, UIPanel_DebugTest);
REGISTER_PANEL(kUserLayerKey, UIPanel_DebugUserLayer);
REGISTER_PANEL(kEventSelectorKey, Modal_EventSelectorDebug);
REGISTER_PANEL(kEventItemKey, EventDebugSelectorItem);

// --- Debug test panel ---

void UIPanel_DebugTest::Build(PanelBuilder<UIPanel_DebugTest>& ui) {
    const UiNode body = DevDialog(ui, "Debug test", &PopupUIBase::ClickCloseBtnEvent);
    ui->btn_Close = ui.Find("Close").Object();
    DevCaption(body, "Battle pass month");
    const UiNode month = body.Row("MonthRow").Gap(16);
    ui->input_BattlePass = month.TextInput("input_BattlePass", "", 360);
    ui->btn_ChangeBattlePass =
        DevButton(month, "btn_ChangeBattlePass", "Change month", &UIPanel_DebugTest::ChangeBattlePassMonth).Object();
    DevCaption(body, "Gifts: name,count;name,count");
    ui->input_GiveGift = body.TextInput("input_GiveGift", "", 760);
    ui->btn_GiveGift = DevButton(body, "btn_GiveGift", "Give", &UIPanel_DebugTest::GiveGift).Object();
}

void UIPanel_DebugTest::InitPanel() {
    PopupUIBase::InitPanel();
    // A tap on the mask runs the same handler as the close button.
    SetMaskAction(&PopupUIBase::ClickCloseBtnEvent);
}

// With a config, the typed month is needed and stored before the reset. Without one, the text is
// not read at all and the battle pass is still reset.
void UIPanel_DebugTest::ChangeBattlePassMonth() {
    DebugConfigSO config;
    if (DebugSetting::TryUseDebugConfig(config)) {
        const std::optional<int> month = Parse::Int(input_BattlePass->GetText());
        // Leaving before the reset means that an unreadable month changes nothing.
        if (!month)
            return;
        config.DebugBattlePassMonthly = *month;
        config.DebugBattlePass = true;
    }
    // The reset comes first, so that whether to show the system is decided from the state after
    // it.
    BattlePassActivity::Instance()->Reset();
    BattlePassSystem::Instance()->ShowOrHideSystem();
}

// Reads entries divided by semicolons, each a name and a count. "Gem,5;Star;Orb,x" gives Gem with
// 5 and Orb with 0: "Star" has no count and is dropped, and a count that is not a number becomes
// 0.
std::vector<GiftReward> UIPanel_DebugTest::ParseGifts(const std::string& text) {
    std::vector<GiftReward> gifts;
    for (const std::string& entry : Text::Split(text, ';')) {
        const std::vector<std::string> parts = Text::Split(entry, ',');
        // Exactly two parts are needed, so "Gem,5,1" is skipped as well. The name is used as
        // split, with no trimming here.
        if (parts.size() == 2)
            gifts.emplace_back(parts[0], Parse::Int(parts[1]).value_or(0));
    }
    return gifts;
}

void UIPanel_DebugTest::GiveGift() {
    const std::vector<GiftReward> gifts = ParseGifts(input_GiveGift->GetText());
    // Text without one usable entry gives nothing and opens no reward tip.
    if (!gifts.empty())
        UIGlobal::GiveReward_WithTip("", gifts, EnumEconEarnType::REWARDED, true, true);
}

// --- User-layer panel ---

int UIPanel_DebugUserLayer::Test_userLayerID() {
    // 0 comes back when no layer has been stored, and ClickCustomBtn refuses to store a 0, so a
    // typed layer cannot be confused with that default.
    return Preferences::GetInt(strKey, 0);
}

void UIPanel_DebugUserLayer::SetTest_userLayerID(int layer) {
    Preferences::SetInt(strKey, layer);
}

void UIPanel_DebugUserLayer::Build(PanelBuilder<UIPanel_DebugUserLayer>& ui) {
    const UiNode body = DevDialog(ui, "User layer", &UIPanel_DebugUserLayer::ClickCloseBtn);
    const UiNode layers = body.Row("Layers").Gap(12);
    DevButton(layers, "Btn1", "1", &UIPanel_DebugUserLayer::Click1Btn).MinSize(120);
    DevButton(layers, "Btn10", "10", &UIPanel_DebugUserLayer::Click10Btn).MinSize(120);
    DevButton(layers, "Btn11", "11", &UIPanel_DebugUserLayer::Click11Btn).MinSize(120);
    DevButton(layers, "Btn100", "100", &UIPanel_DebugUserLayer::Click100Btn).MinSize(120);
    DevButton(layers, "Btn101", "101", &UIPanel_DebugUserLayer::Click101Btn).MinSize(120);
    const UiNode custom = body.Row("CustomRow").Gap(16);
    // The two text inputs are kept as members because ClickCustomBtn and ClickRestoreBtn read
    // them; the buttons are not needed again after this.
    ui->input = custom.TextInput("input", "", 420);
    DevButton(custom, "BtnCustom", "Set layer", &UIPanel_DebugUserLayer::ClickCustomBtn);
    const UiNode restore = body.Row("RestoreRow").Gap(16);
    ui->input2 = restore.TextInput("input2", "", 420);
    DevButton(restore, "BtnRestore", "Restore ID", &UIPanel_DebugUserLayer::ClickRestoreBtn);
    const UiNode tests = body.Row("Tests").Gap(16);
    DevButton(tests, "BtnAddStar", "+100 stars", &UIPanel_DebugUserLayer::ClickAddStar, ButtonStyle::Orange);
    DevButton(tests, "BtnBattlePass", "Battle pass +1", &UIPanel_DebugUserLayer::ClickTestBattlePassBtn,
              ButtonStyle::Orange);
    DevButton(tests, "BtnFindTreasure", "Treasure hunt", &UIPanel_DebugUserLayer::ClickTestFindTreasureBtn,
              ButtonStyle::Orange);
}

void UIPanel_DebugUserLayer::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&UIPanel_DebugUserLayer::ClickCloseBtn);
}

// A gate with a side effect: it returns true only when a config was filled in and its
// `DebugUserLayer` is on, and otherwise hides the panel. Callers must return at once on false. As
// DebugSetting never yields a config, a button that asks here closes the panel.
bool UIPanel_DebugUserLayer::TakeConfig(DebugConfigSO& config) {
    if (DebugSetting::TryUseDebugConfig(config) && config.DebugUserLayer)
        return true;
    UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
    return false;
}

void UIPanel_DebugUserLayer::SetLayer(int layer, const std::string& toast) {
    DebugConfigSO config;
    // The gate comes before the write, so a refused click leaves the stored layer as it was.
    if (!TakeConfig(config))
        return;
    SetTest_userLayerID(layer);
    DevRedTip(toast);
}

void UIPanel_DebugUserLayer::ClickCustomBtn() {
    DebugConfigSO config;
    if (!TakeConfig(config))
        return;
    // Unreadable text and a typed 0 both end as 0 and are ignored below, while "42" followed by a
    // line break is read as 42.
    const int layer = Parse::Int(TypedLine(input->GetText())).value_or(0);
    if (layer == 0)
        return;
    SetTest_userLayerID(layer);
    // The tip reads the layer back from the preferences instead of repeating `layer`, so it shows
    // what was really stored.
    DevRedTip(Format("---------{0}---------", Test_userLayerID()));
}

void UIPanel_DebugUserLayer::ClickRestoreBtn() {
    DebugConfigSO config;
    if (!TakeConfig(config))
        return;
    config.testUserPlayerUid = TypedLine(input2->GetText());
    DebugSetting::GetUserDataFromFirestore();
    DevRedTip("---------Restore ID---------" + config.testUserPlayerUid);
}

void UIPanel_DebugUserLayer::ClickAddStar() {
    DebugConfigSO config;
    if (!TakeConfig(config))
        return;
    // Adds to the same total as DebugConfigSO's star action, so the two add up.
    LevelDataManager::TotalHomeStarsEarned += kUserLayerStars;
    DevRedTip("---------临时增加100个星星---------");
}

void UIPanel_DebugUserLayer::ClickTestBattlePassBtn() {
    DebugConfigSO config;
    if (!TakeConfig(config))
        return;
    // The level goes up before the tip is put together, so the tip shows the new level.
    AddOneBattlePassLevel();
    DevRedTip(
        Format("---------当前battlepassren完成等级:{0}---------", BattlePassActivity::Instance()->GetCurrentLevel()));
}

void UIPanel_DebugUserLayer::ClickCloseBtn() {
    UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
}

// --- Event selector ---

const std::vector<std::string>& Modal_EventSelectorDebug::EventCodes() {
    // The order here is the order of the cards in the grid. A code has to equal the event's ID
    // exactly, or SetCurrentEvent cannot find the running event among the cards.
    static const std::vector<std::string> codes = {
        "event_halloween",
        "event_wedding",
        "event_fathersday",
        "event_independent",
        "event_music",
        "event_carnival",
        "event_summer",
        "event_sea",
        "event_xmas",
        "event_thanksgiving",
        "event_chineseny",
        "event_halloween2",
        "event_fairy",
        "event_baking",
        "event_peace",
        "event_bakingmini",
        "event_seasidemini",
        "event_summermini",
        "event_childrendaymini",
        "event_charmmini",
        "event_christmas2mini",
        "event_circus",
        "event_sleeping",
        "event_music2",
        "event_sea2",
        "event_easter",
        "event_fairy2",
        "event_beach",
        "event_baking2",
        "event_boat",
        "event_tropical",
        "event_cherry",
        "event_aladdin",
        "event_diy",
        "event_pharaoh",
        "event_school",
        "event_polar",
        "event_arena",
        "event_oz",
        "event_avalon",
        "event_beauty",
        "event_cherry2",
        "event_aladdin2",
        "event_music3",
        "event_fairy3",
        "event_beach2",
        "event_sea3",
        "event_baking3",
        "event_midsummer",
        "event_anniversary",
        "event_tanabata",
        "event_beer",
        "event_midautumn",
    };
    return codes;
}

void Modal_EventSelectorDebug::Build(PanelBuilder<Modal_EventSelectorDebug>& ui) {
    const UiNode body = DevDialog(ui, "Choose the event", &Modal_EventSelectorDebug::Event_CancelCloseBox);
    // Only the empty grid is made here; InitFromDefinition fills it later with one card for each
    // code.
    ui->m_grid = body.ScrollGrid("Grid", 620, 3).Gap(10);
    DevButton(body, "Save", "Save and reload", &Modal_EventSelectorDebug::Event_SaveAndExit);
}

void Modal_EventSelectorDebug::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&Modal_EventSelectorDebug::Event_CancelCloseBox);
}

// The order matters: the cards must exist before the current event is looked up among them, and
// the selection must be known before it is highlighted.
void Modal_EventSelectorDebug::InitFromDefinition(const Shared<ModalDialogDefinition>&) {
    AddEventSelections();
    SetCurrentEvent();
    HighlightCurrentEvent();
}

void Modal_EventSelectorDebug::AddEventSelections() {
    // A grid that is already filled is kept, so a second initialisation does not add every event
    // again.
    if (!GridChildren.empty())
        return;
    for (const std::string& code : EventCodes()) {
        const Ref<SceneObject> item = Templates::Instantiate(kEventItemKey, m_grid->Object());
        const Ref<EventDebugSelectorItem> selector = item->GetComponent<EventDebugSelectorItem>();
        selector->SetInfo(code);
        GridChildren.push_back(selector);
    }
    // Only notes that the scroll position is due for a reset; the next `Update` does it, once the
    // whole grid has been filled.
    m_needsReposition = true;
}

// With no current event, or one whose ID is not in the list, the selection stays as it was: empty
// at first, or the earlier choice when the dialog is initialised again.
void Modal_EventSelectorDebug::SetCurrentEvent() {
    const Shared<ZoEventDefinition> current = ZoEventManager::GetCurrentEvent();
    if (!current)
        return;
    const std::string id = current->GetID();
    for (const Ref<EventDebugSelectorItem>& item : GridChildren)
        if (item->eventCode == id) {
            m_currentSelection = item;
            return;
        }
}

// Sets every card, not just the new one, which also turns off the old highlight. With no
// selection, all of them end up off.
void Modal_EventSelectorDebug::HighlightCurrentEvent() {
    for (const Ref<EventDebugSelectorItem>& item : GridChildren)
        item->m_selectionHighlight->SetActive(item == m_currentSelection);
}

void Modal_EventSelectorDebug::Update() {
    PopupUIBase::Update();
    // Reads the flag and clears it in one step, so the scroll position is reset once for each
    // filling and not on every frame, which would stop the developer from scrolling.
    if (!std::exchange(m_needsReposition, false))
        return;
    if (const Ref<ScrollView> scroll = m_grid->GetComponentInParent<ScrollView>())
        scroll->ResetPosition();
}

// A tap changes only the selection and the highlight; nothing is written until Event_SaveAndExit.
void Modal_EventSelectorDebug::Event_EventSelected(Ref<EventDebugSelectorItem> item) {
    m_currentSelection = item;
    HighlightCurrentEvent();
    AudioManager::Play(AudioManager::SFX_OptionToggleOn, 1);
}

void Modal_EventSelectorDebug::Event_SaveAndExit() {
    DebugConfigSO config;
    // The name is written only with a config whose `DebugEvent` is on and with a card selected.
    // The reload and the closing below happen in either case.
    if (DebugSetting::TryUseDebugConfig(config) && config.DebugEvent && m_currentSelection)
        config.DebugEventName = m_currentSelection->eventCode;
    // Raised before the load, so that the flag is already set when the load starts.
    ZoEventManager::NeedReloadEventMapConfig = true;
    ZoEventManager::LoadEventFromGameSparks();
    UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
}

void Modal_EventSelectorDebug::Event_CancelCloseBox() {
    // The main panel and its info bar may each be absent, and the refresh is then skipped; the
    // dialog closes either way.
    if (const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel(); panel && panel->ObjectInfoBar)
        panel->ObjectInfoBar->ForceUpdataCurrent_ShowInfo();
    UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
}

void EventDebugSelectorItem::Build(PanelBuilder<EventDebugSelectorItem>& ui) {
    const UiNode card = ui.Card("Item").Size(270, 90).OnClick(&EventDebugSelectorItem::Event_Tapped);
    // Starts hidden and is switched by HighlightCurrentEvent. The tint is partly transparent, so
    // the card shows through it.
    ui->m_selectionHighlight =
        card.Image("Highlight", Picture::Solid()).Fill().Tint(Color(0.45f, 0.85f, 0.35f, 0.55f)).Hidden().Object();
    ui->label_eventName = card.Label("label_eventName").FontSize(Theme::kSmallText).OneLine();
}

// `eventCode` is what the dialog compares and saves; the label only shows the same text.
void EventDebugSelectorItem::SetInfo(const std::string& code) {
    eventCode = code;
    label_eventName->SetText(code);
}

void EventDebugSelectorItem::Event_Tapped() {
    // The dialog is looked up at the first tap, when the card already sits under its grid, and is
    // then kept. If none is found, this tap does nothing and the next one looks again.
    if (!m_eventSelectorDialog)
        m_eventSelectorDialog = Object()->GetComponentInParent<Modal_EventSelectorDebug>();
    if (m_eventSelectorDialog)
        m_eventSelectorDialog->Event_EventSelected(this);
}
