#pragma once

#include "game/economy/gifts/MysteryBoxManager.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"

// Opens the ticket shop with its packs and their products, in the same order.
class UIPanelData_MysteryBoxTicketShop : public ModalDialogDefinition {
public:
    UIPanelData_MysteryBoxTicketShop(std::vector<MysteryBoxManager::MysteryBoxTicketData> packs,
                                     std::vector<Shared<PremiumCurrencyPackDefinition>> products)
        : ModalDialogDefinition(MysteryBoxManager::ShopKey, UIShowLayer::Popup),
          ticketPacks(std::move(packs)),
          definitions(std::move(products)) {}

    std::vector<MysteryBoxManager::MysteryBoxTicketData> ticketPacks;
    std::vector<Shared<PremiumCurrencyPackDefinition>> definitions;
};
