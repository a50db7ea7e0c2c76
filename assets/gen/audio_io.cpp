/*
 * Converts between float sample buffers and files. It writes and reads 16-bit PCM WAV with
 * little-endian byte helpers, resamples by linear interpolation, and encodes mono or stereo Ogg
 * Vorbis through libvorbis and libogg. WriteBytes stores the result on disk. Encoding returns an
 * empty array on failure, and callers treat that as an error.
 */
#include "assets/gen/audio_io.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tresmont::audio {

namespace {
// Writes the low byte first, as the RIFF header needs.
void Put16(QByteArray& b, uint16_t v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}
void Put32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// Reads bytes little-endian with no bounds check, so the caller must keep at + bytes within d.
uint32_t Get(const QByteArray& d, int at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(d[at + i])) << (8 * i);
    return v;
}
}  // namespace

// Writes a 44-byte header for mono 16-bit PCM: the RIFF size is 36 plus the data bytes, the byte
// rate is rate*2, and the block align is 2. For example, 1000 samples give 2000 data bytes, a RIFF
// size of 2036 and a 2044-byte file.
QByteArray WaveFile(const Buffer& samples, int rate) {
    QByteArray b;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    b.append("RIFF");
    Put32(b, 36 + dataBytes);
    b.append("WAVE");
    b.append("fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate * 2));
    Put16(b, 2);
    Put16(b, 16);
    b.append("data");
    Put32(b, dataBytes);
    for (float s : samples) {
        // Samples are clamped to [-1, 1] and scaled by 32767, so -1 maps to -32767 and 0.5 rounds
        // to 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return b;
}

// Walks the chunks from offset 12. The fmt chunk must come before data, since data is rejected
// unless 16-bit samples and a channel count are already known. Channels are averaged to mono. The
// call returns false when no data chunk is found; rate holds whatever fmt set.
bool ReadWave(const QByteArray& d, Buffer& samples, int& rate) {
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return false;
    int channels = 0, bits = 0;
    int at = 12;
    while (at + 8 <= d.size()) {
        const QByteArray id = d.mid(at, 4);
        uint32_t size = Get(d, at + 4, 4);
        const int body = at + 8;
        // Channels are read at body+2, the sample rate at body+4 and the bits per sample at
        // body+14; a fmt chunk shorter than 16 bytes is skipped.
        if (id == "fmt " && body + 16 <= d.size()) {
            channels = static_cast<int>(Get(d, body + 2, 2));
            rate = static_cast<int>(Get(d, body + 4, 4));
            bits = static_cast<int>(Get(d, body + 14, 2));
        } else if (id == "data") {
            if (channels <= 0 || bits != 16) return false;
            // espeak-ng streams to a file and may leave the size unset
            if (size == 0 || size == 0xFFFFFFFFu || body + static_cast<int>(size) > d.size())
                size = static_cast<uint32_t>(d.size() - body);
            // Leftover bytes that do not make a whole frame are dropped: 1001 bytes of stereo give
            // 250 frames.
            const int frames = static_cast<int>(size) / (2 * channels);
            samples.assign(frames, 0.0f);
            for (int f = 0; f < frames; ++f) {
                float sum = 0.0f;
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<int16_t>(Get(d, body + (f * channels + c) * 2, 2)) / 32768.0f;
                samples[f] = sum / channels;
            }
            return true;
        }
        // Chunk bodies are padded to an even length, so a 5-byte chunk moves the cursor to body +
        // 6.
        at = body + static_cast<int>(size) + (size & 1);
    }
    return false;
}

// Output length is in.size() × toRate / fromRate, truncated: 100 samples from 22050 to 44100 give
// 200. Output i = 1 reads source position 0.5 and blends in[0] and in[1] equally. Indices past the
// end are clamped to the last sample.
Buffer Resample(const Buffer& in, int fromRate, int toRate) {
    if (fromRate == toRate || in.empty()) return in;
    const size_t n = static_cast<size_t>(static_cast<double>(in.size()) * toRate / fromRate);
    Buffer out(n);
    for (size_t i = 0; i < n; ++i) {
        const double src = static_cast<double>(i) * fromRate / toRate;
        const size_t a = static_cast<size_t>(src);
        const double f = src - a;
        const float x0 = in[std::min(a, in.size() - 1)], x1 = in[std::min(a + 1, in.size() - 1)];
        out[i] = static_cast<float>(x0 + (x1 - x0) * f);
    }
    return out;
}

QByteArray OggVorbis(const Buffer& samples, int rate, double quality) { return OggVorbisStereo(samples, {}, rate, quality); }

QByteArray OggVorbisStereo(const Buffer& samples, const Buffer& right, int rate, double quality) {
    const bool stereo = !right.empty();
    const int channels = stereo ? 2 : 1;
    QByteArray out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // An unsupported channel, rate or quality combination makes the call return an empty array.
    if (vorbis_encode_init_vbr(&vi, channels, rate, static_cast<float>(quality)) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "Tresmont");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x54524D54);  // fixed serial: the same input gives the same file
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    auto append = [&](const ogg_page& page) {
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    while (ogg_stream_flush(&os, &og) != 0) append(og);
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // Audio is fed in chunks of up to 4096 samples. Once pos reaches the end, the chunk is 0
        // and wrote(0) marks the end of the stream, which leads to the page that sets eos. Empty
        // input reaches that branch on the first pass.
        const size_t chunk = std::min<size_t>(4096, samples.size() - pos);
        if (chunk == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
            std::memcpy(buffer[0], samples.data() + pos, chunk * sizeof(float));
            if (stereo) {
                // A right channel shorter than the left is padded with zeros. Samples of right
                // past the left's length are never read, because chunk follows the left buffer.
                const size_t have = pos < right.size() ? std::min(chunk, right.size() - pos) : 0;
                if (have) std::memcpy(buffer[1], right.data() + pos, have * sizeof(float));
                std::fill(buffer[1] + have, buffer[1] + chunk, 0.0f);
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
            pos += chunk;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    append(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    // Libraries are cleared in the reverse order of their setup.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

bool WriteBytes(const QString& path, const QByteArray& data, QString& error) {
    // Missing parent folders are created. QSaveFile writes to a temporary file and replaces the
    // target only on commit, so a failed write leaves any existing file as it was.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tresmont::audio
