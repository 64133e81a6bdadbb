#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/collections/OpenCollectPackage.h"
#include "game/events/passes/Activity_Jigsaw.h"
#include "game/goals/daily/DailyGoalsManager.h"

// The album opens the card packs that rewards give and names the pack paid for one whose season is hidden, and tells
// whether its icon shows; the jigsaw takes the pieces that rewards give. Each answers from the start of the program.
namespace {

Shared<UIPanelDataBase> CardPackPanelOf(const std::string& pack, int count) {
    return MakeShared<OpenCollectPackage>(pack, count);
}

bool AddToTheJigsaw(int pieces) {
    return Activity_Jigsaw::Instance()->TryAddJigsawCount(pieces);
}

std::optional<std::string> SwappedCardPackOf(const std::string& pack) {
    if (std::string swapped; CollectCardSystem_Tumlins::Instance()->NeedChangeCardPackageItem(pack, swapped))
        return swapped;
    return std::nullopt;
}

bool AlbumIconShows() {
    return CollectCardSystem_Tumlins::Instance()->CanShowIcon();
}

[[maybe_unused]] const bool kRewardsAnswered =
    (RewardItem::CardPackPanel = &CardPackPanelOf, RewardPackSystem::AddJigsawPieces = &AddToTheJigsaw,
     DailyGoalsManager::SwappedCardPack = &SwappedCardPackOf, CycleGiftSpecialEntry::AlbumShows = &AlbumIconShows,
     true);

} // namespace
