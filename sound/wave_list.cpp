/*
 * Keeps one decoded handle and one playback frequency for each built-in name, indexed by the
 * name's position in Names(). Every lookup goes through IndexOf's case-insensitive search, so an
 * unknown name gives -1 and does nothing. Load must run before Play can sound any clip, and a
 * handle of 0 marks a clip that is not loaded.
 */
#include "sound/wave_list.h"

#include "engine/symbols.h"

namespace tresmont {

const std::array<std::string_view, TWaveList::kCount>& TWaveList::Names() {
    static const std::array<std::string_view, kCount> names = {
        "Bell",     "Spin",          "Cash",          "SpinStart",    "Bounce",
        "Thud",     "Congrats",      "rouletteend",   "roulettestart", "Transmitting",
        "Rejected", "Thanks",        "Scatterin",     "Lostsound"};
    return names;
}

TWaveList::TWaveList(WavePlayer& player) : player_(player) {}

void TWaveList::Load(const ClipSource& source) {
    for (size_t i = 0; i < kCount; ++i) {
        // Reset first, so a reload whose source lacks a clip leaves it silent instead of keeping
        // the old handle; without a source every clip stays 0.
        handles_[i] = 0;
        if (!source) continue;
        const std::optional<std::vector<uint8_t>> bytes = source(Names()[i]);
        if (!bytes || bytes->empty()) continue;
        handles_[i] = player_.LoadWave(bytes->data(), bytes->size());
    }
}

int TWaveList::IndexOf(std::string_view name) const {
    // A linear search in list order: "spin" and "SPIN" both give 1.
    for (size_t i = 0; i < kCount; ++i)
        if (SameNameIgnoringCase(Names()[i], name)) return static_cast<int>(i);
    return -1;
}

bool TWaveList::Loaded(std::string_view name) const {
    const int i = IndexOf(name);
    return i >= 0 && handles_[static_cast<size_t>(i)] != 0;
}

void TWaveList::SetFrequency(std::string_view name, int frequencyHz) {
    const int i = IndexOf(name);
    if (i >= 0) frequency_[static_cast<size_t>(i)] = frequencyHz;
}

int TWaveList::Frequency(std::string_view name) const {
    const int i = IndexOf(name);
    return i >= 0 ? frequency_[static_cast<size_t>(i)] : 0;
}

bool TWaveList::Play(std::string_view name) {
    const int i = IndexOf(name);
    if (i < 0) return false;
    const WaveHandle h = handles_[static_cast<size_t>(i)];
    // frequency_ starts at 0, which plays the clip as recorded.
    return h != 0 && player_.PlayWave(h, frequency_[static_cast<size_t>(i)]);
}

}  // namespace tresmont
