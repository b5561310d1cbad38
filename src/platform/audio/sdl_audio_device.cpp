#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <map>
#include <string>

#include "platform/audio/tracked_channel.h"
#include "platform/engine/log.h"

namespace audio {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceBufferFrames = 1024;  // about 23 ms: low enough for hits to feel immediate
constexpr int kDedicatedChannels = 8;      // mixer channels reserved for the game's channels' clips
constexpr int kPoolChannels = 24;          // one-shots that may sound at once
constexpr int kPoolTag = 1;

int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

/// The open mixer, its converted clips and its channel allocation.
class MixerSession {
public:
    static std::shared_ptr<MixerSession> Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            engine::Log::Info("audio: no sound ({}); playing silently", SDL_GetError());
            return nullptr;
        }
        if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) != 0) {
            engine::Log::Info("audio: cannot open the sound device ({}); playing silently", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        auto session = std::shared_ptr<MixerSession>(new MixerSession());
        Mix_QuerySpec(&session->m_rate, &session->m_format, &session->m_channels);
        Mix_AllocateChannels(kDedicatedChannels + kPoolChannels);
        Mix_ReserveChannels(kDedicatedChannels);
        Mix_GroupChannels(kDedicatedChannels, kDedicatedChannels + kPoolChannels - 1, kPoolTag);
        session->m_dedicatedFree.assign(kDedicatedChannels, true);
        engine::Log::Info("audio: {} Hz, {} channels, through {}", session->m_rate, session->m_channels,
                          SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
        return session;
    }

    ~MixerSession() {
        m_preparing.clear();  // waits for the workers still converting
        Mix_HaltChannel(-1);
        for (auto& [key, entry] : m_chunks) Mix_FreeChunk(entry.chunk);
        m_chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    /// A mixer channel for one game channel's clip; -1 when all are taken.
    int AcquireDedicated() {
        for (int i = 0; i < kDedicatedChannels; ++i)
            if (m_dedicatedFree[static_cast<std::size_t>(i)]) {
                m_dedicatedFree[static_cast<std::size_t>(i)] = false;
                return i;
            }
        return -1;
    }

    void ReleaseDedicated(int channel) {
        if (channel < 0 || channel >= kDedicatedChannels) return;
        Mix_HaltChannel(channel);
        m_dedicatedFree[static_cast<std::size_t>(channel)] = true;
    }

    /// The clip in the device's format; null (with a log line) when it cannot be converted.
    Mix_Chunk* ChunkFor(const ClipPtr& clip) {
        const auto it = m_chunks.find(clip.get());
        if (it != m_chunks.end()) return it->second.chunk;
        Entry entry;
        entry.clip = clip;
        if (auto ready = m_preparing.find(clip.get()); ready != m_preparing.end()) {
            entry.pcm = ready->second.get();  // waits only when its worker is not done yet
            m_preparing.erase(ready);
        }
        // A clip nobody prepared, or one the worker could not convert: here, saying why.
        if (entry.pcm.empty()) {
            if (clip->Samples().empty()) return nullptr;
            std::string error;
            if (!Convert(*clip, m_format, m_channels, m_rate, entry.pcm, &error)) {
                engine::Log::Warning("audio: cannot convert {} ({})", clip->name, error);
                return nullptr;
            }
        }
        // QuickLoad borrows our buffer; the entry keeps it alive as long as the chunk.
        entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
        if (!entry.chunk) {
            engine::Log::Warning("audio: cannot load {} ({})", clip->name, Mix_GetError());
            return nullptr;
        }
        Mix_Chunk* chunk = entry.chunk;
        m_chunks.emplace(clip.get(), std::move(entry));
        return chunk;
    }

    /// Renders and converts these clips (the music: minutes of sound each) on
    /// worker threads, so that their first play takes them ready instead of
    /// converting on the main thread: the hub's first song held the loading
    /// screen for a third of a second past its time.
    void PrepareInBackground(const std::vector<ClipPtr>& clips) {
        for (const ClipPtr& clip : clips) {
            if (!clip || m_chunks.count(clip.get()) || m_preparing.count(clip.get())) continue;
            const Uint16 format = m_format;
            const int channels = m_channels;
            const int rate = m_rate;
            m_preparing.emplace(clip.get(), std::async(std::launch::async, [clip, format, channels, rate] {
                                                std::vector<Uint8> pcm;
                                                if (clip->Samples().empty() ||
                                                    !Convert(*clip, format, channels, rate, pcm, nullptr))
                                                    pcm.clear();
                                                return pcm;
                                            }).share());
        }
    }

    /// Plays a one-shot on a free pool channel (taking the oldest when none is free); -1 on failure.
    int PlayPool(Mix_Chunk* chunk, float gain) {
        int channel = Mix_GroupAvailable(kPoolTag);
        if (channel < 0) {
            channel = Mix_GroupOldest(kPoolTag);
            if (channel >= 0) Mix_HaltChannel(channel);
        }
        if (channel < 0) return -1;
        Mix_Volume(channel, MixerVolume(gain));
        return Mix_PlayChannel(channel, chunk, 0);
    }

    /// True while `channel` still plays `chunk` (a pool channel may have been handed to another sound).
    static bool StillPlays(int channel, Mix_Chunk* chunk) {
        return channel >= 0 && chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
    }

    /// Drops converted clips nobody else holds and no mixer channel is playing.
    void Purge() {
        for (auto it = m_chunks.begin(); it != m_chunks.end();) {
            if (it->second.clip.use_count() == 1 && !IsPlaying(it->second.chunk)) {
                Mix_FreeChunk(it->second.chunk);
                it = m_chunks.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    MixerSession() = default;

    /// The clip's samples in the device's format. Touches nothing shared, so a
    /// worker thread may call it; false (with SDL's reason when asked) on failure.
    static bool Convert(const Clip& clip, Uint16 format, int channels, int rate, std::vector<Uint8>& pcm,
                        std::string* error) {
        const std::vector<float>& samples = clip.Samples();
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate, format, static_cast<Uint8>(channels),
                              rate) < 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
        const std::size_t bytes = samples.size() * sizeof(float);
        pcm.resize(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(pcm.data(), samples.data(), bytes);
        cvt.buf = pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
        pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        return true;
    }

    static bool IsPlaying(Mix_Chunk* chunk) {
        for (int c = 0; c < kDedicatedChannels + kPoolChannels; ++c)
            if (StillPlays(c, chunk)) return true;
        return false;
    }

    struct Entry {
        ClipPtr clip;
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    int m_rate = kDeviceRate;
    Uint16 m_format = AUDIO_S16SYS;
    int m_channels = kDeviceChannels;
    std::vector<bool> m_dedicatedFree;
    std::map<const Clip*, Entry> m_chunks;
    // Clips converting on workers; a worker holds its clip, not the session, and
    // the last copy of its future waits for it when the session closes.
    std::map<const Clip*, std::shared_future<std::vector<Uint8>>> m_preparing;
};

/// A game channel on the mixer: its clip on a dedicated mixer channel, its one-shots on the pool.
class SdlChannel : public TrackedChannel {
public:
    SdlChannel(std::string name, std::shared_ptr<MixerSession> session, int dedicated)
        : TrackedChannel(std::move(name)), m_session(std::move(session)), m_dedicated(dedicated) {}

    ~SdlChannel() override {
        Stop();
        m_session->ReleaseDedicated(m_dedicated);
    }

protected:
    void OnClipStart(const Clip& /*clip*/, bool loop) override {
        Mix_Chunk* chunk = m_session->ChunkFor(CurrentClip());
        if (!chunk) return;
        Mix_Volume(m_dedicated, MixerVolume(EffectiveVolume()));
        Mix_PlayChannel(m_dedicated, chunk, loop ? -1 : 0);
    }

    void OnClipStop() override { Mix_HaltChannel(m_dedicated); }

    int OnOneShotStart(const ClipPtr& clip, float gain) override {
        Mix_Chunk* chunk = m_session->ChunkFor(clip);
        return chunk ? m_session->PlayPool(chunk, gain) : -1;
    }

    void OnOneShotStop(int voice) override {
        // A pool channel may already be playing someone else's sound: halt it only if it is still ours.
        if (voice >= 0 && Mix_Playing(voice) && IsOurs(voice)) Mix_HaltChannel(voice);
    }

    void OnGainChange() override {
        Mix_Volume(m_dedicated, MixerVolume(EffectiveVolume()));
        for (const OneShot& shot : OneShots())
            if (IsOurs(shot.voice)) Mix_Volume(shot.voice, MixerVolume(EffectiveVolume() * shot.volumeScale));
    }

private:
    bool IsOurs(int voice) const {
        if (voice < 0) return false;
        Mix_Chunk* playing = Mix_GetChunk(voice);
        for (const OneShot& shot : OneShots())
            if (shot.voice == voice && playing == m_session->ChunkFor(shot.clip)) return true;
        return false;
    }

    std::shared_ptr<MixerSession> m_session;
    int m_dedicated;
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    std::shared_ptr<MixerSession> session = MixerSession::Open();
    if (!session) return nullptr;
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(session)));
}

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<MixerSession> session) : m_session(std::move(session)) {}

SdlAudioDevice::~SdlAudioDevice() = default;

void SdlAudioDevice::PrepareInBackground(const std::vector<ClipPtr>& clips) {
    m_session->PrepareInBackground(clips);
}

std::shared_ptr<Channel> SdlAudioDevice::CreateChannel(std::string name) {
    const int dedicated = m_session->AcquireDedicated();
    if (dedicated < 0) {
        engine::Log::Error("audio: no mixer channel left for {}; it will be silent", name);
        auto silent = std::make_shared<TrackedChannel>(std::move(name));
        m_silent.push_back(silent);
        return silent;
    }
    auto channel = std::make_shared<SdlChannel>(std::move(name), m_session, dedicated);
    m_channels.push_back(channel);
    return channel;
}

void SdlAudioDevice::Update(float dt) {
    std::erase_if(m_channels, [](const std::weak_ptr<SdlChannel>& c) { return c.expired(); });
    std::erase_if(m_silent, [](const std::weak_ptr<TrackedChannel>& c) { return c.expired(); });
    for (const auto& weak : m_channels)
        if (auto channel = weak.lock()) channel->Advance(dt);
    for (const auto& weak : m_silent)
        if (auto channel = weak.lock()) channel->Advance(dt);
    m_session->Purge();
}

}  // namespace audio
