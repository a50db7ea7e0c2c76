/*
 * Builds audio clips for the sound tests. WavBytes assembles a PCM WAVE file in memory: a 44-byte
 * header of tagged chunks, then interleaved little-endian samples. WriteFile saves any bytes to
 * disk, and WriteOggTone encodes a mono sine with libvorbis and writes its Ogg pages straight to a
 * file.
 */
#include "tests/sound/test_clips.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace tresmont::testing {

namespace {

// Little-endian, low byte first, as WAVE fields require; Put32 builds on it as two halves.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xff));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    // Exactly four characters, with no terminator written.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> WavBytes(int rate, int channels, int frames, int16_t (*sample)(int frame)) {
    // Two bytes per sample per channel: 10 frames in stereo give 40 data bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: the 36 header bytes that follow plus
    // the data.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    // Format 1 is uncompressed PCM.
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    // Byte rate, then block align: at 44100 Hz in stereo, 176400 bytes per second and 4 bytes per
    // frame.
    Put32(b, static_cast<uint32_t>(rate * channels * 2));
    Put16(b, static_cast<uint32_t>(channels * 2));
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) Put16(b, static_cast<uint16_t>(sample(f)));
    return b;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // False if the file could not be opened or the write failed.
    return static_cast<bool>(out);
}

bool WriteOggTone(const std::string& path, int rate, double seconds, double hz) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // One channel at VBR quality 0.2; on failure only the already made info and the open file are
    // released.
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.2f) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    // The three header packets must enter the stream before any audio, and the flush loop puts
    // them on pages of their own.
    ogg_stream_packetin(&os, &codebooks);
    ogg_page og;
    auto writePage = [&] {
        std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), f);
        std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), f);
    };
    while (ogg_stream_flush(&os, &og) != 0) writePage();

    // Pulls each block the analyser has ready, encodes it, and writes every page that fills.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) writePage();
            }
        }
    };
    // Samples go in chunks of at most 1024: half a second at 44100 Hz is 22050 samples, or 21 full
    // chunks and one of 546.
    const int total = static_cast<int>(seconds * rate);
    const double pi = std::acos(-1.0);
    for (int done = 0; done < total;) {
        const int n = std::min(1024, total - done);
        float** buf = vorbis_analysis_buffer(&vd, n);
        for (int i = 0; i < n; ++i)
            buf[0][i] = static_cast<float>(0.4 * std::sin(2 * pi * hz * (done + i) / rate));
        vorbis_analysis_wrote(&vd, n);
        drain();
        done += n;
    }
    // A zero-length write marks the end of the stream, so the last blocks come out; the final
    // flush writes the last, partly filled page.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og) != 0) writePage();

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0;
}

}  // namespace tresmont::testing
