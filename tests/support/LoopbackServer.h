/*
 * Serves canned HTTP answers over a real socket inside the test's process. The constructor listens
 * and starts a thread, which takes each connection through reading, recording, the handler and the
 * reply before it accepts the next. The handler runs on that thread, so state that it shares with
 * the test needs its own synchronisation; the recorded requests are guarded by a mutex. The
 * destructor stops and joins the thread.
 */
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

// A web server on 127.0.0.1 that answers one request at a time, from a thread of its own.
class LoopbackServer {
public:
    struct Reply {
        // 0 hangs up without an answer.
        int status = 200;
        std::string body;
        // Whole lines, each ending in "\r\n".
        std::string headers;
    };
    // Takes the whole request as it was sent.
    using Handler = std::function<Reply(const std::string& request)>;

    explicit LoopbackServer(Handler handler)
        : m_handler(std::move(handler)), m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_socket, 16) != 0)
            throw Error("Cannot listen on the loopback interface");
        // The address was bound with port 0, so the system picked a free port, which is read back
        // here for `Url`.
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        setenv("no_proxy", "127.0.0.1", 1);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // `Serve` sees the flag after its current request or poll; the socket is closed only once
        // the thread has ended.
        m_stopping = true;
        m_thread.join();
        close(m_socket);
    }

    std::string Url(const std::string& path) const { return Concat("http://127.0.0.1:", m_port, path); }
    std::vector<std::string> Requests() const {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

    // Runs frames, letting real time pass, until the condition holds. False when it has not after ten seconds.
    static bool RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 5000 && !condition(); ++frame) {
            usleep(2000);
            Engine::Step();
        }
        // Asked once more, since the last frame may have met it; the condition must bear being
        // called again after it held.
        return condition();
    }

private:
    void Serve() {
        while (!m_stopping) {
            pollfd waiting{m_socket, POLLIN, 0};
            // Wakes every 10 ms without a client, to look at `m_stopping` again.
            if (poll(&waiting, 1, 10) <= 0)
                continue;
            const int client = accept(m_socket, nullptr, nullptr);
            Answer(client, ReadRequest(client));
            close(client);
        }
    }

    static std::string ReadRequest(int client) {
        const Regex head(R"(\A(?:.*?content-length: (\d+))?.*?\r\n\r\n)", Regex::IgnoreCase | Regex::Singleline);
        std::string request;
        char chunk[4096];
        for (ssize_t count; (count = read(client, chunk, sizeof chunk)) > 0;) {
            request.append(chunk, count);
            const RegexMatch match = head.Match(request);
            // The match runs through the blank line: a head of 120 bytes with a content length of
            // 30 is complete at 150. Without a length, the request ends with its head.
            if (match && request.size() >= match.Value.size() + Parse::UInt(match.Groups[1]).value_or(0))
                break;
        }
        return request;
    }

    void Answer(int client, const std::string& request) {
        {
            // Recorded before the answer, so a client that has its reply finds its request in
            // `Requests`. The lock is released before the handler runs, which may therefore call
            // `Requests` itself.
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }
        const Reply reply = m_handler(request);
        const std::string text =
            Concat("HTTP/1.1 ", reply.status, " Status\r\nConnection: close\r\nContent-Length: ", reply.body.size(),
                   "\r\n", reply.headers, "\r\n", reply.body);
        if (reply.status != 0)
            send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }

    Handler m_handler;
    int m_socket;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
