#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tresmont::testing {

// A RIFF WAVE clip of 16-bit samples, every channel holding sample(frame).
std::vector<uint8_t> WavBytes(int rate, int channels, int frames, int16_t (*sample)(int frame));
// A mono sine of the given length in Ogg Vorbis; false when it could not be written.
bool WriteOggTone(const std::string& path, int rate, double seconds, double hz);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace tresmont::testing
