/*
 * Builds the services behind the native bridge and routes three inputs to them: named method
 * calls, regular updates, and the words of a script. `Services` owns both databases and what works
 * on them; its services share one `NativeMethods`, where `Accounts`, for one, adds its methods,
 * and `Call` only looks a name up there. The constructor adds the lifecycle methods once
 * `Services` is complete. `Update` polls for what other games wrote, and `Steer` changes the
 * network, outcomes and data so that a script can bring about a chosen case.
 */
#include "platform/DesktopSdk.h"

#include "BuildSettings.h"
#include "base/Format.h"
#include "engine/app/DamagedStore.h"
#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/Network.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/Calendar.h"
#include "platform/backend/ChatChannels.h"
#include "platform/backend/CloudFunctions.h"
#include "platform/backend/Documents.h"
#include "platform/backend/PictureHost.h"
#include "platform/backend/Population.h"
#include "platform/backend/RemoteValues.h"
#include "platform/backend/SavedGames.h"
#include "platform/device/Desktop.h"
#include "platform/device/InAppMessages.h"
#include "platform/device/InstalledApps.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/PlaceholderAds.h"
#include "platform/device/Reports.h"
#include "platform/device/Screens.h"
#include "platform/device/TestStore.h"

namespace Platform {
namespace {

// How often listeners look for what other games have written to the backend.
constexpr int kFramesBetweenPolls = 15;

// A word that reads as a whole number, such as "1", is refused even if `EnumParse` takes it, so a
// script has to use the names that the error lists.
template <class Outcome>
Outcome ParseOutcome(const std::string& word) {
    const std::optional<Outcome> outcome = EnumParse<Outcome>(word, true);
    if (!outcome || Parse::Int(word))
        throw Error(Format("'{0}' is not one of: {1}", word, Text::ToLower(JoinText(", ", EnumValues<Outcome>()))));
    return *outcome;
}

// Sets a damaged store aside before it is opened, and names in the log what was found.
void CheckStore(const Files::Path& file, bool shared) {
    if (const auto finding = DamagedStore::Mend(file, {.shared = shared}))
        Log::Error(DamagedStore::Describe(file, *finding));
}

// Whether anything stands at the path, a file or not, without following a link.
bool Found(const Files::Path& file) {
    std::error_code failed;
    return std::filesystem::exists(std::filesystem::symlink_status(file, failed));
}

// The device's store and the server's, checked before either is opened. A store that is gone while the other one is
// there was removed: it starts again empty. Whatever else stands in its place is named and kept aside as it is checked.
struct CheckedStores {
    CheckedStores(const Files::Path& device, const Files::Path& backend, bool backendInDataFolder) {
        // Both are looked up before `CheckStore` runs, since a damaged file is moved aside there
        // and its store could then pass for one that was removed.
        const bool hadDevice = Found(device);
        const bool hadBackend = Found(backend);
        CheckStore(device, false);
        CheckStore(backend, true);
        // With both stores absent this is a first start, and nothing is logged. A backend file
        // outside the data folder may belong to other games too, so finding only one of the two is
        // ordinary there.
        if (!hadDevice && hadBackend && backendInDataFolder)
            Log::Error("The store device.db is missing: the device starts again with a new id and account");
        if (hadDevice && !hadBackend && backendInDataFolder)
            Log::Error("The store backend.db is missing: the server starts again from its population and calendar");
    }
};

} // namespace

// Members are built in the order of their declaration and destroyed in reverse, and many are given
// earlier ones, so the order matters. `checked` comes before `device` and `backend` because they
// open the files that it mends; `methods`, `network` and `screens` come before the services that
// take them. A member moved above one that it takes would be handed an object not yet built.
struct DesktopSdk::Services {
    Services(const Files::Path& dataFolder, const Files::Path& backendFile)
        : checked(dataFolder / "device.db", backendFile, backendFile.parent_path() == dataFolder),
          device(dataFolder / "device.db", Database::Commit::SurvivesAPowerCut),
          backend(backendFile),
          reports(dataFolder, methods) {}

    CheckedStores checked;
    NativeMethods methods;
    Network network;
    Screens screens;
    // The device's account and the store's orders outlast a power cut, as the platform's own records do; the key/value
    // store's writes only a kill, as the store it stands for (`KeyValueStore`).
    Database device;
    // Opened with the default `SurvivesAKill`, so a commit here does not wait for the disk; a
    // checkpoint does.
    Database backend;
    Reports reports;

    KeyValueStore keyValues{device, methods};
    InAppMessages inAppMessages{device};
    InstalledApps apps{device, screens, methods};
    TestStore store{device, network, screens, methods};
    PlaceholderAds ads{network, screens, methods};
    Calendar calendar;
    RemoteValues remoteValues{methods, calendar};
    Accounts accounts{device, backend, network, methods};
    Documents documents{backend, network, accounts, calendar, remoteValues, methods};
    Population population{backend};
    ChatChannels chat{backend, network, accounts, population, methods};
    CloudFunctions functions{{backend, accounts, population, documents, remoteValues}, network, methods};
    SavedGames savedGames{backend, network, accounts, screens, methods};
    PictureHost pictures{BuildSettings::kAssetBaseUrl, network};
};

std::shared_ptr<DesktopSdk> DesktopSdk::Create(const std::filesystem::path& dataFolder,
                                               const std::filesystem::path& backendFile) {
    return std::make_shared<DesktopSdk>(dataFolder, backendFile.empty() ? dataFolder / "backend.db" : backendFile);
}

DesktopSdk::DesktopSdk(const std::filesystem::path& dataFolder, const std::filesystem::path& backendFile)
    : m_services(std::make_unique<Services>(dataFolder, backendFile)) {
    NativeMethods& methods = m_services->methods;
    AddDesktopMethods(methods, m_services->screens, m_services->accounts.DeviceId());
    methods.Add("onCreate", [this](const Arguments&) {
        Post("onRemoteConfigPrepared", "");
        Post("onStoreLoaded", "inapp");
        Post("onInitialized", "");
        m_services->inAppMessages.DeliverNew();
    });
    // A checkpoint waits for the disk, so both journals are folded in when the game pauses or
    // stops rather than during play.
    for (const char* name : {"onPause", "onStop"})
        methods.Add(name, [this](const Arguments&) {
            m_services->device.Checkpoint();
            m_services->backend.Checkpoint();
        });
    methods.Add("isNetworkConnected", [this](const Arguments&) { return m_services->network.isOnline; });
}

DesktopSdk::~DesktopSdk() = default;

Json DesktopSdk::Call(const std::string& method, const std::vector<Json>& arguments) {
    return m_services->methods.Call(method, arguments);
}

void DesktopSdk::Update() {
    // The counter starts at 0, so the first online call polls at once and sets it to 15; the next
    // 14 calls return here and the 15th polls again. Offline it keeps falling without being reset,
    // so after 15 or more such calls the first one back online polls immediately.
    if (--m_framesUntilPoll > 0 || !m_services->network.isOnline)
        return;
    m_framesUntilPoll = kFramesBetweenPolls;
    m_services->documents.Poll();
    m_services->chat.Poll();
    m_services->functions.Poll();
}

void DesktopSdk::Steer(const std::vector<std::string>& words) {
    // The count has to match exactly: `fail` without a name, or with two, takes no branch below
    // and ends in the error unless `functions.Steer` accepts the words.
    const auto is = [&](const char* verb, size_t argumentCount) {
        return words.size() == argumentCount + 1 && words[0] == verb;
    };
    if (is("offline", 0) || is("online", 0)) {
        m_services->network.isOnline = words[0] == "online";
        Post("onNetworkChanged", m_services->network.isOnline ? "1" : "0");
    } else if (is("fail", 1)) {
        m_services->network.FailNext(words[1]);
    } else if (is("lose", 1)) {
        m_services->network.LoseNextAnswer(words[1]);
    } else if (is("payment", 1)) {
        m_services->store.outcome = ParseOutcome<PaymentOutcome>(words[1]);
    } else if (is("ad", 1)) {
        m_services->ads.SetOutcome(ParseOutcome<AdOutcome>(words[1]));
    } else if (is("remote", 2)) {
        m_services->remoteValues.Override(words[1], words[2]);
    } else if (is("message", 2)) {
        // Text that does not parse as JSON is pushed as a plain string, so `message KEY hello`
        // works without quotes.
        m_services->documents.PushMessage(words[1], Json::TryParse(words[2]).value_or(words[2]));
    } else if (is("document", 3)) {
        m_services->documents.SetShared(words[1], words[2], words[3]);
    } else if (is("callback", 2)) {
        Post(words[1], words[2]);
    } else if (is("install", 1)) {
        m_services->apps.Install(words[1]);
    } else if (is("uninstall", 1)) {
        m_services->apps.Uninstall(words[1]);
    } else if (!m_services->functions.Steer(words)) {
        throw Error(
            "sdk takes: offline | online | fail NAME | lose NAME | payment OUTCOME | ad OUTCOME | remote KEY VALUE | "
            "message KEY JSON | document COLLECTION ID JSON | callback NAME TEXT | install PACKAGE | "
            "uninstall PACKAGE");
    }
}

} // namespace Platform
