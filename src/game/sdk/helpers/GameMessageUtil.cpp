#include "game/sdk/helpers/GameMessageUtil.h"

#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"

namespace {

bool IsWebOrStoreLink(const std::string& text) {
    static const Regex link(R"(^(https?|market|itms-apps)://[^\s\p{Cc}]+\z)", Regex::IgnoreCase);
    return link.IsMatch(text);
}

} // namespace

void GameMessageUtil::AddListener() {
    if (!std::exchange(hasAddListener, true))
        ZentaSdkListener::OnGameMessage.Add(&OnGameMessageListener);
}

void GameMessageUtil::Register(const std::string& key, const Handler& handler) {
    EventDict[key].push_back(handler);
    AddListener();
}

void GameMessageUtil::UnRegister(const std::string& key, const Handler& handler) {
    if (std::vector<Handler>* handlers = EventDict.Find(key))
        Lists::Remove(*handlers, handler);
}

void GameMessageUtil::OnGameMessageListener(const std::string& text) {
    const size_t separator = text.find('|');
    if (separator == std::string::npos || separator == 0 || separator + 1 == text.size())
        return;
    const std::string key = text.substr(0, separator);
    const std::string value = text.substr(separator + 1);
    Log::Guard("game message", [&] { CommonAction(key, value); });
    // The list is looked up afresh each time, because a handler may change it.
    for (size_t i = 0; i < EventDict.Get(key).size(); ++i)
        Log::Guard("game message", [&] { EventDict.Get(key)[i](value); });
}

void GameMessageUtil::CommonAction(const std::string& key, const std::string& value) {
    if (key == "promote" && IsWebOrStoreLink(value))
        ZentaSdk::Instance()->OpenUrl(value);
}
