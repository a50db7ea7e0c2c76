// What the ear would judge, measured: every effect at one loudness, the roulette sounds
// spanning the wheel's spin, the tens of the call-out over before the units follow, and
// the long music loops long, stereo and bright.

#include "tests/assets/asset_test_support.h"
#include "tests/assets/sound_measure.h"

#include "assets/gen/audio_files.h"
#include "assets/gen/audio_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tresmont::testing {
namespace {

const QString kGameDir = TRESMONT_TEST_GAME_DIR;

// Every short sound the player hears next to another: the wave effects, the stings and
// one-shots of the game folder, and the voice lines.
struct Heard {
    QString label;
    Decoded sound;
};

std::vector<Heard> ShortSounds() {
    std::vector<Heard> all;
    for (const QString& name : audio::WaveEffectNames()) {
        Heard h{"wave " + name, {}};
        if (DecodeWaveEffect(name, h.sound)) all.push_back(std::move(h));
        else ADD_FAILURE() << "no wave " << name.toStdString();
    }
    QStringList files;
    for (const QString& f : audio::GameSoundFiles())
        if (!audio::IsLoopingStream(f)) files << f + ".ogg";
    files << audio::VoiceFiles();
    for (const QString& f : files) {
        Heard h{f, {}};
        if (DecodeOgg(kGameDir + "/" + f, h.sound)) all.push_back(std::move(h));
        else ADD_FAILURE() << "no file " << f.toStdString();
    }
    return all;
}

TEST(SoundLevelTest, EffectsStingsAndVoicesShareOneLoudness) {
    // The loudest 400 ms of each, as RMS: a -17 dBFS target and a 6 dB window round it,
    // so no effect stands out by more than a step of the volume knob.
    double quietest = 0, loudest = -100;
    QString quietName, loudName;
    for (const Heard& h : ShortSounds()) {
        SCOPED_TRACE(h.label.toStdString());
        const double db = Db(LoudestWindow(h.sound.First(), h.sound.rate));
        EXPECT_GE(db, -20.0);
        EXPECT_LE(db, -14.0);
        EXPECT_LT(Peak(h.sound.First()), 0.99f) << "no clipping after levelling";
        if (db < quietest) quietest = db, quietName = h.label;
        if (db > loudest) loudest = db, loudName = h.label;
    }
    EXPECT_LE(loudest - quietest, 6.0) << loudName.toStdString() << " against " << quietName.toStdString();
}

// The roulette spin: revolution k draws every wheel frame with a k x 10 ms wait; the
// end sound starts with the last revolution but one.
struct Spin {
    double endSoundAt, stopsAt;
};
Spin RouletteSpin(int frames, int revolutions) {
    double t = 0, endAt = 0;
    for (int k = 1; k <= revolutions; ++k) {
        if (k == revolutions - 1) endAt = t;
        t += frames * k * 0.010;
    }
    return {endAt, t};
}

TEST(SoundLevelTest, RouletteSoundsSpanTheWholeSpin) {
    const art::ManifestItem* wheel = FindItem("DXMenu", "RTWheelNew");
    ASSERT_NE(wheel, nullptr);
    const int frames = PatternCount(*wheel, LoadPicture(*wheel));
    ASSERT_GT(frames, 1);
    const Spin shortest = RouletteSpin(frames, 6), longest = RouletteSpin(frames, 7);
    EXPECT_NEAR(shortest.stopsAt, 5.0, 0.5) << "six turns take about five seconds";
    EXPECT_NEAR(longest.stopsAt, 6.8, 0.5);

    Decoded start, end;
    ASSERT_TRUE(DecodeWaveEffect("roulettestart", start));
    ASSERT_TRUE(DecodeWaveEffect("rouletteend", end));
    // heard from the first frame until the end sound takes over, in every 10 ms frame
    const std::vector<double> s = Envelope(start.First(), start.rate);
    const double sTop = *std::max_element(s.begin(), s.end());
    for (size_t i = 3; i < static_cast<size_t>(shortest.endSoundAt * 100); ++i)
        ASSERT_GT(s.at(i), 0.1 * sTop) << "the ball is heard at " << i * 10 << " ms";
    // and fades while the end sound runs, over by the time the longest spin hands over
    EXPECT_GE(start.Seconds(), shortest.endSoundAt + 0.5);
    EXPECT_LE(Offset(start.First(), start.rate, 0.05), longest.endSoundAt + 0.3);
    // the end sound lasts until the wheel stops, also on the shortest spin, and does
    // not ring on long after the longest one
    const double endSpan = shortest.stopsAt - shortest.endSoundAt;
    const double longSpan = longest.stopsAt - longest.endSoundAt;
    EXPECT_GE(Offset(end.First(), end.rate, 0.1), endSpan - 0.25) << "the ball settles as the wheel stops";
    EXPECT_LE(end.Seconds(), longSpan + 0.4);
}

TEST(SoundLevelTest, CallOutTensEndBeforeTheUnitsFollow) {
    // "twenty" and "thirty" are followed by the units digit after 550 and 620 ms
    for (const auto& [file, pause] : {std::pair{"twenty", 0.55}, std::pair{"thirty", 0.62}}) {
        SCOPED_TRACE(file);
        EXPECT_DOUBLE_EQ(audio::CallOutPause(file), pause);
        Decoded d;
        ASSERT_TRUE(DecodeOgg(kGameDir + "/voice/" + QString(file) + ".ogg", d));
        const double words = Offset(d.First(), d.rate, 0.1);  // down 20 dB: the room's tail
        EXPECT_LE(words, pause - 0.02) << "the word is over before the units digit starts";
        EXPECT_GE(words, 0.5 * pause) << "and spoken, not clipped short";
    }
    // the units start at once, so the call sounds as one number
    for (const char* unit : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}) {
        SCOPED_TRACE(unit);
        Decoded d;
        ASSERT_TRUE(DecodeOgg(kGameDir + "/voice/" + QString(unit) + ".ogg", d));
        EXPECT_LE(Onset(d.First(), d.rate, 0.03), 0.06) << "a soft first consonant counts";
        EXPECT_LE(d.Seconds(), 1.5);
    }
}

TEST(SoundLevelTest, FeatureAndMenuMusicAreWideAndBright) {
    for (const char* stem : {"feature1", "jackpotmusic"}) {
        SCOPED_TRACE(stem);
        Decoded d;
        ASSERT_TRUE(DecodeOgg(kGameDir + "/" + QString(stem) + ".ogg", d));
        ASSERT_EQ(d.channels.size(), 2u);
        EXPECT_GE(d.Seconds(), 45.0);
        const std::vector<float>& l = d.channels[0];
        const std::vector<float>& r = d.channels[1];
        // a real stereo picture: the side signal carries a fair share
        double mid = 0, side = 0;
        for (size_t i = 0; i < l.size(); ++i) {
            mid += (l[i] + r[i]) * (l[i] + r[i]);
            side += (l[i] - r[i]) * (l[i] - r[i]);
        }
        EXPECT_GT(side / mid, 0.03) << "left and right differ";
        // bright: energy above 4 kHz
        const double treble = TrebleShare(l, d.rate, 4000);
        EXPECT_GE(treble, 0.025) << "share above 4 kHz " << treble;  // the first, dull mixes had 0.2-0.5 %
        // it varies: the loudness of its 5-second stretches is not one flat line
        std::vector<double> parts;
        for (size_t from = 0; from + 5 * d.rate <= l.size(); from += 5 * d.rate) parts.push_back(Db(Rms(l, from, 5 * d.rate)));
        const auto [lo, hi] = std::minmax_element(parts.begin(), parts.end());
        EXPECT_GE(*hi - *lo, 1.5) << "sections of different weight";
    }
}

}  // namespace
}  // namespace tresmont::testing
