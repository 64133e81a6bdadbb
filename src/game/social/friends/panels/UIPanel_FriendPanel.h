#pragma once

// The HUD of a visited camp: whose camp it is, its stars, creature power and score, and the way home.
class UIPanel_FriendPanel : public Component {
public:
    void SetPanelForFriends(const std::string& name, const std::string& avatar, int starCount, int powerCount,
                            int score);
    void ResizeFriendsPanel();
    void OnClickExitBtn();
    // Builds the card once.
    void Build();

    Ref<Label> campNameLabel;
    Ref<Image> avatarIcon;
    Ref<Label> starLabel;
    Ref<Label> powerLabel;
    Ref<Label> scoreLabel;
    Ref<SceneObject> leftMiddlePin;
    // The card's invite button with its sent mark, and its report button: nothing shows them.
    Ref<SceneObject> inviteButton;
    Ref<SceneObject> inviteSent;
    Ref<SceneObject> reportButton;
};
