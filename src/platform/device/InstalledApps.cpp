/*
 * Keeps a table of package names that count as installed and answers the game's questions from it.
 * The game's methods lead to a sheet whose Install button adds the package, and the next
 * "checkAppInstalled" then answers true. The handlers hold this object's address, so it must stay
 * in place for as long as the methods can be called.
 */
#include "platform/device/InstalledApps.h"

#include "BuildSettings.h"

namespace Platform {

InstalledApps::InstalledApps(Database& device, Screens& screens, NativeMethods& methods)
    : m_device(device), m_screens(screens) {
    device.Run("CREATE TABLE IF NOT EXISTS installed_apps (package TEXT PRIMARY KEY) WITHOUT ROWID");
    methods.Add("checkAppInstalled", [this](const Arguments& args) { return IsInstalled(args.String(0)); });
    methods.Add("openPromoteUrl", [this](const Arguments& args) {
        // With one argument there is a package and no link; with more, the last one is the link.
        OfferApp(args.String(0), args.Count() > 1 ? args.String(args.Count() - 1) : "");
    });
    methods.Add("getApp", [this](const Arguments& args) {
        const std::string package = args.String(0);
        // The game's own package gets a notice, so it is never offered for installation through
        // this method.
        if (package == BuildSettings::kStoreId)
            return m_screens.ShowNotice(Said("Sdk/NotOnDesktop", "Not available in the desktop version"));
        OfferApp(package, "");
    });
}

bool InstalledApps::IsInstalled(const std::string& package) {
    return !package.empty() &&
           m_device.Find("SELECT package FROM installed_apps WHERE package = ?", {package}).has_value();
}

void InstalledApps::Install(const std::string& package) {
    // Installing a package twice leaves one row and raises no error.
    if (!package.empty())
        m_device.Run("INSERT OR IGNORE INTO installed_apps (package) VALUES (?)", {package});
}

void InstalledApps::Uninstall(const std::string& package) {
    m_device.Run("DELETE FROM installed_apps WHERE package = ?", {package});
}

void InstalledApps::OfferApp(const std::string& package, const std::string& url) {
    if (package.empty())
        return m_screens.ShowNotice(Said("Sdk/PageUnavailable", "This page is not available in the desktop version"));
    std::vector<Screens::Choice> choices{
        {"SdkInstallApp", Said("Sdk/Install", "Install"), [this, package] { Install(package); }}};
    // Added between the other two, so the order is Install, Open link, Cancel.
    if (!url.empty())
        choices.push_back({"SdkOpenLink", Said("Sdk/OpenLink", "Open link"), [url] { Application::OpenUrl(url); }});
    choices.push_back({"SdkCancel", Said("Sdk/Cancel", "Cancel"), {}});
    m_screens.ShowSheet(package,
                        IsInstalled(package) ? Said("Sdk/AppInstalled", "Installed on this device.")
                                             : Said("Sdk/AppNotInstalled", "Not installed yet."),
                        std::move(choices));
}

} // namespace Platform
