/*
 * Supplies the English data-policy texts by filling phraseMap once, during construction, with a
 * row for each of fifty Phrase keys. Titles, buttons and error messages are plain literals, while
 * the bodies that contain links are put together at run time from literals and the markup helpers.
 * {0} and {1} stay in the stored text, so a notice or consent body is ready to show only after its
 * names have been put in.
 */
#include "game/sdk/policy/PhraseMarkup.h"
#include "game/sdk/policy/Translator.h"

namespace QuorvexGames::Module::Services::DataPolicy::Localization {

using namespace Markup;
using P = Phrase;

// Some keys are easy to mix up. PrivacySettings_PrivacySettings holds the label PRIVACY POLICY,
// and the Confirmation rows deal with the emailed verification code, whereas the last question
// before deletion is in DeleteMyDataConfirmation. Error is the general failure message, while
// Connection_Error is for an action that needs an internet connection. The bodies also name
// buttons: ACCEPT in the notices, Agree and Decline in the consent text, Request New Code in the
// confirmation text, so those words have to follow their button rows.
EN::EN() {
    // Consent_Body and ShowMyData_Body write out the grey colour code instead of calling Grey, so
    // a new shade in Grey has to be repeated in these two rows. Consent_Body also gives its curly
    // quotes as universal character names, which do not depend on the encoding the compiler
    // assumes for the source file. The possessive is attached to the placeholder itself: with {0}
    // as Alpha, the notice for new players reads Alpha's Terms of Service and then Alpha's Privacy
    // Policy.
    phraseMap = {
        {P::Notice_Title, "Notice"},
        {P::Notice_BodyForNewPlayers, Grey("By tapping ACCEPT you agree to {0}'s " + Tos("Terms of Service") +
                                           " and acknowledge {0}'s " + Privacy("Privacy Policy") + " applies.")},
        {P::Notice_BodyForExistingPlayers,
         Grey("{0} is now part of the {1} family of games. By tapping ACCEPT you agree to {1}'s " +
              Tos("Terms of Service") + " and acknowledge {1}'s " + Privacy("Privacy Policy") + " applies.")},
        {P::Notice_Accept, "ACCEPT"},
        {P::Consent_Title, "Consent Notice"},
        // The only body whose grey tag stays open.
        {P::Consent_Body,
         "<color=#91959D>Protecting your information and respecting your privacy is incredibly important to us. We "
         "would like to ask for your consent to show you personalized advertising in this game, which helps us "
         "deliver a free-to-play game.\n\nBy clicking \u201CAgree\u201D you confirm that you are 16 years or older "
         "and would like to receive personalized advertising from {0} and our ad partners. If you click "
         "\u201CDecline\u201D you will continue to see ads, but they will not be personalized, except from ad "
         "partners who have obtained your consent on other apps or sites. For more information, please click " +
             LegalAds("here") + "."},
        {P::Consent_Accept, "Agree"},
        {P::Consent_Deny, "Decline"},
        {P::Consent_Ok, "Ok"},
        {P::Consent_On, "ON"},
        {P::Consent_Off, "OFF"},
        {P::ShowMyData_Title, "Show My Data"},
        {P::ShowMyData_Body, "<color=#91959D>Please enter your email address below to view your data.We will send "
                             "you a code to verify your email is correct. </color>"},
        {P::ShowMyData_EmailTitle, "Email"},
        {P::ShowMyData_EnterCode, "ENTER CODE"},
        {P::ShowMyData_Submit, "SUBMIT"},
        {P::ShowMyData_EmailMessage, "Please enter a valid e-mail"},
        {P::PrivacySettings_TermsOfService, "TERMS OF SERVICE"},
        {P::PrivacySettings_PrivacySettings, "PRIVACY POLICY"},
        {P::PrivacySettings_DeleteMyData, "DELETE MY DATA"},
        {P::PrivacySettings_ShowMyData, "SHOW MY DATA"},
        {P::PrivacySettings_ChangeConsentStatus, "CHANGE CONSENT STATUS"},
        {P::DeleteMyData_Title, "Delete My Data"},
        {P::DeleteMyData_Body, Grey("If you delete your data you will lose all progress and be unable to continue "
                                    "your current game.")},
        {P::DeleteMyData_ConfirmationBody, "Are you sure you want to delete your data?"},
        {P::DeleteMyData_Yes, "YES"},
        {P::DeleteMyData_Cancel, "CANCEL"},
        {P::DeleteMyDataConfirmation_Title, "Deleting your data is irreversible."},
        {P::DeleteMyDataConfirmation_Body, Grey("You will lose all of your progress.")},
        {P::DeleteMyDataConfirmation_ConfirmationBody, "<b>Are you sure?</b>"},
        {P::DeleteMyDataConfirmation_Yes, "YES"},
        {P::DeleteMyDataConfirmation_Cancel, "CANCEL"},
        {P::DeletedData_Title, "We are sorry to see you go"},
        {P::DeletedData_Body, Grey("Your data deletion request has been put in the queue.\n If you want to play "
                                   "again, please re-launch the application.")},
        {P::DeletedData_Ok, "OK"},
        {P::Success_Title, "Success"},
        {P::Success_Body, Grey("Email successfully verified. A copy of your data will be sent to your email address "
                               "soon.")},
        {P::Success_Ok, "OK"},
        {P::Confirmation_Title, "Confirmation"},
        {P::Confirmation_Body,
         Grey("Please enter the verification code you received in order to receive your data. This may take a "
              "while, so please also check your spam folder. If you have not yet received a code, tap Request New "
              "Code and a new one will be sent to the email provided.")},
        {P::Confirmation_Code, "Code"},
        {P::Confirmation_RequestNewCode, "REQUEST NEW CODE"},
        {P::Confirmation_Submit, "SUBMIT"},
        {P::Confirmation_CodeMessage, "Please enter a valid code"},
        {P::Error_Title, "Something went wrong"},
        {P::Error_Body, "We couldn't handle your request. Please check your connection and try again."},
        {P::Error_Ok, "OK"},
        {P::Connection_Error_Title, "Connection Error"},
        {P::Connection_Error_Body, "The action you are trying to perform requires an active internet connection. "
                                   "Please check your connection and try again."},
        {P::Connection_Error_Ok, "OK"},
    };
}

} // namespace QuorvexGames::Module::Services::DataPolicy::Localization
