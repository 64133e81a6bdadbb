#include "game/economy/rewards/RewardItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/events/collections/OpenCollectPackage.h"
#include "game/events/passes/Activity_Jigsaw.h"

// The album opens the card packs that rewards give, and the jigsaw takes their pieces, from the start of the program.
namespace {

Shared<UIPanelDataBase> CardPackPanelOf(const std::string& pack, int count) {
    return MakeShared<OpenCollectPackage>(pack, count);
}

bool AddToTheJigsaw(int pieces) {
    return Activity_Jigsaw::Instance()->TryAddJigsawCount(pieces);
}

[[maybe_unused]] const bool kRewardsAnswered =
    (RewardItem::CardPackPanel = &CardPackPanelOf, RewardPackSystem::AddJigsawPieces = &AddToTheJigsaw, true);

} // namespace
