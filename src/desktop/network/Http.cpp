/*
 * Fetches one URL with libcurl and returns either the body of a 2xx response or a text that says
 * what failed. A callback gathers the body in a string local to the call, so concurrent calls
 * share only the one-time global set-up.
 */
#include "desktop/network/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace vellmora {

namespace {

constexpr long MaxRedirects = 5;
constexpr const char* Protocols = "http,https";

// Called by libcurl for each piece of the body as it arrives. Returning 0 for a piece that would
// pass the limit makes libcurl abort with CURLE_WRITE_ERROR, which HttpGet reports as too large an
// answer.
std::size_t Collect(const char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxHttpBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

HttpResult HttpGet(const std::string& url, int timeoutMilliseconds) {
    // A local static is initialised once, even when several threads arrive here together.
    static const CURLcode Initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (Initialised != CURLE_OK) return {.Error = curl_easy_strerror(Initialised)};
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* request = owner.get();
    if (request == nullptr) return {.Error = curl_easy_strerror(CURLE_FAILED_INIT)};

    std::string body;
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMilliseconds));
    // Without this libcurl may use signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);

    const CURLcode outcome = curl_easy_perform(request);
    if (outcome == CURLE_WRITE_ERROR) return {.Error = "The answer is too large"};
    if (outcome != CURLE_OK) return {.Error = curl_easy_strerror(outcome)};
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and
    // fails.
    if (status / 100 != 2) return {.Error = fmt::format("HTTP status {}", status)};
    return {.Body = std::move(body)};
}

}  // namespace vellmora
