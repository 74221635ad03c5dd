// SPDX-License-Identifier: GPL-3.0-or-later
// A strobe photo measured in the program: opened behind the picture, its scale set from a
// known length, the ball clicked image by image, and the series that comes of it; and the
// photos that are refused.
#include "Hauptprogramm/form1.h"
#include "ausgabe/vektorbild.h"
#include "experiment/anpassungsfenster.h"
#include "experiment/fotodatei.h"
#include "experiment/fotomessung.h"
#include "experiment/zahlfrage.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "modell/messreihenstand.h"
#include "modell/wertebereiche.h"
#include "pngteile.h"
#include "schnittstelle/hauptfenster.h"
#include "testhilfe.h"
#include "unterricht/vorhersageuebung.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <sys/stat.h>

namespace {

// The throw on the photo: 250 cm/s at 40°, an image every 0.05 s, 4 photo pixels per cm, from
// (40, 200); a bar of 100 cm along the bottom gives the scale.
constexpr double v = 250, alpha = 40, dt = 0.05, g = 981, proCm = 4;
// The last image, i = 9, is at 0.45 s and falls on photo point (384.7, 308), so the ten balls stay
// inside the 480 × 480 photo and above the bar at row 440. More images or another throw must keep
// to that, or the later clicks miss.
constexpr int bilder = 10;
const QPointF abwurf(40, 200);
// The two ends lie 400 photo pixels apart, and 400 / proCm is the 100 cm that the tests give as
// the answer to the length question. Bar, proCm and that answer have to change together.
const QPointF balkenLinks(40, 440), balkenRechts(440, 440);

// Centre of image i in photo pixels. Height above the release is taken negative because rows count
// downwards. For i = 1 the ball has gone 9.58 cm across and 6.81 cm up, times 4, which gives
// (78.3, 172.8).
QPointF Ball(int i)
{
    const double t = i * dt;
    const double a = alpha * M_PI / 180;
    return abwurf + QPointF(v * std::cos(a) * t, -(v * std::sin(a) * t - g * t * t / 2)) * proCm;
}

QImage Stroboskopfoto()
{
    QImage foto(480, 480, QImage::Format_RGB32);
    foto.fill(QColor(40, 60, 90));
    QPainter maler(&foto);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::white, 3));
    maler.drawLine(balkenLinks, balkenRechts);
    maler.setPen(Qt::NoPen);
    // The test of the opened photo looks for exactly this colour at the centre of the first ball.
    // Neighbouring balls are about 38 pixels apart across, so discs of radius 5 never overlap and
    // each can be clicked by itself.
    maler.setBrush(QColor(255, 200, 0));
    for (int i = 0; i < bilder; ++i)
        maler.drawEllipse(Ball(i), 5, 5);
    return foto;
}

// Answers the open dialog and the number questions as the test says.
struct Antworten {
    // The functions in place are kept before the new ones go in, and the destructor puts them
    // back, so one test's answers do not reach the next. The new functions hold this object's
    // address, which is why it can't be copied.
    Antworten()
        : m_datei(Oeffnungsauswahl())
        , m_zahl(Zahlfrage())
    {
        Oeffnungsauswahl() = [this](QWidget*, const QString& t, const QString& f) {
            fragen.append(t + QLatin1Char('|') + f);
            return datei;
        };
        Zahlfrage() = [this](QWidget*, const QString& t, const QString& f, const QString&) {
            fragen.append(t + QLatin1Char('|') + f);
            // Answers are used up in the order they were queued. With none left the result is
            // nullopt, which stands for a cancelled dialog, so a test that wants a cancel simply
            // queues nothing.
            return zahlen.isEmpty() ? std::nullopt : zahlen.takeFirst();
        };
    }
    ~Antworten()
    {
        Oeffnungsauswahl() = m_datei;
        Zahlfrage() = m_zahl;
    }
    Antworten(const Antworten&) = delete;
    Antworten& operator=(const Antworten&) = delete;

    QString datei;
    QList<std::optional<double>> zahlen;
    // Both kinds of question land here as "title|text". A test takes a question out once it has
    // compared it, or counts what is left to show that nothing was asked unexpectedly.
    QStringList fragen;

private:
    Oeffnungswahl m_datei;
    Zahlabfrage m_zahl;
};

// Where the picture shows a photo point now.
QPoint AufDemBild(const Hauptfenster& f, QPointF fotopunkt)
{
    // The factor is read afresh at each call, since setting the scale or the picture height
    // changes it. Rounding down gives the picture pixel that holds the point: at 545 / 480 the
    // bar's right end, 440, lies at 499.58 and gives 499.
    const double k = f.Stand().fotofaktor;
    return QPoint(int(std::floor(fotopunkt.x() * k)), int(std::floor(fotopunkt.y() * k)));
}

void Taste(TForm1& f, Qt::Key taste)
{
    QTest::keyClick(f.Image1, taste);
}

// The instructions standing on the picture now.
QStringList Anweisungen(TForm1& f)
{
    QStringList texte;
    // Labels are known by how their text begins, and hidden ones don't count. An instruction with
    // another beginning would go unnoticed here, and the checks that just one stands on the
    // picture would no longer cover it.
    for (const Beschriftung* b : f.Panel1->findChildren<Beschriftung*>()) {
        if (b->isVisible() && b->text().startsWith(QStringLiteral("Klicken")))
            texte.append(b->text());
        else if (b->isVisible() && b->text().startsWith(QStringLiteral("Wo trifft")))
            texte.append(b->text());
    }
    return texte;
}

// The photo open behind a throw that lands on the picture, and the prediction on.
void FotoUndVorhersage(TForm1& form, Antworten& antworten, const QString& datei)
{
    antworten.datei = datei;
    AktionNamens(form, QStringLiteral("F&oto öffnen …"))->trigger();
    // Drops the question of the open dialog just answered, so that a caller's later count covers
    // its own questions alone.
    antworten.fragen.clear();
    std::array<std::optional<std::int32_t>, einstellungen> werte{};
    werte[0] = 250;
    werte[1] = 40;
    werte[2] = 50;
    Anschluss(form).SetzeWerte(werte, std::nullopt);
    // Set rather than triggered: a trigger would flip the action and turn the prediction off if it
    // were already on.
    AktionNamens(form, QStringLiteral("Vo&rhersage"))->setChecked(true);
}

} // namespace

// The tests mostly work from outside: they trigger menu actions by their text, send clicks and
// keys to Image1, and read the outcome from the window's state, the measurement, the series and
// the messages caught.
class TestFoto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function, and again before each row of a test with data,
    // so no row starts from what the one before it left.
    void init() { Grundzustand(); }

    void vomFotoZurMessreihe()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("wurf.png"));
        QVERIFY(Stroboskopfoto().save(datei));
        Lauf lauf;
        TForm1& form = *lauf.f;
        Hauptfenster& f = Anschluss(form);
        auto* stand = form.findChild<Messreihenstand*>();
        auto* messung = form.findChild<Fotomessung*>();
        // The lookups give null when the form has no such child. Checking here makes that a failed
        // test instead of a crash further down.
        QVERIFY(stand && messung);
        Antworten antworten;
        antworten.datei = datei;
        QAction* massstab = AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"));
        QAction* punkte = AktionNamens(form, QStringLiteral("&Punkte im Foto setzen"));
        // The steps unlock one another: without a photo neither action can be used, with a photo
        // only the scale, and the points once a scale is set. The checks further down follow the
        // two actions through these stages.
        QVERIFY(!massstab->isEnabled());
        QVERIFY(!punkte->isEnabled());

        // Behind the picture, fitted in: 545 rows for 480 photo pixels.
        AktionNamens(form, QStringLiteral("F&oto öffnen …"))->trigger();
        QCOMPARE(antworten.fragen.takeFirst(),
                 QStringLiteral("Foto öffnen|Fotos (*.png *.jpg *.jpeg)"));
        QVERIFY(lauf.meldungen.meldungen.isEmpty());
        // The factor is picture pixels per photo pixel, 545 / 480 or about 1.135. The photo is as
        // wide as it is high, so it ends at column 545 and the grey sampled at column 590 lies to
        // its right.
        QCOMPARE(f.Stand().fotofaktor, 545.0 / 480);
        QCOMPARE(Bildpunkt(AufDemBild(f, Ball(0)).x(), AufDemBild(f, Ball(0)).y()),
                 QColor(255, 200, 0));
        QCOMPARE(Bildpunkt(590, 300), QColor(192, 192, 192)); // beyond the photo
        // On paper an image under the grid.
        const QDate tag(2026, 12, 16);
        QVERIFY(Vektorbild(f.Stand(), Vektorformat::Svg, tag).contains("<image"));
        QVERIFY(massstab->isEnabled());
        QVERIFY(!punkte->isEnabled());

        // The bar's ends, then its length: the picture height keeps the photo's size.
        massstab->trigger();
        QVERIFY(messung->anweisung().isVisible());
        QCOMPARE(
            messung->anweisung().text(),
            QStringLiteral("Klicken Sie auf die beiden Enden einer bekannten Strecke im Foto."));
        // The length is asked for after the second click, so the answer may be queued after the
        // action has started. The time between images, further down, is asked for as the action
        // starts and must be queued before it.
        antworten.zahlen = {100.0};
        const float xUrsprung = f.Stand().xUrsprung;
        for (QPointF ende : {balkenLinks, balkenRechts})
            QTest::mouseClick(form.Image1, Qt::LeftButton, {}, AufDemBild(f, ende));
        QCOMPARE(antworten.fragen.takeFirst(),
                 QStringLiteral("Foto-Maßstab|Länge der Strecke in cm:"));
        QVERIFY(!messung->anweisung().isVisible());
        // Without a scale the 0 fails the next check, where reading an empty value would not be
        // allowed. The 1 % margin, 0.0025 cm, leaves room for clicks on whole pixels: 45 to 499 is
        // 454 pixels for 100 cm, or 0.2501 cm per photo pixel.
        const double cmJePixel = messung->cmJeFotopixel().value_or(0);
        QVERIFY2(std::abs(cmJePixel - 1 / proCm) < 0.01 / proCm,
                 qPrintable(QString::number(cmJePixel)));
        // 0.25 cm per photo pixel at 545 / 480 picture pixels per photo pixel: 544 / 4.54 cm.
        const int hoehe = f.Stand().werte.yMax;
        QVERIFY2(std::abs(hoehe - 120) <= 1, qPrintable(QString::number(hoehe)));
        // Centimetres per photo pixel times picture pixels per centimetre. The height is a whole
        // number, so the factor moves a little from 1.1354: with 0.2501 and 120 cm it is about
        // 1.134. Clicks after this have to be worked out with the new factor.
        QCOMPARE(f.Stand().fotofaktor, cmJePixel * 544 / hoehe);
        QCOMPARE(f.Stand().xUrsprung, xUrsprung);
        QVERIFY(punkte->isEnabled());

        // Every ball, one wrong click taken back; a press moved near the origin drags nothing.
        antworten.zahlen = {dt};
        punkte->trigger();
        QCOMPARE(antworten.fragen.takeFirst(),
                 QStringLiteral("Punkte setzen|Zeit zwischen zwei Aufnahmen in s:"));
        QCOMPARE(messung->modus(), Fotomessung::Modus::punkte);
        // The state from before the press is the reference: the origin must stand where it did,
        // although the mouse went down on it and moved 15 pixels across and 10 down.
        const Fensterstand vorher = f.Stand();
        const QPoint ursprung(vorher.xBild(0), vorher.yBild(0));
        QTest::mousePress(form.Image1, Qt::LeftButton, {}, ursprung);
        QTest::mouseMove(form.Image1, ursprung + QPoint(15, 10));
        QTest::mouseRelease(form.Image1, Qt::LeftButton, {}, ursprung + QPoint(15, 10));
        QCOMPARE(f.Stand().xUrsprung, vorher.xUrsprung);
        QCOMPARE(f.Stand().yUrsprung, vorher.yUrsprung);
        Taste(form, Qt::Key_Backspace);
        // The list must be empty before the balls are clicked, because a point's place in it
        // decides its time: a leftover point would shift each ball by one dt.
        QVERIFY(messung->klicks().isEmpty());
        for (int i = 0; i < bilder; ++i)
            QTest::mouseClick(form.Image1, Qt::LeftButton, {}, AufDemBild(f, Ball(i)));
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(300, 30));
        Taste(form, Qt::Key_Backspace);
        QCOMPARE(messung->klicks().size(), bilder);
        // Clicks stay with the measurement until Return hands them over; up to then the series is
        // untouched. A test that leaves out the key finds no series.
        QVERIFY(stand->leer());
        Taste(form, Qt::Key_Return);
        QCOMPARE(messung->modus(), Fotomessung::Modus::aus);
        QVERIFY(lauf.meldungen.meldungen.isEmpty());

        // The series: where the balls were clicked, dt apart, and the throw they were drawn with.
        const Messreihe reihe = stand->reihe();
        QCOMPARE(reihe.size(), bilder);
        const Fensterstand s = f.Stand();
        for (int i = 0; i < bilder; ++i) {
            QCOMPARE(reihe[i].t, i * dt);
            const QPoint dort(s.xBild(float(reihe[i].x)), s.yBild(float(reihe[i].y)));
            // Compared as whole pixels: going from pixel to centimetres and back has to end on the
            // very pixel that was clicked, with no tolerance.
            QCOMPARE(dort, AufDemBild(f, Ball(i)));
        }
        // The program's own fit finds the speed and angle the balls were drawn with.
        AktionNamens(form, QStringLiteral("Modell &anpassen …"))->trigger();
        auto* anpassung = form.findChild<Anpassungsfenster*>();
        QVERIFY(anpassung);
        // Both values are copied out before the window is closed. The margins, 5 cm/s and 1°,
        // allow for clicks rounded to whole pixels.
        const double gemessen = anpassung->anpassung().v.wert;
        const double winkel = anpassung->anpassung().winkel.wert;
        anpassung->close();
        QVERIFY2(std::abs(gemessen - v) < 0.02 * v, qPrintable(QString::number(gemessen)));
        QVERIFY2(std::abs(winkel - alpha) < 1, qPrintable(QString::number(winkel)));

        // A new picture height keeps the points on the balls; removing the photo keeps them.
        std::array<std::optional<std::int32_t>, einstellungen> werte{};
        werte[std::size_t(Einstellung::yMax)] = 200;
        // Only the height is given; the other settings stay empty. By the relation checked above
        // the factor falls to about 0.68 at 200 cm, so photo and points have to shrink alike for
        // the fourth ball to match.
        f.SetzeWerte(werte, std::nullopt);
        const Fensterstand neu = f.Stand();
        QCOMPARE(
            QPoint(neu.xBild(float(stand->reihe()[3].x)), neu.yBild(float(stand->reihe()[3].y))),
            AufDemBild(f, Ball(3)));
        AktionNamens(form, QStringLiteral("Foto entfe&rnen"))->trigger();
        QVERIFY(f.Stand().foto.isNull());
        QVERIFY(!Vektorbild(f.Stand(), Vektorformat::Svg, tag).contains("<image"));
        QCOMPARE(Bildpunkt(AufDemBild(f, Ball(0)).x() + 20, AufDemBild(f, Ball(0)).y() + 20),
                 QColor(192, 192, 192));
        // The series outlives the photo it was measured in, but setting points needs the photo, so
        // that action is switched off again.
        QCOMPARE(stand->reihe().size(), bilder);
        QVERIFY(!punkte->isEnabled());
    }

    // Esc ends the scale's clicks without a scale, and the dialog's cancel likewise.
    void massstabAbgebrochen()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("wurf.png"));
        QVERIFY(Stroboskopfoto().save(datei));
        Lauf lauf;
        TForm1& form = *lauf.f;
        auto* messung = form.findChild<Fotomessung*>();
        Antworten antworten;
        antworten.datei = datei;
        AktionNamens(form, QStringLiteral("F&oto öffnen …"))->trigger();
        // Kept to compare at the end, since a scale that was set would show as a changed picture
        // height.
        const int hoehe = Anschluss(form).Stand().werte.yMax;
        AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"))->trigger();
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(50, 500));
        Taste(form, Qt::Key_Escape);
        QCOMPARE(messung->modus(), Fotomessung::Modus::aus);
        AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"))->trigger();
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(50, 500));
        // No number is queued, so the length question raised by this second click is answered as
        // cancelled. The mode must end all the same, with no scale, the old height and no line
        // left on the picture.
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(500, 500));
        QCOMPARE(messung->modus(), Fotomessung::Modus::aus);
        QVERIFY(!messung->hatMassstab());
        QCOMPARE(Anschluss(form).Stand().werte.yMax, hoehe);
        QVERIFY(Anschluss(form).Stand().schichten.empty());
    }

    // The picture has one mode: the prediction's click and the scale's clicks end each other,
    // whichever comes first; one instruction stands on the picture, and Esc ends the mode that
    // came last without bringing back the one before.
    void einModusZurZeit_data()
    {
        // Two switches give four rows: which mode comes first, and whether Esc is pressed before
        // the bar's ends are clicked.
        QTest::addColumn<bool>("vorhersageZuerst");
        QTest::addColumn<bool>("esc");
        QTest::newRow("scale, then Los!, clicks") << false << false;
        QTest::newRow("scale, then Los!, Esc") << false << true;
        QTest::newRow("Los!, then scale, clicks") << true << false;
        QTest::newRow("Los!, then scale, Esc") << true << true;
    }
    void einModusZurZeit()
    {
        QFETCH(bool, vorhersageZuerst);
        QFETCH(bool, esc);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("wurf.png"));
        QVERIFY(Stroboskopfoto().save(datei));
        Lauf lauf;
        TForm1& form = *lauf.f;
        Hauptfenster& f = Anschluss(form);
        auto* messung = form.findChild<Fotomessung*>();
        Antworten antworten;
        FotoUndVorhersage(form, antworten, datei);
        QAction* massstab = AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"));
        const QString vorhersagetext =
            QStringLiteral("Wo trifft der Wurf die Bodenlinie? Klicken Sie auf die Stelle.");
        const QString massstabtext =
            QStringLiteral("Klicken Sie auf die beiden Enden einer bekannten Strecke im Foto.");

        if (vorhersageZuerst) {
            lauf.Los();
            QVERIFY(Vorhersage(form).wartet());
            massstab->trigger();
        } else {
            // The first end clicked: the line follows the mouse, and goes with its mode.
            massstab->trigger();
            QTest::mouseClick(form.Image1, Qt::LeftButton, {}, AufDemBild(f, balkenLinks));
            // A move with no button held, sent straight to the picture, so the test does not
            // depend on where the real pointer is. It brings up the line from the first end to the
            // mouse, counted next as one layer.
            QMouseEvent bewegung(QEvent::MouseMove, QPointF(300, 300),
                                 form.Image1->mapToGlobal(QPointF(300, 300)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(form.Image1, &bewegung);
            QCOMPARE(f.Stand().schichten.size(), std::size_t(1));
            lauf.Los();
        }
        QCOMPARE(Anweisungen(form), QStringList(vorhersageZuerst ? massstabtext : vorhersagetext));
        QCOMPARE(f.Modusname(),
                 vorhersageZuerst ? QStringLiteral("Foto-Maßstab") : QStringLiteral("Vorhersage"));
        QCOMPARE(Vorhersage(form).wartet(), !vorhersageZuerst);
        QCOMPARE(messung->modus(),
                 vorhersageZuerst ? Fotomessung::Modus::massstab : Fotomessung::Modus::aus);
        // When the scale came first its line was there a moment ago, so this shows that the line
        // went with its mode. In the other order no end has been clicked yet.
        QVERIFY(f.Stand().schichten.empty());
        QVERIFY(!lauf.Laeuft());
        QCOMPARE(form.Image1->cursor().shape(), Qt::CrossCursor);

        // Queued in all four rows, also where no question is due: one asked by mistake would then
        // get an answer and show up as a scale or in the count of questions.
        antworten.zahlen = {100.0};
        if (esc) {
            Taste(form, Qt::Key_Escape);
            QVERIFY(f.Modusname().isEmpty());
            QVERIFY(Anweisungen(form).isEmpty());
            QCOMPARE(form.Image1->cursor().shape(), Qt::ArrowCursor);
            QVERIFY(!Vorhersage(form).wartet());
            QCOMPARE(messung->modus(), Fotomessung::Modus::aus);
        }
        // The same two clicks mean something else in each row. For the scale they are its two
        // ends; for the prediction the first one is the guess that starts the run, and the second
        // must not disturb it; after Esc both do nothing.
        for (QPointF ende : {balkenLinks, balkenRechts})
            QTest::mouseClick(form.Image1, Qt::LeftButton, {}, AufDemBild(f, ende));
        // The scale is set only where its mode came last, the run starts only where the
        // prediction's did; after Esc the clicks are nobody's.
        QCOMPARE(messung->hatMassstab(), vorhersageZuerst && !esc);
        QCOMPARE(antworten.fragen.size(), vorhersageZuerst && !esc ? 1 : 0);
        QCOMPARE(lauf.Laeuft(), !vorhersageZuerst && !esc);
        QCOMPARE(Vorhersage(form).marke().isVisible(), !vorhersageZuerst && !esc);
        QVERIFY(f.Modusname().isEmpty());
        QVERIFY(Anweisungen(form).isEmpty());
        // Changing modes is silent here because nothing of value is lost. The refusal with a
        // message belongs to points already clicked, tested next.
        QVERIFY(lauf.meldungen.meldungen.isEmpty());
    }

    // Points clicked are not thrown away for a prediction: "Los!" is refused with a word, and
    // the points go on.
    void punkteHaltenDenModus()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("wurf.png"));
        QVERIFY(Stroboskopfoto().save(datei));
        Lauf lauf;
        TForm1& form = *lauf.f;
        Hauptfenster& f = Anschluss(form);
        auto* messung = form.findChild<Fotomessung*>();
        auto* stand = form.findChild<Messreihenstand*>();
        Antworten antworten;
        FotoUndVorhersage(form, antworten, datei);
        AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"))->trigger();
        antworten.zahlen = {100.0};
        for (QPointF ende : {balkenLinks, balkenRechts})
            QTest::mouseClick(form.Image1, Qt::LeftButton, {}, AufDemBild(f, ende));
        QVERIFY(messung->hatMassstab());
        antworten.zahlen = {dt};
        AktionNamens(form, QStringLiteral("&Punkte im Foto setzen"))->trigger();

        // Before a point, the prediction may end the points' mode.
        QCOMPARE(messung->modus(), Fotomessung::Modus::punkte);
        lauf.Los();
        QVERIFY(Vorhersage(form).wartet());
        QCOMPARE(messung->modus(), Fotomessung::Modus::aus);
        // Ends the waiting prediction, so that the points start again from no mode at all. The
        // time is then asked for anew and has to be queued once more.
        Taste(form, Qt::Key_Escape);

        antworten.zahlen = {dt};
        AktionNamens(form, QStringLiteral("&Punkte im Foto setzen"))->trigger();
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, AufDemBild(f, Ball(0)));
        lauf.Los();
        QCOMPARE(lauf.meldungen.meldungen.size(), 1);
        QCOMPARE(lauf.meldungen.meldungen.front().titel, QStringLiteral("Vorhersage"));
        QCOMPARE(lauf.meldungen.meldungen.front().text,
                 QStringLiteral(
                     "Erst die Punkte im Foto fertig setzen: die Eingabetaste übernimmt sie."));
        QVERIFY(!lauf.Laeuft());
        QVERIFY(!Vorhersage(form).wartet());
        QCOMPARE(messung->modus(), Fotomessung::Modus::punkte);
        QCOMPARE(Anweisungen(form).size(), 1);
        QVERIFY(Anweisungen(form).front().startsWith(QStringLiteral("Klicken Sie in jeder")));
        // The second point goes in after the refusal. Two clicks here and two rows in the series
        // show that the first point was kept and that the mode still took clicks.
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, AufDemBild(f, Ball(1)));
        QCOMPARE(messung->klicks().size(), 2);
        Taste(form, Qt::Key_Return);
        QCOMPARE(stand->reihe().size(), 2);
        QVERIFY(f.Modusname().isEmpty());
    }

    // A photo taken with the phone turned stands as its EXIF data says.
    void exifGedreht()
    {
        QImage quer(60, 20, QImage::Format_RGB32);
        quer.fill(Qt::white);
        QByteArray jpeg;
        QBuffer puffer(&jpeg);
        QVERIFY(puffer.open(QIODevice::WriteOnly));
        QVERIFY(quer.save(&puffer, "JPEG"));
        // An APP1 segment right after the start: Exif, big-endian TIFF, one entry, orientation 6
        // (turned 90° clockwise).
        const QByteArray exif = QByteArray::fromHex("ffe10022457869660000"
                                                    "4d4d002a00000008"
                                                    "0001"
                                                    "011200030000000100060000"
                                                    "00000000");
        // A JPEG starts with a marker of two bytes; offset 2 puts the segment directly behind it
        // and ahead of what the image writer produced.
        jpeg.insert(2, exif);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("hoch.jpg"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(jpeg);
        f.close();
        const Fotolesung gelesen = LiesFoto(datei);
        QVERIFY2(gelesen.grund.isEmpty(), qPrintable(gelesen.grund));
        // Saved as 60 × 20, so the sides come out swapped only if the turn was carried out.
        QCOMPARE(gelesen.foto.size(), QSize(20, 60));
    }

    void abgelehnt_data()
    {
        QTest::addColumn<QByteArray>("inhalt"); // of a file; "ordner" or "fifo" make those
        QTest::addColumn<QString>("grund");

        const QByteArray png("\x89PNG\r\n\x1a\n", 8);
        // A header that claims 20000 × 20000 pixels, and image data of none.
        const QByteArray riesig =
            png +
            PngTeil("IHDR", Zahl(20000) + Zahl(20000) + QByteArray("\x08\x02\x00\x00\x00", 5)) +
            PngTeil("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
            PngTeil("IEND", {});

        // A null array means that no file is made, while the empty one in the next row makes a
        // file of no bytes. The test tells them apart with isNull, so the two must not be swapped.
        QTest::newRow("keine Datei") << QByteArray() << QStringLiteral("gibt es nicht");
        QTest::newRow("leer") << QByteArray("") << QStringLiteral("kein lesbares Foto");
        QTest::newRow("kaputtes PNG")
            << png + QByteArray(200, 'x') << QStringLiteral("kein lesbares Foto");
        QTest::newRow("kaputtes JPEG") << QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(200, '\0')
                                       << QStringLiteral("kein lesbares Foto");
        QTest::newRow("anderes Format")
            << QByteArray("GIF89a") + QByteArray(40, '\0') << QStringLiteral("kein lesbares Foto");
        // 400 million pixels, four times the limit. The size in the expected text shows that the
        // photo was refused for its header and not for its missing pixels.
        QTest::newRow("über 100 Megapixel") << riesig << QStringLiteral("20000 × 20000 Pixel");
        QTest::newRow("Ordner") << QByteArray("ordner") << QStringLiteral("Ordner");
        // Opening a pipe to read normally waits for a writer, and here none ever comes. A reader
        // that did not look at the kind of file first would hang the test.
        QTest::newRow("benannte Pipe") << QByteArray("fifo") << QStringLiteral("Pipe");
    }
    void abgelehnt()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        // A good photo is opened first, so that each refusal can be checked to leave the photo and
        // the picture as they were.
        const QString vorher = ordner.filePath(QStringLiteral("gut.png"));
        QVERIFY(Stroboskopfoto().save(vorher));
        QString datei = ordner.filePath(QStringLiteral("foto.png"));
        if (inhalt == "ordner") {
            QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("foto.png")));
        } else if (inhalt == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
        } else if (!inhalt.isNull()) {
            // The file object lives in this block alone; leaving it closes the file, so the bytes
            // are on disk before the program reads them.
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }

        Lauf lauf;
        TForm1& form = *lauf.f;
        Hauptfenster& f = Anschluss(form);
        Antworten antworten;
        antworten.datei = vorher;
        AktionNamens(form, QStringLiteral("F&oto öffnen …"))->trigger();
        const QImage bild = f.Bildschirmbild();
        const QImage foto = f.Stand().foto;
        // Without this the comparison at the end could pass with two null images and prove
        // nothing.
        QVERIFY(!foto.isNull());

        antworten.datei = datei;
        AktionNamens(form, QStringLiteral("F&oto öffnen …"))->trigger();
        // Exactly one message also shows that the good photo, opened before, caused none.
        QCOMPARE(lauf.meldungen.meldungen.size(), 1);
        const Meldungsfaenger::Meldung m = lauf.meldungen.meldungen.first();
        QCOMPARE(m.titel, QStringLiteral("Foto öffnen"));
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QVERIFY2(m.text.contains(grund), qPrintable(m.text));
        QCOMPARE(f.Stand().foto, foto);
        QCOMPARE(f.Bildschirmbild(), bild);
    }
};

// Makes the application object before any test builds a form, which widgets require. The include
// after it brings in the meta-object code that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(TestFoto)
#include "test_foto.moc"
