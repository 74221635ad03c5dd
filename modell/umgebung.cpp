// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/umgebung.h"

#include "modell/schluessel.h"
#include "modell/umwandlung.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// The words are the key table's, in the order of Luft.
constexpr auto woerter = [] {
    // Luft(i) takes the table's position as the enumerator's value, so both must keep one order.
    // Luft::eigen equals the table's size and so has no word.
    std::array<std::pair<Luft, const char*>, luftwoerter.size()> paare{};
    for (std::size_t i = 0; i < paare.size(); ++i)
        paare[i] = {Luft(i), luftwoerter[i].wort};
    return paare;
}();

} // namespace

// The k in use comes from one of three places: the own ball's measures, the number given, or the
// value for a ball of the table. u.k and u.ball count only for their own kind.
double Widerstand(const Umgebung& u)
{
    if (u.luft == Luft::ball)
        return WiderstandK(u.ball);
    return u.luft == Luft::eigen ? u.k : WiderstandK(u.luft);
}

Umgebung Umgebungsangabe::Auf(Umgebung basis) const
{
    if (g)
        basis.g = *g;
    // Without a kind of air, k and ball given here are ignored and the basis keeps its own. With
    // one, the values of the other kinds are reset: over a basis with k 0.02, the air "tennis"
    // leaves k at 0.
    if (luft) {
        basis.luft = *luft;
        basis.k = *luft == Luft::eigen ? k : 0;
        basis.ball = *luft == Luft::ball ? ball : Ballwerte{};
    }
    return basis;
}

QString Luftwort(Luft luft)
{
    for (const auto& [art, wort] : woerter)
        if (art == luft)
            return QLatin1String(wort);
    return {};
}

std::optional<Luft> LuftAusWort(const QString& wort)
{
    for (const auto& [art, name] : woerter)
        if (wort == QLatin1String(name))
            return art;
    return std::nullopt;
}

QString Luftwoerter()
{
    QStringList liste;
    for (const auto& [art, wort] : woerter)
        liste << QLatin1String(wort);
    return liste.join(QLatin1Char('|'));
}

std::optional<int> LiesFallbeschleunigung(const QString& text)
{
    const Umwandlung u = WandleGanzzahl(text);
    if (u.code != 0 || text.isEmpty() || u.zahl < kleinstesG || u.zahl > groesstesG)
        return std::nullopt;
    return u.zahl;
}

std::optional<double> LiesBallwert(const QString& text, bool komma)
{
    // No sign, exponent, "inf" or "nan"; a long text is no number anyone typed.
    static const QRegularExpression punkt(QStringLiteral("^[0-9]{1,6}(\\.[0-9]{1,12})?$"));
    static const QRegularExpression beides(QStringLiteral("^[0-9]{1,6}([.,][0-9]{1,12})?$"));
    // Digits are needed on both sides of a separator: "0.5" passes, ".5" and "5." do not. A comma
    // passes only with `komma`, so LiesBall can split at commas.
    if (!(komma ? beides : punkt).match(text).hasMatch())
        return std::nullopt;
    QString zahl = text;
    zahl.replace(QLatin1Char(','), QLatin1Char('.'));
    const double wert = QLocale::c().toDouble(zahl);
    // After the pattern, only a zero such as "0.00" can fail here.
    if (!(wert > 0))
        return std::nullopt;
    return wert;
}

std::optional<double> LiesWiderstand(const QString& text, bool komma)
{
    const std::optional<double> k = LiesBallwert(text, komma);
    if (!k || *k > groesstesK)
        return std::nullopt;
    return k;
}

QString Widerstandstext(double k)
{
    // The fewest digits that read back as the same double, without an exponent, which LiesBallwert
    // would refuse.
    return QLocale::c().toString(k, 'f', QLocale::FloatingPointShortest);
}

std::optional<Ballwerte> BallMitK(const Ballwerte& ball)
{
    const double k = WiderstandK(ball);
    // Written as a negation so that a k that is not a number is refused too.
    if (!(k > 0) || k > groesstesK)
        return std::nullopt;
    return ball;
}

std::optional<Ballwerte> LiesBall(const QString& text)
{
    const QStringList teile = text.split(QLatin1Char(','));
    // Blanks are not trimmed: "57,67,0.45" has three readable parts, while "57, 67,0.45" fails at
    // its second.
    if (teile.size() != 3)
        return std::nullopt;
    const auto masse = LiesBallwert(teile[0]);
    const auto durchmesser = LiesBallwert(teile[1]);
    const auto cw = LiesBallwert(teile[2]);
    if (!masse || !durchmesser || !cw)
        return std::nullopt;
    return BallMitK({*masse, *durchmesser, *cw});
}

QString Balltext(const Ballwerte& ball)
{
    return QStringList{Widerstandstext(ball.masse), Widerstandstext(ball.durchmesser),
                       Widerstandstext(ball.cw)}
        .join(QLatin1Char(','));
}

namespace {

bool MitKomma(const QLocale& ort)
{
    return ort.decimalPoint() == QStringLiteral(",");
}

} // namespace

Umgebungsauswahl AuswahlFuer(const Umgebung& u, const QLocale& ort)
{
    Umgebungsauswahl a;
    // A g that a body in himmelskoerper has exactly selects that body; otherwise koerper is -1 and
    // the number goes into the text field. UmgebungAus reads either back.
    const auto koerper = std::ranges::find(himmelskoerper, u.g, &Himmelskoerper::g);
    a.koerper = koerper == himmelskoerper.end() ? -1 : int(koerper - himmelskoerper.begin());
    if (a.koerper < 0)
        a.gText = QString::number(u.g);
    a.luft = u.luft;
    // Writes a comma exactly where UmgebungAus will accept one, as both ask MitKomma.
    const auto feld = [&](double wert) {
        QString text = Widerstandstext(wert);
        if (MitKomma(ort))
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    };
    if (u.luft == Luft::eigen)
        a.kText = feld(u.k);
    if (u.luft == Luft::ball) {
        a.masseText = feld(u.ball.masse);
        a.durchmesserText = feld(u.ball.durchmesser);
        a.cwText = feld(u.ball.cw);
    }
    return a;
}

namespace {

// The fields' ball, whatever its k.
std::optional<Ballwerte> BallAus(const Umgebungsauswahl& a, const QLocale& ort)
{
    const auto masse = LiesBallwert(a.masseText, MitKomma(ort));
    const auto durchmesser = LiesBallwert(a.durchmesserText, MitKomma(ort));
    const auto cw = LiesBallwert(a.cwText, MitKomma(ort));
    if (!masse || !durchmesser || !cw)
        return std::nullopt;
    return Ballwerte{*masse, *durchmesser, *cw};
}

} // namespace

// The range of k is not checked, so a k that UmgebungAus would refuse still comes back; the result
// is empty only when a field holds no number above 0.
std::optional<double> BallKAus(const Umgebungsauswahl& auswahl, const QLocale& ort)
{
    const auto ball = BallAus(auswahl, ort);
    if (!ball)
        return std::nullopt;
    return WiderstandK(*ball);
}

std::optional<Umgebung> UmgebungAus(const Umgebungsauswahl& a, const QLocale& ort)
{
    Umgebung u;
    // Any index outside himmelskoerper, not just -1, leads to the typed number.
    if (a.koerper >= 0 && a.koerper < int(himmelskoerper.size())) {
        u.g = himmelskoerper[std::size_t(a.koerper)].g;
    } else {
        // Typed into a field, so no sign or leading blanks as on the command line.
        static const QRegularExpression ziffern(QStringLiteral("^[0-9]{1,5}$"));
        const auto g = LiesFallbeschleunigung(a.gText);
        if (!ziffern.match(a.gText).hasMatch() || !g)
            return std::nullopt;
        u.g = *g;
    }
    u.luft = a.luft;
    // Fields of a kind that is not chosen are not read, so leftovers in them refuse nothing and u
    // keeps its defaults there.
    if (a.luft == Luft::eigen) {
        const auto k = LiesWiderstand(a.kText, MitKomma(ort));
        if (!k)
            return std::nullopt;
        u.k = *k;
    }
    if (a.luft == Luft::ball) {
        const auto gemessen = BallAus(a, ort);
        const auto ball = gemessen ? BallMitK(*gemessen) : std::nullopt;
        if (!ball)
            return std::nullopt;
        u.ball = *ball;
    }
    return u;
}
