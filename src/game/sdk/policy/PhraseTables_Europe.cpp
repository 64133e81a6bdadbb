/*
 * Builds the data-policy texts in German, Spanish, French and Italian, with one constructor per
 * language that assigns a complete table to phraseMap. The four tables carry the same fifty keys
 * in the same order, so a key added to one needs a row in the others too. Text without links is
 * mostly a plain literal, while bodies pass through the markup helpers as the table is built, and
 * the placeholders {0} and {1} remain in the result for replacement before display. Accented
 * letters stand directly in the literals, so the compiler has to read this source in the encoding
 * it was saved in.
 */
#include "game/sdk/policy/PhraseMarkup.h"
#include "game/sdk/policy/Translator.h"

namespace QuorvexGames::Module::Services::DataPolicy::Localization {

using namespace Markup;
using P = Phrase;

// The German sentences wrap around their links. In "stimmst du den ... zu" the second part of the
// verb comes after the link and the placeholder, so the literal that follows Tos must keep "zu",
// and in "dass die ... gilt" the verb comes last, after Privacy and its name. The articles "den"
// and "die" agree with Nutzungsbedingungen and Datenschutzerklärung, so another label may need
// another article in the literal before it. With {0} as Alpha the first part reads "stimmst du den
// Nutzungsbedingungen von Alpha zu". Bodies address the player as "du", a form that new rows have
// to share.
DE::DE() {
    // Grey encloses a whole body, and each link opens its own blue colour inside it. The closing
    // tag that Link adds ends only the blue, so the words after a link, such as "von {0} zu",
    // carry on in grey until the closing tag that Grey puts at the very end. This works only while
    // the tags stay nested, so a literal in the middle must not open or close a colour by itself.
    // Notice_BodyForNewPlayers therefore has one grey span with two blue ones inside, Consent_Body
    // has one grey span with a single blue one, and Success_Body has only the grey.
    phraseMap = {
        {P::Notice_Title, "Hinweis"},
        {P::Notice_BodyForNewPlayers,
         Grey("Durch Tippen auf AKZEPTIEREN stimmst du den " + Tos("Nutzungsbedingungen") +
              " von {0} zu und bestätigst, dass die " + Privacy("Datenschutzerklärung") + " von {0} gilt.")},
        {P::Notice_BodyForExistingPlayers,
         Grey("{0} gehört jetzt zur Spielefamilie von {1}. Durch Tippen auf AKZEPTIEREN stimmst du den " +
              Tos("Nutzungsbedingungen") + " von {1} zu und bestätigst, dass die " + Privacy("Datenschutzerklärung") +
              " von {1} gilt.")},
        {P::Notice_Accept, "AKZEPTIEREN"},
        {P::Consent_Title, "Einwilligungshinweis"},
        {P::Consent_Body,
         Grey("Der Schutz deiner Daten und die Achtung deiner Privatsphäre sind uns sehr wichtig. Wir möchten dich "
              "um deine Einwilligung bitten, dir in diesem Spiel personalisierte Werbung zu zeigen. Das hilft uns, "
              "das Spiel kostenlos anzubieten.\n\nMit einem Klick auf „Zustimmen“ bestätigst du, dass du mindestens "
              "16 Jahre alt bist und personalisierte Werbung von {0} und unseren Werbepartnern erhalten möchtest. "
              "Wenn du „Ablehnen“ wählst, siehst du weiterhin Werbung, die jedoch nicht personalisiert ist – außer "
              "von Werbepartnern, die deine Einwilligung in anderen Apps oder auf anderen Websites erhalten haben. "
              "Weitere Informationen findest du " +
              LegalAds("hier") + ".")},
        {P::Consent_Accept, "Zustimmen"},
        {P::Consent_Deny, "Ablehnen"},
        {P::Consent_Ok, "OK"},
        {P::Consent_On, "AN"},
        {P::Consent_Off, "AUS"},
        {P::ShowMyData_Title, "Meine Daten anzeigen"},
        {P::ShowMyData_Body, Grey("Bitte gib unten deine E-Mail-Adresse ein, um deine Daten einzusehen. Wir senden "
                                  "dir einen Code, um zu prüfen, dass deine E-Mail-Adresse stimmt.")},
        {P::ShowMyData_EmailTitle, "E-Mail"},
        {P::ShowMyData_EnterCode, "CODE EINGEBEN"},
        {P::ShowMyData_Submit, "SENDEN"},
        {P::ShowMyData_EmailMessage, "Bitte gib eine gültige E-Mail-Adresse ein"},
        {P::PrivacySettings_TermsOfService, "NUTZUNGSBEDINGUNGEN"},
        {P::PrivacySettings_PrivacySettings, "DATENSCHUTZERKLÄRUNG"},
        {P::PrivacySettings_DeleteMyData, "MEINE DATEN LÖSCHEN"},
        {P::PrivacySettings_ShowMyData, "MEINE DATEN ANZEIGEN"},
        {P::PrivacySettings_ChangeConsentStatus, "EINWILLIGUNG ÄNDERN"},
        {P::DeleteMyData_Title, "Meine Daten löschen"},
        {P::DeleteMyData_Body, Grey("Wenn du deine Daten löschst, verlierst du deinen gesamten Fortschritt und "
                                    "kannst dein aktuelles Spiel nicht fortsetzen.")},
        {P::DeleteMyData_ConfirmationBody, "Bist du sicher, dass du deine Daten löschen möchtest?"},
        {P::DeleteMyData_Yes, "JA"},
        {P::DeleteMyData_Cancel, "ABBRECHEN"},
        {P::DeleteMyDataConfirmation_Title, "Löschen ist endgültig."},
        {P::DeleteMyDataConfirmation_Body, Grey("Du verlierst deinen gesamten Fortschritt.")},
        {P::DeleteMyDataConfirmation_ConfirmationBody, "<b>Bist du sicher?</b>"},
        {P::DeleteMyDataConfirmation_Yes, "JA"},
        {P::DeleteMyDataConfirmation_Cancel, "ABBRECHEN"},
        {P::DeletedData_Title, "Schade, dass du gehst"},
        {P::DeletedData_Body, Grey("Deine Anfrage zum Löschen deiner Daten wurde in die Warteschlange gestellt.\n "
                                   "Wenn du wieder spielen möchtest, starte die App bitte neu.")},
        {P::DeletedData_Ok, "OK"},
        {P::Success_Title, "Erfolgreich"},
        {P::Success_Body, Grey("Deine E-Mail-Adresse wurde bestätigt. Eine Kopie deiner Daten wird in Kürze an "
                               "deine E-Mail-Adresse gesendet.")},
        {P::Success_Ok, "OK"},
        {P::Confirmation_Title, "Bestätigung"},
        {P::Confirmation_Body,
         Grey("Bitte gib den Bestätigungscode ein, den du erhalten hast, um deine Daten zu bekommen. Das kann eine "
              "Weile dauern, sieh bitte auch in deinem Spam-Ordner nach. Falls du noch keinen Code erhalten hast, "
              "tippe auf „Neuen Code anfordern“, dann wird ein neuer an die angegebene E-Mail-Adresse gesendet.")},
        {P::Confirmation_Code, "Code"},
        {P::Confirmation_RequestNewCode, "NEUEN CODE ANFORDERN"},
        {P::Confirmation_Submit, "SENDEN"},
        {P::Confirmation_CodeMessage, "Bitte gib einen gültigen Code ein"},
        {P::Error_Title, "Etwas ist schiefgelaufen"},
        {P::Error_Body, "Wir konnten deine Anfrage nicht bearbeiten. Bitte prüfe deine Verbindung und versuche es "
                        "erneut."},
        {P::Error_Ok, "OK"},
        {P::Connection_Error_Title, "Verbindungsfehler"},
        {P::Connection_Error_Body, "Für diese Aktion brauchst du eine aktive Internetverbindung. Bitte prüfe deine "
                                   "Verbindung und versuche es erneut."},
        {P::Connection_Error_Ok, "OK"},
    };
}

// Several Spanish rows differ in case alone, though each has its own key. Notice_Accept is ACEPTAR
// and the notice bodies name it in capitals, while Consent_Accept is Aceptar and the consent body
// quotes it that way, next to «Rechazar» from Consent_Deny. Consent_Ok is Vale, but the other
// confirming buttons are VALE. SÍ serves both as the on state in Consent_On, paired with NO, and
// as the yes button of the two deletion steps, paired with CANCELAR. Replacing such a word across
// the table would therefore change unrelated screens, so edit by key and then check the body that
// names the button.
ES::ES() {
    // Nine bodies pass through Grey: the two notices, consent, ShowMyData, DeleteMyData,
    // DeleteMyDataConfirmation, DeletedData, Success and Confirmation. The other rows carry no
    // colour tag, and that includes some that read like body text, namely Error_Body,
    // Connection_Error_Body and DeleteMyData_ConfirmationBody, so their colour is left to whatever
    // displays them. DeleteMyDataConfirmation_ConfirmationBody is the one row with bold tags
    // written by hand; elsewhere bold comes from Link. The deletion question thus appears twice,
    // first plain in "¿Seguro que quieres eliminar tus datos?" and then bold in "¿Estás seguro?",
    // and a translation should keep those two strengths apart.
    phraseMap = {
        {P::Notice_Title, "Aviso"},
        {P::Notice_BodyForNewPlayers,
         Grey("Al tocar ACEPTAR, aceptas los " + Tos("Términos del servicio") +
              " de {0} y reconoces que se aplica la " + Privacy("Política de privacidad") + " de {0}.")},
        {P::Notice_BodyForExistingPlayers,
         Grey("{0} ahora forma parte de la familia de juegos de {1}. Al tocar ACEPTAR, aceptas los " +
              Tos("Términos del servicio") + " de {1} y reconoces que se aplica la " +
              Privacy("Política de privacidad") + " de {1}.")},
        {P::Notice_Accept, "ACEPTAR"},
        {P::Consent_Title, "Aviso de consentimiento"},
        {P::Consent_Body,
         Grey("Proteger tu información y respetar tu privacidad es muy importante para nosotros. Queremos pedirte "
              "tu consentimiento para mostrarte publicidad personalizada en este juego, lo que nos ayuda a ofrecerlo "
              "gratis.\n\nAl hacer clic en «Aceptar», confirmas que tienes 16 años o más y que quieres recibir "
              "publicidad personalizada de {0} y de nuestros socios publicitarios. Si eliges «Rechazar», seguirás "
              "viendo anuncios, pero no serán personalizados, salvo los de socios publicitarios que hayan obtenido "
              "tu consentimiento en otras aplicaciones o sitios web. Para obtener más información, haz clic " +
              LegalAds("aquí") + ".")},
        {P::Consent_Accept, "Aceptar"},
        {P::Consent_Deny, "Rechazar"},
        {P::Consent_Ok, "Vale"},
        {P::Consent_On, "SÍ"},
        {P::Consent_Off, "NO"},
        {P::ShowMyData_Title, "Ver mis datos"},
        {P::ShowMyData_Body, Grey("Introduce tu dirección de correo electrónico para ver tus datos. Te enviaremos un "
                                  "código para comprobar que tu correo es correcto.")},
        {P::ShowMyData_EmailTitle, "Correo electrónico"},
        {P::ShowMyData_EnterCode, "INTRODUCIR CÓDIGO"},
        {P::ShowMyData_Submit, "ENVIAR"},
        {P::ShowMyData_EmailMessage, "Introduce un correo electrónico válido"},
        {P::PrivacySettings_TermsOfService, "TÉRMINOS DEL SERVICIO"},
        {P::PrivacySettings_PrivacySettings, "POLÍTICA DE PRIVACIDAD"},
        {P::PrivacySettings_DeleteMyData, "ELIMINAR MIS DATOS"},
        {P::PrivacySettings_ShowMyData, "VER MIS DATOS"},
        {P::PrivacySettings_ChangeConsentStatus, "CAMBIAR CONSENTIMIENTO"},
        {P::DeleteMyData_Title, "Eliminar mis datos"},
        {P::DeleteMyData_Body, Grey("Si eliminas tus datos, perderás todo tu progreso y no podrás continuar tu "
                                    "partida actual.")},
        {P::DeleteMyData_ConfirmationBody, "¿Seguro que quieres eliminar tus datos?"},
        {P::DeleteMyData_Yes, "SÍ"},
        {P::DeleteMyData_Cancel, "CANCELAR"},
        {P::DeleteMyDataConfirmation_Title, "La eliminación es definitiva."},
        {P::DeleteMyDataConfirmation_Body, Grey("Perderás todo tu progreso.")},
        {P::DeleteMyDataConfirmation_ConfirmationBody, "<b>¿Estás seguro?</b>"},
        {P::DeleteMyDataConfirmation_Yes, "SÍ"},
        {P::DeleteMyDataConfirmation_Cancel, "CANCELAR"},
        {P::DeletedData_Title, "Sentimos que te vayas"},
        {P::DeletedData_Body, Grey("Tu solicitud de eliminación de datos se ha puesto en cola.\n Si quieres volver a "
                                   "jugar, reinicia la aplicación.")},
        {P::DeletedData_Ok, "VALE"},
        {P::Success_Title, "¡Listo!"},
        {P::Success_Body, Grey("Correo electrónico verificado. Pronto te enviaremos una copia de tus datos a tu "
                               "dirección de correo.")},
        {P::Success_Ok, "VALE"},
        {P::Confirmation_Title, "Confirmación"},
        {P::Confirmation_Body,
         Grey("Introduce el código de verificación que has recibido para obtener tus datos. Puede tardar un poco, "
              "así que revisa también la carpeta de spam. Si aún no has recibido ningún código, toca Solicitar "
              "código nuevo y te enviaremos otro al correo indicado.")},
        {P::Confirmation_Code, "Código"},
        {P::Confirmation_RequestNewCode, "SOLICITAR CÓDIGO NUEVO"},
        {P::Confirmation_Submit, "ENVIAR"},
        {P::Confirmation_CodeMessage, "Introduce un código válido"},
        {P::Error_Title, "Algo ha salido mal"},
        {P::Error_Body, "No hemos podido procesar tu solicitud. Comprueba tu conexión e inténtalo de nuevo."},
        {P::Error_Ok, "VALE"},
        {P::Connection_Error_Title, "Error de conexión"},
        {P::Connection_Error_Body, "Lo que intentas hacer necesita una conexión a Internet activa. Comprueba tu "
                                   "conexión e inténtalo de nuevo."},
        {P::Connection_Error_Ok, "VALE"},
    };
}

// The French text addresses the player as "vous", unlike the other three tables here, which use
// the familiar form, so sentences cannot be modelled on theirs without changing the verbs. Accept
// appears in two cases: ACCEPTER for Notice_Accept and in both notice bodies, Accepter for
// Consent_Accept and in the consent body, which also quotes Refuser from Consent_Deny. The
// confirmation body writes "Demander un nouveau code" without quotation marks, while its button
// has the same words in capitals. OUI is the text of Consent_On as well as of the two deletion
// buttons, so a change to one use should go by key.
FR::FR() {
    // Spacing inside the joined literals is written by hand, since the compiler puts nothing
    // between them. A piece that stops between two words ends in a space, and so does the text
    // before a link: "cliquez " is followed by the label "ici" and then the full stop. Without
    // that space the word and the label would run together. Consent_Body separates its two
    // paragraphs, the request and the explanation of the choices, with a double line break in the
    // middle of a literal. DeletedData_Body uses a single line break followed by a space, as the
    // other tables do, so its second line starts with that space.
    phraseMap = {
        {P::Notice_Title, "Avis"},
        {P::Notice_BodyForNewPlayers,
         Grey("En appuyant sur ACCEPTER, vous acceptez les " + Tos("Conditions d'utilisation") +
              " de {0} et reconnaissez que la " + Privacy("Politique de confidentialité") + " de {0} s'applique.")},
        {P::Notice_BodyForExistingPlayers,
         Grey("{0} fait désormais partie de la famille de jeux {1}. En appuyant sur ACCEPTER, vous acceptez les " +
              Tos("Conditions d'utilisation") + " de {1} et reconnaissez que la " +
              Privacy("Politique de confidentialité") + " de {1} s'applique.")},
        {P::Notice_Accept, "ACCEPTER"},
        {P::Consent_Title, "Demande de consentement"},
        {P::Consent_Body,
         Grey("La protection de vos informations et le respect de votre vie privée comptent énormément pour nous. "
              "Nous souhaitons vous demander votre consentement pour vous montrer de la publicité personnalisée "
              "dans ce jeu, ce qui nous permet de le proposer gratuitement.\n\nEn cliquant sur « Accepter », vous "
              "confirmez avoir 16 ans ou plus et souhaiter recevoir de la publicité personnalisée de la part de {0} "
              "et de nos partenaires publicitaires. Si vous choisissez « Refuser », vous verrez toujours des "
              "publicités, mais elles ne seront pas personnalisées, sauf celles des partenaires publicitaires ayant "
              "obtenu votre consentement sur d'autres applications ou sites. Pour en savoir plus, cliquez " +
              LegalAds("ici") + ".")},
        {P::Consent_Accept, "Accepter"},
        {P::Consent_Deny, "Refuser"},
        {P::Consent_Ok, "OK"},
        {P::Consent_On, "OUI"},
        {P::Consent_Off, "NON"},
        {P::ShowMyData_Title, "Voir mes données"},
        {P::ShowMyData_Body, Grey("Saisissez votre adresse e-mail ci-dessous pour consulter vos données. Nous vous "
                                  "enverrons un code pour vérifier que votre adresse est correcte.")},
        {P::ShowMyData_EmailTitle, "E-mail"},
        {P::ShowMyData_EnterCode, "SAISIR LE CODE"},
        {P::ShowMyData_Submit, "ENVOYER"},
        {P::ShowMyData_EmailMessage, "Veuillez saisir une adresse e-mail valide"},
        {P::PrivacySettings_TermsOfService, "CONDITIONS D'UTILISATION"},
        {P::PrivacySettings_PrivacySettings, "POLITIQUE DE CONFIDENTIALITÉ"},
        {P::PrivacySettings_DeleteMyData, "SUPPRIMER MES DONNÉES"},
        {P::PrivacySettings_ShowMyData, "VOIR MES DONNÉES"},
        {P::PrivacySettings_ChangeConsentStatus, "MODIFIER MON CONSENTEMENT"},
        {P::DeleteMyData_Title, "Supprimer mes données"},
        {P::DeleteMyData_Body, Grey("Si vous supprimez vos données, vous perdrez toute votre progression et ne "
                                    "pourrez pas poursuivre votre partie en cours.")},
        {P::DeleteMyData_ConfirmationBody, "Voulez-vous vraiment supprimer vos données ?"},
        {P::DeleteMyData_Yes, "OUI"},
        {P::DeleteMyData_Cancel, "ANNULER"},
        {P::DeleteMyDataConfirmation_Title, "La suppression est définitive."},
        {P::DeleteMyDataConfirmation_Body, Grey("Vous perdrez toute votre progression.")},
        {P::DeleteMyDataConfirmation_ConfirmationBody, "<b>En êtes-vous sûr ?</b>"},
        {P::DeleteMyDataConfirmation_Yes, "OUI"},
        {P::DeleteMyDataConfirmation_Cancel, "ANNULER"},
        {P::DeletedData_Title, "Dommage de vous voir partir"},
        {P::DeletedData_Body, Grey("Votre demande de suppression de données a été placée en file d'attente.\n Si "
                                   "vous souhaitez rejouer, veuillez relancer l'application.")},
        {P::DeletedData_Ok, "OK"},
        {P::Success_Title, "C'est fait"},
        {P::Success_Body, Grey("Adresse e-mail vérifiée. Une copie de vos données sera bientôt envoyée à votre "
                               "adresse e-mail.")},
        {P::Success_Ok, "OK"},
        {P::Confirmation_Title, "Confirmation"},
        {P::Confirmation_Body,
         Grey("Saisissez le code de vérification reçu pour obtenir vos données. Cela peut prendre un moment : "
              "pensez à vérifier votre dossier de courrier indésirable. Si vous n'avez pas encore reçu de code, "
              "appuyez sur Demander un nouveau code, et un nouveau code sera envoyé à l'adresse indiquée.")},
        {P::Confirmation_Code, "Code"},
        {P::Confirmation_RequestNewCode, "DEMANDER UN NOUVEAU CODE"},
        {P::Confirmation_Submit, "ENVOYER"},
        {P::Confirmation_CodeMessage, "Veuillez saisir un code valide"},
        {P::Error_Title, "Une erreur s'est produite"},
        {P::Error_Body, "Nous n'avons pas pu traiter votre demande. Vérifiez votre connexion et réessayez."},
        {P::Error_Ok, "OK"},
        {P::Connection_Error_Title, "Erreur de connexion"},
        {P::Connection_Error_Body, "Cette action nécessite une connexion Internet active. Vérifiez votre connexion "
                                   "et réessayez."},
        {P::Connection_Error_Ok, "OK"},
    };
}

// The Italian article before the privacy link is elided: the literal ends in "l'" with no space,
// and the label Informativa sulla privacy follows directly. That works only because the label
// starts with a vowel; a label starting with a consonant would need "la" or "il" and a space. The
// apostrophe stays outside the link, so it is grey and cannot be clicked. Likewise "i " before Tos
// fits the masculine plural Termini di servizio. With {0} as Alpha the end of the new-player
// notice reads "si applica l'Informativa sulla privacy di Alpha". For existing players the same
// place holds {1}.
IT::IT() {
    // Rows are grouped by key prefix, and similar prefixes belong to different steps. DeleteMyData
    // warns and asks once, DeleteMyDataConfirmation asks again with the stronger wording
    // "definitiva", and DeletedData reports that the request is queued, not that the data is
    // already gone. On the other path ShowMyData takes the e-mail address, Confirmation takes the
    // code sent to it, and Success announces the copy to come. The confirmation body tells the
    // player to tap "Richiedi nuovo codice", so it depends on Confirmation_RequestNewCode, just as
    // the consent body depends on Accetto and Rifiuto. New text belongs under the prefix of its
    // own step.
    phraseMap = {
        {P::Notice_Title, "Avviso"},
        {P::Notice_BodyForNewPlayers,
         Grey("Toccando ACCETTO accetti i " + Tos("Termini di servizio") + " di {0} e prendi atto che si applica l'" +
              Privacy("Informativa sulla privacy") + " di {0}.")},
        {P::Notice_BodyForExistingPlayers,
         Grey("{0} ora fa parte della famiglia di giochi {1}. Toccando ACCETTO accetti i " +
              Tos("Termini di servizio") + " di {1} e prendi atto che si applica l'" +
              Privacy("Informativa sulla privacy") + " di {1}.")},
        {P::Notice_Accept, "ACCETTO"},
        {P::Consent_Title, "Richiesta di consenso"},
        {P::Consent_Body,
         Grey("Proteggere le tue informazioni e rispettare la tua privacy è per noi importantissimo. Vorremmo "
              "chiederti il consenso a mostrarti pubblicità personalizzata in questo gioco: ci aiuta a offrirlo "
              "gratuitamente.\n\nFacendo clic su «Accetto» confermi di avere almeno 16 anni e di voler ricevere "
              "pubblicità personalizzata da {0} e dai nostri partner pubblicitari. Se scegli «Rifiuto» continuerai a "
              "vedere annunci, ma non saranno personalizzati, tranne quelli dei partner pubblicitari che hanno "
              "ottenuto il tuo consenso su altre app o siti. Per maggiori informazioni, fai clic " +
              LegalAds("qui") + ".")},
        {P::Consent_Accept, "Accetto"},
        {P::Consent_Deny, "Rifiuto"},
        {P::Consent_Ok, "OK"},
        {P::Consent_On, "SÌ"},
        {P::Consent_Off, "NO"},
        {P::ShowMyData_Title, "Mostra i miei dati"},
        {P::ShowMyData_Body, Grey("Inserisci qui sotto il tuo indirizzo e-mail per vedere i tuoi dati. Ti invieremo "
                                  "un codice per verificare che l'indirizzo sia corretto.")},
        {P::ShowMyData_EmailTitle, "E-mail"},
        {P::ShowMyData_EnterCode, "INSERISCI CODICE"},
        {P::ShowMyData_Submit, "INVIA"},
        {P::ShowMyData_EmailMessage, "Inserisci un indirizzo e-mail valido"},
        {P::PrivacySettings_TermsOfService, "TERMINI DI SERVIZIO"},
        {P::PrivacySettings_PrivacySettings, "INFORMATIVA SULLA PRIVACY"},
        {P::PrivacySettings_DeleteMyData, "ELIMINA I MIEI DATI"},
        {P::PrivacySettings_ShowMyData, "MOSTRA I MIEI DATI"},
        {P::PrivacySettings_ChangeConsentStatus, "MODIFICA IL CONSENSO"},
        {P::DeleteMyData_Title, "Elimina i miei dati"},
        {P::DeleteMyData_Body, Grey("Se elimini i tuoi dati perderai tutti i progressi e non potrai continuare la "
                                    "partita in corso.")},
        {P::DeleteMyData_ConfirmationBody, "Vuoi davvero eliminare i tuoi dati?"},
        {P::DeleteMyData_Yes, "SÌ"},
        {P::DeleteMyData_Cancel, "ANNULLA"},
        {P::DeleteMyDataConfirmation_Title, "L'eliminazione è definitiva."},
        {P::DeleteMyDataConfirmation_Body, Grey("Perderai tutti i tuoi progressi.")},
        {P::DeleteMyDataConfirmation_ConfirmationBody, "<b>Sei sicuro?</b>"},
        {P::DeleteMyDataConfirmation_Yes, "SÌ"},
        {P::DeleteMyDataConfirmation_Cancel, "ANNULLA"},
        {P::DeletedData_Title, "Ci dispiace che tu vada via"},
        {P::DeletedData_Body, Grey("La tua richiesta di eliminazione dei dati è stata messa in coda.\n Se vuoi "
                                   "giocare di nuovo, riavvia l'applicazione.")},
        {P::DeletedData_Ok, "OK"},
        {P::Success_Title, "Fatto"},
        {P::Success_Body, Grey("Indirizzo e-mail verificato. A breve riceverai una copia dei tuoi dati al tuo "
                               "indirizzo e-mail.")},
        {P::Success_Ok, "OK"},
        {P::Confirmation_Title, "Conferma"},
        {P::Confirmation_Body,
         Grey("Inserisci il codice di verifica che hai ricevuto per ottenere i tuoi dati. Potrebbe volerci un po', "
              "quindi controlla anche la cartella dello spam. Se non hai ancora ricevuto un codice, tocca Richiedi "
              "nuovo codice e te ne invieremo uno nuovo all'indirizzo indicato.")},
        {P::Confirmation_Code, "Codice"},
        {P::Confirmation_RequestNewCode, "RICHIEDI NUOVO CODICE"},
        {P::Confirmation_Submit, "INVIA"},
        {P::Confirmation_CodeMessage, "Inserisci un codice valido"},
        {P::Error_Title, "Qualcosa è andato storto"},
        {P::Error_Body, "Non siamo riusciti a gestire la tua richiesta. Controlla la connessione e riprova."},
        {P::Error_Ok, "OK"},
        {P::Connection_Error_Title, "Errore di connessione"},
        {P::Connection_Error_Body, "Per questa azione serve una connessione a Internet attiva. Controlla la "
                                   "connessione e riprova."},
        {P::Connection_Error_Ok, "OK"},
    };
}

} // namespace QuorvexGames::Module::Services::DataPolicy::Localization
