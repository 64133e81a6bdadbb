#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/world/discovery/ItemDiscoveries.h"

class DrawnObject;
class MatchObjectDefinition;
class ScrollItem_ItemDiscovered;

NAMED_ENUM(DiscoveryMenuTypeID, Discovery, ChainInfo);

// Opens the discovery book at the chain of a definition.
class DiscoveryMenuDefinition : public ModalDialogDefinition {
public:
    explicit DiscoveryMenuDefinition(const Shared<MatchObjectDefinition>& definition,
                                     DiscoveryMenuTypeID type = DiscoveryMenuTypeID::Discovery);

    Shared<MatchObjectDefinition> Definition;
    DiscoveryMenuTypeID Type;
};

// The discovery book: a strip with one card for each tier of a chain. The discoveries themselves, which the rules
// mark, are `ItemDiscoveries`', and the book answers to their names too.
class Menu_ItemsDiscovered : public PopupUIBase, public ItemDiscoveries {
public:
    static constexpr int cardWidth = 386;
    static constexpr int cardEmpty = 0;

    static void Build(PanelBuilder<Menu_ItemsDiscovered>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& def) override;
    void OnShowBegin() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RefreshItemSort();
    void ReorderItems();

private:
    void ClearAllItems();
    void AddAllItems_InSubPage(const Shared<MatchObjectDefinition>& discoveredItem);
    void AddAllItem_ByEnglishName(const std::string& englishChainName);

    Ref<Label> m_labelChain;
    Ref<ScrollView> itemScrollView;
    Ref<Widget> m_itemGrid;
    std::vector<Ref<ScrollItem_ItemDiscovered>> itemList;
    Shared<DiscoveryMenuDefinition> disDef;
};
