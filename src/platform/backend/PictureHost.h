#pragma once

#include "engine/net/Http.h"

namespace Platform {

class Network;

// The picture server of the content network: the asset base address answers, from this machine, with the files of
// content/remote/pictures/ at the same relative path. A path that is not there fails like a missing picture, and so
// does every request while the network is cut.
class PictureHost {
public:
    static constexpr const char* kFolder = "remote/pictures/";

    PictureHost(const std::string& baseAddress, const Network& network);
    ~PictureHost();
    PictureHost(const PictureHost&) = delete;
    PictureHost& operator=(const PictureHost&) = delete;

    // Null for an address outside the host.
    std::optional<HttpResponse> Answer(const HttpRequest& request) const;

private:
    std::string m_base;
    const Network& m_network;
};

} // namespace Platform
