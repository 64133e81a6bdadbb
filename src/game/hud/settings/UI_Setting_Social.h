#pragma once

// The settings' bubble of buttons that open the publisher's social pages. Facebook opens in the system browser, the
// others in the SDK's page viewer; only web addresses are opened.
class UI_Setting_Social : public Component {
public:
    // The publisher's pages: the build's settings, empty unless a release sets them.
    struct Pages {
        std::string youtube, facebook, instagram, tiktok, x;
    };
    static Pages& Addresses();

    static void Build(PanelBuilder<UI_Setting_Social>& ui);

    void OnClickYoutubeBtn();
    void OnClickFacebookBtn();
    void OnClickInsBtn();
    void OnClickTiktokBtn();
    void OnClickXBtn();
};
