// The costs the game pays on its own thread while the reels move: a one-shot scatter
// landing (a cached file opened as a fresh stream and started) and the first pitched
// play of an effect (the clip resampled once).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/sdl_audio.h"

namespace {

std::vector<int16_t> Tone(size_t frames) {
    std::vector<int16_t> s(frames * 2);
    for (size_t i = 0; i < frames; ++i)
        s[2 * i] = s[2 * i + 1] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.06));
    return s;
}

void BM_ResampleOneSecondForPitch(benchmark::State& state) {
    const auto clip = Tone(44100);
    for (auto _ : state) {
        auto out = tresmont::ResampleS16(clip.data(), 44100, 2, 35800.0 / 22050.0);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ResampleOneSecondForPitch)->Unit(benchmark::kMicrosecond);

// A 0.1 s mono clip at 22050 Hz.
std::vector<uint8_t> Clip() {
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                16, 0, 0, 0, 1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xac, 0, 0,
                                2, 0, 16, 0, 'd', 'a', 't', 'a', 0x9c, 0x11, 0, 0};
    wav.resize(wav.size() + 4508, 0);
    const uint32_t riff = static_cast<uint32_t>(wav.size() - 8);
    for (int i = 0; i < 4; ++i) wav[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(riff >> (8 * i));
    return wav;
}

void BM_WavePlay(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    tresmont::SdlAudio audio;
    if (!audio.OpenDefaultOutput(44100)) {
        state.SkipWithError("no audio output");
        return;
    }
    const auto wav = Clip();
    const auto w = audio.LoadWave(wav.data(), wav.size());
    for (auto _ : state) benchmark::DoNotOptimize(audio.PlayWave(w, 0));
}
BENCHMARK(BM_WavePlay)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// A scatter landing: the file was decoded before, so a play is a new stream and a start.
void BM_OneShotPlay(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto path = std::filesystem::temp_directory_path() / "tresmont-bench-shot.wav";
    {
        const auto wav = Clip();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    {
        tresmont::SdlAudio audio;
        if (!audio.OpenDefaultOutput(44100)) {
            state.SkipWithError("no audio output");
        } else {
            for (auto _ : state) {
                const auto h = audio.CreateFileStream(path.string(), true);
                if (h == 0) {
                    state.SkipWithError("the clip did not open");
                    break;
                }
                audio.Play(h);
                audio.Stop(h);
            }
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OneShotPlay)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
