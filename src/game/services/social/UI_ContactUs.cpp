/*
 * Connects the game to player support and its social page. A contact tap opens the SDK's feedback,
 * the delegate passes support callbacks on as an event or a log line, and the Twitter button asks
 * for confirmation before Twitter_Confirmed runs.
 */
#include "game/services/social/UI_ContactUs.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/services/AppBuildSettings.h"
#include "game/core/services/AppLinks.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/Twitter_Button", Twitter_Button);

void UI_ContactUs::Event_ContactUsTapped() {
    const Ref<FirebaseSystem> firebase = FirebaseSystem::Instance();
    // Without a FirebaseSystem the feedback still opens, with an empty id.
    const std::string uid = firebase ? firebase->FirebaseID() : "";
    try {
        ZentaSdk::Instance()->AppFeedback(uid, Json::Object().Dump());
    } catch (const std::exception& error) {
        LogUtils::LogErrorToSDK("[Event_ContactUsTapped] error,uid:" + uid, error);
        // If the SDK call throws, the player still gets a way to reach the publisher.
        AppLinks::OpenWebPage(AppBuildSettings::kSocialPageUrl);
    }
}

void ZoHelpshiftDelegate::didReceiveUnreadMessagesCount(const std::string& countString) {
    // Text that is no number raises -1, so listeners can tell it from a real count of 0.
    onNotificationCountChanged.Raise(Parse::Int(countString).value_or(-1));
}

void ZoHelpshiftDelegate::helpshiftSessionEnded() {
    Log::Info("The support session has ended.");
}

void Twitter_Button::Build(PanelBuilder<Twitter_Button>& ui) {
    const auto container = ui.Box("ButtonContainer", 110, 110);
    container.IconButton("Button", "Icon_Social", &Twitter_Button::Event_Pressed, 100);
    ui->ButtonContainerObj = container;
}

void Twitter_Button::OnStart() {
    // Hides only the container, so this component's own object stays active.
    ButtonContainerObj->SetActive(false);
}

void Twitter_Button::Event_Pressed() {
    // Sent before the dialog opens, so it counts presses, not confirmations.
    ZoAnalyticsHelper::SendUIEvent("HUD", "Twitter");
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
                        "Twitter", ScriptLocalization::Get("Script/Twitter_Dialog_Body"),
                        ScriptLocalization::Get("Script/Twitter_Dialog_Button"),
                        ScriptLocalization::Get("Script/Button_Cancel"), Bind(this, &Twitter_Button::Twitter_Confirmed),
                        {}, {}, true, true),
                    ShowUIType::AddFirst);
}
