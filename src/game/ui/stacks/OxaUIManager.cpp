/*
 * Tracks which screens, popups and tips are open as stacks of names, and delivers messages to
 * registered mediators. Showing a view pushes its name, and the back action reads the topmost name
 * to decide between hiding it, leaving the game or doing nothing. Timed pauses and direct calls
 * both go through one switch, which sets the back action and the pointer hold together.
 */
#include "game/ui/stacks/OxaUIManager.h"

#include "game/sdk/bridge/ZentaSdk.h"

void MsgFacade::SendMsg(int msgId, const Json& data, const std::vector<Action<>>& actions) {
    CleanEmptyMediator();
    // The loop runs over a copy, so a handler may register or remove mediators without breaking
    // the iterators.
    const auto receivers = mediators;
    try {
        for (auto receiver = receivers.rbegin(); receiver != receivers.rend(); ++receiver) {
            if (*receiver)
                dynamic_cast<MsgMediator&>(**receiver).HandleMsg(msgId, data, actions);
        }
    } catch (const std::exception& e) {
        // The try block surrounds the whole loop, so an exception from one receiver also ends the
        // delivery to those after it.
        Log::Error(Concat("MsgFacade.sendMsg--msgId:::", static_cast<MsgType>(msgId), "\n", e.what()));
    }
}

void OxaUIManager::OnCreate() {
    MsgFacade::RegistorMediator(this);
    mInstance = this;
    if (!uicamera)
        uicamera = Camera::Of(Object());
}

// A pause whose timer goes with the manager ends with it.
void OxaUIManager::OnDestroy() {
    MsgFacade::RemoveMediator(this);
    UiPointer::LetGo(kInputHolder);
}

std::string OxaUIManager::PeekUI(UIType type) const {
    const auto stack = GetStack(type);
    return stack.empty() ? "" : stack.back();
}

UIType OxaUIManager::GetTopUIType() const {
    // Tips cover popups and popups cover screens, so the first stack with a name in it decides.
    for (const UIType type : {UIType::Tip, UIType::Popup, UIType::Screen}) {
        if (!PeekUI(type).empty())
            return type;
    }
    return UIType::None;
}

void OxaUIManager::PushUI(UIType type, const std::string& uiName) {
    if (type == UIType::None)
        return;
    // Removing the name first keeps it in the stack once: pushing A onto A, B, C leaves B, C, A.
    Lists::Remove(m_stacks[type], uiName);
    m_stacks[type].push_back(uiName);
}

std::string OxaUIManager::PopUI(UIType type) {
    const std::string top = PeekUI(type);
    if (!m_stacks[type].empty())
        m_stacks[type].pop_back();
    return top;
}

void OxaUIManager::ShowUI(UIType type, const std::string& uiName) {
    if (type == UIType::None || PeekUI(type) == uiName)
        return;
    if (!GetUI(uiName)) {
        Log::Error("Cant Get UI gameobject name:" + uiName);
        return;
    }
    // A new popup replaces the top one, while screens and tips pile up.
    if (type == UIType::Popup)
        PopUI(type);
    PushUI(type, uiName);
}

void OxaUIManager::HideUI(UIType type, const std::string& uiName) {
    PopUI(type);
    if (GetUI(uiName))
        lastUIName = uiName;
    else
        Log::Error("Cant Get UI gameobject name: " + uiName);
}

void OxaUIManager::OnBack(bool) {
    const UIType type = GetTopUIType();
    if (!canBack || type == UIType::None)
        return;
    const std::string name = PeekUI(type);
    // Back on the garage screen goes to the SDK's exit, and on the main menu it does nothing.
    if (type == UIType::Screen && name == EnumName(UIScreen::Garage))
        ZentaSdk::Instance()->OnExit();
    else if (type != UIType::Screen || name != EnumName(UIScreen::MainMenu))
        HideUI(type, name);
}

void OxaUIManager::DisableUIInteractable(float resumeTime) {
    SetUIInteractable(false);
    // A pause asked for while another runs lasts to the end of the later one.
    ++m_timedPauses;
    After(resumeTime, Bind(this, [this] {
              // With pauses of 2 and 5 seconds begun together the count is 2. It falls to 1 after
              // 2 seconds, and the input returns at 0, after 5.
              if (--m_timedPauses == 0)
                  SetUIInteractable(true);
          }));
}

void OxaUIManager::SetUIInteractable(bool state) {
    canBack = state;
    if (state)
        UiPointer::LetGo(kInputHolder);
    else
        UiPointer::HoldOff(kInputHolder);
}
