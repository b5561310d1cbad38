// The local rewarded videos: instant headless, a countdown in the window that
// can be skipped while it runs and closed with its reward once it has run,
// every show failing by setting, one video at a time, and a viewer that goes
// ending its video unrewarded.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/local_ad_service.h"
#include "testing/harness.h"

namespace {

using services::AdPlayback;
using services::LocalAdService;
using services::ShowCompletionState;
using services::ShowError;

// Used for loading and showing alike, and compared with the id that comes back on completion.
constexpr const char* kPlacement = "Rewarded_Android";

// Records what the service reports so that a test can look at it after stepping frames. Counts and
// lists are kept instead of flags, so an answer given twice shows up.
class Viewer final : public services::AdListener {
public:
    bool initialized = false;
    std::vector<std::string> loaded;
    std::vector<ShowError> showFailures;
    int starts = 0;
    std::vector<ShowCompletionState> completions;

    void OnInitializationComplete() override { initialized = true; }
    void OnInitializationFailed(services::InitializationError, const std::string&) override {}
    void OnAdLoaded(const std::string& placementId) override { loaded.push_back(placementId); }
    void OnShowFailure(const std::string&, ShowError error, const std::string&) override {
        showFailures.push_back(error);
    }
    void OnShowStart(const std::string&) override { ++starts; }
    void OnShowComplete(const std::string& placementId, ShowCompletionState state) override {
        EXPECT_EQ(placementId, kPlacement);
        completions.push_back(state);
    }
};

class LocalAdServiceTest : public ::testing::Test {
protected:
    /// A started service with `viewer`, its placement loaded.
    std::unique_ptr<LocalAdService> Started(AdPlayback playback, Viewer& viewer) {
        // The second setting is the length of a video in seconds; the countdown tests rely on
        // these 5.
        auto ads = std::make_unique<LocalAdService>(services::LocalAdSettings{playback, 5.0f});
        ads->Initialize("1234567", false, viewer);
        ads->Load(kPlacement, viewer);
        // Answers arrive with a frame, so after this step the viewer has been told about the start
        // and the loaded placement.
        harness.StepFrames(1);
        return ads;
    }

    delvetest::Harness harness;
};

// Neither mode opens a video. Show returns without an answer, and the next frame brings either the
// completion or the failure.
TEST_F(LocalAdServiceTest, InstantAndFailingVideosAnswerOnTheNextFrame) {
    struct Case {
        AdPlayback playback;
        std::vector<ShowCompletionState> completions;
        std::vector<ShowError> failures;
    };
    const Case cases[] = {
        {AdPlayback::Instant, {ShowCompletionState::Completed}, {}},
        {AdPlayback::Fail, {}, {ShowError::NotReady}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.playback));
        Viewer viewer;
        auto ads = Started(c.playback, viewer);
        EXPECT_TRUE(viewer.initialized);
        EXPECT_EQ(viewer.loaded, std::vector<std::string>{kPlacement});
        ads->Show(kPlacement, viewer);
        EXPECT_TRUE(viewer.completions.empty() && viewer.showFailures.empty()) << "never during the call";
        // Playing is null in both modes, even between the call and its answer.
        EXPECT_EQ(ads->Playing(), nullptr);
        harness.StepFrames(1);
        EXPECT_EQ(viewer.completions, c.completions);
        EXPECT_EQ(viewer.showFailures, c.failures);
        // The viewer is local to this pass of the loop, so it is detached before it goes out of
        // scope.
        ads->Detach(viewer);
    }
}

// Skip counts only while the video runs and Close only once it has run; at the wrong time each is
// ignored and the video stays open.
TEST_F(LocalAdServiceTest, AVideoCountsDownAndEndsSkippedOrCompleted) {
    struct Case {
        const char* what;
        float watched;  // seconds advanced before the taps
        bool skip, close;
        // Empty when the tap should be ignored and the video should still be there.
        std::optional<ShowCompletionState> ending;
    };
    const Case cases[] = {
        {"skipped at once", 0.0f, true, false, ShowCompletionState::Skipped},
        {"skipped just before the end", 4.9f, true, false, ShowCompletionState::Skipped},
        {"closed before the end does nothing", 4.9f, false, true, std::nullopt},
        {"closed after the end", 5.0f, false, true, ShowCompletionState::Completed},
        {"skip after the end does nothing", 6.0f, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Viewer viewer;
        auto ads = Started(AdPlayback::Video, viewer);
        ads->Show(kPlacement, viewer);
        ASSERT_NE(ads->Playing(), nullptr);
        EXPECT_FLOAT_EQ(ads->Playing()->secondsLeft, 5.0f);
        // In small steps, as the overlay's frames give them.
        for (float left = c.watched; left > 0.0f; left -= 0.1f) ads->Advance(std::min(0.1f, left));
        // Closing opens up at the full length: after 4.9 seconds about 0.1 is left and it is
        // false, after 5.0 or 6.0 it is true.
        EXPECT_EQ(ads->Playing()->canClose, c.watched >= 5.0f);
        if (c.skip) ads->Skip();
        if (c.close) ads->Close();
        // The ending is reported with a frame, like the other answers.
        harness.StepFrames(1);
        EXPECT_EQ(viewer.starts, 1);
        if (c.ending) {
            EXPECT_EQ(ads->Playing(), nullptr);
            EXPECT_EQ(viewer.completions, std::vector<ShowCompletionState>{*c.ending});
        } else {
            // In the row that skips after 6 seconds this keeps a finished video from being turned
            // into a skipped one; it waits for Close.
            EXPECT_NE(ads->Playing(), nullptr) << "still playing";
            EXPECT_TRUE(viewer.completions.empty());
        }
        ads->Detach(viewer);
    }
}

TEST_F(LocalAdServiceTest, OneVideoAtATimeAndAViewerThatGoesEndsItUnrewarded) {
    Viewer first, second;
    auto ads = Started(AdPlayback::Video, first);
    ads->Show(kPlacement, first);
    // Refused because the first video is still playing. The failure goes to the viewer who asked,
    // and the running video is not disturbed.
    ads->Show(kPlacement, second);
    harness.StepFrames(1);
    EXPECT_EQ(second.showFailures, std::vector<ShowError>{ShowError::AlreadyShowing});
    // The video has run its full length, so closing it now would bring the reward; detaching comes
    // first and forfeits it.
    ads->Advance(5.0f);
    ads->Detach(first);
    EXPECT_EQ(ads->Playing(), nullptr);
    // Nothing is playing any more, so this must do nothing, and the two frames after it give a
    // late answer time to show up.
    ads->Close();
    harness.StepFrames(2);
    EXPECT_TRUE(first.completions.empty());
    // The next video plays for whoever asks.
    ads->Show(kPlacement, second);
    // This viewer was never passed to Initialize or Load: the loaded placement belongs to the
    // service, not to the viewer who loaded it.
    ads->Advance(5.0f);
    ads->Close();
    harness.StepFrames(1);
    EXPECT_EQ(second.completions, std::vector<ShowCompletionState>{ShowCompletionState::Completed});
}

}  // namespace
