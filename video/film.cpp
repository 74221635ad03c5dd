// SPDX-License-Identifier: GPL-3.0-or-later
#include "video/film.h"

#include <QCoreApplication>
#include <QSizeF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/cpu.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace {

// The demuxers allowed: MP4, MOV, M4V and 3GP; MKV and WebM; AVI. FFmpeg's own names.
constexpr const char* erlaubteFormate = "mov,matroska,avi";
// The decoders allowed, by FFmpeg's names, AV1 in each of Debian's decoders.
constexpr const char* erlaubteDecoder = "h264,hevc,vp8,vp9,libdav1d,libaom-av1,av1,mpeg4,mjpeg";
constexpr AVCodecID erlaubteCodecs[] = {AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_VP8,
                                        AV_CODEC_ID_VP9,  AV_CODEC_ID_AV1,  AV_CODEC_ID_MPEG4,
                                        AV_CODEC_ID_MJPEG};
// More frames than a film of the longest length at 1000 frames a second is no film.
constexpr std::size_t bilderHoechstens = std::size_t(FilmsekundenHoechstens) * 1000;
// Packets read for one frame before it is given up: far more than any group of pictures.
constexpr int paketeJeBildHoechstens = 4096;
// Frames ahead that are decoded on rather than sought.
constexpr int weiterStattSuchen = 24;
// What the decoder's threads may hold in frames of their own (AV1's decoder keeps one frame
// in flight for each): a film of the largest size decodes in one thread.
constexpr std::int64_t threadbytesHoechstens = std::int64_t(128) << 20;

QString Erlaubt()
{
    return QCoreApplication::translate(
        "Video", "Erlaubt sind Filme in MP4, MOV, M4V, 3GP, MKV, WebM und AVI.");
}

QString Ffmpegfehler(int fehler)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(fehler, text, sizeof text);
    return QString::fromUtf8(text);
}

// As many threads as the machine has, fewer for large frames.
int Threads(const AVCodecParameters& p)
{
    const int bild = av_image_get_buffer_size(AVPixelFormat(p.format), p.width, p.height, 1);
    const std::int64_t bytes = bild > 0 ? bild : std::int64_t(p.width) * p.height * 4;
    return int(
        std::clamp<std::int64_t>(threadbytesHoechstens / bytes, 1, std::max(1, av_cpu_count())));
}

// A pixel's width to its height, where the film gives a sound one; 1 otherwise.
AVRational Pixelform(AVRational sar)
{
    if (sar.num <= 0 || sar.den <= 0 || av_cmp_q(sar, {1, 16}) < 0 || av_cmp_q(sar, {16, 1}) > 0)
        return {1, 1};
    return av_make_q(sar.num, sar.den); // reduced
}

// The frame in square pixels: widened or heightened, never narrowed, but within the largest
// size a film may have.
QSize Quadratisch(QSize bild, AVRational pixelform)
{
    if (pixelform.num == pixelform.den)
        return bild;
    const double form = av_q2d(pixelform);
    QSizeF gross = form > 1 ? QSizeF(bild.width() * form, bild.height())
                            : QSizeF(bild.width(), bild.height() / form);
    if (gross.width() > FilmpixelHoechstens || gross.height() > FilmpixelHoechstens)
        gross.scale(FilmpixelHoechstens, FilmpixelHoechstens, Qt::KeepAspectRatio);
    return QSize(std::max(1, int(std::lround(gross.width()))),
                 std::max(1, int(std::lround(gross.height()))));
}

// FFmpeg's callbacks on the program's device.
int Lies(void* geraet, std::uint8_t* puffer, int groesse)
{
    const qint64 n =
        static_cast<QIODevice*>(geraet)->read(reinterpret_cast<char*>(puffer), groesse);
    if (n < 0)
        return AVERROR(EIO);
    return n == 0 ? AVERROR_EOF : int(n);
}

std::int64_t Suche(void* geraet, std::int64_t stelle, int woher)
{
    auto* d = static_cast<QIODevice*>(geraet);
    woher &= ~AVSEEK_FORCE;
    if (woher == AVSEEK_SIZE)
        return d->size();
    qint64 ziel = stelle;
    if (woher == SEEK_CUR)
        ziel += d->pos();
    else if (woher == SEEK_END)
        ziel += d->size();
    else if (woher != SEEK_SET)
        return AVERROR(EINVAL);
    if (ziel < 0 || ziel > d->size() || !d->seek(ziel))
        return AVERROR(EINVAL);
    return ziel;
}

// Every nested open a demuxer may ask for (a playlist's entries, a reference to another file).
int KeinOeffnen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

struct Freigabe {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(AVFrame* f) const { av_frame_free(&f); }
    void operator()(SwsContext* s) const { sws_freeContext(s); }
    void operator()(AVIOContext* io) const
    {
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
template <class T> using Zeiger = std::unique_ptr<T, Freigabe>;

class Ffmpegfilm final : public Film
{
public:
    explicit Ffmpegfilm(std::unique_ptr<QIODevice> datei)
        : m_datei(std::move(datei))
    {
    }
    QString Oeffne();

    int Bilder() const override { return int(m_pts.size()); }
    double Zeit(int i) const override
    {
        if (i < 0 || i >= Bilder())
            return 0;
        return double(m_pts[std::size_t(i)] - m_pts.front()) * av_q2d(m_zeitbasis);
    }
    QImage Bild(int i) override;
    int FehltAb() const override { return m_fehltAb; }
    int Drehung() const override { return m_drehung; }

private:
    QString Spur();
    QString Verzeichne();
    bool Suchen(std::int64_t pts);
    // The next decoded frame, or null at the end or on an error.
    AVFrame* Naechstes();
    QImage Umwandeln(const AVFrame& bild);
    void Richte(const std::int32_t (&matrix)[9]);

    // The device outlives FFmpeg's contexts, which read it until they are freed.
    std::unique_ptr<QIODevice> m_datei;
    Zeiger<AVIOContext> m_io;
    Zeiger<AVFormatContext> m_format;
    Zeiger<AVCodecContext> m_decoder;
    Zeiger<AVPacket> m_paket;
    Zeiger<AVFrame> m_bild;
    Zeiger<SwsContext> m_umwandler;
    int m_spur = -1;
    AVRational m_zeitbasis{1, 1};
    std::vector<std::int64_t> m_pts; // in the order the frames are shown
    int m_fehltAb = -1;
    int m_drehung = 0;
    bool m_gespiegelt = false;
    AVRational m_pixelform{1, 1}; // a pixel's width to its height
    int m_zuletzt = -1;           // the frame decoded last, from which decoding may go on
    bool m_ende = false;
};

QString Ffmpegfilm::Oeffne()
{
    constexpr int puffergroesse = 1 << 16;
    auto* puffer = static_cast<std::uint8_t*>(av_malloc(puffergroesse));
    if (!puffer)
        return QCoreApplication::translate("Video", "Für den Film ist nicht genug Speicher frei.");
    m_io.reset(avio_alloc_context(puffer, puffergroesse, 0, m_datei.get(), Lies, nullptr, Suche));
    if (!m_io) {
        av_free(puffer);
        return QCoreApplication::translate("Video", "Für den Film ist nicht genug Speicher frei.");
    }
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return QCoreApplication::translate("Video", "Für den Film ist nicht genug Speicher frei.");
    format->pb = m_io.get();
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->io_open = KeinOeffnen;
    format->protocol_whitelist = av_strdup("none");
    format->format_whitelist = av_strdup(erlaubteFormate);
    format->codec_whitelist = av_strdup(erlaubteDecoder);

    // The format is found from the bytes alone, never from a name, and checked before any
    // demuxer reads the header.
    const AVInputFormat* art = nullptr;
    if (av_probe_input_buffer2(m_io.get(), &art, "", nullptr, 0, 0) < 0 || !art) {
        avformat_free_context(format);
        return QCoreApplication::translate("Video",
                                           "Die Datei ist kein Film, den Parabolix lesen kann. ") +
               Erlaubt();
    }
    if (av_match_list(art->name, erlaubteFormate, ',') <= 0) {
        avformat_free_context(format);
        return QCoreApplication::translate("Video", "Die Datei ist im Format „%1“. ")
                   .arg(QString::fromUtf8(art->long_name ? art->long_name : art->name)) +
               Erlaubt();
    }
    AVDictionary* optionen = nullptr;
    av_dict_set(&optionen, "enable_drefs", "0", 0);
    const int geoeffnet = avformat_open_input(&format, nullptr, art, &optionen);
    av_dict_free(&optionen);
    if (geoeffnet < 0) // frees the context itself
        return QCoreApplication::translate("Video", "Der Film lässt sich nicht lesen (%1).")
            .arg(Ffmpegfehler(geoeffnet));
    m_format.reset(format);
    if (QString grund = Spur(); !grund.isEmpty())
        return grund;
    return Verzeichne();
}

QString Ffmpegfilm::Spur()
{
    const int spur = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (spur < 0)
        return QCoreApplication::translate("Video", "Die Datei enthält keine Bildspur.");
    m_spur = spur;
    for (unsigned i = 0; i < m_format->nb_streams; ++i)
        m_format->streams[i]->discard = int(i) == spur ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    AVStream* strom = m_format->streams[spur];
    const AVCodecParameters& p = *strom->codecpar;
    if (std::ranges::find(erlaubteCodecs, p.codec_id) == std::end(erlaubteCodecs)) {
        const AVCodecDescriptor* d = avcodec_descriptor_get(p.codec_id);
        return QCoreApplication::translate(
                   "Video",
                   "Der Film ist als „%1“ kodiert; erlaubt sind H.264, HEVC, VP8, VP9, AV1, "
                   "MPEG-4 Part 2 und Motion JPEG.")
            .arg(QString::fromUtf8(d ? (d->long_name ? d->long_name : d->name) : "?"));
    }
    if (p.width > FilmpixelHoechstens || p.height > FilmpixelHoechstens)
        return QCoreApplication::translate(
                   "Video", "Der Film ist %1 × %2 Pixel groß; erlaubt sind höchstens %3 × %3.")
            .arg(p.width)
            .arg(p.height)
            .arg(FilmpixelHoechstens);
    if (p.width <= 0 || p.height <= 0)
        return QCoreApplication::translate("Video", "Der Film nennt keine Bildgröße.");
    const auto zuLang = [] {
        return QCoreApplication::translate("Video", "Der Film ist länger als %1 Minuten.")
            .arg(int(FilmsekundenHoechstens / 60));
    };
    if (m_format->duration != AV_NOPTS_VALUE &&
        double(m_format->duration) / AV_TIME_BASE > FilmsekundenHoechstens)
        return zuLang();
    m_zeitbasis = strom->time_base;
    if (m_zeitbasis.num <= 0 || m_zeitbasis.den <= 0)
        return QCoreApplication::translate("Video", "Der Film nennt keine Zeitbasis.");
    if (strom->duration != AV_NOPTS_VALUE &&
        double(strom->duration) * av_q2d(m_zeitbasis) > FilmsekundenHoechstens)
        return zuLang();
    std::size_t matrixbytes = 0;
    if (const std::uint8_t* matrix =
            av_stream_get_side_data(strom, AV_PKT_DATA_DISPLAYMATRIX, &matrixbytes);
        matrix && matrixbytes >= 9 * sizeof(std::int32_t)) {
        std::int32_t werte[9];
        std::memcpy(werte, matrix, sizeof werte);
        Richte(werte);
    }
    m_pixelform = Pixelform(av_guess_sample_aspect_ratio(m_format.get(), strom, nullptr));

    const AVCodec* codec = avcodec_find_decoder(p.codec_id);
    if (!codec || av_match_list(codec->name, erlaubteDecoder, ',') <= 0)
        return QCoreApplication::translate("Video", "Für diesen Film fehlt der Decoder.");
    m_decoder.reset(avcodec_alloc_context3(codec));
    m_paket.reset(av_packet_alloc());
    m_bild.reset(av_frame_alloc());
    if (!m_decoder || !m_paket || !m_bild || avcodec_parameters_to_context(m_decoder.get(), &p) < 0)
        return QCoreApplication::translate("Video", "Für den Film ist nicht genug Speicher frei.");
    m_decoder->pkt_timebase = m_zeitbasis;
    // Slices rather than frames in threads: no frame is held back, so seeking stays exact.
    m_decoder->thread_count = Threads(p);
    m_decoder->thread_type = FF_THREAD_SLICE;
    AVDictionary* optionen = nullptr;
    av_dict_set(&optionen, "codec_whitelist", erlaubteDecoder, 0);
    const int offen = avcodec_open2(m_decoder.get(), codec, &optionen);
    av_dict_free(&optionen);
    if (offen < 0)
        return QCoreApplication::translate("Video", "Der Film lässt sich nicht dekodieren (%1).")
            .arg(Ffmpegfehler(offen));
    return {};
}

// Every frame's time from its packet, without decoding: the index the frames are found by.
QString Ffmpegfilm::Verzeichne()
{
    int gelesen = 0;
    bool gebrochen = false;
    for (;;) {
        gelesen = av_read_frame(m_format.get(), m_paket.get());
        if (gelesen < 0)
            break;
        const AVPacket& p = *m_paket;
        if (p.stream_index == m_spur) {
            if (p.flags & AV_PKT_FLAG_CORRUPT) {
                av_packet_unref(m_paket.get());
                gebrochen = true;
                break;
            }
            const std::int64_t pts = p.pts != AV_NOPTS_VALUE ? p.pts : p.dts;
            // An empty packet (AVI's dropped frame) shows nothing new.
            if (pts != AV_NOPTS_VALUE && p.size > 0 && !(p.flags & AV_PKT_FLAG_DISCARD))
                m_pts.push_back(pts);
        }
        av_packet_unref(m_paket.get());
        if (m_pts.size() > bilderHoechstens)
            return QCoreApplication::translate("Video", "Der Film hat zu viele Bilder.");
    }
    if (gelesen != AVERROR_EOF)
        gebrochen = true;
    std::ranges::sort(m_pts);
    m_pts.erase(std::unique(m_pts.begin(), m_pts.end()), m_pts.end());
    if (m_pts.empty())
        return QCoreApplication::translate("Video", "Der Film enthält kein lesbares Bild.");
    if (double(m_pts.back() - m_pts.front()) * av_q2d(m_zeitbasis) > FilmsekundenHoechstens)
        return QCoreApplication::translate("Video", "Der Film ist länger als %1 Minuten.")
            .arg(int(FilmsekundenHoechstens / 60));
    const std::int64_t angegeben = m_format->streams[m_spur]->nb_frames;
    if (gebrochen || angegeben > std::int64_t(m_pts.size()))
        m_fehltAb = int(m_pts.size());
    // The frames at the break may be cut short themselves: the last that decodes is the end.
    // Only a few are tried, so a film whose frames all fail costs no more than they.
    if (m_fehltAb >= 0) {
        for (int versuche = 0;
             versuche < weiterStattSuchen && !m_pts.empty() && Bild(int(m_pts.size()) - 1).isNull();
             ++versuche)
            m_pts.pop_back();
        if (m_pts.empty())
            return QCoreApplication::translate("Video", "Der Film enthält kein lesbares Bild.");
        m_fehltAb = int(m_pts.size());
    }
    m_zuletzt = -1;
    return {};
}

bool Ffmpegfilm::Suchen(std::int64_t pts)
{
    m_zuletzt = -1;
    m_ende = false;
    avcodec_flush_buffers(m_decoder.get());
    return av_seek_frame(m_format.get(), m_spur, pts, AVSEEK_FLAG_BACKWARD) >= 0;
}

AVFrame* Ffmpegfilm::Naechstes()
{
    for (int pakete = 0; pakete < paketeJeBildHoechstens; ++pakete) {
        av_frame_unref(m_bild.get());
        const int empfangen = avcodec_receive_frame(m_decoder.get(), m_bild.get());
        if (empfangen >= 0)
            return m_bild.get();
        if (empfangen != AVERROR(EAGAIN) || m_ende)
            return nullptr;
        const int gelesen = av_read_frame(m_format.get(), m_paket.get());
        if (gelesen < 0) {
            // The end: what the decoder still holds comes out.
            m_ende = true;
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        if (m_paket->stream_index == m_spur)
            avcodec_send_packet(m_decoder.get(), m_paket.get());
        av_packet_unref(m_paket.get());
    }
    return nullptr;
}

QImage Ffmpegfilm::Bild(int i)
{
    if (i < 0 || i >= Bilder())
        return {};
    const std::int64_t ziel = m_pts[std::size_t(i)];
    if (m_zuletzt < 0 || i <= m_zuletzt || i > m_zuletzt + weiterStattSuchen)
        if (!Suchen(ziel))
            return {};
    for (int bilder = 0; bilder < paketeJeBildHoechstens; ++bilder) {
        const AVFrame* bild = Naechstes();
        if (!bild)
            break;
        const std::int64_t pts = bild->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE || pts < ziel)
            continue;
        if (pts > ziel)
            break; // not in the film as indexed
        m_zuletzt = i;
        return Umwandeln(*bild);
    }
    m_zuletzt = -1;
    return {};
}

QImage Ffmpegfilm::Umwandeln(const AVFrame& bild)
{
    if (bild.width <= 0 || bild.height <= 0 || bild.width > FilmpixelHoechstens ||
        bild.height > FilmpixelHoechstens)
        return {};
    const QSize quadratisch = Quadratisch(QSize(bild.width, bild.height), m_pixelform);
    m_umwandler.reset(sws_getCachedContext(m_umwandler.release(), bild.width, bild.height,
                                           AVPixelFormat(bild.format), quadratisch.width(),
                                           quadratisch.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR,
                                           nullptr, nullptr, nullptr));
    if (!m_umwandler)
        return {};
    QImage bildchen(quadratisch, QImage::Format_RGB32);
    if (bildchen.isNull())
        return {};
    std::uint8_t* ziele[4] = {bildchen.bits(), nullptr, nullptr, nullptr};
    const int zeilen[4] = {int(bildchen.bytesPerLine()), 0, 0, 0};
    if (sws_scale(m_umwandler.get(), bild.data, bild.linesize, 0, bild.height, ziele, zeilen) !=
        quadratisch.height())
        return {};
    if (m_drehung == 0 && !m_gespiegelt)
        return bildchen;
    // The mirror first, then the turn, as FFmpeg's own players read the matrix. A half turn is
    // both mirrors, done in place: a large frame is not held twice.
    if (m_drehung % 180 == 0)
        return std::move(bildchen).mirrored(m_gespiegelt != (m_drehung == 180), m_drehung == 180);
    QTransform ausrichtung;
    if (m_gespiegelt)
        ausrichtung = QTransform::fromScale(-1, 1);
    return bildchen.transformed(ausrichtung * QTransform().rotate(m_drehung));
}

// FFmpeg's matrix maps a pixel (p, q) to (a p + c q, b p + d q), in 16.16 fixed point: what
// phones and editors write is a turn by quarters, mirrored or not. Anything else (a skew, a
// free angle) is taken as the nearest of those.
void Ffmpegfilm::Richte(const std::int32_t (&matrix)[9])
{
    const double a = matrix[0] / 65536.0;
    const double b = matrix[1] / 65536.0;
    const double c = matrix[3] / 65536.0;
    const double d = matrix[4] / 65536.0;
    m_gespiegelt = a * d - b * c < 0;
    // What turns after the mirror of x, clockwise on the screen.
    const double grad = m_gespiegelt ? std::atan2(-b, -a) : std::atan2(b, a);
    m_drehung = ((int(std::lround(grad * 2 / std::numbers::pi)) % 4 + 4) % 4) * 90;
}

} // namespace

Filmoeffnung OeffneFilm(std::unique_ptr<QIODevice> datei)
{
    if (!datei || !datei->isOpen() || !datei->isReadable())
        return {nullptr,
                QCoreApplication::translate("Video", "Die Datei ist nicht zum Lesen geöffnet.")};
    av_log_set_level(AV_LOG_QUIET);
    // A demuxer sizes some tables by counts the file states: a few bytes may ask for gigabytes.
    // No single block a film of the largest size needs (a plane of 16-bit samples, a packet)
    // comes near this.
    av_max_alloc(std::size_t(256) << 20);
    auto film = std::make_unique<Ffmpegfilm>(std::move(datei));
    if (QString grund = film->Oeffne(); !grund.isEmpty())
        return {nullptr, std::move(grund)};
    return {std::move(film), {}};
}
