/*
 * Explains one item: the chain it belongs to, what it produces and where it comes from. OnShowUI
 * looks the item up by name, lets its window type decide which sections appear, fills them, and
 * then fits the scroll area to the result. Chain and output entries are borrowed from a pool when
 * the asset system exists and handed back on hiding. The source icons are kept instead in m_slots,
 * keyed by the name of the box they stand in. Presses on the source button open a further row,
 * after which the height is fitted again.
 */
#include "game/minigame/host/panels/UIPanel_VorivTwo_ShowTip.h"

#include "game/minigame/engine/VorivItemChain.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivItemDiscoverySystem.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoTool.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

using namespace MiniGame::VorivTwo;

REGISTER_PANEL("Vgui/UIPanel_VorivTwo_ShowTip", UIPanel_VorivTwo_ShowTip);
REGISTER_TEMPLATE(VorivTwoUI_ShowTip_Item::kTemplate, VorivTwoUI_ShowTip_Item::Build);

namespace {

// The side of an entry's tile. The icon inside is 12 smaller, which makes it 84.
constexpr float kEntry = 96;
// The most that the tip's body takes before it scrolls: a shorter tip's panel fits what it says.
constexpr float kMostBodyHeight = 560;
// Tip entries kept for the next tip: a long chain and its outputs.
constexpr int kPooledEntries = 16;

// Either of the two states is enough for an item to be drawn openly; in any other state its entry
// shows a question mark. PickSource uses the same test to prefer one source over another.
bool Known(const Shared<VorivItemConfig>& item) {
    const VorivItemDiscoveryState state = VorivItemDiscoverySystem::GetDiscoveryState(item->PrefabName);
    return state == VorivItemDiscoveryState::Unlock || state == VorivItemDiscoveryState::Discovered;
}

} // namespace

void VorivTwoUI_ShowTip_Item::Build(Ref<SceneObject> root) {
    MakePanelRoot(root);
    const Ref<VorivTwoUI_ShowTip_Item> entry = root->AddComponent<VorivTwoUI_ShowTip_Item>();
    const UiNode row = UiNode(root, entry).Row("Entry").Gap(4);
    const UiNode box = row.Box("Box", kEntry, kEntry);
    // The two backgrounds share one place and size, and SetItem switches on one or the other.
    entry->bg_normal = box.Well("Normal").Size(kEntry, kEntry);
    entry->bg_green = box.Well("Current").Size(kEntry, kEntry).Tint(Theme::kGood);
    entry->itemRoot = box.Box("ItemRoot", kEntry - 12, kEntry - 12);
    entry->icon_Question = box.Number("Question", "?").FontSize(56);
    entry->icon_DoubleEnergy = box.Image("DoubleEnergy", Picture("VorivTwoEnergy"), 30).Anchor(Side::TopLeft, 0, 0);
    // The action captures the entry and not the button, because btn_Up is assigned only when this
    // whole expression is done. By the time of a press the field is filled.
    entry->btn_Up = box.IconButton(
                           "Up", Picture("VorivTwoUp"),
                           [entry] {
                               // Entries of the chain are given an empty action, so it has to be
                               // tested before the call.
                               if (entry->showUpAction)
                                   entry->showUpAction(entry->btn_Up->Position());
                           },
                           40)
                        .Anchor(Side::TopRight, 0, 0);
    entry->icon_normal_arrow = row.Image("Arrow", Picture("VorivTwoArrow"), 30);
    entry->icon_green_arrow = row.Image("GreenArrow", Picture("VorivTwoArrow"), 30).Tint(Theme::kGood);
}

// Entries are reused for other items, so the visibility of each part is set both ways here and
// never left as the last item had it.
void VorivTwoUI_ShowTip_Item::SetItem(const Shared<VorivItemConfig>& itemConfig, bool current, bool showArrow,
                                      bool showUp, bool showDoubleEnergy, Action<Vec3> showUpAct) {
    showUpAction = std::move(showUpAct);
    const bool known = Known(itemConfig);
    itemRoot->SetActive(known);
    icon_Question->SetActive(!known);
    // An unknown item loads no icon. An icon left from an earlier item may stay in m_view, but its
    // root has just been switched off, and it can be used again if that item returns.
    if (known && (!m_view || m_viewName != itemConfig->PrefabName)) {
        if (m_view)
            Destroy(m_view);
        m_view = AssetSystem::ShowIcon(itemConfig->PrefabName, itemRoot, kEntry - 12);
        m_viewName = itemConfig->PrefabName;
    }
    bg_normal->SetActive(!current);
    bg_green->SetActive(current);
    // The arrow takes the colour of the tile: green after the current item, plain after the
    // others, and none where showArrow is false.
    icon_normal_arrow->SetActive(!current && showArrow);
    icon_green_arrow->SetActive(current && showArrow);
    btn_Up->SetActive(showUp);
    // An entry that has not yet held a known item has no icon to shade, hence the test of m_view.
    if (showUp && m_view)
        for (const Ref<Image>& image : m_view->GetComponentsInChildren<Image>(true))
            image->SetShading(greyMaterial);
    icon_DoubleEnergy->SetActive(showDoubleEnergy);
}

void UIPanel_VorivTwo_ShowTip::Build(PanelBuilder<UIPanel_VorivTwo_ShowTip>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "", &UIPanel_VorivTwo_ShowTip::Hide, 900);
    ui->txt_title = body.Heading("", "Title");
    const UiNode scroll = body.ScrollColumn("Scroll", kMostBodyHeight).Gap(14);
    // ScrollColumn hands back the column inside the scroll area, so the view itself is looked for
    // among its parents.
    ui->scrollRect = scroll.Object()->GetComponentInParent<ScrollView>();
    ui->txt_Chain_Title = scroll.Text("", "ChainTitle");
    ui->chainRoot = scroll.Grid("ChainRoot", 4);
    ui->txt_Production_Title = scroll.Text("Obj/VorivTwo/Tip/Production", "ProductionTitle");
    const UiNode production = scroll.Box("Production", 820, 120);
    ui->productionRoot = production.Row("ProductionRoot").Gap(8);
    // The marker sits beside the production row and not in it, so the row's layout does not move
    // it. It stays hidden until ShowArrow places it.
    ui->middleTipRoot = production.Box("MiddleTip", 40, 40).Hidden();
    ui->middleTipTran = UiNode(ui->middleTipRoot).Image("Marker", Picture("VorivTwoUp"), 36);
    const UiNode source = scroll.Row("Source").Gap(16);
    ui->sourceContainer = source;
    source.Text("Obj/VorivTwo/Tip/Source", "SourceTitle");
    // The names of the source and output boxes are the keys of m_slots. They have to differ from
    // one another, or two boxes would share a slot and destroy each other's icons.
    ui->sourceRoot = source.Box("SourceRoot", kEntry, kEntry);
    // The button is built without an action; ShowSource attaches the one that suits the item's
    // source.
    ui->btn_Source = source.IconButton("SourceButton", Picture("Icon_Info"), {}, 60);
    ui->bottomMask = scroll.Row("Swallow").Gap(10).Hidden();
    ui->sourceRoot1 = UiNode(ui->bottomMask).Box("SourceRoot1", kEntry, kEntry);
    UiNode(ui->bottomMask).Image("Eats", Picture("VorivTwoArrow"), 30);
    ui->sourceRoot2 = UiNode(ui->bottomMask).Box("SourceRoot2", kEntry, kEntry);
    UiNode(ui->bottomMask).Image("Gives", Picture("VorivTwoArrow"), 30);
    ui->sourceRoot3 = UiNode(ui->bottomMask).Box("SourceRoot3", kEntry, kEntry);
    ui->containerOutput = scroll.Row("Line").Gap(10).Hidden();
    ui->outputRoot1 = UiNode(ui->containerOutput).Box("OutputRoot1", kEntry, kEntry);
    ui->outputRoot2 = UiNode(ui->containerOutput).Box("OutputRoot2", kEntry, kEntry);
    ui->outputRoot3 = UiNode(ui->containerOutput).Box("OutputRoot3", kEntry, kEntry);
    ui->doubleEnergyTip = scroll.Row("DoubleEnergyTip").Gap(10).Hidden();
    UiNode(ui->doubleEnergyTip).Image("Energy", Picture("VorivTwoEnergy"), 60);
    ui->txt_doubleEnergyTip = UiNode(ui->doubleEnergyTip).Text("", "DoubleEnergyText").Width(700);
}

void UIPanel_VorivTwo_ShowTip::FitBody() {
    const Ref<Widget> frame = scrollRect;
    // The frame is opened to its full height and laid out at once, so that the content's height
    // reflects the sections just switched on or off. Content of 300 then gives a frame of 300,
    // while content of 900 gives 560 and scrolls.
    frame->SetHeight(kMostBodyHeight);
    frame->LayOutNow();
    frame->SetHeight(std::min(kMostBodyHeight, scrollRect->content->Height()));
}

void UIPanel_VorivTwo_ShowTip::Hide() {
    UIManager::Instance()->HideUI(this);
}

Routine UIPanel_VorivTwo_ShowTip::OnShowUI() {
    if (const auto record = UIPanelData.As<UIPanelData_VorivTwo_ShowTip>())
        itemName = record->itemName;
    // For a name the item table lacks, the sections are left untouched and the panel still opens.
    if (const Shared<VorivItemConfig> config = VorivItemConfig::Find(itemName)) {
        txt_title->SetText(VorivTwoTool::GetTranslatedItemName(config));
        const VorivItemWindowType type = config->WindowType;
        const bool chain = type != VorivItemWindowType::showBG;
        txt_Chain_Title->Object()->SetActive(chain);
        chainRoot->SetActive(chain);
        if (chain) {
            txt_Chain_Title->SetText(config->ChainName().empty() ? VorivTwoTool::GetTranslatedItemName(config)
                                                                 : ScriptLocalization::Get(config->ChainName()));
            // The entries have to be made before itemList is tested below, since the title and the
            // grid depend on whether there are any.
            ShowChainInfo(config);
            // An item of no chain has no entries to show: its name would stand a second time over nothing.
            txt_Chain_Title->Object()->SetActive(!itemList.empty());
            chainRoot->SetActive(!itemList.empty());
        }
        const bool production = type == VorivItemWindowType::count || type == VorivItemWindowType::output;
        txt_Production_Title->Object()->SetActive(production);
        // The parent box is switched rather than the row, because it also holds the marker and
        // takes up height in the scroll column.
        productionRoot->Parent()->SetActive(production);
        if (production)
            ShowOutput(config);
        // ShowSource can return before it touches these two, so they are switched off first;
        // otherwise they could remain from the item shown before.
        bottomMask->SetActive(false);
        btn_Source->SetActive(false);
        const auto part = VorivTwoActivity::Instance()->activityPart1;
        if (type == VorivItemWindowType::universal || type == VorivItemWindowType::count) {
            ShowSource(config);
            sourceContainer->SetActive(true);
            doubleEnergyTip->SetActive(false);
        } else if (part && part->TaskFinishedLevel() >= 7 && config->CanUseDoubleEnergy()) {
            sourceContainer->SetActive(false);
            doubleEnergyTip->SetActive(true);
            txt_doubleEnergyTip->SetText(ScriptLocalization::Get("Dialogs/Voriv2/PowerBoost/Tip6"));
        } else {
            sourceContainer->SetActive(false);
            doubleEnergyTip->SetActive(false);
        }
    }
    // The height can be measured only after every section above has been switched, and the scroll
    // position is reset once the height is settled.
    FitBody();
    scrollRect->SetFraction(0);
    co_await VguiPanelBase::OnShowUI();
}

Routine UIPanel_VorivTwo_ShowTip::OnHideUI() {
    // The entries are given back only after the hiding has finished, so the tip does not lose them
    // while it is still on screen.
    co_await VguiPanelBase::OnHideUI();
    ReturnEntries(itemList);
    ReturnEntries(productionList);
}

// Entries go back to the pool with a limit of 16, or are destroyed when there is no asset system.
// The list is emptied at the end, because a pooled entry may be lent out again and must not be
// returned a second time from here.
void UIPanel_VorivTwo_ShowTip::ReturnEntries(std::vector<Ref<VorivTwoUI_ShowTip_Item>>& list) {
    for (const Ref<VorivTwoUI_ShowTip_Item>& entry : list) {
        if (!entry)
            continue;
        if (VorivTwoSystem::AssetSystem)
            VorivTwoSystem::AssetSystem->UnspawnUI(VorivTwoUI_ShowTip_Item::kTemplate, entry->Object(), kPooledEntries);
        else
            Destroy(entry->Object());
    }
    list.clear();
}

// This is the counterpart of ReturnEntries and makes the same choice between pool and template.
// The result can be empty, and the callers then leave that entry out.
Ref<VorivTwoUI_ShowTip_Item> UIPanel_VorivTwo_ShowTip::AddEntry(Ref<SceneObject> root) {
    const Ref<SceneObject> object = VorivTwoSystem::AssetSystem
                                        ? VorivTwoSystem::AssetSystem->SpawnUI(VorivTwoUI_ShowTip_Item::kTemplate, root)
                                        : Templates::Instantiate(VorivTwoUI_ShowTip_Item::kTemplate, root);
    return object ? object->GetComponent<VorivTwoUI_ShowTip_Item>() : Ref<VorivTwoUI_ShowTip_Item>();
}

void UIPanel_VorivTwo_ShowTip::ShowChainInfo(const Shared<VorivItemConfig>& config) {
    ReturnEntries(itemList);
    const auto chain = VorivItemChain::GetConfigsInChain(config->PrefabName, false);
    for (size_t i = 0; i < chain.size(); ++i) {
        const Ref<VorivTwoUI_ShowTip_Item> entry = AddEntry(chainRoot);
        if (!entry)
            continue;
        // Each entry but the last gets an arrow to the next: in a chain of five, the entries at
        // index 0 to 3 have one. The entry of the tip's own item is marked as current.
        entry->SetItem(chain[i], chain[i]->PrefabName == itemName, i + 1 < chain.size(), false, false, {});
        itemList.push_back(entry);
    }
}

void UIPanel_VorivTwo_ShowTip::ShowOutput(const Shared<VorivItemConfig>& config) {
    ReturnEntries(productionList);
    // Both loops below pass this action on, but only the second makes the button that calls it
    // visible.
    const auto arrow = Bind(this, [this](Vec3 position) { ShowArrow(position); });
    for (const Shared<VorivItemConfig>& output : config->GetProbableOutput()) {
        const Ref<VorivTwoUI_ShowTip_Item> entry = AddEntry(productionRoot);
        if (!entry)
            continue;
        entry->SetItem(output, output->PrefabName == itemName, false, false, false, arrow);
        productionList.push_back(entry);
    }
    // These outputs follow the present ones in the same row and are told apart by the up button
    // and the grey shading that showUp brings.
    for (const Shared<VorivItemConfig>& output : VorivItemChain::GetNewOutputInNextUnlock(config->PrefabName)) {
        const Ref<VorivTwoUI_ShowTip_Item> entry = AddEntry(productionRoot);
        if (!entry)
            continue;
        entry->SetItem(output, output->PrefabName == itemName, false, true, false, arrow);
        productionList.push_back(entry);
    }
}

// One marker serves all the entries, so a press on another entry's button moves it there.
void UIPanel_VorivTwo_ShowTip::ShowArrow(Vec3 position) {
    middleTipRoot->SetActive(true);
    middleTipTran->SetPosition(position);
}

namespace {

// The last known of the listed sources, or else the first that the table defines.
Shared<VorivItemConfig> PickSource(const std::vector<std::string>& names) {
    Shared<VorivItemConfig> picked;
    for (const std::string& name : names) {
        const Shared<VorivItemConfig> item = VorivItemConfig::Find(name);
        if (!item)
            continue;
        // The first item found is taken in any case, and after that only known ones replace it.
        // With A unknown, B known and C unknown the result is B; with all three unknown it is A.
        // If the table has none of the names, the result is null.
        if (!picked || Known(item))
            picked = item;
    }
    return picked;
}

} // namespace

void UIPanel_VorivTwo_ShowTip::ShowSource(const Shared<VorivItemConfig>& config) {
    if (config->originList.empty())
        return;
    const Shared<VorivItemConfig> source = PickSource(config->originList);
    const Shared<VorivItemConfig> second = PickSource(config->secondList);
    if (!source)
        return;
    // The names refer to the stored slot itself, so assigning them below updates what the next
    // call compares with.
    auto& [view, shown] = m_slots[sourceRoot->Name()];
    if (!view || shown != source->PrefabName) {
        if (view)
            Destroy(view);
        view = AssetSystem::ShowIcon(source->PrefabName, sourceRoot, kEntry);
        shown = source->PrefabName;
    }
    const Ref<Button> button = btn_Source->GetComponent<Button>();
    // The button outlives the item, and the actions of items shown earlier would otherwise run
    // along with the new one.
    button->onClick.Clear();
    const auto category = source->CategoryType;
    if (category == VorivItemCategoryType::swallowC || category == VorivItemCategoryType::swallowB) {
        containerOutput->SetActive(false);
        btn_Source->SetActive(true);
        // The configs are captured as shared pointers, so they are still there when the press
        // comes, long after this method has returned.
        button->onClick.Add(this, [this, source, config] { ShowSwallow(source, config); });
    } else if (category == VorivItemCategoryType::finiteContainer && second) {
        bottomMask->SetActive(false);
        btn_Source->SetActive(true);
        button->onClick.Add(this, [this, source, second, config] { ShowLineOutput(source, second, config); });
    } else {
        btn_Source->SetActive(false);
        bottomMask->SetActive(false);
        containerOutput->SetActive(false);
    }
}

void UIPanel_VorivTwo_ShowTip::ShowSwallow(const Shared<VorivItemConfig>& origin,
                                           const Shared<VorivItemConfig>& current) {
    if (!origin || !current) {
        bottomMask->SetActive(false);
        return;
    }
    bottomMask->SetActive(true);
    // A box that already shows the wanted item keeps its icon, so pressing the button again does
    // not rebuild the row.
    const auto fill = [this](Ref<SceneObject> root, const std::string& name) {
        auto& [view, shown] = m_slots[root->Name()];
        if (view && shown == name)
            return;
        if (view)
            Destroy(view);
        view = AssetSystem::ShowIcon(name, root, kEntry);
        shown = name;
    };
    fill(sourceRoot1, origin->PrefabName);
    // The row has a single middle box, so only the first of the listed items is shown there.
    if (!origin->swallowPondIdList.empty())
        fill(sourceRoot2, origin->swallowPondIdList.front());
    fill(sourceRoot3, current->PrefabName);
    // The row has just been switched on and makes the content taller, so the height set at opening
    // no longer fits.
    FitBody();
}

void UIPanel_VorivTwo_ShowTip::ShowLineOutput(const Shared<VorivItemConfig>& origin,
                                              const Shared<VorivItemConfig>& second,
                                              const Shared<VorivItemConfig>& current) {
    if (!origin || !second || !current) {
        containerOutput->SetActive(false);
        return;
    }
    containerOutput->SetActive(true);
    // The boxes read from left to right as the source, the second source and the item of the tip.
    // The icons are made anew at each press, and the old ones are destroyed first so that they do
    // not pile up in the box.
    for (const auto& [root, item] : {std::pair{outputRoot1, origin}, {outputRoot2, second}, {outputRoot3, current}}) {
        auto& [view, shown] = m_slots[root->Name()];
        if (view)
            Destroy(view);
        view = AssetSystem::ShowIcon(item->PrefabName, root, kEntry);
        shown = item->PrefabName;
    }
    FitBody();
}
