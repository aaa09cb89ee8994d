// Web requests against a loopback server the test starts itself.
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/support/loopback_server.h"

namespace {

using test::LoopbackServer;

// The handlers capture nothing, so requests share no state and may be served in any order or at
// the same time.
void Routes(httplib::Server& s) {
    s.Get("/text", [](const httplib::Request&, httplib::Response& r) { r.set_content("one\ntwo\n", "text/plain"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    s.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/text"); });
    // Starts as an ordinary http address and leaves http only in the redirect, which a check of
    // the first address alone would miss.
    s.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
    // Sent with its length in the header, so the size is known before the body; the chunked route
    // below announces none, and its bytes have to be counted as they come.
    s.Get("/big", [](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(5000, 'x'), "text/plain"); });
    s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& r) {
        r.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            std::string part(1000, 'y');
            sink.write(part.data(), part.size());
            // `offset` counts the bytes sent before this call. At 1000 a call, the first offset
            // above 20000 is 21000, so the body ends after 22 parts, 22000 bytes.
            if (offset > 20000) sink.done();
            return true;
        });
    });
    s.Get("/avatar.png", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(test::PngBytes(4, 3, {1, 0, 0, 1}), "image/png");
    });
    s.Get("/huge.png", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(test::PngBytes(40, 40, {0, 1, 0, 1}), "image/png");
    });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
        // Longer than the 0.2 s time cap and the 100 ms waits used below, so this answer is still
        // outstanding when they run out.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        r.set_content("late", "text/plain");
    });
}

class WebRequestTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the server goes before the world.
    // AWorldEndsWithItsTransfersInFlight sets up the opposite order.
    test::TestWorld world;
    LoopbackServer server{Routes};

    eng::WebRequestPtr Text(const std::string& path, eng::WebLimits limits = {}) {
        auto r = eng::WebRequest::GetText(server.Url(path), limits);
        // Requests finish while the world is stepped, so waiting without stepping would not end. A
        // failed wait is reported with the path, and the request is still returned for the
        // caller's checks.
        EXPECT_TRUE(test::StepUntil(world, [&] { return r->isDone(); })) << path;
        return r;
    }
};

TEST_F(WebRequestTest, TextAnswersAndFailuresCarryTheirCodeAndError) {
    struct Case {
        const char* path;
        bool success;
        long code;
        const char* body;
        const char* error;
    } cases[] = {
        {"/text", true, 200, "one\ntwo\n", ""},
        {"/moved", true, 200, "one\ntwo\n", ""},
        {"/missing", false, 404, "", "HTTP/1.1 404"},
    };
    // "/moved" must show the code and body of the page it leads to, not those of the redirect.
    for (const Case& c : cases) {
        auto r = Text(c.path);
        EXPECT_EQ(r->success(), c.success) << c.path;
        EXPECT_EQ(r->responseCode(), c.code) << c.path;
        EXPECT_EQ(r->text(), c.body) << c.path;
        EXPECT_EQ(r->error(), c.error) << c.path;
        // Counts body bytes alone: 8 for "one\ntwo\n", and none for the 404.
        EXPECT_EQ(r->downloadedBytes(), std::string(c.body).size()) << c.path;
    }
}

TEST_F(WebRequestTest, OnlyHttpAddressesAreFetchedAndTheAnswerComesInALaterFrame) {
    for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", "", "http:/x"}) {
        auto r = eng::WebRequest::GetText(url);
        // Even a refusal that needs no network is held back until the next step, so a caller can
        // finish setting up after the call before the request is done.
        EXPECT_FALSE(r->isDone()) << "answered inside the call: " << url;
        world.Step();
        EXPECT_TRUE(r->isDone()) << url;
        EXPECT_FALSE(r->success()) << url;
        EXPECT_NE(r->error().find("refused"), std::string::npos) << url;
    }
    auto moved = Text("/to-file");
    // The redirect target must pass the same rule as the address first asked for, and nothing of
    // it may reach the text.
    EXPECT_FALSE(moved->success()) << "a redirect left http";
    EXPECT_EQ(moved->text(), "");
}

TEST_F(WebRequestTest, ABodyOverTheByteCapIsCutOff) {
    eng::WebLimits small;
    // Below both bodies, 5000 and 22000 bytes, so the cap is hit with and without an announced
    // length.
    small.maxBytes = 2000;
    for (const char* path : {"/big", "/big-chunked"}) {
        auto r = Text(path, small);
        EXPECT_FALSE(r->success()) << path;
        EXPECT_NE(r->error().find("cut off"), std::string::npos) << path << ": " << r->error();
        // The part that did arrive stays within the cap too; it is not checked only after the
        // whole body is in.
        EXPECT_LE(r->downloadedBytes(), 2000u) << path;
    }
}

TEST_F(WebRequestTest, ARequestOverTheTimeCapFails) {
    eng::WebLimits quick;
    quick.timeoutSeconds = 0.2;
    auto r = Text("/slow", quick);
    EXPECT_FALSE(r->success());
    // Leaves out the first letter so that either case of it matches.
    EXPECT_NE(r->error().find("imeout"), std::string::npos) << r->error();
}

TEST_F(WebRequestTest, ImagesAreDecodedWithinThePixelCap) {
    auto image = eng::WebRequest::GetTexture(server.Url("/avatar.png"));
    ASSERT_TRUE(test::StepUntil(world, [&] { return image->isDone(); }));
    ASSERT_TRUE(image->success()) << image->error();
    ASSERT_TRUE(image->texture());
    EXPECT_EQ(image->texture()->width(), 4);
    EXPECT_EQ(image->texture()->height(), 3);
    EXPECT_EQ(image->texture()->GetPixel(0, 0), eng::Color(1, 0, 0, 1));

    eng::WebLimits capped;
    // The picture is 40 x 40 = 1600 pixels, over this cap, though its file may be small; the byte
    // cap alone would not stop it.
    capped.maxPixels = 1000;
    auto huge = eng::WebRequest::GetTexture(server.Url("/huge.png"), capped);
    // The transfer itself goes well here; the request fails because its body does not decode as a
    // picture.
    auto text = eng::WebRequest::GetTexture(server.Url("/text"));
    ASSERT_TRUE(test::StepUntil(world, [&] { return huge->isDone() && text->isDone(); }));
    EXPECT_FALSE(huge->success());
    EXPECT_NE(huge->error().find("more than 1000"), std::string::npos) << huge->error();
    EXPECT_FALSE(huge->texture());
    EXPECT_FALSE(text->success());
    EXPECT_EQ(text->error(), "not an image");
}

// Many pictures asked for at once all come, handed over one a frame; one aborted before its
// transfer started is done with its error at once.
TEST_F(WebRequestTest, ManyPicturesAtOnceAllComeDecodedOneAFrame) {
    std::vector<eng::WebRequestPtr> obrazky;
    for (int i = 0; i < 10; ++i) obrazky.push_back(eng::WebRequest::GetTexture(server.Url("/avatar.png")));
    // Aborted before any step, so it must be done inside the call. It is then taken off the list,
    // leaving nine to count.
    obrazky.back()->Abort();
    EXPECT_TRUE(obrazky.back()->isDone());
    EXPECT_EQ(obrazky.back()->error(), "aborted");
    obrazky.pop_back();
    auto hotovo = [&] { return int(std::count_if(obrazky.begin(), obrazky.end(), [](auto& r) { return r->isDone(); })); };
    int predtim = 0, nejvic = 0;
    // The condition doubles as a probe: it compares the number done with the number at the
    // previous check, and the largest rise is the most pictures finished between two checks. That
    // equals one frame as long as StepUntil checks once a step.
    ASSERT_TRUE(test::StepUntil(world, [&] {
        const int ted = hotovo();
        nejvic = std::max(nejvic, ted - predtim);
        predtim = ted;
        return ted == int(obrazky.size());
    }));
    // All nine finished, so the largest rise cannot be 0; a value of 2 or more would mean several
    // were handed over together.
    EXPECT_EQ(nejvic, 1) << "pictures done in one frame";
    for (const auto& r : obrazky) {
        ASSERT_TRUE(r->success()) << r->error();
        EXPECT_EQ(r->texture()->width(), 4);
    }
}

TEST_F(WebRequestTest, AnAbortedRequestIsDoneWithItsError) {
    auto r = eng::WebRequest::GetText(server.Url("/slow"));
    // Gives the transfer a frame before the abort, unlike the aborted picture above, which had
    // none.
    world.Step();
    r->Abort();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "aborted");
    // One more frame after the abort, to run the world's update with the dropped request behind
    // it.
    world.Step();
}

// An abort that comes after the answer was in, but before a poll handed it over, wins: the
// request keeps "aborted" and no body, and the requests beside it still get theirs.
TEST_F(WebRequestTest, AnAnswerThatComesAfterTheAbortIsDropped) {
    for (const char* path : {"/text", "/avatar.png"}) {
        // Asked for as a texture even for "/text". Handled normally, that answer would set "not an
        // image", so a late one would show by replacing "aborted".
        auto aborted = eng::WebRequest::GetTexture(server.Url(path));
        auto beside = eng::WebRequest::GetTexture(server.Url("/avatar.png"));
        // Sleeps without stepping: the answers can arrive over loopback, but no frame hands them
        // over before the abort.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        aborted->Abort();
        ASSERT_TRUE(test::StepUntil(world, [&] { return beside->isDone(); })) << path;
        // The request beside it may finish first, so a few more frames give a late answer the
        // chance to overwrite the aborted one.
        for (int i = 0; i < 5; ++i) world.Step();
        EXPECT_EQ(aborted->error(), "aborted") << path;
        EXPECT_EQ(aborted->text(), "") << path;
        EXPECT_FALSE(aborted->texture()) << path;
        EXPECT_TRUE(beside->success()) << path << ": " << beside->error();
    }
}

// A world that ends with transfers still running, answered or not, stops them and frees what
// they held (the leak checker sees the rest).
TEST(WebRequestShutdown, AWorldEndsWithItsTransfersInFlight) {
    // Declared outside the block, so the server still runs when the world ends and does not cut
    // the transfers off itself. `kept` also outlives the world, so the requests can be read
    // afterwards.
    LoopbackServer server{Routes};
    std::vector<eng::WebRequestPtr> kept;
    {
        test::TestWorld world;
        for (const char* path : {"/slow", "/avatar.png", "/text", "/big-chunked"})
            kept.push_back(eng::WebRequest::GetTexture(server.Url(path)));
        world.Step();
        // Long enough for the quick routes to answer while "/slow" still sleeps, so the world ends
        // with transfers in different states.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        world.Step();
    }
    // Ending the world stops the transfer without marking its request done.
    EXPECT_FALSE(kept.front()->isDone()) << "the slow answer never came";
}

}  // namespace
