#pragma once
// The pieces of the sound set, shared between the files that make them.

#include "assets/gen/audio_synth.h"

#include <QString>

namespace tresmont::audio {

// Speaks a line with espeak-ng: trimmed, normalised and resampled to `rate`.
bool Speak(const QString& espeak, const QString& text, int wordsPerMinute, int pitch, int rate, Buffer& out,
           QString& error);

// One wave effect by its list name, at kEffectRate; speech lines use espeak.
bool MakeWaveEffect(const QString& name, const QString& espeak, Buffer& out, QString& error);

// One Ogg sound of the game folder by file name (without ".ogg"), at kMusicRate.
bool MakeGameSound(const QString& stem, Buffer& out);

// The streams that the game plays with the loop flag.
bool IsLoopingStream(const QString& stem);

}  // namespace tresmont::audio
