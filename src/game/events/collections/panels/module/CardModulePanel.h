#pragma once

#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/VguiPanelBase.h"

class Image;
class Label;

namespace Activity::CollectCard {

class CardModulePanel;

// Opens one of the card module's own panels and hands it the data of the event that asked for it.
struct CardModulePanelData : UIPanelDataBase {
    CardModulePanelData(const std::string& className, Action<Ref<CardModulePanel>> refresh)
        : UIPanelDataBase(KeyOf(className), UIShowLayer::Vgui_PopUp), refreshPanel(std::move(refresh)) {}

    static std::string KeyOf(const std::string& className) { return "Vgui/CollectCard/" + className; }

    Action<Ref<CardModulePanel>> refreshPanel;
};

// The base of the card module's panels. A host instantiates one, calls its set-up once and then its refresh with the
// data of the event that asked for it. Opened by a plain record, as the driver's `open` does, it refreshes itself with
// the first group, card or joker of the running season. While shown it listens to what changes it (AddEvent).
class CardModulePanel : public VguiPanelBase {
public:
    virtual void InitPanel() {}
    virtual void RefreshDefault() {}
    virtual void AddEvent() {}
    virtual void RemoveEvent() {}
    // The class name that "Event_HideUI" names it by.
    virtual std::string ClassName() const = 0;

    // Runs set-up once, then the record's refresh or the default one.
    void Present();
    // Asks the host to close it, as the module's panels do.
    void HideSelf() const;

    Routine OnShowUI() override;
    Routine OnHideUI() override;
    void OnDestroy() override;

private:
    // The module's panels stand in for the whole screen: the common root, the HUD with it, is hidden while any shows.
    void Cover(bool covering);

    bool m_initDone = false;
    bool m_listening = false;
    bool m_covering = false;
    static inline int s_covering = 0;
};

// The pictures of the card module: by asset key from the catalogue when it lists the key (held until released), else
// the picture of that name in the art, else the season's downloaded picture of that name.
namespace CardModuleArt {

// Shows the sprite of a key in an image, and returns what to release later ("" when nothing is held).
std::string Load(Ref<Component> owner, Ref<Image> image, const std::string& key);
void Release(std::string& heldKey);

} // namespace CardModuleArt

// The part of a host for the module's panels, for tests and the developer console: it answers the panels' events by
// opening the asked panel and "Event_HideUI" by closing the panel named. The game's adapter answers the same events
// with nothing, and nothing in the game attaches this.
namespace CardModuleHost {

void Attach();
bool IsAttached();
// Opens a panel by its class name with one optional text argument, or refreshes it when it is open already: a group
// for the album and the group's congratulation, a card for the tip, a joker for the joker steps, a pack for the
// opening. False for a name that is not one of the module's panels.
bool Open(const std::string& className, const std::string& argument = {});
void Show(const std::string& className, Action<Ref<CardModulePanel>> refresh);
Ref<CardModulePanel> Find(const std::string& className);
void Hide(const std::string& className);
// The class names of the module's panels.
const std::vector<std::string>& PanelNames();

} // namespace CardModuleHost

} // namespace Activity::CollectCard
