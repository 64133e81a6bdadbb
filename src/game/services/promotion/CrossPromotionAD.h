#pragma once

#include "BuildSettings.h"
#include "game/core/assets/RemoteTextureSystem.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/patterns/SystemMonoEvent.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"

namespace Oxa::CrossPromotionAD {

// The base of a cross-promotion advertisement of the SDK: it asks the publisher's address which apps to promote for the
// running one, fetches their pictures ahead, and tells the native side once all of them are on the device. When the
// native side reports that it showed its promotion, the subclass T shows its advertisement.
template <class T>
class CrossPromotionADBase {
public:
    struct CrossPromotionADInfo {
        std::string image;
        std::string package_name;
    };

    virtual ~CrossPromotionADBase() = default;

    static T& Instance() { return WorldInstance<T>(); }

    // The address without the package; empty sends nothing. A build setting, which a test may point elsewhere.
    static inline std::string endpoint = BuildSettings::kCrossPromotionAppsUrl;
    static std::string urlRoot() { return endpoint.empty() ? "" : endpoint + "?package_name="; }

    static inline bool initSuccess = false;
    static inline bool hasAddListener = false;
    std::vector<CrossPromotionADInfo> CrossPromotionADInfos;

    virtual std::string PackageName() const {
        return ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_PACKAGE_NAME);
    }
    virtual void ShowAD() = 0;

    void InitSystem() {
        RequestConfigAsync(PackageName(), [](const std::string& json) { Instance().ParseConfig(json); });
        if (!std::exchange(hasAddListener, true))
            ZentaSdkListener::OnCrossPromotionDisplayed.Add([] { Instance().ShowAD(); });
    }

    void RequestConfigAsync(const std::string& currentPackage, Action<const std::string&> callBack) {
        SystemMonoEvent::Instance()->StartRoutine(RequestFromURL(currentPackage, std::move(callBack)));
    }

    void ShowFinish() {
        try {
            ZentaSdk::Instance()->CrossPromotionFinished();
        } catch (const std::exception&) {
        }
    }

    void ParseConfig(const std::string& json) {
        try {
            const std::optional<Json> reply = Json::TryParse(json);
            if (!reply || !reply->IsObject())
                throw Error("the app list is no JSON object");
            if (!reply->Has("apps") || (*reply)["apps"].IsNull())
                return;
            std::vector<CrossPromotionADInfo> apps;
            for (const Json& entry : (*reply)["apps"].Items())
                apps.push_back({entry["image"].AsString(), entry["package_name"].AsString()});
            CrossPromotionADInfos = std::move(apps);
        } catch (const std::exception&) {
            initSuccess = false;
            return;
        }
        const Shared<int> pending = MakeShared<int>(static_cast<int>(CrossPromotionADInfos.size()));
        for (const CrossPromotionADInfo& app : CrossPromotionADInfos) {
            if (RemoteTextureSystem::HasTextureCache(app.image)) {
                --*pending;
                continue;
            }
            RemoteTextureSystem::DownloadTextureAsync(app.image, [pending] {
                if (--*pending == 0)
                    Prepared();
            });
        }
        if (*pending == 0)
            Prepared();
    }

private:
    static void Prepared() {
        initSuccess = true;
        ZentaSdk::Instance()->CrossPromotionResPrepared();
    }

    static Routine RequestFromURL(std::string currentPackage, Action<const std::string&> callback) {
        if (urlRoot().empty())
            co_return;
        HttpRequest request;
        request.method = "POST";
        request.url = urlRoot() + currentPackage;
        request.headers = {{"Content-Type", "application/json"}};
        request.body = Base64::Encode("");
        const Shared<HttpResponse> response = Http::Send(request);
        co_await Until([response] { return response->isDone; });
        if (response->IsOk())
            callback(response->body);
    }
};

} // namespace Oxa::CrossPromotionAD
