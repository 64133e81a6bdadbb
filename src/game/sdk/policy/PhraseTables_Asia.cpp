/*
 * Builds the data-policy texts in Simplified Chinese, Japanese, Korean and Russian, one
 * constructor per language, each loading its whole table into phraseMap in a single assignment. A
 * row pairs a Phrase key with its text, and the markup helpers run during construction, so colours
 * and links are already part of the stored strings. The placeholders {0} and {1} are stored
 * unfilled and have to be replaced before a text is shown. The four tables list the same fifty
 * keys in the same order, which lets a maintainer compare them row by row.
 */
#include "game/sdk/policy/PhraseMarkup.h"
#include "game/sdk/policy/Translator.h"

namespace QuorvexGames::Module::Services::DataPolicy::Localization {

using namespace Markup;
using P = Phrase;

// The bodies name buttons by their exact text, so several rows must change together. Both notice
// bodies quote 接受, the value of Notice_Accept; the consent body quotes 同意 and 拒绝, the values of
// Consent_Accept and Consent_Deny; the confirmation body quotes 重新获取验证码, the value of
// Confirmation_RequestNewCode. Nothing in the code ties these rows to each other, so renaming a
// button alone leaves a body that points to a label the player cannot find.
CH::CH() {
    // Adjacent literals are joined by the compiler before any + is applied, so a long body can be
    // split over lines without an operator. Each + needs a std::string on one side, here the
    // result of Tos, Privacy or LegalAds; two bare literals with + between them do not compile. In
    // Consent_Body four literals become one, the link 此处 and the closing 。 are appended, and Grey
    // wraps the result. The pieces have no spaces at their ends, because a space there would show
    // up in the middle of a Chinese sentence.
    phraseMap = {
        {P::Notice_Title, "通知"},
        {P::Notice_BodyForNewPlayers,
         Grey("点击“接受”即表示你同意{0}的" + Tos("服务条款") + "，并确认{0}的" + Privacy("隐私政策") + "适用于你。")},
        {P::Notice_BodyForExistingPlayers,
         Grey("{0}现已加入{1}游戏大家庭。点击“接受”即表示你同意{1}的" + Tos("服务条款") + "，并确认{1}的" +
              Privacy("隐私政策") + "适用于你。")},
        {P::Notice_Accept, "接受"},
        {P::Consent_Title, "同意声明"},
        {P::Consent_Body,
         Grey("保护你的信息、尊重你的隐私对我们来说至关重要。我们希望征得你的同意，在本游戏中向你展示个性化广告，"
              "这有助于我们免费提供游戏。\n\n点击“同意”即表示你确认已年满16周岁，并愿意接收来自{0}及我们的广告"
              "合作伙伴的个性化广告。如果你选择“拒绝”，你仍会看到广告，但广告不会个性化，已在其他应用或网站上获得"
              "你同意的广告合作伙伴除外。如需了解详情，请点击" +
              LegalAds("此处") + "。")},
        {P::Consent_Accept, "同意"},
        {P::Consent_Deny, "拒绝"},
        {P::Consent_Ok, "确定"},
        {P::Consent_On, "开"},
        {P::Consent_Off, "关"},
        {P::ShowMyData_Title, "查看我的数据"},
        {P::ShowMyData_Body, Grey("请在下方输入你的电子邮箱地址以查看你的数据。我们会向你发送一个验证码，以确认你的"
                                  "邮箱地址无误。")},
        {P::ShowMyData_EmailTitle, "电子邮箱"},
        {P::ShowMyData_EnterCode, "输入验证码"},
        {P::ShowMyData_Submit, "提交"},
        {P::ShowMyData_EmailMessage, "请输入有效的电子邮箱地址"},
        {P::PrivacySettings_TermsOfService, "服务条款"},
        {P::PrivacySettings_PrivacySettings, "隐私政策"},
        {P::PrivacySettings_DeleteMyData, "删除我的数据"},
        {P::PrivacySettings_ShowMyData, "查看我的数据"},
        {P::PrivacySettings_ChangeConsentStatus, "更改同意状态"},
        {P::DeleteMyData_Title, "删除我的数据"},
        {P::DeleteMyData_Body, Grey("如果删除你的数据，你将失去所有游戏进度，且无法继续当前的游戏。")},
        {P::DeleteMyData_ConfirmationBody, "确定要删除你的数据吗？"},
        {P::DeleteMyData_Yes, "是"},
        {P::DeleteMyData_Cancel, "取消"},
        {P::DeleteMyDataConfirmation_Title, "数据删除后将无法恢复。"},
        {P::DeleteMyDataConfirmation_Body, Grey("你将失去所有游戏进度。")},
        {P::DeleteMyDataConfirmation_ConfirmationBody, "<b>你确定吗？</b>"},
        {P::DeleteMyDataConfirmation_Yes, "是"},
        {P::DeleteMyDataConfirmation_Cancel, "取消"},
        {P::DeletedData_Title, "很遗憾你要离开"},
        {P::DeletedData_Body, Grey("你的数据删除请求已加入处理队列。\n 如果想再次游戏，请重新启动应用。")},
        {P::DeletedData_Ok, "确定"},
        {P::Success_Title, "成功"},
        {P::Success_Body, Grey("邮箱验证成功。你的数据副本将很快发送到你的电子邮箱。")},
        {P::Success_Ok, "确定"},
        {P::Confirmation_Title, "确认"},
        {P::Confirmation_Body,
         Grey("请输入你收到的验证码以获取你的数据。这可能需要一些时间，请同时查看垃圾邮件文件夹。"
              "如果你还没有收到验证码，请点击“重新获取验证码”，新的验证码将发送到你提供的邮箱。")},
        {P::Confirmation_Code, "验证码"},
        {P::Confirmation_RequestNewCode, "重新获取验证码"},
        {P::Confirmation_Submit, "提交"},
        {P::Confirmation_CodeMessage, "请输入有效的验证码"},
        {P::Error_Title, "出错了"},
        {P::Error_Body, "我们无法处理你的请求。请检查网络连接后重试。"},
        {P::Error_Ok, "确定"},
        {P::Connection_Error_Title, "连接错误"},
        {P::Connection_Error_Body, "你要执行的操作需要有效的网络连接。请检查网络连接后重试。"},
        {P::Connection_Error_Ok, "确定"},
    };
}

// Two buttons share one wording here: Notice_Accept and Consent_Accept are both 同意する. The phrase
// in the notice bodies therefore refers to the first and the phrase in the consent body to the
// second, so a change to one button affects only the bodies of its own screen, and a blind search
// and replace would hit both. The consent body also quotes 拒否する from Consent_Deny, and the
// confirmation body quotes 新しいコードをリクエスト from Confirmation_RequestNewCode.
JP::JP() {
    // The two notice bodies number their names differently. For new players {0} owns both
    // documents; for existing players {0} is the game that has joined and {1} is the family it
    // joined, which owns the documents. With {0} as Alpha and {1} as Beta, the second text says
    // that Alpha is now one of Beta's games and links to Beta's terms and Beta's policy. Swapping
    // the numbers would credit the documents to the wrong name. The literal after each link begins
    // with the particle for its label, に or が, so the label has to stay a noun.
    phraseMap = {
        {P::Notice_Title, "お知らせ"},
        {P::Notice_BodyForNewPlayers,
         Grey("「同意する」をタップすると、{0}の" + Tos("利用規約") + "に同意し、{0}の" +
              Privacy("プライバシーポリシー") + "が適用されることを承諾したものとみなされます。")},
        {P::Notice_BodyForExistingPlayers,
         Grey("{0}は{1}のゲームファミリーの一員になりました。「同意する」をタップすると、{1}の" + Tos("利用規約") +
              "に同意し、{1}の" + Privacy("プライバシーポリシー") + "が適用されることを承諾したものとみなされます。")},
        {P::Notice_Accept, "同意する"},
        {P::Consent_Title, "同意のお願い"},
        {P::Consent_Body,
         Grey("お客様の情報を守り、プライバシーを尊重することは、私たちにとって非常に大切です。このゲームでお客様に"
              "合わせた広告を表示することへの同意をお願いしています。広告のおかげで、ゲームを無料でお届けできます。"
              "\n\n「同意する」をクリックすると、16歳以上であること、そして{0}と広告パートナーからパーソナライズ"
              "された広告を受け取ることに同意したことになります。「拒否する」を選んでも広告は引き続き表示されますが、"
              "パーソナライズはされません。ただし、他のアプリやサイトでお客様の同意を得ている広告パートナーの広告は"
              "除きます。詳しくは" +
              LegalAds("こちら") + "をクリックしてください。")},
        {P::Consent_Accept, "同意する"},
        {P::Consent_Deny, "拒否する"},
        {P::Consent_Ok, "OK"},
        {P::Consent_On, "オン"},
        {P::Consent_Off, "オフ"},
        {P::ShowMyData_Title, "データを表示"},
        {P::ShowMyData_Body, Grey("データを確認するには、下にメールアドレスを入力してください。メールアドレスが正しい"
                                  "ことを確認するためのコードをお送りします。")},
        {P::ShowMyData_EmailTitle, "メールアドレス"},
        {P::ShowMyData_EnterCode, "コードを入力"},
        {P::ShowMyData_Submit, "送信"},
        {P::ShowMyData_EmailMessage, "有効なメールアドレスを入力してください"},
        {P::PrivacySettings_TermsOfService, "利用規約"},
        {P::PrivacySettings_PrivacySettings, "プライバシーポリシー"},
        {P::PrivacySettings_DeleteMyData, "データを削除"},
        {P::PrivacySettings_ShowMyData, "データを表示"},
        {P::PrivacySettings_ChangeConsentStatus, "同意の設定を変更"},
        {P::DeleteMyData_Title, "データを削除"},
        {P::DeleteMyData_Body, Grey("データを削除すると、これまでの進行状況がすべて失われ、現在のゲームを続けられなく"
                                    "なります。")},
        {P::DeleteMyData_ConfirmationBody, "本当にデータを削除しますか？"},
        {P::DeleteMyData_Yes, "はい"},
        {P::DeleteMyData_Cancel, "キャンセル"},
        {P::DeleteMyDataConfirmation_Title, "削除は取り消せません"},
        {P::DeleteMyDataConfirmation_Body, Grey("進行状況はすべて失われます。")},
        {P::DeleteMyDataConfirmation_ConfirmationBody, "<b>よろしいですか？</b>"},
        {P::DeleteMyDataConfirmation_Yes, "はい"},
        {P::DeleteMyDataConfirmation_Cancel, "キャンセル"},
        {P::DeletedData_Title, "お別れは残念です"},
        {P::DeletedData_Body, Grey("データ削除のリクエストを受け付けました。\n もう一度遊ぶ場合は、アプリを再起動して"
                                   "ください。")},
        {P::DeletedData_Ok, "OK"},
        {P::Success_Title, "完了"},
        {P::Success_Body, Grey("メールアドレスを確認しました。まもなくデータのコピーをメールアドレス宛てにお送りし"
                               "ます。")},
        {P::Success_Ok, "OK"},
        {P::Confirmation_Title, "確認"},
        {P::Confirmation_Body,
         Grey("データを受け取るには、届いた確認コードを入力してください。届くまで時間がかかる場合があるので、迷惑メール"
              "フォルダもご確認ください。まだコードが届いていない場合は、「新しいコードをリクエスト」をタップすると、"
              "入力したメールアドレスに新しいコードが送信されます。")},
        {P::Confirmation_Code, "コード"},
        {P::Confirmation_RequestNewCode, "新しいコードをリクエスト"},
        {P::Confirmation_Submit, "送信"},
        {P::Confirmation_CodeMessage, "有効なコードを入力してください"},
        {P::Error_Title, "問題が発生しました"},
        {P::Error_Body, "リクエストを処理できませんでした。接続を確認して、もう一度お試しください。"},
        {P::Error_Ok, "OK"},
        {P::Connection_Error_Title, "接続エラー"},
        {P::Connection_Error_Body,
         "この操作にはインターネット接続が必要です。接続を確認して、もう一度お試しください。"},
        {P::Connection_Error_Ok, "OK"},
    };
}

// Korean particles change form with the sound before them, so the literal after a link fits that
// label only. 개인정보 처리방침 ends in a consonant and takes 이, while 여기 ends in a vowel and takes 를; a
// new label may need 가 or 을 instead. The name that replaces {0} is not known here, so
// Notice_BodyForExistingPlayers writes both topic forms, 은(는), after it. The particle 의, which
// follows placeholders in the notice bodies, has a single form and suits any name.
KR::KR() {
    // Korean puts spaces between words, so a literal that breaks off between two words keeps a
    // space at its end, as does the literal before a link. The literal after a link starts at once
    // with its particle, which is written joined to the noun. The notice bodies name 수락 and the
    // confirmation body names 새 코드 요청 without quotation marks and with 을 attached, so a search for
    // quoted button names misses them; the consent body does quote 동의 and 거부. These names have to
    // match their button rows.
    phraseMap = {
        {P::Notice_Title, "알림"},
        {P::Notice_BodyForNewPlayers, Grey("수락을 탭하면 {0}의 " + Tos("서비스 약관") + "에 동의하고 {0}의 " +
                                           Privacy("개인정보 처리방침") + "이 적용됨을 확인하게 됩니다.")},
        {P::Notice_BodyForExistingPlayers,
         Grey("이제 {0}은(는) {1} 게임 패밀리의 일원입니다. 수락을 탭하면 {1}의 " + Tos("서비스 약관") +
              "에 동의하고 {1}의 " + Privacy("개인정보 처리방침") + "이 적용됨을 확인하게 됩니다.")},
        {P::Notice_Accept, "수락"},
        {P::Consent_Title, "동의 안내"},
        {P::Consent_Body,
         Grey("회원님의 정보를 보호하고 개인정보를 존중하는 것은 저희에게 매우 중요합니다. 이 게임에서 맞춤형 광고를 "
              "보여 드리는 데 동의해 주실 것을 요청드립니다. 맞춤형 광고 덕분에 게임을 무료로 제공할 수 있습니다."
              "\n\n“동의”를 클릭하면 만 16세 이상이며 {0} 및 광고 파트너의 맞춤형 광고를 받는 데 동의함을 확인하게 "
              "됩니다. “거부”를 선택해도 광고는 계속 표시되지만 맞춤형 광고는 아닙니다. 단, 다른 앱이나 사이트에서 "
              "회원님의 동의를 받은 광고 파트너의 광고는 예외입니다. 자세한 내용은 " +
              LegalAds("여기") + "를 클릭하세요.")},
        {P::Consent_Accept, "동의"},
        {P::Consent_Deny, "거부"},
        {P::Consent_Ok, "확인"},
        {P::Consent_On, "켜짐"},
        {P::Consent_Off, "꺼짐"},
        {P::ShowMyData_Title, "내 데이터 보기"},
        {P::ShowMyData_Body, Grey("데이터를 보려면 아래에 이메일 주소를 입력하세요. 이메일 주소가 올바른지 확인할 "
                                  "수 있도록 코드를 보내 드립니다.")},
        {P::ShowMyData_EmailTitle, "이메일"},
        {P::ShowMyData_EnterCode, "코드 입력"},
        {P::ShowMyData_Submit, "제출"},
        {P::ShowMyData_EmailMessage, "올바른 이메일 주소를 입력하세요"},
        {P::PrivacySettings_TermsOfService, "서비스 약관"},
        {P::PrivacySettings_PrivacySettings, "개인정보 처리방침"},
        {P::PrivacySettings_DeleteMyData, "내 데이터 삭제"},
        {P::PrivacySettings_ShowMyData, "내 데이터 보기"},
        {P::PrivacySettings_ChangeConsentStatus, "동의 상태 변경"},
        {P::DeleteMyData_Title, "내 데이터 삭제"},
        {P::DeleteMyData_Body, Grey("데이터를 삭제하면 모든 진행 상황이 사라지며 현재 게임을 계속할 수 없습니다.")},
        {P::DeleteMyData_ConfirmationBody, "정말 데이터를 삭제하시겠습니까?"},
        {P::DeleteMyData_Yes, "예"},
        {P::DeleteMyData_Cancel, "취소"},
        {P::DeleteMyDataConfirmation_Title, "데이터 삭제는 되돌릴 수 없습니다."},
        {P::DeleteMyDataConfirmation_Body, Grey("모든 진행 상황이 사라집니다.")},
        {P::DeleteMyDataConfirmation_ConfirmationBody, "<b>정말 삭제하시겠습니까?</b>"},
        {P::DeleteMyDataConfirmation_Yes, "예"},
        {P::DeleteMyDataConfirmation_Cancel, "취소"},
        {P::DeletedData_Title, "떠나신다니 아쉽습니다"},
        {P::DeletedData_Body, Grey("데이터 삭제 요청이 대기열에 등록되었습니다.\n 다시 플레이하려면 앱을 다시 "
                                   "실행하세요.")},
        {P::DeletedData_Ok, "확인"},
        {P::Success_Title, "완료"},
        {P::Success_Body, Grey("이메일 인증이 완료되었습니다. 곧 데이터 사본이 이메일 주소로 전송됩니다.")},
        {P::Success_Ok, "확인"},
        {P::Confirmation_Title, "인증"},
        {P::Confirmation_Body,
         Grey("데이터를 받으려면 받으신 인증 코드를 입력하세요. 시간이 걸릴 수 있으니 스팸 메일함도 확인해 주세요. "
              "아직 코드를 받지 못하셨다면 새 코드 요청을 탭하세요. 입력하신 이메일 주소로 새 코드가 전송됩니다.")},
        {P::Confirmation_Code, "코드"},
        {P::Confirmation_RequestNewCode, "새 코드 요청"},
        {P::Confirmation_Submit, "제출"},
        {P::Confirmation_CodeMessage, "올바른 코드를 입력하세요"},
        {P::Error_Title, "문제가 발생했습니다"},
        {P::Error_Body, "요청을 처리하지 못했습니다. 연결 상태를 확인한 후 다시 시도하세요."},
        {P::Error_Ok, "확인"},
        {P::Connection_Error_Title, "연결 오류"},
        {P::Connection_Error_Body, "이 작업을 하려면 인터넷에 연결되어 있어야 합니다. 연결 상태를 확인한 후 다시 "
                                   "시도하세요."},
        {P::Connection_Error_Ok, "확인"},
    };
}

// Russian nouns change their endings with their role in the sentence, so a link label is not
// simply the document's title. After "соглашаетесь с" the terms stand in the instrumental,
// Условиями использования, whereas PrivacySettings_TermsOfService holds the nominative УСЛОВИЯ
// ИСПОЛЬЗОВАНИЯ; copying one over the other would break the grammar. Политика конфиденциальности
// is the subject of its clause and keeps the nominative. The placeholder comes after each label
// here, not before it as in the other three tables, which works because placeholders are numbered.
RU::RU() {
    // Button names in the bodies match their rows in wording but not always in case. ПРИНЯТЬ,
    // Согласен and Отказаться are written exactly as on the buttons, while the confirmation body
    // has «Запросить новый код» for the button ЗАПРОСИТЬ НОВЫЙ КОД, so a case-sensitive search
    // misses that pair. A settings button and the title of its screen may also differ:
    // PrivacySettings_ShowMyData is ПОКАЗАТЬ МОИ ДАННЫЕ but ShowMyData_Title is Мои данные.
    // Neither row can be derived from the other by changing case, so edit both by hand.
    phraseMap = {
        {P::Notice_Title, "Уведомление"},
        {P::Notice_BodyForNewPlayers,
         Grey("Нажимая ПРИНЯТЬ, вы соглашаетесь с " + Tos("Условиями использования") +
              " {0} и подтверждаете, что к вам применяется " + Privacy("Политика конфиденциальности") + " {0}.")},
        {P::Notice_BodyForExistingPlayers,
         Grey("{0} теперь входит в семейство игр {1}. Нажимая ПРИНЯТЬ, вы соглашаетесь с " +
              Tos("Условиями использования") + " {1} и подтверждаете, что к вам применяется " +
              Privacy("Политика конфиденциальности") + " {1}.")},
        {P::Notice_Accept, "ПРИНЯТЬ"},
        {P::Consent_Title, "Запрос согласия"},
        {P::Consent_Body,
         Grey("Защита ваших данных и уважение к вашей конфиденциальности для нас очень важны. Мы просим вашего "
              "согласия на показ персонализированной рекламы в этой игре: благодаря ей игра остается бесплатной."
              "\n\nНажимая «Согласен», вы подтверждаете, что вам исполнилось 16 лет и вы хотите получать "
              "персонализированную рекламу от {0} и наших рекламных партнеров. Если вы выберете «Отказаться», "
              "реклама по-прежнему будет показываться, но без персонализации, кроме рекламы партнеров, получивших "
              "ваше согласие в других приложениях или на других сайтах. Подробнее можно узнать " +
              LegalAds("здесь") + ".")},
        {P::Consent_Accept, "Согласен"},
        {P::Consent_Deny, "Отказаться"},
        {P::Consent_Ok, "ОК"},
        {P::Consent_On, "ВКЛ"},
        {P::Consent_Off, "ВЫКЛ"},
        {P::ShowMyData_Title, "Мои данные"},
        {P::ShowMyData_Body, Grey("Чтобы посмотреть свои данные, введите ниже адрес электронной почты. Мы отправим "
                                  "вам код, чтобы убедиться, что адрес указан верно.")},
        {P::ShowMyData_EmailTitle, "Эл. почта"},
        {P::ShowMyData_EnterCode, "ВВЕСТИ КОД"},
        {P::ShowMyData_Submit, "ОТПРАВИТЬ"},
        {P::ShowMyData_EmailMessage, "Введите правильный адрес эл. почты"},
        {P::PrivacySettings_TermsOfService, "УСЛОВИЯ ИСПОЛЬЗОВАНИЯ"},
        {P::PrivacySettings_PrivacySettings, "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ"},
        {P::PrivacySettings_DeleteMyData, "УДАЛИТЬ МОИ ДАННЫЕ"},
        {P::PrivacySettings_ShowMyData, "ПОКАЗАТЬ МОИ ДАННЫЕ"},
        {P::PrivacySettings_ChangeConsentStatus, "ИЗМЕНИТЬ СОГЛАСИЕ"},
        {P::DeleteMyData_Title, "Удалить мои данные"},
        {P::DeleteMyData_Body, Grey("Если вы удалите свои данные, весь прогресс будет потерян и вы не сможете "
                                    "продолжить текущую игру.")},
        {P::DeleteMyData_ConfirmationBody, "Вы уверены, что хотите удалить свои данные?"},
        {P::DeleteMyData_Yes, "ДА"},
        {P::DeleteMyData_Cancel, "ОТМЕНА"},
        {P::DeleteMyDataConfirmation_Title, "Удаление необратимо."},
        {P::DeleteMyDataConfirmation_Body, Grey("Вы потеряете весь свой прогресс.")},
        {P::DeleteMyDataConfirmation_ConfirmationBody, "<b>Вы уверены?</b>"},
        {P::DeleteMyDataConfirmation_Yes, "ДА"},
        {P::DeleteMyDataConfirmation_Cancel, "ОТМЕНА"},
        {P::DeletedData_Title, "Жаль, что вы уходите"},
        {P::DeletedData_Body, Grey("Ваш запрос на удаление данных поставлен в очередь.\n Если захотите снова "
                                   "играть, перезапустите приложение.")},
        {P::DeletedData_Ok, "ОК"},
        {P::Success_Title, "Готово"},
        {P::Success_Body, Grey("Адрес эл. почты подтвержден. Скоро мы отправим копию ваших данных на этот адрес.")},
        {P::Success_Ok, "ОК"},
        {P::Confirmation_Title, "Подтверждение"},
        {P::Confirmation_Body,
         Grey("Чтобы получить свои данные, введите полученный код подтверждения. Это может занять некоторое время, "
              "поэтому проверьте также папку «Спам». Если вы еще не получили код, нажмите «Запросить новый код», и "
              "мы отправим новый на указанный адрес.")},
        {P::Confirmation_Code, "Код"},
        {P::Confirmation_RequestNewCode, "ЗАПРОСИТЬ НОВЫЙ КОД"},
        {P::Confirmation_Submit, "ОТПРАВИТЬ"},
        {P::Confirmation_CodeMessage, "Введите правильный код"},
        {P::Error_Title, "Что-то пошло не так"},
        {P::Error_Body, "Не удалось обработать ваш запрос. Проверьте подключение и повторите попытку."},
        {P::Error_Ok, "ОК"},
        {P::Connection_Error_Title, "Ошибка подключения"},
        {P::Connection_Error_Body, "Для этого действия нужно активное подключение к интернету. Проверьте подключение "
                                   "и повторите попытку."},
        {P::Connection_Error_Ok, "ОК"},
    };
}

} // namespace QuorvexGames::Module::Services::DataPolicy::Localization
