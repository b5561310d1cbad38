#pragma once
/// The boot every picture tool shares: a tool that draws the game's own
/// scenes offscreen with SDL's software renderer (no display needed) and
/// writes PNGs for a person to look at. Not a test.
///
///     delvetest::PictureTool tool("hud_screens");
///     if (int failed = tool.Start(argc, argv)) return failed;   // OUT_DIR [WIDTHxHEIGHT]
///     tool.EnterHubPastTour();
///     bool ok = tool.Click("Bag") && tool.Shot("bag.png");
///     return tool.Finish(ok);

#include <filesystem>
#include <memory>
#include <string>

namespace audio {
class NullAudioDevice;
}
namespace render {
class Renderer;
}

namespace delvetest {

class PictureTool {
public:
    explicit PictureTool(std::string name);
    ~PictureTool();

    /// Reads OUT_DIR [WIDTHxHEIGHT], makes the folder and the offscreen
    /// renderer, boots the engine and registers the game's scenes over that
    /// folder with a silent sound device. 0 when ready, else the exit code
    /// after a line on stderr saying why (2: the arguments, 1: no renderer).
    int Start(int argc, char** argv);
    /// Writes the last frame as OUT_DIR/`file`; says which file it wrote, or why not.
    bool Shot(const std::string& file);
    /// Says a step went wrong (a button missing, …) and returns false.
    bool Fail(const std::string& why) const;
    /// Taps the shown button `name` as a player would; false, with a line
    /// saying so, when there is none to tap.
    bool Click(const std::string& name) const;
    /// Loads the hub and reads its tour through, as a new player does.
    void EnterHubPastTour();
    /// Shuts the engine down; the exit code for `ok`.
    int Finish(bool ok);

    const std::filesystem::path& out() const { return m_out; }

private:
    std::string m_name;
    std::filesystem::path m_out;
    std::unique_ptr<render::Renderer> m_renderer;
    std::unique_ptr<audio::NullAudioDevice> m_speaker;
    bool m_started = false;
};

}  // namespace delvetest
