#pragma once

#include "game/social/league/LeagueData.h"

// One message's place in the club chat's list. Heights and places are known before any row exists, so rows can be
// made in any order without measuring their neighbours.
class WrapContentData_LeagueChat {
public:
    struct Size2 {
        int x = 0;
        int y = 0;
    };
    struct Position3 {
        int x = 0;
        int y = 0;
        int z = 0;
    };

    int realIndex = 0;
    // x is 0; y is the item's height.
    Size2 itemSize;
    // The item's top in the list's content; x and z are 0. The first item's is 432, and the later ones lie lower.
    Position3 localPos;
    // The row while one exists.
    Ref<SceneObject> uiRowObject;
    Shared<LeagueChatMessageBase> messageData;
};

using LeagueChatLayout = std::vector<Shared<WrapContentData_LeagueChat>>;

// The list of the club chat: only the items within reach of the view's middle have rows; the others are handed back
// as the view moves, and made again when it comes back to them.
class WrapContent_LeagueChat : public Component {
public:
    // Half the height that the view shows; the first item's top stands there.
    static constexpr int messageChatScrollViewHeightHalf = 432;
    static constexpr int messageChatViewHeight = 2 * messageChatScrollViewHeightHalf;
    // Between two items.
    static constexpr int messageChatEmptyHeight = 16;
    // Rows exist for the items whose top is at most this far from the view's middle.
    static constexpr float kReach = 2000;
    // The view's place at rest: a position of 0 in the list's units.
    static constexpr float kPanelRestY = 42.5f;
    static constexpr float kSpringStrength = 8;

    virtual void Init(Ref<ScrollView> scrollView, Shared<LeagueChatLayout> itemDataList,
                      std::function<Ref<SceneObject>(int)> createItem,
                      std::function<void(int, Ref<SceneObject>)> destoryItem,
                      std::function<void(int, Ref<SceneObject>)> refreshItem);
    virtual void OnMove(Ref<ScrollView> panel);
    virtual void WrapContent();

    // Places the view so that the list's point y stands at its top edge less half its height (y = 0 shows the
    // first item at the top), at once or springing there.
    void SetScrollViewPosition(float localPosX, float localPosY);
    void SetScrollViewPositionWithSpring(float localPosX, float localPosY);
    // Where the view stands, in the list's units: kPanelRestY at rest, more as it moves down the list. While it
    // springs to a place, that place: messages that come together are followed to the last.
    float PanelLocalY() const;
    // The middle of what the view shows, in the list's units.
    float ViewCentreY() const;
    // The content's height follows the layout; called when an item is added.
    void FitContent();

    std::function<Ref<SceneObject>(int)> createItem;
    std::function<void(int, Ref<SceneObject>)> refreshItem;
    std::function<void(int, Ref<SceneObject>)> destoryItem;
    Ref<Widget> mTrans;
    Ref<ScrollView> mScroll;
    Ref<ScrollView> mPanel;
    Shared<LeagueChatLayout> itemDataList;

private:
    void OnScrollMoved();
    void OnDragStarted();

    std::optional<float> m_springTarget;
};
