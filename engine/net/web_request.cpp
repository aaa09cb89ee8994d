#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

#include "engine/core/world.h"
#include "engine/net/picture_decode.h"
#include "engine/util/log.h"

namespace eng {

// The world's transfers: one curl multi handle, advanced in the poll step. A few transfers
// start in a poll and one finished picture is decoded in a poll, so a page that asks for many
// pictures at once spreads their cost over frames instead of stalling one.
class WebService : public Service {
public:
    static constexpr std::size_t kStartsPerPoll = 4;

    WebService() : world_(&World::Current()) {
        static std::once_flag init;
        std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        active_.reserve(16);
        hook_ = world_->AddHook(HookPhase::Poll, [this] { Pump(); });
    }
    ~WebService() override {
        world_->RemoveHook(hook_);
        for (auto& r : active_) Detach(*r);
        curl_multi_cleanup(multi_);
    }

    static WebService& Get() { return World::Current().Get<WebService>(); }

    void Start(const WebRequestPtr& request);
    void Abort(WebRequest& request) {
        WebRequestPtr keep = Take(waiting_, request);
        if (!keep) keep = Take(decoding_, request);
        if (!keep) keep = Take(active_, request);
        if (!keep) return;
        Detach(request);
        request.Finish("aborted");
    }

private:
    void Begin(const WebRequestPtr& request);
    void Pump();
    void Complete(CURL* easy, CURLcode code);
    void DecodeOne();
    void Detach(WebRequest& r) {
        if (!r.handle_) return;
        curl_multi_remove_handle(multi_, static_cast<CURL*>(r.handle_));
        curl_easy_cleanup(static_cast<CURL*>(r.handle_));
        r.handle_ = nullptr;
    }
    // Removes the request from the list; null when it was not there.
    static WebRequestPtr Take(std::vector<WebRequestPtr>& list, const WebRequest& request) {
        auto it = std::find_if(list.begin(), list.end(), [&](const WebRequestPtr& r) { return r.get() == &request; });
        if (it == list.end()) return nullptr;
        WebRequestPtr keep = *it;
        list.erase(it);
        return keep;
    }

    World* world_;
    int hook_;
    CURLM* multi_;
    std::vector<WebRequestPtr> waiting_;   // not started yet, in order
    std::vector<WebRequestPtr> active_;    // with curl
    std::vector<WebRequestPtr> decoding_;  // pictures in, not decoded yet, in order
    std::vector<WebRequestPtr> refused_;
};

WebRequest::WebRequest(std::string url, Kind kind, WebLimits limits)
    : url_(std::move(url)), kind_(kind), limits_(limits) {}

WebRequest::~WebRequest() = default;

WebRequestPtr WebRequest::GetText(std::string url, WebLimits limits) {
    auto r = std::make_shared<WebRequest>(std::move(url), Kind::Text, limits);
    WebService::Get().Start(r);
    return r;
}

WebRequestPtr WebRequest::GetTexture(std::string url, WebLimits limits) {
    auto r = std::make_shared<WebRequest>(std::move(url), Kind::Texture, limits);
    WebService::Get().Start(r);
    return r;
}

void WebRequest::Abort() {
    if (!done_) WebService::Get().Abort(*this);
}

void WebRequest::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
}

void WebRequest::Decode() {
    DecodedPicture picture = DecodePicture(body_, limits_.maxPixels);
    if (!picture.error.empty()) {
        error_ = std::move(picture.error);
        return;
    }
    texture_ = Texture2D::FromPixels(picture.width, picture.height, picture.rgba.data());
}

void WebService::Start(const WebRequestPtr& request) {
    WebRequest& r = *request;
    if (!IsWebAddress(r.url_)) {
        r.error_ = "refused: only http and https addresses are fetched";
        refused_.push_back(request);
        return;
    }
    waiting_.push_back(request);
}

void WebService::Begin(const WebRequestPtr& request) {
    WebRequest& r = *request;
    CURL* easy = curl_easy_init();
    r.handle_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(r.limits_.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(r.limits_.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.limits_.maxBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The game fetches a few small files: one connection each, closed when its answer is in.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* user) {
        auto* req = static_cast<WebRequest*>(user);
        const std::size_t n = size * count;
        if (req->bytes_ + n > req->limits_.maxBytes) {
            req->overCap_ = true;
            return std::size_t(0);  // stops the transfer
        }
        req->body_.append(data, n);
        req->bytes_ += n;
        return n;
    });
    curl_multi_add_handle(multi_, easy);
    active_.push_back(request);
}

void WebService::Pump() {
    if (!refused_.empty()) {
        for (auto& r : refused_) r->done_ = true;
        refused_.clear();
    }
    const std::size_t starts = std::min(waiting_.size(), kStartsPerPoll);
    for (std::size_t i = 0; i < starts; ++i) Begin(waiting_[i]);
    waiting_.erase(waiting_.begin(), waiting_.begin() + std::ptrdiff_t(starts));
    if (!active_.empty()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
            if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
    }
    DecodeOne();
}

void WebService::DecodeOne() {
    if (decoding_.empty()) return;
    WebRequestPtr r = decoding_.front();
    decoding_.erase(decoding_.begin());
    r->Decode();
    r->done_ = true;
}

void WebService::Complete(CURL* easy, CURLcode code) {
    WebRequest* r = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &r);
    auto it = std::find_if(active_.begin(), active_.end(), [&](const WebRequestPtr& p) { return p.get() == r; });
    if (it == active_.end()) return;
    WebRequestPtr keep = *it;
    active_.erase(it);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r->responseCode_);
    Detach(*r);
    std::string error;
    if (r->overCap_ || code == CURLE_FILESIZE_EXCEEDED)
        error = "the answer is longer than " + std::to_string(r->limits_.maxBytes) + " bytes: cut off";
    else if (code != CURLE_OK)
        error = curl_easy_strerror(code);
    else if (r->responseCode_ < 200 || r->responseCode_ >= 300)
        error = "HTTP/1.1 " + std::to_string(r->responseCode_);
    if (error.empty() && r->kind_ == WebRequest::Kind::Texture) decoding_.push_back(keep);
    else r->Finish(std::move(error));
}

}  // namespace eng
