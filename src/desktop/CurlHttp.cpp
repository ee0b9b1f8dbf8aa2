/*
 * Sends HTTP requests through libcurl, whose functions are looked up by name when a request is
 * made. Each CurlRequest owns one transfer and one multi handle that drives it; the caller keeps
 * calling Poll, which moves the transfer on without waiting for the network, until it returns
 * true. By then Receive has gathered the body, and status, length and any error stand in the
 * response.
 */
#include "desktop/CurlHttp.h"

#include "engine/platform/LaterLibrary.h"

#include <algorithm>
#include <array>
#include <curl/curl.h>
#include <stdexcept>

namespace desktop {
namespace {

// Limits the connecting alone; no total time is set, so a long download may go on while bytes keep
// arriving.
constexpr long CONNECT_SECONDS = 15;
/// A transfer that delivers nothing for this long has failed.
constexpr long STALL_SECONDS = 30;
constexpr long MAX_REDIRECTS = 8;

const engine::LaterLibrary curlLibrary("libcurl.so.4");

// decltype takes the type from the header without linking to the function, and #name gives the
// name to look up.
#define CURL_FUNCTION(name) curlLibrary.Find<decltype(&(name))>(#name)

/// The functions of libcurl that we call.
struct Curl {
    decltype(&curl_easy_init) createTransfer = CURL_FUNCTION(curl_easy_init);
    decltype(&curl_easy_setopt) set = CURL_FUNCTION(curl_easy_setopt);
    decltype(&curl_easy_getinfo) get = CURL_FUNCTION(curl_easy_getinfo);
    decltype(&curl_easy_cleanup) destroyTransfer = CURL_FUNCTION(curl_easy_cleanup);
    decltype(&curl_multi_init) createDriver = CURL_FUNCTION(curl_multi_init);
    decltype(&curl_multi_add_handle) add = CURL_FUNCTION(curl_multi_add_handle);
    decltype(&curl_multi_perform) perform = CURL_FUNCTION(curl_multi_perform);
    decltype(&curl_multi_info_read) nextResult = CURL_FUNCTION(curl_multi_info_read);
    decltype(&curl_multi_remove_handle) remove = CURL_FUNCTION(curl_multi_remove_handle);
    decltype(&curl_multi_cleanup) destroyDriver = CURL_FUNCTION(curl_multi_cleanup);
};

class CurlRequest final : public engine::HttpRequest {
public:
    // `set` points to a variadic function, so no argument is converted to the type an option
    // expects: numbers must already be long, hence 1L and long{...}.
    CurlRequest(const std::string& url, engine::HttpMethod method) {
        curl.set(transfer, CURLOPT_URL, url.c_str());
        curl.set(transfer, CURLOPT_NOBODY, long{method == engine::HttpMethod::Head});
        curl.set(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.set(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl.set(transfer, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Makes a status of 400 or above an error, so a 404 fails instead of delivering its page
        // as the body.
        curl.set(transfer, CURLOPT_FAILONERROR, 1L);
        curl.set(transfer, CURLOPT_NOSIGNAL, 1L);
        curl.set(transfer, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
        curl.set(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl.set(transfer, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        curl.set(transfer, CURLOPT_ERRORBUFFER, reason.data());
        curl.set(transfer, CURLOPT_WRITEFUNCTION, &Receive);
        curl.set(transfer, CURLOPT_WRITEDATA, &response.body);
        curl.add(driver, transfer);
    }
    // libcurl holds the addresses of `reason` and `response.body`, and each handle may be
    // destroyed only once, so a request must not be copied.
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    ~CurlRequest() override {
        // libcurl wants this order: take the transfer out of the driver, destroy it, then destroy
        // the driver.
        curl.remove(driver, transfer);
        curl.destroyTransfer(transfer);
        curl.destroyDriver(driver);
    }

    bool Poll() override {
        if (finished)
            return true;
        int running = 0;
        const bool driven = curl.perform(driver, &running) == CURLM_OK;

        long status = 0;
        curl_off_t length = 0;
        curl.get(transfer, CURLINFO_RESPONSE_CODE, &status);
        curl.get(transfer, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response.status = static_cast<int>(status);
        // libcurl reports -1 while the length is unknown, which becomes 0 here.
        response.contentLength = std::max<curl_off_t>(length, 0);

        finished = !driven || running == 0;
        if (finished) {
            int queued = 0;
            // A failed driver may leave no result, which counts as an error too; the general text
            // is used when libcurl wrote no reason.
            const CURLMsg* outcome = curl.nextResult(driver, &queued);
            if (!outcome || outcome->data.result != CURLE_OK)
                response.error = reason.front() ? reason.data() : "the request failed";
        }
        return finished;
    }

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, size * count);
        // Any other count would make libcurl abort the transfer.
        return size * count;
    }

    // Declared first because the initialisers of the two handles below call through it.
    const Curl curl;
    CURL* transfer = curl.createTransfer();
    CURLM* driver = curl.createDriver();
    std::array<char, CURL_ERROR_SIZE> reason{};
    bool finished = false;
};

} // namespace

std::unique_ptr<engine::HttpRequest> CurlHttp::Send(const std::string& url, engine::HttpMethod method) {
    try {
        return std::make_unique<CurlRequest>(url, method);
    } catch (const std::runtime_error& error) {
        // The caller gets a request already answered with the error, and so reads this failure
        // like that of a transfer.
        engine::HttpResponse response;
        response.error = error.what();
        return Answered(std::move(response));
    }
}

} // namespace desktop
