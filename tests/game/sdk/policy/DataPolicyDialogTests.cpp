/*
 * Tests the data-policy dialogs through their controller, as a player would meet them. A fixture
 * builds the controller's template on a screen of its own and turns every controller event into a
 * line of text; the tests show dialogs, raise button clicks and compare the resulting log. The
 * order of the lines matters as much as their content: an answer is heard first, then the hide,
 * then the next dialog or the end of the queue. Dialogs are kept and reused between shows, so a
 * test must open one again before clicking in it once it has been hidden.
 */
#include "game/sdk/policy/GDPRDialogController.h"
#include "game/sdk/policy/GDPRDialogs.h"
#include "game/sdk/policy/RichTextLinks.h"
#include "game/sdk/policy/Translator.h"

#include <gmock/gmock.h>

namespace {

using namespace QuorvexGames::Module::Services::DataPolicy;
using namespace QuorvexGames::Module::Services::DataPolicy::UI;
using P = QuorvexGames::Module::Services::DataPolicy::Localization::Phrase;
using QuorvexGames::Module::Services::DataPolicy::Localization::Translator;
using Type = GDPRDialogController::DialogType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Gives the type's number, as used in the log: 1 Notice, 2 Consent, 3 PrivacySettings, 4
// ShowMyData, 5 Confirmation, 6 Success, 7 DeleteMyData, 8 DeleteMyDataConfirmation, 9
// DeletedData, 10 Error. Renumbering the enum breaks the expected logs.
std::string Name(Type type) {
    return ToText(static_cast<int>(type));
}

// The controller's template on a screen of its own, with every event written into one log.
class DataPolicyDialogs : public testing::Test {
protected:
    DataPolicyDialogs() {
        // The language belongs to the whole run and not to the controller. It is set before the
        // template is built, because the tests compare English texts.
        Translator::SwitchTranslation(SupportedLanguage::EN);
        controller = Templates::Instantiate(GDPRDialogController::kTemplateKey, screen->Object())
                         ->GetComponent<GDPRDialogController>();
        Listen();
        // Gathers only lines of error severity. The sink captures this, so its number is kept for
        // the destructor to remove it.
        m_sink = Log::AddSink([this](Log::Severity severity, const std::string& line) {
            if (severity == Log::Severity::Error)
                errors.push_back(line);
        });
    }
    // The sink goes first, since it must not outlive the fixture it writes into. Destroying the
    // screen takes the controller and its dialogs along, and the step lets the engine finish up
    // before the next test builds its own.
    ~DataPolicyDialogs() override {
        Log::RemoveSink(m_sink);
        DestroyImmediate(screen->Object());
        Engine::Step();
    }

    // Flags are written as 0 or 1, so "terms 1" means accepted and "consent 0" means denied. One
    // shared log, and not one per event, is what lets the tests check the order between different
    // events.
    void Listen() {
        GDPRDialogController& c = *controller;
        c.OnQueueCompleted.Add([this] { log.push_back("completed"); });
        c.OnTermOfServiceResult.Add([this](bool accepted) { log.push_back(Concat("terms ", int(accepted))); });
        c.OnConsentResult.Add([this](bool allowed) { log.push_back(Concat("consent ", int(allowed))); });
        // The first number says whether the status changed, the second is the status itself: 0 no
        // response, 1 accept, 2 deny. "sync 1 2" is thus a change to deny.
        c.OnConsentResultWithImmediateSync.Add([this](bool changed, ConsentStatus status) {
            log.push_back(Concat("sync ", int(changed), " ", static_cast<int>(status)));
        });
        c.OnShowMyData.Add([this](std::string email) { log.push_back("email " + email); });
        c.OnConfirmation.Add(
            [this](std::string email, std::string code) { log.push_back("code " + email + " " + code); });
        // A missing address is logged as "-", which keeps it apart from an empty one.
        c.OnRequestCode.Add(
            [this](std::optional<std::string> email) { log.push_back("has code " + email.value_or("-")); });
        c.OnRequestNewCode.Add([this](std::string email) { log.push_back("new code " + email); });
        c.OnShowMyDataRequest.Add([this] { log.push_back("show my data"); });
        c.OnDeleteDataRequest.Add([this](bool yes) { log.push_back(Concat("delete ", int(yes))); });
        c.OnDeleteDataConfirmedRequest.Add([this](bool yes) { log.push_back(Concat("delete confirmed ", int(yes))); });
        c.OnDeletedDataResult.Add([this] { log.push_back("deleted"); });
        c.OnShow.Add([this](Type type) { log.push_back("show " + Name(type)); });
        // The second argument is what the caller gave HideDialog: a dialog dismissed by its close
        // button logs "hide 7 closed", an answered one just "hide 7".
        c.OnHide.Add(
            [this](Type type, bool close) { log.push_back(Concat("hide ", Name(type), close ? " closed" : "")); });
        c.OnTermsOfServiceOpenRequest.Add([this](Type type) { log.push_back("open terms " + Name(type)); });
        c.OnPrivacyPolicyOpenRequest.Add([this](Type type) { log.push_back("open privacy " + Name(type)); });
        c.OnQuorvexPrivacyPolicyOpenRequest.Add([this](Type type) { log.push_back("open own privacy " + Name(type)); });
        c.OnLegalAdsOpenRequest.Add([this](Type type) { log.push_back("open ads " + Name(type)); });
    }

    // Works for hidden dialogs too, because the controller holds on to their objects. T must be a
    // component on the dialog's own object.
    template <class T>
    Ref<T> Dialog(Type type) const {
        return controller->DialogObjectOf(type)->GetComponent<T>();
    }

    // Shows a dialog, lets it wake, and forgets the events so far.
    template <class T>
    Ref<T> Open(Type type, GDPRDialogController::Options options = std::nullopt) {
        // The step lets the dialog wake before it is used. The log is cleared last, so the "show"
        // line is gone and a test's expectations begin with what it does next.
        controller->ShowDialog(type, std::move(options));
        Engine::Step();
        log.clear();
        return Dialog<T>(type);
    }

    // Raising onClick directly would also work on a hidden or disabled button, so both are ruled
    // out first. A failed assertion leaves only this helper, and the test itself runs on.
    static void Click(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->IsActiveAndEnabled()) << button->ObjectName();
        button->onClick.Raise();
    }

    static std::string Caption(const Ref<Button>& button) { return button->Caption()->GetText(); }

    // Reads the root's own flag. The root stays up while a dialog or the loading indicator needs
    // it, and also after a dialog is dropped by showing None.
    bool RootShown() const { return controller->Root()->IsActiveSelf(); }

    const Vec2 m_screenSize = Screen::Size();
    Ref<UiRoot> screen = UiRoot::Create("PolicyScreen", 30);
    Ref<GDPRDialogController> controller;
    std::vector<std::string> log;
    std::vector<std::string> errors;

private:
    int m_sink = 0;
};

// Only the first request is started by hand. Each answer hides its dialog and brings up the next
// one, so "show 2" follows "hide 1" with no further call to Dequeue.
TEST_F(DataPolicyDialogs, AQueuedSequenceRaisesItsEventsInOrderAndCompletesLast) {
    controller->BuildQueue()
        .Add(Type::Notice)
        .Add(Type::Consent, DialogOptionsMap{{DialogOptions::SHOW_WITH_ALLOW_DENY, true}})
        .Add(Type::PrivacySettings, DialogOptionsMap{{DialogOptions::CONSENT_STATUS, ConsentStatus::ACCEPT}});
    EXPECT_EQ(controller->Dequeue(), Type::Notice);
    Engine::Step();
    ASSERT_TRUE(RootShown());

    Click(Dialog<NoticeDialog>(Type::Notice)->acceptButton);
    Engine::Step();
    const Ref<ConsentDialog> consent = Dialog<ConsentDialog>(Type::Consent);
    // SHOW_WITH_ALLOW_DENY swaps the footer with the single OK button for the one with two
    // answers. That footer reports through the plain consent event, hence "consent 0" in the log
    // and no "sync".
    EXPECT_TRUE(consent->footerAllowDeny->IsActiveSelf());
    EXPECT_FALSE(consent->footerOk->IsActiveSelf());
    Click(consent->denyButton);
    Engine::Step();
    Click(Dialog<PrivacySettingsDialog>(Type::PrivacySettings)->showMyDataButton);

    // The completion comes after the last hide, when no dialog is current any more, so a listener
    // may safely show something new.
    EXPECT_THAT(log, ElementsAre("show 1", "terms 1", "hide 1", "show 2", "consent 0", "hide 2", "show 3",
                                 "show my data", "hide 3", "completed"));
    EXPECT_EQ(controller->CurrentDialogType(), Type::None);
    EXPECT_FALSE(RootShown());

    // Without a queue, nothing completes.
    log.clear();
    // Nothing is shown now, so hiding raises neither a hide nor a second completion.
    controller->HideDialog(false);
    EXPECT_THAT(log, IsEmpty());
}

// Showing and hiding a dialog directly must not create a queue, since the hide would then report a
// completion nobody asked for.
TEST_F(DataPolicyDialogs, WithoutAQueueTheLastHideCompletesNothing) {
    Open<SuccessDialog>(Type::Success);
    Click(Dialog<SuccessDialog>(Type::Success)->okButton);
    EXPECT_THAT(log, ElementsAre("hide 6"));
    EXPECT_FALSE(controller->HasQueue());
}

TEST_F(DataPolicyDialogs, ReplacingADialogDropsItWithoutAHide) {
    int loads = 0;
    // The last argument is called when the dialog has been shown. The second call asks for the
    // type already on screen and is ignored: no load and no second "show".
    controller->ShowDialog(Type::Error, std::nullopt, [&] { ++loads; });
    controller->ShowDialog(Type::Error, std::nullopt, [&] { ++loads; });
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(log, ElementsAre("show 10"));

    // The error dialog is switched off, but the log gets no "hide 10", so code waiting for a hide
    // does not hear of a replacement.
    controller->ShowDialog(Type::Success);
    EXPECT_FALSE(controller->errorDialog->IsActiveSelf());
    // Showing None drops the current dialog just as silently. Unlike HideDialog it leaves the root
    // up.
    controller->ShowDialog(Type::None);
    EXPECT_THAT(log, ElementsAre("show 10", "show 6"));
    EXPECT_EQ(controller->CurrentDialogType(), Type::None);
    EXPECT_FALSE(controller->successDialog->IsActiveSelf());
    EXPECT_TRUE(RootShown());
    // One past the last type, 10, has no object and gives null.
    EXPECT_FALSE(controller->DialogObjectOf(static_cast<Type>(11)));
}

// The root serves both the dialogs and the indicator, so it may go down only when neither is left.
// The first half ends the dialog first, the second half the loading.
TEST_F(DataPolicyDialogs, TheLoadingIndicatorKeepsTheRootUpUntilItGoes) {
    controller->ShowLoading();
    EXPECT_TRUE(controller->loadingIndicator->IsActiveSelf());
    Open<ErrorDialog>(Type::Error);
    controller->HideDialog(true);
    EXPECT_THAT(log, ElementsAre("hide 10 closed"));
    EXPECT_TRUE(RootShown());
    controller->HideLoading();
    EXPECT_FALSE(RootShown());

    // Loading alone over a shown dialog leaves the root up when it ends.
    Open<ErrorDialog>(Type::Error);
    controller->ShowLoading();
    controller->HideLoading();
    EXPECT_TRUE(RootShown());
}

TEST_F(DataPolicyDialogs, PromotedRequestsGoFirstAndACallbackRunsInsteadOfADialog) {
    std::vector<std::string> order;
    // The promoted request passes the two added before it, which gives DeletedData, Success and
    // then the callback.
    controller->BuildQueue()
        .Add(Type::Success)
        .Add(Type::Error,
             [&](Ref<GDPRDialogController> called) {
                 EXPECT_EQ(called, controller);
                 order.push_back("callback");
             })
        .Promote(Type::DeletedData);
    // BuildQueue hands back the queue that is already there, so calling it again to look inside or
    // add more loses nothing.
    EXPECT_EQ(controller->BuildQueue().Count(), 3);
    EXPECT_EQ(controller->Dequeue(), Type::DeletedData);
    Engine::Step();
    // One click here shows Success, and the click on that one reaches the callback. No Dequeue is
    // needed between them.
    Click(Dialog<DeletedDataDialog>(Type::DeletedData)->okButton);
    Click(Dialog<SuccessDialog>(Type::Success)->okButton);
    EXPECT_THAT(order, ElementsAre("callback"));
    // The callback request reports its type, so the queue is not completed by it.
    EXPECT_THAT(log, ElementsAre("show 9", "deleted", "hide 9", "show 6", "hide 6"));
    // Only this call finds the queue empty. It returns None and raises the completion that the
    // callback held back.
    EXPECT_EQ(controller->Dequeue(), Type::None);
    EXPECT_EQ(log.back(), "completed");

    // The current request can be put back at either end.
    Open<ErrorDialog>(Type::Error, DialogOptionsMap{{DialogOptions::CONNECTION_ERROR, true}});
    // Success waits in the queue while Error is on screen. Promoting the current request puts it
    // in front and putting it back adds it again at the end, which gives Error, Success, Error.
    // Its options travel with it, as the last check shows.
    controller->BuildQueue().Add(Type::Success);
    controller->PromoteCurrentIntoQueue();
    controller->PutCurrentIntoQueue();
    const std::deque<GDPRDialogController::QueueStack>& queued = controller->BuildQueue().Requests();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].type, Type::Error);
    EXPECT_EQ(queued[1].type, Type::Success);
    EXPECT_EQ(queued[2].type, Type::Error);
    EXPECT_TRUE(queued[2].options->contains(DialogOptions::CONNECTION_ERROR));
}

// Each row ends its dialog through one of the controller's answering operations, with another
// dialog queued behind it. All must keep the same order, so that a listener can still act on the
// answer before the next dialog appears.
TEST_F(DataPolicyDialogs, ResultsAreHeardBeforeTheHideAndTheNextDialog) {
    const struct {
        Type type;
        std::function<void(GDPRDialogController&)> answer;
        const char* event;
    } cases[] = {
        {Type::Notice, [](GDPRDialogController& c) { c.HideDialogWithTermsOfServiceResult(true); }, "terms 1"},
        {Type::Consent, [](GDPRDialogController& c) { c.HideDialogWithConsentResult(true); }, "consent 1"},
        {Type::Consent,
         [](GDPRDialogController& c) { c.HideDialogWithConsentResultWithImmediateSync(true, ConsentStatus::DENY); },
         "sync 1 2"},
        {Type::ShowMyData, [](GDPRDialogController& c) { c.HideDialogWithShowMyDataResult("a@b.cd"); }, "email a@b.cd"},
        {Type::ShowMyData, [](GDPRDialogController& c) { c.HideDialogWithEnterCodeRequest(std::nullopt); },
         "has code -"},
        {Type::Confirmation, [](GDPRDialogController& c) { c.HideDialogWithConfirmationResult("a@b.cd", "77"); },
         "code a@b.cd 77"},
        {Type::Confirmation, [](GDPRDialogController& c) { c.HideDialogWithNewCodeRequest("a@b.cd"); },
         "new code a@b.cd"},
        {Type::PrivacySettings, [](GDPRDialogController& c) { c.HideDialogWithShowMyDataRequest(); }, "show my data"},
        {Type::DeleteMyData, [](GDPRDialogController& c) { c.HideDialogWithDeleteMyDataRequestResult(false); },
         "delete 0"},
        {Type::DeleteMyDataConfirmation, [](GDPRDialogController& c) { c.HideDialogWithDeleteMyDataResult(true); },
         "delete confirmed 1"},
        {Type::DeletedData, [](GDPRDialogController& c) { c.HideDialogWithDeletedDataResult(); }, "deleted"},
    };
    // Given to every row because a Confirmation without an address is replaced by ShowMyData, and
    // its rows would then report the wrong type.
    const DialogOptionsMap address = {{DialogOptions::CONFIRMATION_EMAIL, std::string("a@b.cd")}};
    for (const auto& row : cases) {
        // The plain component type is enough here, since the answers go to the controller and not
        // to the dialog.
        Open<Component>(row.type, address);
        // Queued after the dialog is shown, so it has to wait until the answer hides that one.
        controller->BuildQueue().Add(Type::Success);
        row.answer(*controller);
        EXPECT_THAT(log, ElementsAre(row.event, "hide " + Name(row.type), "show 6")) << row.event;
        // Drops the Success dialog without an event, so the next row starts with nothing on
        // screen.
        controller->ShowDialog(Type::None);
    }
}

TEST_F(DataPolicyDialogs, TheConsentSwitchAndOkGiveWhetherAndHowTheStatusChanged) {
    // The status at OK is compared with the one shown, not with the number of flips: ACCEPT
    // flipped twice gives "sync 0 1", unchanged. An untouched NO_RESPONSE stays 0 and does not
    // turn into a denial, though its switch stands at OFF. One flip makes it ACCEPT, "sync 1 1".
    const struct {
        ConsentStatus shown;
        int flips;
        const char* result;
        const char* caption;
    } cases[] = {
        {ConsentStatus::ACCEPT, 0, "sync 0 1", "ON"},      {ConsentStatus::ACCEPT, 1, "sync 1 2", "OFF"},
        {ConsentStatus::ACCEPT, 2, "sync 0 1", "ON"},      {ConsentStatus::DENY, 0, "sync 0 2", "OFF"},
        {ConsentStatus::DENY, 1, "sync 1 1", "ON"},        {ConsentStatus::NO_RESPONSE, 0, "sync 0 0", "OFF"},
        {ConsentStatus::NO_RESPONSE, 1, "sync 1 1", "ON"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.result);
        // Every row opens the same dialog again, so the switch and caption must be set from the
        // options on each show and not carried over from the last row.
        const Ref<ConsentDialog> consent =
            Open<ConsentDialog>(Type::Consent, DialogOptionsMap{{DialogOptions::CONSENT_STATUS, row.shown}});
        const Ref<SwitchButton> toggle = consent->consentChangeStatusButton->GetComponent<SwitchButton>();
        EXPECT_EQ(toggle->IsChecked(), row.shown == ConsentStatus::ACCEPT);
        EXPECT_EQ(consent->consentStatusTitle->GetText(), row.shown == ConsentStatus::ACCEPT ? "ON" : "OFF");
        EXPECT_FALSE(consent->footerAllowDeny->IsActiveSelf());
        EXPECT_TRUE(consent->footerOk->IsActiveSelf());
        for (int flip = 0; flip < row.flips; ++flip)
            Click(consent->consentChangeStatusButton);
        EXPECT_EQ(consent->consentStatusTitle->GetText(), row.caption);
        // The knob's place and the two backgrounds must follow the switch together: the knob is at
        // 46 when checked and at -2 otherwise.
        EXPECT_EQ(toggle->handle->anchor->offset.x, toggle->IsChecked() ? 46 : -2);
        EXPECT_EQ(toggle->backgroundOn->IsActiveSelf(), toggle->IsChecked());
        EXPECT_EQ(toggle->backgroundOff->IsActiveSelf(), !toggle->IsChecked());
        Click(consent->okButton);
        EXPECT_THAT(log, ElementsAre(row.result, "hide 2"));
    }
}

TEST_F(DataPolicyDialogs, TheConsentBodyOpensOnlyTheLegalAdsLink) {
    const Ref<ConsentDialog> consent = Open<ConsentDialog>(Type::Consent);
    EXPECT_THAT(consent->consentBody->GetText(), HasSubstr("from Voriv Tumlins and our ad partners"));
    // A privacy-policy link that an override puts into the body is turned into the legal-ads one.
    Translator::Instance().SetTranslationsFromJSON(
        R"({"languageText":{"language":"English","Consent_Body":"Read <link=\"privacyPolicyLink\">this</link> and <link=\"quorvexPrivacyPolicyLink\">that</link>."}})");
    // Both link ids in the override become legalAds while the words around them stay, so no link
    // in the consent body can lead to a policy page.
    EXPECT_EQ(ConsentDialog::BodyText(), R"(Read <link="legalAds">this</link> and <link="legalAds">that</link>.)");
    // The override sits in the translator that all tests share. Going to another language and back
    // brings the regular English texts in again.
    Translator::SwitchTranslation(SupportedLanguage::DE);
    Translator::SwitchTranslation(SupportedLanguage::EN);
}

TEST_F(DataPolicyDialogs, ThePrivacySettingsFitTheirButtonsAndLeadOn) {
    // SKIP_CONSENT takes the consent button away, and the sheet becomes 100 units lower for it:
    // 547 here against 647 with the button.
    const Ref<PrivacySettingsDialog> settings =
        Open<PrivacySettingsDialog>(Type::PrivacySettings, DialogOptionsMap{{DialogOptions::SKIP_CONSENT, true}});
    const Ref<Widget> sheet = settings->GetComponent<Widget>();
    // The room between the sheet's edge and the nearest button, in the sheet's own units.
    const auto clearance = [&] {
        // The layout has to settle before the rectangles are read, as the sheet's height changes
        // with the buttons shown.
        Engine::Step();
        const Rect frame = sheet->ScreenRect();
        // Starts from the full height, which no gap inside the sheet can exceed. Each visible
        // button then lowers it to its smaller distance from the top or bottom edge, and a button
        // that sticks out makes it negative.
        float least = frame.Height();
        for (const Ref<Button>& button :
             {settings->termsOfServiceButton, settings->privacySettingsButton, settings->changeConsentStatusButton,
              settings->showMyDataButton, settings->deleteMyDataButton})
            if (button->Object()->IsActiveSelf()) {
                const Rect drawn = button->GetComponent<Widget>()->ScreenRect();
                least = std::min({least, drawn.min.y - frame.min.y, frame.max.y - drawn.max.y});
            }
        // Turns screen units into the sheet's own, so the limit holds at any screen size. A sheet
        // 547 high that is drawn 1094 high turns a gap of 100 into 50.
        return least * sheet->Height() / frame.Height();
    };
    // The buttons stay clear of the frame, whose border takes about a third of the sheet's padding of 54.
    constexpr float kLeastRoom = 36;
    EXPECT_GE(clearance(), kLeastRoom);
    const float width = sheet->Width();
    EXPECT_FALSE(settings->changeConsentStatusButton->Object()->IsActiveSelf());
    EXPECT_EQ(sheet->Height(), 547);
    // No status was passed in the options, and NO_RESPONSE is what the dialog takes then.
    EXPECT_EQ(settings->consentStatus, ConsentStatus::NO_RESPONSE);
    EXPECT_EQ(Caption(settings->termsOfServiceButton), "TERMS OF SERVICE");
    EXPECT_TRUE(settings->logo->picture);

    // The button asks for the terms and then hides the dialog, unlike a link in a body text, which
    // leaves its dialog shown.
    Click(settings->termsOfServiceButton);
    EXPECT_THAT(log, ElementsAre("open terms 3", "hide 3"));

    Open<PrivacySettingsDialog>(Type::PrivacySettings,
                                DialogOptionsMap{{DialogOptions::CONSENT_STATUS, ConsentStatus::DENY}});
    EXPECT_TRUE(settings->changeConsentStatusButton->Object()->IsActiveSelf());
    EXPECT_EQ(sheet->Height(), 647);
    EXPECT_EQ(sheet->Width(), width);
    EXPECT_GE(clearance(), kLeastRoom);
    // The consent dialog replaces the settings, so there is a "show 2" but no "hide 3". The status
    // the settings were given is passed on, and the consent switch therefore starts from the
    // player's real choice.
    Click(settings->changeConsentStatusButton);
    EXPECT_THAT(log, ElementsAre("show 2"));
    const Ref<ConsentDialog> consent = Dialog<ConsentDialog>(Type::Consent);
    EXPECT_EQ(consent->consentStatus, ConsentStatus::DENY);
    EXPECT_FALSE(settings->Object()->IsActiveSelf());

    // The delete button leads on in the same silent way: the settings make room for DeleteMyData
    // and no hide is raised.
    Open<PrivacySettingsDialog>(Type::PrivacySettings);
    Click(settings->deleteMyDataButton);
    EXPECT_EQ(controller->CurrentDialogType(), Type::DeleteMyData);
    EXPECT_THAT(log, ElementsAre("show 7"));
}

// The two deleting dialogs share their workings; each keeps its own texts and the controller's operation of its own.
TEST_F(DataPolicyDialogs, TheTwoDeletingDialogsAnswerThroughTheirOwnOperationAndTexts) {
    // The two dialogs name their widgets differently. This gathers the matching ones under common
    // names, so that the same checks can run on both.
    struct Sheet {
        Ref<Label> title, body, confirmationBody;
        Ref<Button> yes, cancel, close;
    };
    const auto request = [this] {
        const Ref<DeleteMyDataDialog> d = Open<DeleteMyDataDialog>(Type::DeleteMyData);
        return Sheet{d->deleteMyDataTitle, d->deleteMyDataBody, d->deleteMyDataConfirmationBody,
                     d->yesButton,         d->cancelButton,     d->closeButton};
    };
    const auto confirm = [this] {
        const auto d = Open<DeleteMyDataConfirmationDialog>(Type::DeleteMyDataConfirmation);
        return Sheet{d->deleteMyDataConfirmationTitle,
                     d->deleteMyDataConfirmationBody,
                     d->deleteMyDataConfirmationConfirmationBody,
                     d->yesButton,
                     d->cancelButton,
                     d->closeButton};
    };
    const struct {
        std::function<Sheet()> open;
        const char* title;
        const char* question;
        std::string yes, no, hide;
    } cases[] = {
        {request, "Delete My Data", "Are you sure you want to delete your data?", "delete 1", "delete 0", "hide 7"},
        {confirm, "Deleting your data is irreversible.", "<b>Are you sure?</b>", "delete confirmed 1",
         "delete confirmed 0", "hide 8"},
    };
    for (const auto& row : cases) {
        const Sheet sheet = row.open();
        EXPECT_EQ(sheet.title->GetText(), row.title);
        EXPECT_THAT(sheet.body->GetText(), HasSubstr("lose all"));
        EXPECT_EQ(sheet.confirmationBody->GetText(), row.question);
        EXPECT_EQ(Caption(sheet.yes), "YES");
        EXPECT_EQ(Caption(sheet.cancel), "CANCEL");
        Click(sheet.yes);
        EXPECT_THAT(log, ElementsAre(row.yes, row.hide));
        // The answer has hidden the dialog, so it is opened again, which clears the log as well.
        // The widgets gathered before remain valid because the same dialog object comes back.
        row.open();
        Click(sheet.cancel);
        EXPECT_THAT(log, ElementsAre(row.no, row.hide));
        row.open();
        // Closing is not the same as refusing: neither "delete 0" nor "delete confirmed 0" is
        // raised, only the hide marked as closed.
        Click(sheet.close);
        EXPECT_THAT(log, ElementsAre(row.hide + " closed"));
    }
}

TEST_F(DataPolicyDialogs, TheEmailCheckTakesTheWholeAddress) {
    for (const char* good : {"a@b.cd", "first.last-x_1@mail.example.info", "x@y-z.co", "a.b@c.d.efgh"})
        EXPECT_TRUE(ShowMyDataDialog::isValidEmail(std::string(good))) << good;
    for (const char* bad : {"", "ab.cd", "a@bcd", "a@b.c", "a@b.abcde", "a b@c.de", "a@b.cd\n", "a@b.cd x", "@b.cd"})
        EXPECT_FALSE(ShowMyDataDialog::isValidEmail(std::string(bad))) << bad;
    // No address at all counts as a bad one, so callers need not test for it first.
    EXPECT_FALSE(ShowMyDataDialog::isValidEmail(std::nullopt));
}

TEST_F(DataPolicyDialogs, ShowMyDataAnswersBadInputInTheDialog) {
    const Ref<ShowMyDataDialog> dialog = Open<ShowMyDataDialog>(Type::ShowMyData);
    EXPECT_FALSE(dialog->errorMessage->Object()->IsActiveSelf());
    // The step lets the text change take effect before the click. Since a change hides the error,
    // one that came through late could hide the message this click brings up.
    dialog->emailInputField->SetText("not an address");
    Engine::Step();
    Click(dialog->submitButton);
    Engine::Step();
    EXPECT_TRUE(dialog->errorMessage->Object()->IsActiveSelf());
    EXPECT_EQ(dialog->errorMessage->GetText(), "Please enter a valid e-mail");
    // Bad input is dealt with inside the dialog: no event and no hide, so a queue behind it does
    // not move on.
    EXPECT_THAT(log, IsEmpty());
    // Typing hides the error.
    dialog->emailInputField->SetText("me@home.org");
    Engine::Step();
    EXPECT_FALSE(dialog->errorMessage->Object()->IsActiveSelf());
    Click(dialog->submitButton);
    EXPECT_THAT(log, ElementsAre("email me@home.org", "hide 4"));

    // The enter-code button ends the dialog, with no address when the field holds none.
    Open<ShowMyDataDialog>(Type::ShowMyData);
    // The field is emptied on each show, so the address sent a moment ago does not come back.
    EXPECT_EQ(dialog->emailInputField->GetText(), "");
    // This is no full address, yet this button neither complains nor passes it on: the request
    // goes out without one and the dialog closes.
    dialog->emailInputField->SetText("me@home");
    Click(dialog->enterCodeButton);
    EXPECT_THAT(log, ElementsAre("has code -", "hide 4"));
}

TEST_F(DataPolicyDialogs, AConfirmationWithoutAnAddressAsksForOneWithTheErrorShown) {
    int loads = 0;
    // A code cannot be confirmed without knowing the address it belongs to, so ShowMyData is shown
    // in place of the confirmation. The load callback is not called, since the dialog asked for
    // never appears, and only "show 4" is logged.
    controller->ShowDialog(Type::Confirmation, std::nullopt, [&] { ++loads; });
    Engine::Step();
    EXPECT_EQ(controller->CurrentDialogType(), Type::ShowMyData);
    EXPECT_EQ(loads, 0);
    EXPECT_THAT(log, ElementsAre("show 4"));
    EXPECT_TRUE(Dialog<ShowMyDataDialog>(Type::ShowMyData)->errorMessage->Object()->IsActiveSelf());
    EXPECT_FALSE(controller->confirmationDialog->IsActiveSelf());

    const Ref<ConfirmationDialog> dialog = Open<ConfirmationDialog>(
        Type::Confirmation, DialogOptionsMap{{DialogOptions::CONFIRMATION_EMAIL, std::string("me@home.org")}});
    EXPECT_FALSE(dialog->errorMessage->Object()->IsActiveSelf());
    // The code field is still empty, which counts as an invalid code and keeps the dialog open.
    Click(dialog->submitButton);
    EXPECT_TRUE(dialog->errorMessage->Object()->IsActiveSelf());
    EXPECT_EQ(dialog->errorMessage->GetText(), "Please enter a valid code");
    // The code is passed on as typed, spaces included. That is why the log has two spaces before
    // 12, one from the log line and one from the input.
    dialog->codeInputField->SetText(" 12 ");
    Click(dialog->submitButton);
    EXPECT_THAT(log, ElementsAre("code me@home.org  12 ", "hide 5"));
}

TEST_F(DataPolicyDialogs, TheErrorDialogPicksItsTextsAnewOnEachShow) {
    const Ref<ErrorDialog> dialog =
        Open<ErrorDialog>(Type::Error, DialogOptionsMap{{DialogOptions::CONNECTION_ERROR, true}});
    EXPECT_EQ(dialog->errorTitle->GetText(), "Connection Error");
    // Needed between the two shows: asking for the type already on screen is ignored, and the
    // texts would not be picked again.
    controller->ShowDialog(Type::None);
    Open<ErrorDialog>(Type::Error);
    EXPECT_EQ(dialog->errorTitle->GetText(), "Something went wrong");
    EXPECT_EQ(Caption(dialog->okButton), "OK");
    // An option of the wrong kind is the caller's mistake.
    controller->ShowDialog(Type::None);
    // A text where a flag belongs makes the show throw, so a wrong option is noticed at the call
    // and not taken for false.
    EXPECT_ANY_THROW(
        controller->ShowDialog(Type::Error, DialogOptionsMap{{DialogOptions::CONNECTION_ERROR, std::string("yes")}}));
}

TEST_F(DataPolicyDialogs, ComingBackToTheFrontSwitchesToTheDeviceLanguage) {
    const Ref<DeleteMyDataDialog> dialog = Open<DeleteMyDataDialog>(Type::DeleteMyData);
    EXPECT_EQ(Caption(dialog->yesButton), "YES");
    // Changing the locale alone does nothing. The dialog looks at it when the application comes
    // back, so the call with true keeps English and the one with false switches to Japanese.
    Application::SetSystemLocale("ja_JP");
    dialog->OnApplicationPause(true);
    EXPECT_EQ(Translator::Instance().Language(), SupportedLanguage::EN);
    dialog->OnApplicationPause(false);
    EXPECT_EQ(Translator::Instance().Language(), SupportedLanguage::JP);
    EXPECT_TRUE(Translator::Instance().NeedsCustomFont());
    // The caption changes on the open dialog, with no need to show it again.
    EXPECT_EQ(Caption(dialog->yesButton), "はい");
    // For this locale the texts come out in English, and the Japanese ones must not linger.
    Application::SetSystemLocale("pt_PT");
    dialog->OnApplicationPause(false);
    EXPECT_EQ(dialog->deleteMyDataTitle->GetText(), "Delete My Data");
    // The locale is shared by the run, so it is put back for the tests that follow.
    Application::SetSystemLocale("en_US");
}

// A point of the label that lies on the link of that id.
std::optional<Vec2> PointOnLink(const Ref<Label>& label, const std::string& id) {
    // Tries points two units apart, starting one unit inside the label, and returns the first that
    // hits. The grid must stay finer than a letter. Nothing is returned when the link is not
    // drawn, and callers assert on that.
    const Rect area = label->ScreenRect();
    for (float y = area.min.y + 1; y < area.max.y; y += 2)
        for (float x = area.min.x + 1; x < area.max.x; x += 2)
            if (RichTextLinks::LinkAt(label, {x, y}) == id)
                return Vec2(x, y);
    return std::nullopt;
}

TEST_F(DataPolicyDialogs, ALinksLettersAreFoundWhereTheLabelDrawsThem) {
    const RichTextLinks::Letters letters =
        RichTextLinks::Read("<color=#91959D>Go <color=#1078FC><b><link=\"a\">here</link></b></color> or "
                            "[u]<link=\"b\">x</link>[/u]<no></color>");
    // Known tags vanish from the letters, in angle or square brackets, but the unknown <no> is
    // kept as plain text.
    EXPECT_EQ(Text::FromCodePoints(letters.codes), "Go here or x<no>");
    EXPECT_THAT(letters.ids, ElementsAre("a", "b"));
    // One entry for each remaining letter: -1 outside links, otherwise the link's place in ids.
    // "Go " gives three times -1, "here" four times 0, " or " four times -1, "x" gives 1 and
    // "<no>" four times -1, 16 in all.
    EXPECT_THAT(letters.links, ElementsAre(-1, -1, -1, 0, 0, 0, 0, -1, -1, -1, -1, 1, -1, -1, -1, -1));

    // Along one line, in a wrapped paragraph and in a shrunk one, both links are found where their letters stand.
    const struct {
        // A width of 0 leaves the label's size alone, and a height of 0 beside a width means 200.
        // The three boxes give the single line, the wrapped and the shrunk case in that order.
        float width;
        float height;
    } boxes[] = {{0, 0}, {300, 0}, {220, 60}};
    for (const auto& box : boxes) {
        const UiNode node =
            UiNode(screen->Object())
                .Label("Linked", "Read <link=\"terms\">these terms</link> and then <link=\"more\">those</link> again");
        if (box.width > 0)
            node.Size(box.width, box.height > 0 ? box.height : 200);
        const Ref<Label> label = node;
        Engine::Step();
        const Rect area = label->ScreenRect();
        // The scan runs from the top down and from left to right, noting each link once at its
        // first hit. The links must therefore be met in reading order, "terms" before "more".
        std::vector<std::string> met;
        for (float y = area.max.y - 0.5f; y > area.min.y; y -= 1)
            for (float x = area.min.x + 0.5f; x < area.max.x; x += 1)
                if (const std::string link = RichTextLinks::LinkAt(label, {x, y});
                    !link.empty() && std::ranges::find(met, link) == met.end())
                    met.push_back(link);
        EXPECT_THAT(met, ElementsAre("terms", "more")) << box.width;
        // A point one full height from the centre lies outside the label and belongs to no link.
        EXPECT_EQ(RichTextLinks::LinkAt(label, area.Center() + Vec2(0, area.Height())), "");
        DestroyImmediate(label->Object());
    }
}

TEST_F(DataPolicyDialogs, ATapOnALinkAsksForItAndLeavesTheDialogShown) {
    const Ref<NoticeDialog> notice = Open<NoticeDialog>(Type::Notice);
    Engine::Step();
    const Ref<TextClickHandler> handler = notice->noticeBody->GetComponent<TextClickHandler>();
    for (const char* id : {"tosLink", "privacyPolicyLink"}) {
        const std::optional<Vec2> point = PointOnLink(notice->noticeBody, id);
        ASSERT_TRUE(point) << id;
        handler->HandleClick(*point);
    }
    // A tap just outside the label finds no link. It raises no event, so the log below holds the
    // two link taps only.
    handler->HandleClick(notice->noticeBody->ScreenRect().min - Vec2(5, 5));
    EXPECT_EQ(handler->dialogRoot, notice->Object());
    // Neither request is followed by a hide: the player can read the linked page and still has the
    // notice to answer.
    EXPECT_THAT(log, ElementsAre("open terms 1", "open privacy 1"));
    EXPECT_EQ(controller->CurrentDialogType(), Type::Notice);

    const Ref<ConsentDialog> consent = Open<ConsentDialog>(Type::Consent);
    Engine::Step();
    const std::optional<Vec2> ads = PointOnLink(consent->consentBody, "legalAds");
    ASSERT_TRUE(ads);
    consent->consentBody->GetComponent<TextClickHandler>()->HandleClick(*ads);
    EXPECT_THAT(log, ElementsAre("open ads 2"));
    // A handler that cannot find its dialog or label logs an error, so an empty list shows that
    // both bodies are set up properly.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DataPolicyDialogs, TheLinkHandlerLooksForItsDialogFourParentsUp) {
    const Ref<NoticeDialog> notice = Open<NoticeDialog>(Type::Notice);
    // Three objects between the label and the dialog: found. Four: out of reach.
    for (const int between : {3, 4}) {
        // Builds a chain of objects below the dialog and hangs the label on its end. With three
        // between, the dialog is the label's fourth parent; with four it is the fifth, and the
        // handler gives up before reaching it.
        Ref<SceneObject> parent = notice->Object();
        for (int i = 0; i < between; ++i)
            parent = CreateWidget(Concat("Level", i), parent)->Object();
        const Ref<SceneObject> labelObject = SceneObject::Create("Text", parent);
        labelObject->AddComponent<Label>()->SetText("no links");
        const Ref<TextClickHandler> handler = labelObject->AddComponent<TextClickHandler>();
        errors.clear();
        // The label has no links, so the tap can raise no request. What it shows is whether the
        // handler found its dialog.
        handler->HandleClick({0, 0});
        EXPECT_EQ(handler->dialogRoot ? handler->dialogRoot->Name() : "", between == 3 ? "NoticeDialog" : "");
        EXPECT_EQ(errors.size(), between == 3 ? 0u : 1u);
    }
    // The list was emptied at the start of each round, so this is the error from the round with
    // four objects.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("TextClickHandler should be used with IGDPRControllerAware.")));

    // Inside a dialog but without a label: its own error.
    const Ref<TextClickHandler> bare = SceneObject::Create("Bare", notice->Object())->AddComponent<TextClickHandler>();
    errors.clear();
    // The dialog is the direct parent here, so the search for it succeeds and only the missing
    // label is reported.
    bare->HandleClick({0, 0});
    EXPECT_THAT(errors, ElementsAre(HasSubstr("rich-text label")));
}

TEST_F(DataPolicyDialogs, EveryDialogWritesItsTextsAndLeavesNoBraces) {
    // Without an address, type 5 would bring up ShowMyData instead, and the check of the current
    // type would fail.
    const DialogOptionsMap address = {{DialogOptions::CONFIRMATION_EMAIL, std::string("a@b.cd")}};
    // Goes through all ten types with no hide between them, so each dialog is replaced by the next
    // one.
    for (int value = 1; value <= 10; ++value) {
        const Type type = static_cast<Type>(value);
        Open<Component>(type, address);
        EXPECT_EQ(controller->CurrentDialogType(), type);
        const Ref<SceneObject> object = controller->DialogObjectOf(type);
        // Every dialog must report its own type and this controller, because events carry the type
        // and the buttons answer through the controller.
        EXPECT_EQ(FindControllerAware(object)->GetDialogType(), type);
        EXPECT_EQ(FindControllerAware(object)->GetGDPRDialogController(), controller);
        for (const Ref<Label>& label : object->GetComponentsInChildren<Label>(true)) {
            // A brace left in a text is a sign of a placeholder that was never filled in.
            EXPECT_THAT(label->GetText(), Not(HasSubstr("{"))) << label->ObjectName();
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
