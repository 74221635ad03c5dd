// SPDX-License-Identifier: GPL-3.0-or-later
#include "filmbauer.h"

#include <QMap>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// One deleter for each FFmpeg type that BaueFilm owns, picked by the pointer's type, so that every
// early return there releases what was made so far. FFmpeg's free functions take the pointer's
// address and set it to null; here that is the parameter's own copy.
struct Frei {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
    void operator()(AVFrame* f) const { av_frame_free(&f); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(SwsContext* s) const { sws_freeContext(s); }
    void operator()(AVFormatContext* f) const
    {
        // Freeing the context does not close its file, and f->pb can be read only before the free.
        // It is still null when BaueFilm returns before avio_open.
        if (f && f->pb)
            avio_closep(&f->pb);
        avformat_free_context(f);
    }
};
template <class T> using Z = std::unique_ptr<T, Frei>;

// Joins the step that failed with FFmpeg's text for `code`. BaueFilm tells failure by a string
// that is not empty, and the step's name ensures that.
QString Fehler(const char* was, int code = 0)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(was) + QStringLiteral(": ") + QString::fromUtf8(text);
}

} // namespace

QString BaueFilm(const QString& datei, const Filmauftrag& a)
{
    const QByteArray name = datei.toLocal8Bit();
    AVFormatContext* roh = nullptr;
    if (int r = avformat_alloc_output_context2(&roh, nullptr, a.format, name.constData()); r < 0)
        return Fehler("muxer", r);
    Z<AVFormatContext> format(roh);
    const AVCodec* codec = avcodec_find_encoder(a.codec == Filmcodec::png     ? AV_CODEC_ID_PNG
                                                : a.codec == Filmcodec::mjpeg ? AV_CODEC_ID_MJPEG
                                                                              : AV_CODEC_ID_H264);
    if (!codec)
        return QStringLiteral("no encoder");
    Z<AVCodecContext> kodierer(avcodec_alloc_context3(codec));
    kodierer->width = a.breite;
    kodierer->height = a.hoehe;
    // AVI counts frames at one rate: its films are made at 25 a second.
    const bool avi = std::string_view(a.format) == "avi";
    // Ticks a second, the unit of every pts and duration given to the encoder: a frame at 0.04 s
    // is tick 40 in mp4 and tick 1 in avi.
    const int jeSekunde = avi ? 25 : 1000;
    kodierer->time_base = {1, jeSekunde};
    kodierer->framerate = {0, 1};
    const bool png = a.codec == Filmcodec::png;
    const bool jpeg = a.codec == Filmcodec::mjpeg;
    // 4:2:0 keeps one colour sample for 2 by 2 pixels and needs even sides. A film of 65 by 48 has
    // 65 % 2 = 1 and so takes 4:4:4 for H.264.
    const bool voll = a.breite % 2 || a.hoehe % 2;
    kodierer->pix_fmt = png    ? AV_PIX_FMT_RGB24
                        : jpeg ? AV_PIX_FMT_YUVJ420P
                        : voll ? AV_PIX_FMT_YUV444P
                               : AV_PIX_FMT_YUV420P;
    kodierer->sample_aspect_ratio = {a.pixelform.width(), a.pixelform.height()};
    kodierer->gop_size = 10;
    kodierer->max_b_frames = png || jpeg ? 0 : 2;
    // Must be set before the encoder opens: such muxers want the codec's parameters in the file's
    // header and not in the stream.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        kodierer->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* optionen = nullptr;
    if (!png && !jpeg) {
        av_dict_set(&optionen, "preset", "ultrafast", 0);
        av_dict_set(&optionen, "qp", std::to_string(a.qp).c_str(), 0);
    }
    const int offen = avcodec_open2(kodierer.get(), codec, &optionen);
    // The dictionary still holds the options the encoder did not take, so it is freed before the
    // result is looked at, on success and on failure.
    av_dict_free(&optionen);
    if (offen < 0)
        return Fehler("encoder", offen);
    AVStream* strom = avformat_new_stream(format.get(), nullptr);
    strom->time_base = kodierer->time_base;
    // Only the opened encoder has the extra data that the muxer writes into the header, so this
    // copy comes after avcodec_open2.
    avcodec_parameters_from_context(strom->codecpar, kodierer.get());
    // The track's matrix as a phone writes it for a film held upright: read back, FFmpeg
    // reports it as the counter-clockwise angle -drehung, as it does for a phone's film.
    if (a.drehung != 0 || a.gespiegelt) {
        auto* matrix = reinterpret_cast<std::int32_t*>(
            av_stream_new_side_data(strom, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(std::int32_t)));
        // This sets the whole matrix, so the mirror has to follow it.
        av_display_rotation_set(matrix, a.drehung);
        av_display_matrix_flip(matrix, a.gespiegelt, 0);
    }
    strom->sample_aspect_ratio = kodierer->sample_aspect_ratio;
    if (int r = avio_open(&format->pb, name.constData(), AVIO_FLAG_WRITE); r < 0)
        return Fehler("file", r);
    // The index before the frames, as phones write it, so that a film cut off keeps it.
    AVDictionary* muxer = nullptr;
    if (std::string_view(a.format) == "mp4")
        av_dict_set(&muxer, "movflags", "+faststart", 0);
    const int kopf = avformat_write_header(format.get(), &muxer);
    av_dict_free(&muxer);
    if (kopf < 0)
        return Fehler("header", kopf);

    Z<AVFrame> bild(av_frame_alloc());
    bild->format = kodierer->pix_fmt;
    bild->width = a.breite;
    bild->height = a.hoehe;
    av_frame_get_buffer(bild.get(), 0);
    // The colours filtered down to half the resolution, as a camera does: picked from one pixel
    // of each four they would stand half a pixel off the light.
    Z<SwsContext> umwandler(sws_getContext(a.breite, a.hoehe, AV_PIX_FMT_RGB32, a.breite, a.hoehe,
                                           kodierer->pix_fmt, SWS_BILINEAR, nullptr, nullptr,
                                           nullptr));
    Z<AVPacket> paket(av_packet_alloc());
    // Keyed by time because B-frames make packets come out in another order than the frames went
    // in. Differences of rounded times, so that each frame ends where the next begins: 0, 0.0333
    // and 0.0667 s give ticks 0, 33 and 67 and durations 33 and 34.
    QMap<std::int64_t, std::int64_t> dauern; // ms from each frame's time
    for (int i = 0; i + 1 < a.zeiten.size(); ++i)
        dauern.insert(std::llround(a.zeiten[i] * jeSekunde),
                      std::llround(a.zeiten[i + 1] * jeSekunde) -
                          std::llround(a.zeiten[i] * jeSekunde));
    // Sends one frame and writes every packet that is ready, which may be none while the encoder
    // holds frames back. EAGAIN asks for the next frame; a null frame drains the encoder until
    // AVERROR_EOF.
    const auto schreibe = [&](AVFrame* b) -> QString {
        if (int r = avcodec_send_frame(kodierer.get(), b); r < 0)
            return Fehler("send", r);
        for (;;) {
            const int r = avcodec_receive_packet(kodierer.get(), paket.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return {};
            if (r < 0)
                return Fehler("receive", r);
            // Each frame lasts until the next: the last one too is inside the film.
            paket->duration = dauern.value(paket->pts, jeSekunde / 25);
            // The muxer may have changed the stream's time base when it wrote the header. The
            // duration is looked up before this, while pts still counts in the encoder's ticks.
            av_packet_rescale_ts(paket.get(), kodierer->time_base, strom->time_base);
            paket->stream_index = strom->index;
            if (int w = av_interleaved_write_frame(format.get(), paket.get()); w < 0)
                return Fehler("write", w);
        }
    };
    for (int i = 0; i < a.zeiten.size(); ++i) {
        const QImage quelle = a.bild(i).convertToFormat(QImage::Format_RGB32);
        // The encoder may still refer to the last picture's buffer; then this gives the frame a
        // buffer of its own, and the scaling below does not overwrite a picture waiting to be
        // encoded.
        av_frame_make_writable(bild.get());
        const std::uint8_t* daten[4] = {quelle.constBits(), nullptr, nullptr, nullptr};
        const int zeilen[4] = {int(quelle.bytesPerLine()), 0, 0, 0};
        sws_scale(umwandler.get(), daten, zeilen, 0, a.hoehe, bild->data, bild->linesize);
        bild->pts = std::llround(a.zeiten[i] * jeSekunde);
        if (QString f = schreibe(bild.get()); !f.isEmpty())
            return f;
    }
    // The frames still held in the encoder come out here, before the trailer closes the film.
    if (QString f = schreibe(nullptr); !f.isEmpty())
        return f;
    if (int r = av_write_trailer(format.get()); r < 0)
        return Fehler("trailer", r);
    return {};
}
