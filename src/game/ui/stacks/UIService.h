#pragma once

#include "game/core/patterns/Promise.h"
#include "game/ui/stacks/AUILayer.h"
#include "game/ui/stacks/AUIView.h"

namespace Oxa::UI2 {

// Holds one layer of each type, opens and closes views on them, and passes their events on. Whatever is asked of a
// layer that does not exist does nothing.
class UIService {
public:
    using Record = Shared<UIDataBase>;

    // Makes the root with its four layers, which survive scene changes.
    static Promise<> Initialize();
    // The first layer of a type keeps its place.
    static void Register(Ref<AUILayer> layer, UILayerType type);
    static void Unregister(Ref<AUILayer> layer, UILayerType type);
    static Ref<AUILayer> GetUILayer(UILayerType type) { return panelLayers[type].layer; }

    static void Open(UILayerType type, const Record& data);
    static void Close(UILayerType type, const Record& data);

    // These work on the popup layer.
    static void ShowUI(const Record& data) { Open(UILayerType::Popup, data); }
    static void ShowUIEnqueue(const Record& data);
    static void HideUI(const Record& data) { Close(UILayerType::Popup, data); }
    static void HideUI(const std::string& assetId, const std::string& uniqueId = "default");
    static void HideAllUI();
    static Ref<AUIView> GetTopPopUI();
    static bool IsHavePopUI() { return static_cast<bool>(GetTopPopUI()); }

    // Throws when the view is of another class.
    template <class T>
    static bool TryGetUI(const std::string& assetId, Ref<T>& ui) {
        const Ref<AUIView> view = FindPopup(assetId, "default");
        ui = view.As<T>();
        if (view && !ui)
            throw Error("The view is of another class: " + assetId);
        return static_cast<bool>(ui);
    }

    static inline bool HasInitSuccess = false;
    static inline Event<UILayerType, Record> OnOpenUIEvent, OnCloseUIEvent;
    static inline Event<UILayerType, Ref<AUIView>> OnShowUIEvent, OnHideUIEvent, OnVisibleUIEvent;
    static inline Event<UILayerType> OnAllUIClosed;

private:
    // Owns the listeners that pass a layer's events on, so that they end with it.
    struct Relay : Tracked {
        Ref<AUILayer> layer;
    };

    static Ref<AUIView> FindPopup(const std::string& assetId, const std::string& uniqueId);

    static inline std::map<UILayerType, Relay> panelLayers;
};

} // namespace Oxa::UI2
