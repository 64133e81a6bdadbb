/*
 * Sends HTTP requests without blocking the frame loop and fills in their answers later. Send first
 * offers a request to the local server, if one is set, and otherwise starts a Transfer on one
 * libcurl multi handle that the transfers share. Poll drives both queues: it delivers local
 * answers, lets libcurl move its transfers on, notes their results and runs the callbacks of those
 * that are ready. Both queues hold an answer back during the frame it was asked for in, and
 * nothing arrives unless Poll is called.
 */
#include "engine/net/Http.h"

#include "base/Text.h"
#include "engine/app/Time.h"
#include "engine/internal/SharedLibrary.h"

#include <curl/curl.h>

namespace {

// libcurl and the libraries it brings (TLS, LDAP, SSH, Kerberos and more) hold some 4 MB once loaded, so it is
// loaded with the first request: a run that sends none never holds it.
struct Curl {
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    CURLM* multi = nullptr;
};

// Why the library could not be loaded; empty once it is.
std::string g_curlMissing;

// Null when the library cannot be loaded; requests then fail with the reason.
const Curl* LoadedCurl() {
    // Worked out on the first call and kept, failure included: a library that was missing is not
    // looked for again in this run.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        using Table = Curl;
        std::string failure;
        std::optional<Curl> found =
            LoadFunctions<Table>("libcurl.so.4", failure, LibraryFunction(&Table::slistAppend, "curl_slist_append"),
                                 LibraryFunction(&Table::slistFreeAll, "curl_slist_free_all"),
                                 LibraryFunction(&Table::easyInit, "curl_easy_init"),
                                 LibraryFunction(&Table::easyCleanup, "curl_easy_cleanup"),
                                 LibraryFunction(&Table::easySetopt, "curl_easy_setopt"),
                                 LibraryFunction(&Table::easyGetinfo, "curl_easy_getinfo"),
                                 LibraryFunction(&Table::easyStrerror, "curl_easy_strerror"),
                                 LibraryFunction(&Table::multiInit, "curl_multi_init"),
                                 LibraryFunction(&Table::multiAddHandle, "curl_multi_add_handle"),
                                 LibraryFunction(&Table::multiRemoveHandle, "curl_multi_remove_handle"),
                                 LibraryFunction(&Table::multiPerform, "curl_multi_perform"),
                                 LibraryFunction(&Table::multiInfoRead, "curl_multi_info_read"));
        if (found)
            found->multi = found->multiInit();
        if (!found || !found->multi) {
            g_curlMissing = "The network library " + (found ? std::string("cannot start") : failure);
            Log::Error(g_curlMissing);
            return std::nullopt;
        }
        return found;
    }();
    return curl ? &*curl : nullptr;
}

struct FreeHeaders {
    void operator()(curl_slist* list) const { LoadedCurl()->slistFreeAll(list); }
};

struct FreeHandle {
    void operator()(CURL* handle) const { LoadedCurl()->easyCleanup(handle); }
};

// One request on its way.
class Transfer {
public:
    Transfer(const HttpRequest& request, Action<const HttpResponse&> done)
        : m_request(request), m_done(std::move(done)), m_sentInFrame(Time::FrameCount()) {
        const Curl* curl = LoadedCurl();
        if (curl)
            m_handle.reset(curl->easyInit());
        // True without the library as well as when libcurl gives no handle. The result set here
        // lets Poll deliver the failure on a later frame; past this point curl is not null.
        if (!m_handle) {
            m_result = CURLE_FAILED_INIT;
            return;
        }
        // Appending returns the head of the list to keep. The old head is released first, since
        // reset would otherwise free the list that the new head belongs to.
        for (const auto& [name, value] : request.headers)
            m_headers.reset(curl->slistAppend(m_headers.release(), (name + ": " + value).c_str()));
        CURL* handle = m_handle.get();
        // easySetopt is variadic and called through a pointer, so nothing converts its arguments:
        // numeric options must be passed as long, as with 1L and the casts, or libcurl would
        // misread them.
        curl->easySetopt(handle, CURLOPT_URL, m_request.url.c_str());
        curl->easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl->easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl->easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl->easySetopt(handle, CURLOPT_MAXREDIRS, 8L);
        curl->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl->easySetopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl->easySetopt(handle, CURLOPT_HTTPHEADER, m_headers.get());
        curl->easySetopt(handle, CURLOPT_NOBODY, static_cast<long>(request.method == "HEAD"));
        curl->easySetopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl->easySetopt(handle, CURLOPT_WRITEDATA, this);
        curl->easySetopt(handle, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl->easySetopt(handle, CURLOPT_HEADERDATA, this);
        // Lets Poll get from a finished handle back to this object. libcurl holds this address, so
        // a Transfer must not move; std::list keeps it in place.
        curl->easySetopt(handle, CURLOPT_PRIVATE, this);
        if (request.method == "POST") {
            curl->easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            // libcurl does not copy the body but reads it while sending, so this must point into
            // the member's copy, not into the caller's request, which may be gone by then.
            curl->easySetopt(handle, CURLOPT_POSTFIELDS, m_request.body.data());
        }
        curl->multiAddHandle(curl->multi, handle);
    }
    // A handle must leave the multi handle before it is cleaned up, and m_handle's deleter runs
    // only after this body.
    ~Transfer() {
        if (m_handle)
            LoadedCurl()->multiRemoveHandle(LoadedCurl()->multi, m_handle.get());
    }

    const Shared<HttpResponse>& Response() const { return m_response; }
    void SetResult(CURLcode result) { m_result = result; }
    // Asks whether a result is present, not what it is: CURLE_OK is 0 and still counts.
    bool IsReady() const { return m_result && Time::FrameCount() != m_sentInFrame; }

    void Deliver() {
        long status = 0;
        if (m_handle)
            LoadedCurl()->easyGetinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        m_response->status = static_cast<int>(status);
        m_response->timedOut = m_result == CURLE_OPERATION_TIMEDOUT;
        // A transfer error outranks the status: a 404 cut off midway reports libcurl's reason,
        // while a complete one gives "HTTP 404" and keeps its body.
        if (!m_handle)
            m_response->error = g_curlMissing.empty() ? "The network library could not start a request" : g_curlMissing;
        else if (m_result != CURLE_OK)
            m_response->error = LoadedCurl()->easyStrerror(*m_result);
        else if (status >= 400)
            m_response->error = "HTTP " + std::to_string(status);
        m_response->isDone = true;
        Log::Guard("HTTP answer", [&] { m_done(*m_response); });
    }

private:
    static size_t OnBody(char* bytes, size_t, size_t count, Transfer* self) {
        std::string& body = self->m_response->body;
        // Taking fewer bytes than were given makes libcurl end the transfer with an error. With a
        // limit of 100 and 90 held, a chunk of 10 is kept and one of 11 fails the request.
        if (body.size() + count > self->m_request.maxBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    static size_t OnHeader(char* bytes, size_t, size_t count, Transfer* self) {
        const std::string_view line(bytes, count);
        HttpHeaders& headers = self->m_response->headers;
        // Each answer in a chain of redirects begins with its own status line, so clearing here
        // leaves just the headers of the last one.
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
    std::unique_ptr<curl_slist, FreeHeaders> m_headers;
    // Declared last and so destroyed first: the handle is gone before the header list and the
    // request body that it points to.
    std::unique_ptr<CURL, FreeHandle> m_handle;
};

std::list<Transfer>& Transfers() {
    static auto* transfers = new std::list<Transfer>;
    return *transfers;
}

// An answer of the local server, on its way.
struct LocalAnswer {
    Shared<HttpResponse> response;
    HttpResponse answer;
    Action<const HttpResponse&> done;
    int sentInFrame;
};

std::list<LocalAnswer>& LocalAnswers() {
    static auto* answers = new std::list<LocalAnswer>;
    return *answers;
}

Http::LocalServer& TheLocalServer() {
    static auto* server = new Http::LocalServer;
    return *server;
}

void DeliverLocalAnswers() {
    for (auto answer = LocalAnswers().begin(); answer != LocalAnswers().end();) {
        if (answer->sentInFrame == Time::FrameCount()) {
            ++answer;
            continue;
        }
        *answer->response = std::move(answer->answer);
        answer->response->isDone = true;
        if (answer->response->error.empty() && answer->response->status >= 400)
            answer->response->error = "HTTP " + std::to_string(answer->response->status);
        // Taken out of the list before the callback, which may call Send. An entry added that way
        // carries the current frame, so the test above leaves it waiting.
        const LocalAnswer delivered = std::move(*answer);
        answer = LocalAnswers().erase(answer);
        Log::Guard("HTTP answer", [&] { delivered.done(*delivered.response); });
    }
}

} // namespace

std::string HttpResponse::Header(const std::string& name) const {
    // Of several headers with one name, the first received wins.
    for (const auto& [known, value] : headers)
        if (Text::EqualsIgnoreCase(known, name))
            return value;
    return {};
}

namespace Http {

Shared<HttpResponse> Send(const HttpRequest& request, Action<const HttpResponse&> done) {
    if (const LocalServer& server = TheLocalServer()) {
        // `done` is moved only once there is an answer, so the transfer below still gets it when
        // the server declines.
        if (std::optional<HttpResponse> answer = server(request)) {
            if (answer->body.size() > request.maxBytes) {
                answer->body.clear();
                answer->error = "The answer is too large";
            }
            auto response = MakeShared<HttpResponse>();
            LocalAnswers().push_back({response, std::move(*answer), std::move(done), Time::FrameCount()});
            return response;
        }
    }
    return Transfers().emplace_back(request, std::move(done)).Response();
}

Shared<HttpResponse> Get(const std::string& url, Action<const HttpResponse&> done) {
    return Send({.url = url}, std::move(done));
}

std::string PercentEncode(const std::string& text) {
    return Text::UrlEncode(text);
}

void SetLocalServer(LocalServer server) {
    TheLocalServer() = std::move(server);
}

// A transfer still counts while its own callback runs, as Poll erases it afterwards; a local
// answer has left its list by then.
int PendingCount() {
    return static_cast<int>(Transfers().size() + LocalAnswers().size());
}

void Poll() {
    DeliverLocalAnswers();
    // Without this return, LoadedCurl would load the library although no transfer is waiting.
    if (Transfers().empty())
        return;
    if (const Curl* curl = LoadedCurl()) {
        int count = 0;
        curl->multiPerform(curl->multi, &count);
        // Results are only noted here. Erasing a transfer takes its handle out of the multi
        // handle, so that waits until the messages have been read.
        while (const CURLMsg* message = curl->multiInfoRead(curl->multi, &count)) {
            Transfer* transfer = nullptr;
            curl->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->SetResult(message->data.result);
        }
    }
    // Runs even without the library, so that requests that could not start are still delivered. A
    // callback may send more, since appending to a list leaves its iterators valid.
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
