#include "engine/net/Http.h"

#include "base/Text.h"
#include "engine/app/Time.h"

#include <curl/curl.h>

namespace {

// One request on its way.
class Transfer {
public:
    Transfer(const HttpRequest& request, Action<const HttpResponse&> done)
        : m_request(request), m_done(std::move(done)), m_sentInFrame(Time::FrameCount()) {
        for (const auto& [name, value] : request.headers)
            m_headers.reset(curl_slist_append(m_headers.release(), (name + ": " + value).c_str()));
        CURL* handle = m_handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, m_headers.get());
        curl_easy_setopt(handle, CURLOPT_NOBODY, static_cast<long>(request.method == "HEAD"));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        if (request.method == "POST") {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, m_request.body.data());
        }
        curl_multi_add_handle(Multi(), handle);
    }
    ~Transfer() { curl_multi_remove_handle(Multi(), m_handle.get()); }

    static CURLM* Multi() {
        static CURLM* multi = curl_multi_init();
        return multi;
    }

    const Shared<HttpResponse>& Response() const { return m_response; }
    void SetResult(CURLcode result) { m_result = result; }
    bool IsReady() const { return m_result && Time::FrameCount() != m_sentInFrame; }

    void Deliver() {
        long status = 0;
        curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        m_response->status = static_cast<int>(status);
        m_response->timedOut = m_result == CURLE_OPERATION_TIMEDOUT;
        if (m_result != CURLE_OK)
            m_response->error = curl_easy_strerror(*m_result);
        else if (status >= 400)
            m_response->error = "HTTP " + std::to_string(status);
        m_response->isDone = true;
        Log::Guard("HTTP answer", [&] { m_done(*m_response); });
    }

private:
    static size_t OnBody(char* bytes, size_t, size_t count, Transfer* self) {
        std::string& body = self->m_response->body;
        if (body.size() + count > self->m_request.maxBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    static size_t OnHeader(char* bytes, size_t, size_t count, Transfer* self) {
        const std::string_view line(bytes, count);
        HttpHeaders& headers = self->m_response->headers;
        if (line.starts_with("HTTP/"))
            headers.clear();
        else if (const size_t colon = line.find(':'); colon != std::string_view::npos)
            headers.emplace_back(line.substr(0, colon), Text::Trim(line.substr(colon + 1)));
        return count;
    }

    HttpRequest m_request;
    Action<const HttpResponse&> m_done;
    int m_sentInFrame;
    Shared<HttpResponse> m_response = MakeShared<HttpResponse>();
    std::optional<CURLcode> m_result;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

std::list<Transfer>& Transfers() {
    static auto* transfers = new std::list<Transfer>;
    return *transfers;
}

} // namespace

std::string HttpResponse::Header(const std::string& name) const {
    for (const auto& [known, value] : headers)
        if (Text::EqualsIgnoreCase(known, name))
            return value;
    return {};
}

namespace Http {

Shared<HttpResponse> Send(const HttpRequest& request, Action<const HttpResponse&> done) {
    return Transfers().emplace_back(request, std::move(done)).Response();
}

Shared<HttpResponse> Get(const std::string& url, Action<const HttpResponse&> done) {
    return Send({.url = url}, std::move(done));
}

std::string PercentEncode(const std::string& text) {
    return Text::UrlEncode(text);
}

int PendingCount() {
    return static_cast<int>(Transfers().size());
}

void Poll() {
    if (Transfers().empty())
        return;
    int count = 0;
    curl_multi_perform(Transfer::Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Transfer::Multi(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->SetResult(message->data.result);
    }
    for (auto transfer = Transfers().begin(); transfer != Transfers().end();) {
        if (!transfer->IsReady()) {
            ++transfer;
            continue;
        }
        transfer->Deliver();
        transfer = Transfers().erase(transfer);
    }
}

} // namespace Http
