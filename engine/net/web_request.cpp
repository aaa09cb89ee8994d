#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/world.h"
#include "engine/net/web_worker.h"

namespace eng {

// The world's side of its transfers: hands them to the worker (started when the first one
// comes) and, in the poll step, gives the finished ones back to their requests. The lists are
// reserved ahead, so a poll with nothing new does not allocate.
class WebService : public Service {
public:
    WebService() : world_(&World::Current()) {
        static std::once_flag init;
        std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        inFlight_.reserve(64);
        arrived_.reserve(64);
        pictures_.reserve(64);
        hook_ = world_->AddHook(HookPhase::Poll, [this] { Pump(); });
    }
    // Stops the worker first: what it still holds comes back to this thread to be freed.
    ~WebService() override {
        world_->RemoveHook(hook_);
        worker_.reset();
    }

    static WebService& Get() { return World::Current().Get<WebService>(); }

    void Start(const WebRequestPtr& request);
    void Abort(WebRequest& request);

private:
    void Pump();
    void Deliver(WebTransfer& t);
    void DeliverOnePicture();
    static WebRequestPtr Take(std::vector<WebRequestPtr>& list, const WebRequest& request);

    World* world_;
    int hook_;
    std::unique_ptr<WebWorker> worker_;
    std::uint64_t lastTransfer_ = 0;
    std::vector<WebRequestPtr> inFlight_;       // with the worker, or finished and not handed over yet
    std::vector<WebTransferPtr> arrived_;       // collected in this poll
    std::vector<WebTransferPtr> pictures_;      // decoded, handed over one a poll, in order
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
    transfer_ = 0;
}

void WebRequest::TakeOutcome(WebTransfer& t) {
    responseCode_ = t.responseCode;
    bytes_ = t.bytes;
    body_ = std::move(t.body);
    texture_ = std::move(t.texture);
    Finish(std::move(t.error));
}

void WebService::Start(const WebRequestPtr& request) {
    WebRequest& r = *request;
    if (!IsWebAddress(r.url_)) {
        r.error_ = "refused: only http and https addresses are fetched";
        refused_.push_back(request);
        return;
    }
    if (!worker_) worker_ = std::make_unique<WebWorker>();
    auto t = std::make_unique<WebTransfer>();
    t->id = ++lastTransfer_;
    t->picture = r.kind_ == WebRequest::Kind::Texture;
    t->url = r.url_;
    t->limits = r.limits_;
    r.transfer_ = t->id;
    inFlight_.push_back(request);
    worker_->Start(std::move(t));
}

void WebService::Abort(WebRequest& request) {
    // A refused request keeps its own error, given at the next poll.
    WebRequestPtr keep = Take(inFlight_, request);
    if (!keep) return;
    // A finished transfer the worker or this service still holds is dropped when it is delivered.
    if (request.transfer_ && worker_) worker_->Cancel(request.transfer_);
    request.Finish("aborted");
}

WebRequestPtr WebService::Take(std::vector<WebRequestPtr>& list, const WebRequest& request) {
    auto it = std::find_if(list.begin(), list.end(), [&](const WebRequestPtr& r) { return r.get() == &request; });
    if (it == list.end()) return nullptr;
    WebRequestPtr keep = *it;
    list.erase(it);
    return keep;
}

void WebService::Pump() {
    if (!refused_.empty()) {
        for (auto& r : refused_) r->done_ = true;
        refused_.clear();
    }
    if (!worker_) return;
    worker_->Collect(arrived_);
    for (auto& t : arrived_) {
        if (t->decoded) pictures_.push_back(std::move(t));
        else Deliver(*t);
    }
    arrived_.clear();
    DeliverOnePicture();
}

void WebService::DeliverOnePicture() {
    if (pictures_.empty()) return;
    WebTransferPtr t = std::move(pictures_.front());
    pictures_.erase(pictures_.begin());
    Deliver(*t);
}

// A transfer whose request was aborted meanwhile finds none and is only freed.
void WebService::Deliver(WebTransfer& t) {
    auto it = std::find_if(inFlight_.begin(), inFlight_.end(), [&](const WebRequestPtr& r) { return r->transfer_ == t.id; });
    if (it == inFlight_.end()) return;
    WebRequestPtr r = std::move(*it);
    inFlight_.erase(it);
    r->TakeOutcome(t);
}

}  // namespace eng
