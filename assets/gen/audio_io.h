#pragma once
// Sound file formats: RIFF WAVE (16-bit PCM, mono) and Ogg Vorbis (mono or stereo) encoded with libvorbis.

#include "assets/gen/audio_synth.h"

#include <QByteArray>
#include <QString>

namespace tresmont::audio {

QByteArray WaveFile(const Buffer& samples, int rate);
// Reads a 16-bit PCM WAVE (as espeak-ng writes it), mixing channels down to mono.
bool ReadWave(const QByteArray& data, Buffer& samples, int& rate);
// Encodes mono samples as Ogg Vorbis (fixed stream serial, so the output is reproducible).
QByteArray OggVorbis(const Buffer& samples, int rate, double quality);
// The same for a left and a right channel of equal length.
QByteArray OggVorbisStereo(const Buffer& left, const Buffer& right, int rate, double quality);
// Linear-interpolating resampler, enough for speech.
Buffer Resample(const Buffer& in, int fromRate, int toRate);

bool WriteBytes(const QString& path, const QByteArray& data, QString& error);

}  // namespace tresmont::audio
