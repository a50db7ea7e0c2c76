#pragma once
// The pieces of the sound set, shared between the files that make them.

#include "assets/gen/audio_speech.h"
#include "assets/gen/audio_synth.h"

#include <QString>

namespace tresmont::audio {

// One wave effect by its list name, at kEffectRate, levelled to kEffectLoudness; the
// spoken ones use the announcer.
bool MakeWaveEffect(const QString& name, const SpeechTools& speech, Buffer& out, QString& error);

// One Ogg sound of the game folder by file name (without ".ogg"), at kMusicRate. The
// stereo music fills `right` as well; everything else leaves it empty.
bool MakeGameSound(const QString& stem, Buffer& left, Buffer& right);
// The same folded to mono.
bool MakeGameSound(const QString& stem, Buffer& out);

// The long stereo loops: feature music and menu (jackpot) music.
void FeatureLoop(Buffer& left, Buffer& right);
void MenuLoop(Buffer& left, Buffer& right);

// The streams that the game plays with the loop flag.
bool IsLoopingStream(const QString& stem);

}  // namespace tresmont::audio
