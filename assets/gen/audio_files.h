#pragma once
// The sound set: wave effects carried in the program, and the Ogg Vorbis music,
// stings, feature sounds and voice lines that sit in the game folder.

#include "assets/gen/audio_speech.h"

#include <QString>
#include <QStringList>

namespace tresmont::audio {

// The wave list, spelled as the game looks the effects up.
QStringList WaveEffectNames();
// Ogg files beside the program (without the voice folder).
QStringList GameSoundFiles();
// Files of the voice folder, relative to the game folder ("voice/zero.ogg", ...).
QStringList VoiceFiles();

// Writes waves/<name>.wav below dir; fills the relative file names written.
bool WriteWaveEffects(const QString& dir, const SpeechTools& speech, QStringList& written, QString& error);
// Writes the Ogg music, stings, one-shots and the voice folder into the game folder.
bool WriteGameSounds(const QString& gameDir, const SpeechTools& speech, QString& error);

// The pause the roulette call-out leaves after a tens word ("twenty" 550 ms, "thirty"
// 620 ms) before it plays the units digit; 0 for every other voice file.
double CallOutPause(const QString& voiceFile);

}  // namespace tresmont::audio
