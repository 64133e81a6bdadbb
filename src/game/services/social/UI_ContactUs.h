#pragma once

#include "game/core/patterns/Singleton.h"

// The contact-us button: opens the support form, or the game's page when that cannot be reached.
class UI_ContactUs : public Component {
public:
    void Event_ContactUsTapped();
};

// Passes on the support service's count of unread answers.
class ZoHelpshiftDelegate : public Singleton<ZoHelpshiftDelegate> {
public:
    // A count that is not a number is passed on as -1.
    void didReceiveUnreadMessagesCount(const std::string& countString);
    void helpshiftSessionEnded();
    template <class Owner, class Member>
    void SubscribeToNotificationCountChange(Owner* owner, Member member) {
        onNotificationCountChanged.Add(owner, member);
    }
    template <class Owner, class Member>
    void UnsubscribeToNotificationCountChange(Owner* owner, Member member) {
        onNotificationCountChanged.Remove(owner, member);
    }

    Event<int> onNotificationCountChanged;
};

// The HUD's button that asks about the publisher's social page. It starts hidden.
class Twitter_Button : public Singleton<Twitter_Button> {
public:
    static void Build(PanelBuilder<Twitter_Button>& ui);
    void OnStart() override;

    void Event_Pressed();
    void Twitter_Confirmed() {}

    Ref<SceneObject> ButtonContainerObj;
};
