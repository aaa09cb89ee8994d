#pragma once
// Web requests: GET of a text or an image, over http and https only (redirects too), with a
// byte cap, a time cap and, for images, a pixel cap. Transfers run, and pictures are decoded, on
// a worker thread; the world's poll step collects the finished ones once a frame, so a request
// is done at the earliest in the frame after it was made, and its result is read from the
// handle. One finished picture is handed over in a frame, so a page that asks for many at once
// gets them over frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/web_address.h"
#include "engine/render/texture.h"

namespace eng {

struct WebLimits {
    std::size_t maxBytes = 4u << 20;
    double timeoutSeconds = 20;
    int maxRedirects = 5;
    long long maxPixels = 2048ll * 2048ll;  // images only
};

struct WebTransfer;

class WebRequest {
public:
    enum class Kind { Text, Texture };

    // Starts a GET; an address that is not http(s) fails (at the next poll) without a transfer.
    static std::shared_ptr<WebRequest> GetText(std::string url, WebLimits limits = {});
    static std::shared_ptr<WebRequest> GetTexture(std::string url, WebLimits limits = {});

    const std::string& url() const { return url_; }
    Kind kind() const { return kind_; }
    bool isDone() const { return done_; }
    // Done with a 2xx answer (and, for an image, a picture that could be decoded).
    bool success() const { return done_ && error_.empty(); }
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    std::size_t downloadedBytes() const { return bytes_; }
    // The body (texts; kept for images too).
    const std::string& text() const { return body_; }
    const TexturePtr& texture() const { return texture_; }
    // Stops the transfer; the request is done with the error "aborted".
    void Abort();

    WebRequest(std::string url, Kind kind, WebLimits limits);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

private:
    friend class WebService;
    void Finish(std::string error);
    void TakeOutcome(WebTransfer& t);

    std::string url_;
    Kind kind_;
    WebLimits limits_;
    std::uint64_t transfer_ = 0;  // its transfer on the worker, while there is one
    bool done_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::size_t bytes_ = 0;
    std::string body_;
    TexturePtr texture_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace eng
