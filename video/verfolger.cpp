// SPDX-License-Identifier: GPL-3.0-or-later
#include "video/verfolger.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <vector>

namespace {

// Frames the background is the median of: a passer-by may stand in two of them. Each costs a
// seek and the decoding from a key frame on, the most of what following adds to decoding.
constexpr int hintergrundbilder = 5;
// The most the follower's frames may take together: those of the background, the background
// itself, the frame and the one before it. Too large for three of the background's, a film's
// frames are not followed at all.
constexpr double bytesHoechstens = 256.0 * 1024 * 1024;
constexpr int ausserProben = 3;
// Below this difference between ball and background (0–255 per channel, as a distance) a
// pixel tells nothing of the ball.
constexpr double kontrastMindestens = 24;
// How far a pixel may lie off the mix of ball and background and still count as ball.
constexpr double abweichungHoechstens = 30;
// Frames in a row the ball may be missing before it counts as lost: it may cross a spot of its
// own colour.
constexpr int fehlendeHoechstens = 3;
// The first search around the click, and beside the prediction once the ball moves: pixels,
// and ball radii.
constexpr double ersteSuche = 48;
constexpr double sucheInRadien = 2;

struct Farbe {
    double b = 0, g = 0, r = 0;
};

QImage Gleichartig(QImage bild)
{
    if (bild.format() != QImage::Format_RGB32 && bild.format() != QImage::Format_ARGB32)
        bild = bild.convertToFormat(QImage::Format_RGB32);
    return bild;
}

// The still background: each pixel's median over frames spread over the stretch, so that
// whatever moves through it is gone. Worked out only where the ball is looked for, when first
// needed there.
class Stillbild
{
public:
    Stillbild(Film& film, int anfang, int ende)
    {
        // From the last to the first, so that following goes on from the first without seeking
        // back; as many as fit, which the last one's size tells.
        int n = std::min(hintergrundbilder, ende - anfang + 1) | 1;
        const auto bildnummer = [&](int k) {
            return n == 1 ? anfang
                          : anfang + int(std::lround(double(k) * (ende - anfang) / (n - 1)));
        };
        for (int k = n - 1; k >= 0; --k) {
            QImage bild = Gleichartig(film.Bild(bildnummer(k)));
            if (bild.isNull() || (!m_proben.empty() && bild.size() != m_proben.front().size()))
                continue;
            if (m_proben.empty()) {
                // A film of large frames keeps fewer of them.
                const int passen = int(bytesHoechstens / double(bild.sizeInBytes())) - ausserProben;
                if (passen < std::min(n, 3)) {
                    m_zuGross = true;
                    return;
                }
                n = std::min(n, passen - 1 + passen % 2);
                k = n - 1; // the last frame is the last at any count
            }
            if (k == 0)
                m_erstes = bild;
            m_proben.push_back(std::move(bild));
        }
        if (m_proben.size() % 2 == 0 && !m_proben.empty())
            m_proben.pop_back();
        if (m_proben.empty())
            return;
        m_grund = QImage(m_proben.front().size(), QImage::Format_RGB32);
        m_bekannt.assign(std::size_t((m_grund.width() + kachel - 1) / kachel) *
                             std::size_t((m_grund.height() + kachel - 1) / kachel),
                         false);
    }
    bool isNull() const { return m_grund.isNull(); }
    bool zuGross() const { return m_zuGross; }
    // The stretch's first frame, decoded last.
    QImage Erstes() const { return m_erstes; }
    QSize size() const { return m_grund.size(); }
    // The pixel's blue, green and red; only inside what Bereite was asked for.
    const std::uint8_t* Pixel(int x, int y) const { return m_grund.constScanLine(y) + 4 * x; }
    void Bereite(QRect feld)
    {
        feld &= m_grund.rect();
        if (feld.isEmpty())
            return;
        const int spalten = (m_grund.width() + kachel - 1) / kachel;
        for (int ky = feld.top() / kachel; ky <= feld.bottom() / kachel; ++ky)
            for (int kx = feld.left() / kachel; kx <= feld.right() / kachel; ++kx) {
                const std::size_t k = std::size_t(ky) * std::size_t(spalten) + std::size_t(kx);
                if (m_bekannt[k])
                    continue;
                m_bekannt[k] = true;
                Kachel(QRect(kx * kachel, ky * kachel, kachel, kachel) & m_grund.rect());
            }
    }

private:
    // Squares of the background worked out at once, with OpenCV's vector code.
    static constexpr int kachel = 64;

    static cv::Mat Matte(const QImage& bild, QRect feld)
    {
        return cv::Mat(bild.height(), bild.width(), CV_8UC4, const_cast<uchar*>(bild.constBits()),
                       std::size_t(bild.bytesPerLine()))(
            cv::Rect(feld.x(), feld.y(), feld.width(), feld.height()));
    }

    // Sorted pixel by pixel far enough that the middle one is in place.
    void Kachel(QRect feld)
    {
        const std::size_t m = m_proben.size();
        std::vector<cv::Mat> werte(m);
        for (std::size_t k = 0; k < m; ++k)
            Matte(m_proben[k], feld).copyTo(werte[k]);
        cv::Mat klein;
        for (std::size_t runde = 0; runde <= m / 2; ++runde)
            for (std::size_t j = 0; j + 1 + runde < m; ++j) {
                cv::min(werte[j], werte[j + 1], klein);
                cv::max(werte[j], werte[j + 1], werte[j + 1]);
                std::swap(werte[j], klein);
            }
        cv::Mat ziel = Matte(m_grund, feld);
        werte[m - 1 - m / 2].copyTo(ziel);
    }

private:
    std::vector<QImage> m_proben;
    QImage m_erstes;
    bool m_zuGross = false;
    QImage m_grund;
    std::vector<bool> m_bekannt; // by square
};

// The frame before and where its ball was: what moves there besides the ball (someone walking
// past behind it) is its background now, rather than the still one.
struct Vorher {
    const QImage* bild = nullptr;
    QPointF ball;
    double weite = 0; // around the ball, where the frame before shows it
};

// Differs the frame before from the still background by this much, it shows something moving.
constexpr int bewegtAb = 40;

struct Fund {
    QPointF mitte;
    double flaeche = 0; // pixels of the ball's blob
    double weite = 0;   // from the centre to beyond its blurred rim
    bool amRand = false;
};

// How much of the pixel `bild` the ball covers, seen against `grund`: the share of the way from
// the background's colour to the ball's; NaN where it tells nothing or shows something else.
double Anteil(const std::uint8_t* bild, const std::uint8_t* grund, const Farbe& ball)
{
    const double eb = ball.b - grund[0], eg = ball.g - grund[1], er = ball.r - grund[2];
    const double ee = eb * eb + eg * eg + er * er;
    if (ee < kontrastMindestens * kontrastMindestens)
        return std::nan("");
    const double db = bild[0] - grund[0], dg = bild[1] - grund[1], dr = bild[2] - grund[2];
    const double anteil = (db * eb + dg * eg + dr * er) / ee;
    const double fb = db - anteil * eb, fg = dg - anteil * eg, fr = dr - anteil * er;
    // Off the mix by more than 30 or more than 15 % of the difference itself.
    const double abweichung2 = std::max(abweichungHoechstens * abweichungHoechstens, 0.0225 * ee);
    if (fb * fb + fg * fg + fr * fr > abweichung2)
        return std::nan("");
    return anteil;
}

// The ball's blob within `suche` nearest to `erwartet`, of about `flaeche` pixels when that is
// known; its centre is the centroid of the ball's coverage around it.
std::optional<Fund> Finde(const QImage& bild, Stillbild& grund, const Farbe& ball, QRect suche,
                          QPointF erwartet, double flaeche, const Vorher& vorher = {})
{
    suche &= bild.rect();
    if (suche.width() < 2 || suche.height() < 2)
        return std::nullopt;
    const int w = suche.width(), h = suche.height();
    grund.Bereite(suche);
    cv::Mat anteile(h, w, CV_32F);
    cv::Mat maske(h, w, CV_8U);
    for (int y = 0; y < h; ++y) {
        const auto* zb = bild.constScanLine(suche.top() + y) + 4 * suche.left();
        const auto* zg = grund.Pixel(suche.left(), suche.top() + y);
        const auto* zv =
            vorher.bild ? vorher.bild->constScanLine(suche.top() + y) + 4 * suche.left() : nullptr;
        auto* za = anteile.ptr<float>(y);
        auto* zm = maske.ptr<std::uint8_t>(y);
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* hinten = zg + 4 * x;
            if (zv) {
                const std::uint8_t* v = zv + 4 * x;
                const int abweichung = std::abs(v[0] - hinten[0]) + std::abs(v[1] - hinten[1]) +
                                       std::abs(v[2] - hinten[2]);
                const double dx = suche.left() + x + 0.5 - vorher.ball.x();
                const double dy = suche.top() + y + 0.5 - vorher.ball.y();
                if (abweichung > bewegtAb && dx * dx + dy * dy > vorher.weite * vorher.weite)
                    hinten = v;
            }
            const double a = Anteil(zb + 4 * x, hinten, ball);
            za[x] = std::isnan(a) ? 0.f : float(std::clamp(a, 0.0, 1.0));
            zm[x] = !std::isnan(a) && a > 0.5 ? 255 : 0;
        }
    }
    cv::Mat marken, werte, mitten;
    const int anzahl = cv::connectedComponentsWithStats(maske, marken, werte, mitten, 8, CV_32S);
    int beste = -1;
    double naechste = 0;
    for (int k = 1; k < anzahl; ++k) {
        const double a = werte.at<int>(k, cv::CC_STAT_AREA);
        if (flaeche > 0 ? (a < 0.3 * flaeche || a > 4 * flaeche) : a < 4)
            continue;
        const QPointF m(suche.left() + mitten.at<double>(k, 0) + 0.5,
                        suche.top() + mitten.at<double>(k, 1) + 0.5);
        const double abstand = QLineF(m, erwartet).length();
        if (beste < 0 || abstand < naechste) {
            beste = k;
            naechste = abstand;
        }
    }
    if (beste < 0)
        return std::nullopt;
    // The blurred rim lies outside the blob, as far as half the streak the motion smears the
    // ball into: the coverage is summed that far beyond it, over no other blob.
    const QRect blob(werte.at<int>(beste, cv::CC_STAT_LEFT), werte.at<int>(beste, cv::CC_STAT_TOP),
                     werte.at<int>(beste, cv::CC_STAT_WIDTH),
                     werte.at<int>(beste, cv::CC_STAT_HEIGHT));
    const double durchmesser =
        2 * std::sqrt(werte.at<int>(beste, cv::CC_STAT_AREA) / std::numbers::pi);
    const int rand =
        3 + int(std::ceil(std::max(0.0, std::max(blob.width(), blob.height()) - durchmesser) / 2));
    const QRect feld = blob.adjusted(-rand, -rand, rand, rand) & QRect(0, 0, w, h);
    double summe = 0, sx = 0, sy = 0;
    for (int y = feld.top(); y <= feld.bottom(); ++y) {
        const auto* za = anteile.ptr<float>(y);
        const auto* zk = marken.ptr<int>(y);
        for (int x = feld.left(); x <= feld.right(); ++x) {
            if (zk[x] != 0 && zk[x] != beste)
                continue;
            summe += za[x];
            sx += za[x] * (x + 0.5);
            sy += za[x] * (y + 0.5);
        }
    }
    if (summe <= 0)
        return std::nullopt;
    // Someone passing behind the ball shows at its rim, not the still background: where the
    // frame differs from that just beyond the rim, on the ray from the centre, that is what the
    // rim's pixels are mixed with. Outside the rim such a pixel is its own background.
    const double weite = std::max(blob.width(), blob.height()) / 2.0 + rand;
    grund.Bereite(feld.translated(suche.topLeft())
                      .adjusted(-2 * int(weite) - 2, -2 * int(weite) - 2, 2 * int(weite) + 2,
                                2 * int(weite) + 2));
    for (int runde = 0; runde < 2; ++runde) {
        const QPointF mitte(suche.left() + sx / summe, suche.top() + sy / summe);
        double s0 = 0, s1 = 0, s2 = 0;
        for (int y = feld.top(); y <= feld.bottom(); ++y) {
            const auto* zk = marken.ptr<int>(y);
            const int by = suche.top() + y;
            const auto* zb = bild.constScanLine(by);
            for (int x = feld.left(); x <= feld.right(); ++x) {
                if (zk[x] != 0 && zk[x] != beste)
                    continue;
                const int bx = suche.left() + x;
                const QPointF p(bx + 0.5, by + 0.5);
                const double r = QLineF(mitte, p).length();
                QPoint aussen = p.toPoint();
                if (r < weite + 1)
                    aussen = (mitte + (p - mitte) * ((weite + 1) / std::max(r, 1e-6))).toPoint();
                const std::uint8_t* hinten = grund.Pixel(bx, by);
                if (bild.rect().contains(aussen)) {
                    const std::uint8_t* v = bild.constScanLine(aussen.y()) + 4 * aussen.x();
                    const std::uint8_t* g = grund.Pixel(aussen.x(), aussen.y());
                    if (std::abs(v[0] - g[0]) + std::abs(v[1] - g[1]) + std::abs(v[2] - g[2]) >
                        bewegtAb)
                        hinten = v;
                }
                const double a = Anteil(zb + 4 * bx, hinten, ball);
                const double anteil = std::isnan(a) ? 0 : std::clamp(a, 0.0, 1.0);
                s0 += anteil;
                s1 += anteil * p.x();
                s2 += anteil * p.y();
            }
        }
        if (s0 <= 0)
            break;
        summe = s0;
        sx = s1 - suche.left() * s0;
        sy = s2 - suche.top() * s0;
    }
    Fund fund;
    fund.mitte = QPointF(suche.left() + sx / summe, suche.top() + sy / summe);
    fund.flaeche = werte.at<int>(beste, cv::CC_STAT_AREA);
    // Cut off by the frame's edge, its centre would be wrong.
    fund.amRand =
        !bild.rect().contains(blob.adjusted(-rand, -rand, rand, rand).translated(suche.topLeft()));
    fund.weite = weite;
    return fund;
}

// The ball's colour: the mean over its middle, away from the rim that its background shows through.
Farbe Ballfarbe(const QImage& bild, QPointF mitte, double radius)
{
    double b = 0, g = 0, r = 0, n = 0;
    const double innen = std::max(1.0, 0.6 * radius);
    const QRect feld =
        QRectF(mitte - QPointF(innen, innen), mitte + QPointF(innen, innen)).toAlignedRect() &
        bild.rect();
    for (int y = feld.top(); y <= feld.bottom(); ++y)
        for (int x = feld.left(); x <= feld.right(); ++x) {
            if (QLineF(QPointF(x + 0.5, y + 0.5), mitte).length() > innen)
                continue;
            const QRgb p = bild.pixel(x, y);
            b += qBlue(p);
            g += qGreen(p);
            r += qRed(p);
            ++n;
        }
    if (n == 0) {
        const QRgb p = bild.pixel(mitte.toPoint());
        return {double(qBlue(p)), double(qGreen(p)), double(qRed(p))};
    }
    return {b / n, g / n, r / n};
}

// The colour around a click: the median of each channel over a few pixels.
Farbe Klickfarbe(const QImage& bild, QPoint stelle)
{
    std::vector<int> b, g, r;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = stelle + QPoint(dx, dy);
            if (!bild.rect().contains(p))
                continue;
            const QRgb f = bild.pixel(p);
            b.push_back(qBlue(f));
            g.push_back(qGreen(f));
            r.push_back(qRed(f));
        }
    const auto mitte = [](std::vector<int>& v) {
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return double(v[v.size() / 2]);
    };
    return {mitte(b), mitte(g), mitte(r)};
}

struct Ort {
    double t;
    QPointF p;
};

// Where the last points put the ball at time t: on the parabola through the last three, the
// line through two, or still at one.
QPointF Vorhersage(const QList<Ort>& orte, double t)
{
    const qsizetype n = orte.size();
    if (n == 1)
        return orte.back().p;
    if (n == 2) {
        const Ort& a = orte[0];
        const Ort& b = orte[1];
        return b.p + (b.p - a.p) * ((t - b.t) / (b.t - a.t));
    }
    const Ort& a = orte[n - 3];
    const Ort& b = orte[n - 2];
    const Ort& c = orte[n - 1];
    const double la = (t - b.t) * (t - c.t) / ((a.t - b.t) * (a.t - c.t));
    const double lb = (t - a.t) * (t - c.t) / ((b.t - a.t) * (b.t - c.t));
    const double lc = (t - a.t) * (t - b.t) / ((c.t - a.t) * (c.t - b.t));
    return a.p * la + b.p * lb + c.p * lc;
}

} // namespace

Verfolgungsende VerfolgeBall(Film& film, int anfang, int ende, QPointF ball,
                             const Verfolgungsmeldung& melde)
{
    // Its pieces are small: OpenCV's thread pool would only spin beside the decoder's threads.
    cv::setNumThreads(0);
    const int bilder = film.Bilder();
    if (anfang < 0 || anfang >= bilder)
        return Verfolgungsende::verloren;
    ende = std::clamp(ende, anfang, bilder - 1);
    Stillbild grund(film, anfang, ende);
    if (grund.zuGross())
        return Verfolgungsende::zuGross;
    if (grund.isNull())
        return Verfolgungsende::verloren;

    QImage bild = grund.Erstes();
    if (bild.isNull())
        bild = Gleichartig(film.Bild(anfang));
    if (bild.size() != grund.size() || !bild.rect().contains(ball.toPoint()))
        return Verfolgungsende::verloren;
    // The ball where it was clicked, its colour taken from there and then from the ball found.
    Farbe farbe = Klickfarbe(bild, ball.toPoint());
    const auto umKlick = [&] {
        return QRectF(ball - QPointF(ersteSuche, ersteSuche),
                      ball + QPointF(ersteSuche, ersteSuche))
            .toAlignedRect();
    };
    std::optional<Fund> fund = Finde(bild, grund, farbe, umKlick(), ball, 0);
    if (!fund)
        return Verfolgungsende::verloren;
    farbe = Ballfarbe(bild, fund->mitte, std::sqrt(fund->flaeche / std::numbers::pi));
    fund = Finde(bild, grund, farbe, umKlick(), ball, 0);
    if (!fund)
        return Verfolgungsende::verloren;
    const double flaeche = fund->flaeche;
    const double radius = std::sqrt(flaeche / std::numbers::pi);
    if (fund->amRand)
        return Verfolgungsende::verlassen;
    if (!melde(anfang, fund->mitte))
        return Verfolgungsende::gestoppt;

    QList<Ort> orte{{film.Zeit(anfang), fund->mitte}};
    int fehlend = 0;
    QImage vorher;
    double vorherWeite = fund->weite + 2;
    for (int i = anfang + 1; i <= ende; ++i) {
        const double t = film.Zeit(i);
        const QPointF erwartet = Vorhersage(orte, t);
        if (!QRectF(bild.rect()).adjusted(-radius, -radius, radius, radius).contains(erwartet))
            return Verfolgungsende::verlassen;
        if (fehlend == 0)
            vorher = bild;
        bild = Gleichartig(film.Bild(i));
        if (bild.size() != grund.size())
            return Verfolgungsende::verloren;
        // Room for the prediction's error, which grows with the speed and with frames missed.
        const double schritt = QLineF(orte.back().p, erwartet).length();
        const double weite = orte.size() < 3
                                 ? ersteSuche + sucheInRadien * radius + 2 * schritt
                                 : sucheInRadien * radius + 0.5 * schritt + 8 * (1 + fehlend);
        const QRect suche =
            QRectF(erwartet - QPointF(weite, weite), erwartet + QPointF(weite, weite))
                .toAlignedRect();
        fund = Finde(bild, grund, farbe, suche, erwartet, flaeche,
                     {&vorher, orte.back().p, vorherWeite});
        if (!fund) {
            if (++fehlend > fehlendeHoechstens)
                return Verfolgungsende::verloren;
            continue;
        }
        if (fund->amRand)
            return Verfolgungsende::verlassen;
        fehlend = 0;
        vorherWeite = fund->weite + 2;
        if (!melde(i, fund->mitte))
            return Verfolgungsende::gestoppt;
        orte.append({t, fund->mitte});
    }
    return Verfolgungsende::strecke;
}
