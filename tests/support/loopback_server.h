#pragma once
// A web server on 127.0.0.1 for the tests of web features: routes are set before it listens,
// it serves from its own thread and stops with the object.
#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "tests/support/test_world.h"

namespace test {

class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A PNG file's bytes: w x h pixels of one colour.
std::string PngBytes(int w, int h, eng::Color colour);

// Steps frames (a few milliseconds of real waiting each) until the condition holds; at most
// about five seconds.
bool StepUntil(TestWorld& world, const std::function<bool()>& done);

}  // namespace test
