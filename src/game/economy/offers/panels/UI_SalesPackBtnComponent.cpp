#include "game/economy/offers/panels/UI_SalesPackBtnComponent.h"

#include "engine/widgets/Image.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/level/LevelManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

int HighestUnlockedLevel() {
    const auto levels = LevelManager::Instance();
    return levels ? levels->maxUnlockLevelIndex : 1;
}

} // namespace

void UI_SalesPackBtnComponent::OnCreate() {
    t_time = Object()->GetComponentInChildren<Label>(true);
    // The entry's picture becomes the first of the three icons; the other two stand in its place beside it.
    for (const auto& image : Object()->GetComponentsInChildren<Image>(true)) {
        if (image->Object()->Name() != "Picture")
            continue;
        constexpr const char* kIcons[] = {"Icon_Gift", "Icon_Gem", "gift_2"};
        go_itemIcon.push_back(image->Object());
        for (size_t i = 1; i < std::size(kIcons); ++i) {
            const auto copy = image->Object()->Clone(image->Object()->Parent());
            copy->SetName(Concat("Picture", i));
            go_itemIcon.push_back(copy);
        }
        for (size_t i = 0; i < go_itemIcon.size(); ++i)
            go_itemIcon[i]->GetComponent<Image>()->picture = kIcons[i];
        break;
    }
    if (const auto button = Object()->GetComponent<Button>()) {
        button->onClick.Clear();
        button->onClick.Add(this, [this] { Btn_pack_OnClick(); });
    }
}

void UI_SalesPackBtnComponent::ShowIcon(size_t index) {
    for (size_t i = 0; i < go_itemIcon.size(); ++i)
        go_itemIcon[i]->SetActive(i == index);
}

void UI_SalesPackBtnComponent::Init(const Shared<SalesPackData_Base>& data) {
    packData = data;
    if (const auto increment = data.As<SalesPackData_Increment>()) {
        endTime = data->EndDate;
        packType = GeneralPackPanelType::GeneralPack_sales_Increment;
        isIngoreCountdown = data->isIngoreTimeDate;
        packDef = SalesPackSystem::Instance()->TryGetIncrementPack();
        ShowIcon(2);
    } else if (const auto onePack = data.As<SalesPackData_OnePack>()) {
        endTime = data->EndDate;
        packType = GeneralPackPanelType::GeneralPack_sales_OnePack;
        isIngoreCountdown = data->isIngoreTimeDate;
        packDef = onePack->OnePackItem;
        ShowIcon(packDef && packDef->IsPay ? 0 : 1);
    } else {
        Object()->SetActive(false);
        return;
    }
    // The buttons share one template; each goes by its sale, so that one can be told from another.
    Object()->SetName(packDef ? "Sale_" + packDef->SalesID() : "Sale");
    ChickActive();
}

void UI_SalesPackBtnComponent::ChickActive() {
    const bool increment = packType == GeneralPackPanelType::GeneralPack_sales_Increment;
    const bool reached = HighestUnlockedLevel() > (increment ? 3 : 1);
    // The sale's window moves on to its next cycle as the sales system rebuilds its list while the camp is played, at
    // midnight for a daily one: the countdown follows it, and a sale whose window has closed for good is not offered.
    if (packData && !packData->isIngoreTimeDate)
        endTime = packData->EndDate;
    const bool inWindow = packData && (packData->CanShow || packData->isIngoreTimeDate);
    // The buttons open with the sales themselves: at the camp power of "sales_open", once the first level is won.
    const bool shown = PlayState::InAHomeArea() && reached && inWindow && packDef && packDef->CanBuy() &&
                       SalesPackSystem::Instance()->CanShowMainPanelIcon();
    if (Object()->IsActiveSelf() != shown)
        Object()->SetActive(shown);
}

void UI_SalesPackBtnComponent::RefreshState() {
    ChickActive();
    if (!Object()->IsActiveSelf() || !t_time)
        return;
    if (isIngoreCountdown)
        t_time->SetText(ScriptLocalization::Get(packDef->TitleStr));
    else
        t_time->SetText(OfferTime::Letters(endTime - TimeSystem::ServerDateTimeOffsetNow(), 3));
}

void UI_SalesPackBtnComponent::Btn_pack_OnClick() {
    OpenPanel(false);
}

void UI_SalesPackBtnComponent::TryShowPackagePanel() {
    const auto panels = UIManager::Instance();
    OpenPanel(panels->HasUIShow() || panels->IsShowingUINow());
}

// A button that the player cannot see yet keeps its one opening for later.
void UI_SalesPackBtnComponent::TryShowEveryLogin() {
    if (showed || !packDef || !Object()->IsActiveSelf())
        return;
    showed = true;
    TryShowPackagePanel();
}

void UI_SalesPackBtnComponent::OpenPanel(bool queued) {
    if (!packDef || !packData)
        return;
    const Shared<SalesPackItem> item = packDef;
    const std::string title = ScriptLocalization::Get(packData->Title);
    const GeneralPackPanelType kind = packType;
    const auto fill = [item, title, kind](Ref<Oxa::UI::UIBase> panel) {
        if (const auto definition = item->PackDefinition())
            GeneralPackOffer::Fill(panel,
                                   {.type = kind, .title = title, .pack = definition, .saveId = item->SalesID()});
    };
    const auto record = MakeShared<UIPanelDataBase>(GeneralPackOffer::kPanelKey, UIShowLayer::Popup, fill, nullptr);
    if (queued)
        UIManager::Instance()->AddToWaitShowList(record, UIShowLayer::Popup);
    else
        UIManager::Instance()->ShowUI(record);
}
