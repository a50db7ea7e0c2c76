#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace tresmont {

// The wave effects carried in the program, played by name without regard to case.
class TWaveList {
public:
    static constexpr size_t kCount = 14;
    // The built-in effects, in list order.
    static const std::array<std::string_view, kCount>& Names();

    // Supplies the RIFF WAVE bytes of the named clip (the program reads them from its
    // resources); nothing when the clip is not carried.
    using ClipSource = std::function<std::optional<std::vector<uint8_t>>(std::string_view name)>;

    explicit TWaveList(WavePlayer& player);
    // Decodes every clip. A clip that is missing or does not decode stays silent.
    void Load(const ClipSource& source);

    // Index in the list, or -1 when the name is not one of the built-in effects.
    int IndexOf(std::string_view name) const;
    bool Contains(std::string_view name) const { return IndexOf(name) >= 0; }
    bool Loaded(std::string_view name) const;

    // The playback frequency of an effect; 0 plays it as recorded. It stays with the
    // effect for later plays, as setting it on the carried clip does.
    void SetFrequency(std::string_view name, int frequencyHz);
    int Frequency(std::string_view name) const;

    // Plays the effect once. A name not in the list, or a clip that is not loaded, plays
    // nothing; the result says whether the effect started.
    bool Play(std::string_view name);

private:
    WavePlayer& player_;
    std::array<WaveHandle, kCount> handles_{};
    std::array<int, kCount> frequency_{};
};

}  // namespace tresmont
