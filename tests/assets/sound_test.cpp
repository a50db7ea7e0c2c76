// The sound set: every wave effect and every Ogg file decodes, has a sensible length,
// is not silent, does not clip, and starts and ends cleanly; loops join without a seam.

#include "tests/assets/asset_test_support.h"
#include "tests/assets/sound_measure.h"

#include "assets/asset_resources.h"
#include "assets/gen/audio_files.h"
#include "assets/gen/audio_io.h"
#include "assets/gen/audio_parts.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tresmont::testing {
namespace {

// Folder holding the built Ogg files, fixed at compile time by the TRESMONT_TEST_GAME_DIR macro.
const QString kGameDir = TRESMONT_TEST_GAME_DIR;

TEST(SoundTest, WaveEffectsAreShortCleanRiffWaves) {
    InitAssetResources();
    const QStringList names = audio::WaveEffectNames();
    // The effect list is pinned at 14, so an added or dropped effect fails here.
    ASSERT_EQ(names.size(), 14);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(":/art/waves/" + name + ".wav");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "wave effect missing";
        const QByteArray data = f.readAll();
        ASSERT_TRUE(data.startsWith("RIFF"));
        audio::Buffer s;
        int rate = 0;
        ASSERT_TRUE(audio::ReadWave(data, s, rate));
        // Length in seconds is samples over rate: 2205 samples at 22050 Hz give 0.1 s, inside the
        // 0.08 to 4 s range.
        const double seconds = static_cast<double>(s.size()) / rate;
        EXPECT_GE(seconds, 0.08);
        EXPECT_LE(seconds, 4.0);
        EXPECT_GT(Peak(s), 0.3f) << "audible";
        EXPECT_LT(std::abs(s.front()), 0.02f) << "starts at silence";
        EXPECT_LT(std::abs(s.back()), 0.02f) << "ends at silence";
    }
}

TEST(SoundTest, GameFolderHoldsEveryOggFileAndTheyDecode) {
    QStringList files;
    // Game sounds are listed as stems and get their extension here. Voice files are appended as
    // listed, and the required names expect them to carry the voice/ folder and .ogg.
    for (const QString& f : audio::GameSoundFiles()) files << f + ".ogg";
    files << audio::VoiceFiles();
    const QStringList required = {"feature1.ogg", "song1.ogg", "song4.ogg", "jloop.ogg", "song6.ogg", "sting1.ogg",
                                  "sting2.ogg", "jtune.ogg", "Arpeggio.ogg", "jackpotmusic.ogg", "jchime.ogg",
                                  "dial.ogg", "s1.ogg", "s5.ogg", "hs-accepted.ogg", "shortdial.ogg", "vault.ogg",
                                  "bonus2.ogg", "whinny1.ogg", "coin1.ogg", "coin2.ogg", "closethud.ogg",
                                  "Boltopen.ogg", "mwon.ogg", "truck.ogg", "slide2.ogg", "voice/zero.ogg",
                                  "voice/doublezero.ogg", "voice/one.ogg", "voice/nine.ogg", "voice/twenty.ogg",
                                  "voice/thirty.ogg", "voice/newhighscore.ogg", "voice/wow.ogg"};
    for (const QString& r : required) EXPECT_TRUE(files.contains(r)) << r.toStdString();
    // 25 = zero, double zero, one to twenty (20), thirty and two calls.
    EXPECT_EQ(files.filter(QRegularExpression("^voice/")).size(), 25) << "zero, double zero, one to twenty, thirty and two calls";
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        Decoded decoded;
        ASSERT_TRUE(DecodeOgg(kGameDir + "/" + file, decoded)) << "decodes as Ogg Vorbis";
        const std::vector<float>& samples = decoded.First();
        const double seconds = decoded.Seconds();
        // The stem drops folder and extension, so voice/one.ogg gives one.
        const QString stem = file.section('/', -1).chopped(4);
        const bool voice = file.startsWith("voice/");
        // Voice files are never treated as loops, whatever IsLoopingStream says of their stem.
        const bool loop = !voice && audio::IsLoopingStream(stem);
        const bool longLoop = stem == "feature1" || stem == "jackpotmusic";
        EXPECT_EQ(decoded.channels.size(), longLoop ? 2u : 1u) << "the feature and menu music are stereo";
        if (longLoop) {
            EXPECT_GE(seconds, 45.0) << "heard for minutes, so long enough not to wear";
            EXPECT_LE(seconds, 75.0);
        } else if (loop) {
            EXPECT_GE(seconds, 0.9);
            EXPECT_LE(seconds, 40.0);
        } else if (voice) {
            EXPECT_GE(seconds, 0.2);
            EXPECT_LE(seconds, 2.5);
        } else {
            EXPECT_GE(seconds, 0.3);
            EXPECT_LE(seconds, 6.0) << "stings and one-shots are short";
        }
        const float peak = Peak(samples);
        EXPECT_GT(peak, 0.25f) << "not silent";
        EXPECT_LE(peak, 1.0f) << "no clipping";
        if (!loop) {
            // one-shots start and end at silence: no click when they start or stop
            EXPECT_LT(std::abs(samples.front()), 0.05f);
            // The last 10 ms, rate/100 samples (441 at 44100 Hz), must be quiet so that stopping
            // makes no click.
            EXPECT_LT(Rms(samples, samples.size() - decoded.rate / 100, decoded.rate / 100), 0.03);
        }
    }
}

TEST(SoundTest, LoopsJoinWithoutASeam) {
    // Only streams marked looping are checked, and each of their channels is checked on its own.
    for (const QString& stem : audio::GameSoundFiles()) {
        if (!audio::IsLoopingStream(stem)) continue;
        SCOPED_TRACE(stem.toStdString());
        Decoded d;
        ASSERT_TRUE(DecodeOgg(kGameDir + "/" + stem + ".ogg", d));
        for (const std::vector<float>& s : d.channels) {
            // levels over a quarter of a second either side of the join: a downbeat may open
            // the loop, but the music around the join keeps the same loudness
            const size_t win = static_cast<size_t>(d.rate / 4);
            const double head = Rms(s, 0, win), tail = Rms(s, s.size() - win, win);
            const bool quietJoin = head < 0.02 && tail < 0.02;
            // The louder side may be at most four times the quieter plus 0.01. A head of 0.1
            // allows a tail up to 0.41, and 0.45 fails unless both are under 0.02.
            const bool matchedJoin = std::max(head, tail) <= 4.0 * std::min(head, tail) + 0.01;
            EXPECT_TRUE(quietJoin || matchedJoin) << "start level " << head << ", end level " << tail;
            // the step from the last sample to the first is no bigger than the steps the
            // music itself makes around the join
            float step = 0;
            // Largest sample-to-sample step over the last 200 samples and the first 201. The wrap
            // from the last sample to the first may be up to twice that plus 0.02.
            for (size_t i = s.size() - 200; i + 1 < s.size(); ++i) step = std::max(step, std::abs(s[i + 1] - s[i]));
            for (size_t i = 0; i < 200; ++i) step = std::max(step, std::abs(s[i + 1] - s[i]));
            EXPECT_LE(std::abs(s.front() - s.back()), 2.0f * step + 0.02f);
        }
    }
}

TEST(SoundTest, LoopRendererCarriesTheTailIntoTheStart) {
    // a note that rings past the end of the loop must sound again at its start
    const audio::Buffer b = audio::RenderLoop(1000, 1.0, [](audio::Buffer& buf, double offset) {
        audio::AddNote(buf, 1000, offset + 0.9, 0.3, 50, audio::SoftBell(), 0.5);
    }, nullptr);
    // The loop comes back at the requested 1000 samples. The note placed at offset + 0.9 must be
    // heard again in samples 0 to 99, while samples 600 to 699 stay silent.
    ASSERT_EQ(b.size(), 1000u);
    EXPECT_GT(Rms(b, 0, 100), 0.01) << "the tail of the last note continues at the start";
    EXPECT_LT(Rms(b, 600, 100), 1e-6) << "silence in the middle";
}

TEST(SoundTest, EncodingIsReproducible) {
    audio::Buffer tune;
    ASSERT_TRUE(audio::MakeGameSound("sting2", tune));
    // Two encodings of the same buffer with the same settings must give identical bytes, and two
    // renders of the same sound must give identical samples.
    EXPECT_EQ(audio::OggVorbis(tune, audio::kMusicRate, 0.5), audio::OggVorbis(tune, audio::kMusicRate, 0.5));
    audio::Buffer again;
    ASSERT_TRUE(audio::MakeGameSound("sting2", again));
    EXPECT_EQ(tune, again);
}

TEST(SoundTest, WaveFileRoundTrips) {
    // 2205 samples at 22050 Hz is 0.1 s of a sine of amplitude 0.5. Every 97th sample must come
    // back within 1e-4 after the write and the read.
    audio::Buffer s(2205);
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(0.5 * std::sin(i * 0.05));
    audio::Buffer back;
    int rate = 0;
    ASSERT_TRUE(audio::ReadWave(audio::WaveFile(s, 22050), back, rate));
    EXPECT_EQ(rate, 22050);
    ASSERT_EQ(back.size(), s.size());
    for (size_t i = 0; i < s.size(); i += 97) EXPECT_NEAR(back[i], s[i], 1e-4);
    // A 12-byte header with a WAVX form type must be refused, and so must an empty array.
    EXPECT_FALSE(audio::ReadWave(QByteArray("RIFF\0\0\0\0WAVX", 12), back, rate));
    EXPECT_FALSE(audio::ReadWave(QByteArray(), back, rate));
}

}  // namespace
}  // namespace tresmont::testing
