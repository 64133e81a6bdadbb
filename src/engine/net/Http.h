#pragma once

#include "base/Callback.h"
#include "base/Shared.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    // "GET", "HEAD" or "POST".
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    float timeoutSeconds = 30;
    // A larger answer fails.
    size_t maxBytes = 64 << 20;
};

struct HttpResponse {
    bool isDone = false;
    // 0 when no answer came.
    int status = 0;
    // Empty on success; a status of 400 or more is an error too.
    std::string error;
    bool timedOut = false;
    HttpHeaders headers;
    std::string body;

    bool IsOk() const { return isDone && error.empty(); }
    // The name's case is ignored; empty when absent.
    std::string Header(const std::string& name) const;
};

// HTTP and HTTPS, certificates checked. Answers, failures included, arrive on a later frame.
namespace Http {

// A routine waits with `co_await Until([response] { return response->isDone; })`.
Shared<HttpResponse> Send(const HttpRequest& request, Action<const HttpResponse&> done = {});
Shared<HttpResponse> Get(const std::string& url, Action<const HttpResponse&> done = {});
std::string PercentEncode(const std::string& text);

// Answers requests in place of the network: a stand-in server on this machine. It is asked first, and the request goes
// out only when it answers nothing. Its answers arrive on a later frame too. An empty function removes it.
using LocalServer = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
void SetLocalServer(LocalServer server);

int PendingCount();
// For the frame loop.
void Poll();

} // namespace Http
