/*
 * Serves picture files from the local assets to HTTP requests under a base address. The
 * constructor hooks Answer into Http as the local server, the destructor unhooks it, and an empty
 * base switches both off.
 */
#include "platform/backend/PictureHost.h"

#include "engine/assets/Assets.h"
#include "platform/Network.h"

namespace Platform {

PictureHost::PictureHost(const std::string& baseAddress, const Network& network)
    : m_base(baseAddress), m_network(network) {
    if (!m_base.empty())
        Http::SetLocalServer([this](const HttpRequest& request) { return Answer(request); });
}

PictureHost::~PictureHost() {
    // The handler holds this object's address, so it must be gone before the object is.
    if (!m_base.empty())
        Http::SetLocalServer({});
}

std::optional<HttpResponse> PictureHost::Answer(const HttpRequest& request) const {
    if (m_base.empty() || !request.url.starts_with(m_base))
        return std::nullopt;
    HttpResponse response;
    if (!m_network.isOnline) {
        response.error = "offline";
        return response;
    }
    std::string path = request.url.substr(m_base.size());
    // Cuts off a query or fragment: "a.png?v=2" reads "a.png"; with neither mark, npos keeps the
    // whole path.
    path = path.substr(0, path.find_first_of("?#"));
    // Only plain names below the folder: no way up, no absolute path.
    const bool plain = !path.empty() && path.front() != '/' && !Text::Contains(path, "..") &&
                       !Text::Contains(path, "\\") && !Text::Contains(path, ":");
    const std::optional<std::string> bytes = plain ? Assets::TryRead(kFolder + path) : std::nullopt;
    if (!bytes) {
        response.status = 404;
        return response;
    }
    response.status = 200;
    if (request.method != "HEAD")
        response.body = *bytes;
    return response;
}

} // namespace Platform
