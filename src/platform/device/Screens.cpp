#include "platform/device/Screens.h"

#include "base/Callback.h"
#include "engine/assets/Terms.h"

namespace Platform {
namespace {

constexpr float kScreensCameraDepth = 1000;

// The back key's capture, held for as long as the routine that watches the key lives: a world that ends stops that
// routine between two of its frames, and the key must then go back to the next world.
class BackKeyCapture {
public:
    BackKeyCapture() { Input::SetKeyCaptured(Key::Back, true); }
    ~BackKeyCapture() { Input::SetKeyCaptured(Key::Back, false); }
    BackKeyCapture(const BackKeyCapture&) = delete;
    BackKeyCapture& operator=(const BackKeyCapture&) = delete;
};

} // namespace

std::string Said(const std::string& key, const std::string& english) {
    const std::string said = Terms::Resolve(key);
    return said.empty() || said == key ? english : said;
}

void Screens::ShowSheet(const std::string& title, const std::string& body, std::vector<Choice> choices) {
    if (m_sheet)
        Choose(m_wayOut);
    m_wayOut = choices.back().action;

    const UiNode layer = NewLayer("SdkSheet");
    m_sheet = layer.Object();
    layer.Mask();
    const UiNode sheet = layer.Sheet("Container", "");
    sheet.Heading("").Get<Label>()->SetText(title);
    sheet.Text("", "Body").Get<Label>()->SetText(body);
    const UiNode buttons = choices.size() > 2 ? sheet.Column() : sheet.Row();
    for (const Choice& choice : choices) {
        const ButtonStyle style = &choice == &choices.back() ? ButtonStyle::Blue : ButtonStyle::Green;
        const Action<> choose = Bind(this, [this, action = choice.action] { Choose(action); });
        buttons.Button(choice.name, "", choose, style).Get<Label>()->SetText(choice.caption);
    }
    if (!m_backKeyWatch)
        m_backKeyWatch = Routines::Start(this, WatchBackKey());
}

// Lets go of the key a frame late, so that the press that closes the sheet closes nothing beneath it.
Routine Screens::WatchBackKey() {
    const BackKeyCapture capture;
    while (m_sheet) {
        if (Input::CapturedKeyUp(Key::Back))
            Choose(m_wayOut);
        co_await NextFrame();
    }
}

void Screens::Choose(const Action<>& action) {
    DestroyImmediate(m_sheet);
    action();
}

void Screens::ShowNotice(const std::string& text, float seconds) {
    HideNotice();
    const UiNode layer = NewLayer("SdkNotice");
    m_notice = layer.Object();
    layer.Pill().Anchor(Side::Bottom, 0, 160).Number("Text", text);
    m_noticeTimer = Routines::Start(this, HideNoticeAfter(seconds));
}

void Screens::HideNotice() {
    m_noticeTimer.Stop();
    DestroyImmediate(m_notice);
}

UiNode Screens::NewLayer(const std::string& name) {
    if (!m_root) {
        m_root = UiRoot::Create("SdkScreens", kScreensCameraDepth);
        m_root->camera->layerMask = 0;
        m_root->Object()->KeepAcrossScenes();
    }
    return m_root->AddLayer(name, 0)->Object();
}

Routine Screens::HideNoticeAfter(float seconds) {
    co_await RealSeconds(seconds);
    Destroy(m_notice);
}

} // namespace Platform
