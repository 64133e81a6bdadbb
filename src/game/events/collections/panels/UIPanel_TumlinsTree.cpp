/*
 * Shows the tree in four dialogs and fills their texts, bars and rows from TumlinsTreeSystem,
 * UIGlobal and the object definitions. Build lays out the widgets and keeps references to them,
 * InitPanel sets the opening style, and OnRefresh writes the contents, so Build has to come first.
 * The main panel groups ObjectAddDefinition entries by chain and adds a UIPanel_TumlinsTreeSlot
 * for each chain. Both the main panel and the locked one open the tip panel through the UI
 * manager.
 */
#include "game/events/collections/panels/UIPanel_TumlinsTree.h"

#include "engine/widgets/Slider.h"
#include "game/core/play/PlayState.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/events/collections/Effect_TumlinsTree.h"
#include "game/events/collections/ObjectAddDefinition.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

constexpr const char* kTipPanel = "Kivo/UIPanel_TumlinsTreeTip";
constexpr float kTreeWidth = 980;
constexpr float kRowWidth = 760;
constexpr float kRowHeight = 58;

// One level gives lv.3, and two give lv.3-lv.7. Other sizes give an empty text.
std::string LevelText(const std::vector<int>& levels) {
    if (levels.size() == 1)
        return Concat("lv.", levels[0]);
    if (levels.size() == 2)
        return Concat("lv.", levels[0], "-lv.", levels[1]);
    return "";
}

// Popup is the fallback in two cases: there is no record, or its layer name does not parse.
UIShowLayer LayerOf(const Shared<Oxa::UI::UIDataBase>& record) {
    return record ? EnumParse<UIShowLayer>(record->ShowLayer).value_or(UIShowLayer::Popup) : UIShowLayer::Popup;
}

} // namespace

REGISTER_PANEL("Kivo/UIPanel_TumlinsTreeSlot", UIPanel_TumlinsTreeSlot);
REGISTER_PANEL("Kivo/UIPanel_TumlinsTree", UIPanel_TumlinsTree);
REGISTER_PANEL("Kivo/UIPanel_TumlinsTreeInfo", UIPanel_TumlinsTreeInfo);
REGISTER_PANEL("Kivo/UIPanel_TumlinsTreeTip", UIPanel_TumlinsTreeTip);
REGISTER_PANEL("Kivo/UIPanel_TumlinsTreeUpgrade", UIPanel_TumlinsTreeUpgrade);

// --- A row ---

void UIPanel_TumlinsTreeSlot::Build(PanelBuilder<UIPanel_TumlinsTreeSlot>& ui) {
    ui.Size(kRowWidth, kRowHeight);
    ui->back = ui.Well("Back").Size(kRowWidth, kRowHeight);
    const auto row = ui.Row("Texts").Size(kRowWidth - 40, kRowHeight);
    ui->leftLabel = row.Label("Left").FontSize(30).AlignText(TextAlign::Left);
    row.Spacer();
    ui->rightLabel = row.Label("Right").FontSize(30);
}

// The left text is a localization key, not finished text. With no levels, or more than two, the
// right label keeps what it had.
void UIPanel_TumlinsTreeSlot::SetInfo(bool isNeedBack, const std::string& left, const std::vector<int>& ints) {
    back->SetActive(isNeedBack);
    leftLabel->SetText(ScriptLocalization::Get(left));
    if (ints.size() == 1 || ints.size() == 2)
        rightLabel->SetText(LevelText(ints));
}

// Here the range goes to the left label and the points to the right, the reverse of the parameter
// order. The range is shown as given, without a lookup.
void UIPanel_TumlinsTreeSlot::SetInfoOfFindTreasureScoreBoard(bool isNeedBack, const std::string& points,
                                                              const std::string& range) {
    back->SetActive(isNeedBack);
    rightLabel->SetText(points);
    // A plus sign is tested first and keeps the range whole: 10+ becomes lv.10+, and a plain 7
    // becomes lv.7.
    if (Text::Contains(range, "+") || !Text::Contains(range, "-")) {
        leftLabel->SetText("lv." + range);
        return;
    }
    // 3-5 becomes lv.3-lv.5. The size check covers a split that yields a single part, which leaves
    // the upper level blank.
    const std::vector<std::string> parts = Text::Split(range, "-");
    leftLabel->SetText(Concat("lv.", parts[0], "-lv.", parts.size() > 1 ? parts[1] : ""));
}

// --- The tree ---

void UIPanel_TumlinsTree::Build(PanelBuilder<UIPanel_TumlinsTree>& ui) {
    auto body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, kTreeWidth);
    // TitledDialog has already made the title and the close button, so they are looked up by name
    // rather than built here.
    ui->lbl_Title = ui.Find("Title");
    ui->btn_Close = ui.Find("Close");
    const auto head = body.Row("Head").Gap(24);
    head.Image("Tree", "Wonder_Tree", 170);
    const auto texts = head.Column("Texts").Gap(10).Align(Side::Left);
    ui->lbl_tip_1 = texts.Text("", "Tip1").MaxSize(600, 0);
    ui->lbl_tip_2 = texts.Text("", "Tip2").MaxSize(600, 0);
    const auto tier = texts.Row("Tier").Gap(14);
    const auto badge = tier.Box("Level", 76, 76);
    badge.Image("Badge", "Hud_RoundGold", 76);
    ui->lbl_sliderLevel = badge.Number("Tier").FontSize(36);
    const auto bar = tier.Box("Progress", 420, 48);
    ui->slider = bar.ProgressBar("Bar", 420, 44);
    ui->lbl_sliderValue = bar.Number("Value").FontSize(30);
    ui->btn_Question = head.IconButton("Question", "Icon_Info", &UIPanel_TumlinsTree::ShowTip, 80);
    const auto header = body.Row("ListHead").Width(kRowWidth - 40);
    ui->lbl_scroll_1 = header.Heading("", "Takes").FontSize(32);
    header.Spacer();
    ui->lbl_scroll_2 = header.Heading("", "Levels").FontSize(32);
    const auto list = body.ScrollColumn("List", 330).Gap(4);
    // The list is the content that the rows go into; the node above it is the scroll view.
    ui->scrollViewPanel = list.Up();
    ui->grid = list;
}

void UIPanel_TumlinsTree::InitPanel() {
    PopupUIBase::InitPanel();
    SetTweenType(UITweenSpeed::Slow);
}

// The tip opens in the layer that this panel's own record names, whereas the locked panel asks for
// Popup outright.
void UIPanel_TumlinsTree::ShowTip() {
    UIManager::Instance()->OpenUIPanel(kTipPanel, LayerOf(UIPanelData), ShowUIType::AddFirst);
}

void UIPanel_TumlinsTree::OnRefresh() {
    // The rows, the bar and the texts are filled once for the life of the panel.
    if (grid->ChildCount() > 0)
        return;
    lbl_tip_1->SetText(ScriptLocalization::Get("Script/Blessed_Tree/Tips1"));
    lbl_tip_2->SetText(ScriptLocalization::Get("Script/Blessed_Tree/Tips2"));
    lbl_scroll_1->SetText(ScriptLocalization::Get("Script/Blessed_Tree/Tips3"));
    lbl_scroll_2->SetText(ScriptLocalization::Get("Script/Blessed_Tree/Tips4"));
    lbl_Title->SetText(ScriptLocalization::Get("Dialogs/BlessedTree"));

    const Ref<TumlinsTreeSystem> tree = TumlinsTreeSystem::Instance();
    // TotalScore runs on across tiers, so the part before this tier is taken off. A total of 250
    // with a LastTierScore of 200 leaves 50; if the tier needs 100, the bar stands at 0.5 and the
    // text reads 50/100.
    const int inTier = tree->TotalScore - tree->LastTierScore();
    const int needed = tree->InTierScore();
    // A tier that needs nothing gives an empty bar instead of a division by zero.
    slider->SetValue(needed > 0 ? float(inTier) / float(needed) : 0);
    lbl_sliderValue->SetText(Format("{0}/{1}", inTier, needed));
    lbl_sliderLevel->SetText(ToText(tree->CurrentTier));

    // Emptied first, because the loop below treats a chain it finds here as one already begun.
    levelStrDic.Clear();
    // Gathers the levels by chain. The front stays at the first level met and the second is
    // overwritten by later ones: 3, 4, 7 goes through {3} and {3, 4} to {3, 7}. This is the order
    // of the definitions, not a sort, so the pair is lowest and highest only if they are listed
    // that way.
    for (const auto& [name, entry] : ObjectAddDefinition::Definitions) {
        const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
        if (!definition)
            continue;
        const std::string& chain = definition->ChainLocID();
        // The front is copied into the new list before Set replaces the old one that the pointer
        // refers to.
        if (const std::vector<int>* levels = levelStrDic.Find(chain))
            levelStrDic.Set(chain, {levels->front(), definition->ItemLevel});
        else
            levelStrDic.Set(chain, {definition->ItemLevel});
    }
    int row = 0;
    for (const auto& [chain, levels] : levelStrDic) {
        // The counter goes up while the name is made, so names start at Row1, and the next line
        // gives the backing to rows 2, 4 and so on.
        const Ref<UIPanel_TumlinsTreeSlot> slot = AddPart<UIPanel_TumlinsTreeSlot>(UiNode(grid), Concat("Row", ++row));
        slot->SetInfo(row % 2 == 0, chain, levels);
    }
}

// --- Locked ---

void UIPanel_TumlinsTreeInfo::Build(PanelBuilder<UIPanel_TumlinsTreeInfo>& ui) {
    auto body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent);
    ui->lbl_Title = ui.Find("Title");
    ui->btn_Close = ui.Find("Close");
    const auto head = body.Row("Head").Gap(24);
    head.Image("Tree", "Wonder_Tree", 160).Tint(Effect_TumlinsTree::kLockedTint);
    ui->btn_question = head.IconButton("Question", "Icon_Info", &UIPanel_TumlinsTreeInfo::ShowTip, 80);
    ui->lbl_Desc1 = body.Text("", "Desc1").AlignText(TextAlign::Center);
    const auto bar = body.Box("Power", 560, 50);
    ui->slider_Progress = bar.ProgressBar("Bar", 560, 46);
    ui->lbl_Power = bar.Number("Value").FontSize(30);
    ui->lbl_Desc2 = body.Text("", "Desc2").AlignText(TextAlign::Center);
    ui->btn_Open = body.Button("Open", "Dialogs/BlessedTree_GoShop", &UIPanel_TumlinsTreeInfo::ClickOpen);
}

void UIPanel_TumlinsTreeInfo::InitPanel() {
    PopupUIBase::InitPanel();
    SetTweenType(UITweenSpeed::Slow);
    // The way to the shop is offered only in a home area, and this is settled when the panel is
    // set up, not at a refresh.
    btn_Open->SetActive(PlayState::InAHomeArea());
}

void UIPanel_TumlinsTreeInfo::ClickOpen() {
    // Closing starts before the shop opens, so a second tap during the closing is dropped here and
    // does not open the shop again.
    if (IsClosing())
        return;
    ClickCloseBtnEvent();
    // The tab is passed through a static, so it is set before the call that opens the shop.
    UberShopSystem::currentTabIndex = 1;
    UberShopSystem::OpenUberShop();
}

void UIPanel_TumlinsTreeInfo::ShowTip() {
    UIManager::Instance()->OpenUIPanel(kTipPanel, UIShowLayer::Popup, ShowUIType::AddFirst);
}

// Unlike the main tree panel, this one has no filled-once guard: the power is read anew at each
// refresh.
void UIPanel_TumlinsTreeInfo::OnRefresh() {
    const int power = UIGlobal::GetHomeTumlinsPower();
    const int needed = TumlinsTreeSystem::OpenLimitPower;
    lbl_Title->SetText(ScriptLocalization::Get("Dialogs/BlessedTree"));
    lbl_Desc1->SetText(
        Text::Replace(ScriptLocalization::Get("Dialogs/BlessedTree_Locked_Desc"), "{0}", ToText(needed)));
    lbl_Desc2->SetText(ScriptLocalization::Get("Dialogs/BlessedTree_Content"));
    lbl_Power->SetText(Format("{0}/{1}  {2}", power, needed, ScriptLocalization::Get("Dialogs/Clan_Join_Dragonpower")));
    // Power 300 of 1200 fills a quarter. Power above the limit is held at a full bar, while the
    // text still shows the real figure. The limit is the divisor and must not be zero.
    slider_Progress->SetValue(std::min(1.f, float(power) / float(needed)));
}

// --- How it works ---

void UIPanel_TumlinsTreeTip::Build(PanelBuilder<UIPanel_TumlinsTreeTip>& ui) {
    auto body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent);
    ui->lbl_Title = ui.Find("Title");
    ui->btn_Close = ui.Find("Close");
    const auto well = body.Well("Tip").Padding(24);
    ui->TipPanel = well;
    ui->lbl_Desc = well.Text("", "Desc").MaxSize(760, 0);
    const auto confirm = body.Button("Confirm", "Dialogs/BlessedTree_Confirm", &PopupUIBase::ClickCloseBtnEvent);
    // Both references come from the same node: one for the button as an object, one for its
    // caption.
    ui->btn_Confirm = confirm;
    ui->lbl_Confirm = confirm;
}

void UIPanel_TumlinsTreeTip::InitPanel() {
    PopupUIBase::InitPanel();
    SetTweenType(UITweenSpeed::Slow);
}

void UIPanel_TumlinsTreeTip::OnRefresh() {
    lbl_Title->SetText(ScriptLocalization::Get("Dialogs/BlessedTree"));
    // The text may hold a backslash followed by the letter n; that pair of characters is turned
    // into a real line break.
    lbl_Desc->SetText(Text::Replace(ScriptLocalization::Get("Dialogs/BlessedTree_UpgradeContent"), "\\n", "\n"));
}

// --- Risen ---

void UIPanel_TumlinsTreeUpgrade::Build(PanelBuilder<UIPanel_TumlinsTreeUpgrade>& ui) {
    // There is no close button here: a tap on the mask closes the panel.
    ui.Mask(&PopupUIBase::ClickCloseBtnEvent).Layer("Dusk").Background(Picture::Solid(), Theme::kShade);
    const auto container = ui.Layer("Container");
    const auto column = container.Column("Column").Gap(30);
    column.Image("Tree", "Wonder_Tree", 360);
    ui->lbl = column.Number("Text").FontSize(56).Tint(Theme::kGold).MaxSize(1200, 200);
    container.Number("TapToContinue").Term("UI/Taptocontinue").Anchor(Side::Bottom, 0, 50);
}

void UIPanel_TumlinsTreeUpgrade::OnRefresh() {
    lbl->SetText(ScriptLocalization::Get("Dialogs/BlessedTree_UpgradeSuccess"));
}
