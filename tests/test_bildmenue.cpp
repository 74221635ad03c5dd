// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's context menu, its shortcuts beside the window's own keys, and the tooltip
// over the marks of the latest run.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/hilfetext.h"
#include "Hauptprogramm/szene.h"
#include "ausgabe/ausgabe.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/ausgabetext.h"
#include "modell/bewegung.h"
#include "modell/messwerte.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"
#include "unterricht/kennwertfenster.h"
#include "unterricht/markenhinweis.h"
#include "unterricht/umgebungsdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

namespace {

// Looks the menu up through the window's Bildmenue child on each call and dereferences it
// unchecked, so the window must already have that child.
QMenu* Menue(TForm1& f)
{
    return f.findChild<Bildmenue*>()->menue();
}

// Sends a move straight to the picture, with p in the picture's own pixels and knoepfe as the
// buttons held during it. sendEvent delivers synchronously, so a test may check the effects on the
// next line.
void Bewege(Bildfeld* bild, QPoint p, Qt::MouseButtons knoepfe)
{
    QMouseEvent bewegung(QEvent::MouseMove, p, bild->mapToGlobal(p), Qt::NoButton, knoepfe,
                         Qt::NoModifier);
    QApplication::sendEvent(bild, &bewegung);
}

// The menu's entry of this text, wherever other entries put it.
QAction* EintragNamens(TForm1& f, const QString& text)
{
    // Texts are compared whole, so callers pass the mnemonic ampersand and the ellipsis too:
    // "Umgebung" finds nothing, "&Umgebung …" does. A renamed entry comes back as null.
    for (QAction* a : Menue(f)->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The centre pixel of the mark at a world point.
QPoint Mitte(float x, float y)
{
    // Uses the scene's mapping at the moment of the call, so the same world point gives another
    // pixel once the origin has moved. The drag test relies on this to see where the origin went.
    return {xBild(x), yBild(y)};
}

// Every dialog answered with "cancel", and the titles the program asked with.
struct Abgebrochen {
    // Filled in call order, which lets a test check which dialogs came up, how often and in what
    // sequence.
    QStringList titel;
    // These two members copy the current hooks before the constructor body replaces them; the
    // destructor needs them to put things back.
    Speicherwahl dateiVorher = Dateiauswahl();
    Druckwahl druckVorher = Druckdialog();
    Abgebrochen()
    {
        // The lambda keeps a pointer to this object, so the hook must not stay in place after its
        // end. The destructor sees to that.
        Dateiauswahl() = [this](QWidget*, const QString& t, const QString&, const QString&,
                                const QString&) {
            titel.append(t);
            return QString();
        };
        Druckdialog() = [this](QWidget*, QPrinter&, const std::function<void(QPrinter&)>&) {
            // The print hook is given no title, so a fixed word marks its place in the sequence.
            titel.append(QStringLiteral("drucken"));
            return false;
        };
    }
    ~Abgebrochen()
    {
        // Runs on every way out of the test function, also when a failing QCOMPARE returns early,
        // so later tests don't meet the cancelling hooks.
        Dateiauswahl() = dateiVorher;
        Druckdialog() = druckVorher;
    }
};

} // namespace

// Qt Test runs the private slots one by one, and a slot with a matching _data function once per
// row. Each test builds its own window, while the scene, the value table and the clipboard are
// reached without it, so a test should set up the state it depends on.
class TestBildmenue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected texts have decimal commas, such as "2,000". Fixing the default locale before
    // any window is built keeps them independent of the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void eintraege()
    {
        auto f = NeuesFenster();
        const QList<QAction*> eintraege = Menue(*f)->actions();
        // Listed in menu order, since the comparison goes by index. An empty text stands for a
        // separator and an empty key sequence for an entry without a shortcut.
        const QList<std::pair<QString, QKeySequence>> soll = {
            {QStringLiteral("Bild &kopieren"), QKeySequence(QStringLiteral("Ctrl+Shift+C"))},
            {QStringLiteral("Bild &speichern …"), QKeySequence(QStringLiteral("Ctrl+S"))},
            {QStringLiteral("Bild als &Vektorgrafik speichern …"), QKeySequence()},
            {QStringLiteral("Bild &drucken …"), QKeySequence(QStringLiteral("Ctrl+P"))},
            {QStringLiteral("&Arbeitsblatt drucken …"), QKeySequence()},
            {QStringLiteral("Bild wieder&herstellen"), QKeySequence()},
            {QStringLiteral("An&imation speichern …"), QKeySequence()},
            {QString(), QKeySequence()},
            {QStringLiteral("&Messwerte kopieren"), QKeySequence(QStringLiteral("Ctrl+M"))},
            {QStringLiteral("Mess&werte speichern …"),
             QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
            {QStringLiteral("Dia&gramme …"), QKeySequence(QStringLiteral("Ctrl+G"))},
            {QStringLiteral("Ke&nnwerte …"), QKeySequence(QStringLiteral("Ctrl+N"))},
            {QString(), QKeySequence()},
            {QStringLiteral("Einstellungen sp&eichern …"), QKeySequence()},
            {QStringLiteral("Einstellungen &laden …"), QKeySequence(QStringLiteral("Ctrl+O"))},
            {QStringLiteral("Vo&rhersage"), QKeySequence()},
            {QStringLiteral("Am &Boden anhalten"), QKeySequence()},
            {QStringLiteral("&Umgebung …"), QKeySequence()},
            {QStringLiteral("Würfe verglei&chen"), QKeySequence()},
            {QStringLiteral("E&xperiment"), QKeySequence()},
        };
        // A failing QCOMPARE returns from the function, so the loop below can index both lists
        // without running past the shorter one.
        QCOMPARE(eintraege.size(), soll.size());
        for (int i = 0; i < soll.size(); ++i) {
            QCOMPARE(eintraege[i]->isSeparator(), soll[i].first.isEmpty());
            QCOMPARE(eintraege[i]->text(), soll[i].first);
            QCOMPARE(eintraege[i]->shortcut(), soll[i].second);
            // A submenu's entries have no shortcuts of their own on the window.
            QCOMPARE(f->actions().contains(eintraege[i]),
                     !soll[i].first.isEmpty() && !eintraege[i]->menu());
        }
    }

    // The README's table and the help text list every entry with its shortcut, as the menu
    // has them, so neither drifts from the program.
    void readmeUndHilfetextNennenAlleEintraege()
    {
        auto f = NeuesFenster();
        QStringList eintraege, tasten;
        for (const QAction* a : Menue(*f)->actions()) {
            if (a->isSeparator())
                continue;
            // text() returns a copy, so taking the ampersand out here leaves the menu's own entry
            // as it is.
            eintraege << a->text().remove(QLatin1Char('&'));
            // The portable form reads the same on each platform, for example "Ctrl+Shift+C", and
            // is empty for an entry without a shortcut, so both lists keep the same length.
            tasten << a->shortcut().toString(QKeySequence::PortableText);
        }

        QFile readme(QStringLiteral(PARABOLIX_README));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(readme.readAll());
        // The newlines on both sides make the search match the whole heading line and not a
        // mention of it within the text.
        const qsizetype anfang = text.indexOf(QStringLiteral("\n## The picture's menu\n"));
        QVERIFY(anfang >= 0);
        // Starts one character further on, past the newline of the heading just found, or the
        // search would return that heading again.
        const qsizetype ende = text.indexOf(QStringLiteral("\n## "), anfang + 1);
        QStringList readmeEintraege, readmeTasten;
        for (const QString& zeile : text.mid(anfang, ende - anfang).split(QLatin1Char('\n'))) {
            // A row "| a | b |" splits into four pieces, an empty one before the first bar and one
            // after the last. The entry is therefore piece 1 and its shortcut piece 2.
            const QStringList zellen = zeile.split(QLatin1Char('|'));
            // Leaves out prose, the header row and the rule below it. The rule is recognised
            // untrimmed, so its dashes have to follow the bar without a space.
            if (zellen.size() < 4 || zellen.at(1).trimmed() == QStringLiteral("Entry") ||
                zellen.at(1).startsWith(QStringLiteral("---")))
                continue;
            readmeEintraege << zellen.at(1).trimmed();
            const QString taste = zellen.at(2).trimmed();
            // The table writes a dash where an entry has no shortcut; it becomes an empty string
            // to match the list taken from the menu.
            readmeTasten << (taste == QStringLiteral("–") ? QString() : taste);
        }
        // Comparing whole lists also checks the order and that neither side has an extra entry.
        QCOMPARE(readmeEintraege, eintraege);
        QCOMPARE(readmeTasten, tasten);

        f->BB_Hilfe->click();
        const QString hilfe = f->Memo1->toPlainText();
        for (qsizetype i = 0; i < eintraege.size(); ++i) {
            // The help shows a name and its shortcut parted by a tab, with the shortcut in the
            // platform's own spelling, hence the way from portable to native text. Without a
            // shortcut the line is the name alone.
            const QString zeile =
                tasten.at(i).isEmpty()
                    ? eintraege.at(i)
                    : eintraege.at(i) + QLatin1Char('\t') +
                          QKeySequence(tasten.at(i)).toString(QKeySequence::NativeText);
            // The help is split into lines first, so an entry must fill a whole line; a name that
            // merely occurs inside a sentence doesn't count.
            QVERIFY2(hilfe.split(QLatin1Char('\n')).contains(zeile), qPrintable(zeile));
        }
        QVERIFY(hilfe.endsWith(QLatin1Char('\n'))); // the closing empty line stays last
    }

    // "Umgebung …" chooses the Moon: the run, its values and the characteristic values fall
    // with 162 cm/s^2.
    void umgebungMond()
    {
        Lauf l;
        TForm1& f = *l.f;
        Hauptfenster& anschluss = Anschluss(f);
        // 324 cm/s is twice 162, so a throw straight up under the Moon's gravity gives round
        // values: the apex after 2 s and the start height again after 4 s.
        anschluss.SetzeWerte({324, 90, 0, std::nullopt, std::nullopt, std::nullopt}, {});
        // trigger() returns while the dialog is still open, which is why the test can go on to
        // work its fields and buttons.
        EintragNamens(f, QStringLiteral("&Umgebung …"))->trigger();
        auto* dialog = f.findChild<Umgebungsdialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Umgebung"));
        QVERIFY(dialog->schwerewahl()->button(0)->isChecked());
        QPushButton* ok = dialog->knoepfe()->button(QDialogButtonBox::Ok);
        // Typing chooses the field's button; what no field takes turns "OK" off.
        QTest::keyClicks(dialog->gFeld(), QStringLiteral("0"));
        // The button with id -1 belongs to the typed value. 0 is no gravity the field accepts, so
        // the choice moves to that button while "OK" goes off.
        QVERIFY(dialog->schwerewahl()->button(-1)->isChecked() && !ok->isEnabled());
        QAbstractButton* mond = dialog->schwerewahl()->button(1);
        QCOMPARE(mond->text(), QStringLiteral("Mond (162 cm/s²)"));
        // Choosing a listed place makes the rejected 0 in the field irrelevant, so "OK" must come
        // on again.
        mond->click();
        QVERIFY(ok->isEnabled());
        ok->click();
        QCOMPARE(anschluss.Stand().werte.g, 162);

        l.Los();
        l.BisZumEnde(0.05);
        const std::vector<Messzeile>& zeilen = Messwerte().zeilen();
        // With a flash every 0.1 s, the 4 s in the air give 41 rows counting the one at t = 0, so
        // a run that broke off earlier fails here.
        QVERIFY(zeilen.size() > 40); // 4 s up and down, and on below the ground line
        for (const Messzeile& z : zeilen) {
            QCOMPARE(z.yFall, FallY(z.t, 162));
            QCOMPARE(z.vyWurf, UeberlVy(324, z.t, 162));
            // The height is v·t − g/2·t² with g/2 = 81. At t = 2 it gives 648 − 324 = 324 cm, and
            // at t = 4 it gives 1296 − 1296 = 0.
            QCOMPARE(z.genau.yWurf, 324 * z.genau.t - 81 * z.genau.t * z.genau.t);
        }
        // The apex after 2 s and 324 cm, the throw named on the Moon.
        ZeigeKennwerte(anschluss);
        auto* kennwerte = f.findChild<Kennwertfenster*>();
        QVERIFY(kennwerte);
        QCOMPARE(kennwerte->wurfzeile()->text(),
                 QStringLiteral("Wurf mit 324 cm/s unter 90°, Starthöhe 0 cm, g = 162 cm/s²"));
        // The rise time is v/g = 324/162 = 2 s, and the next row's height v²/(2g) = 104976/324 =
        // 324 cm.
        QCOMPARE(kennwerte->tabelle()->item(0, 1)->text(), QStringLiteral("2,000"));
        QCOMPARE(kennwerte->tabelle()->item(1, 1)->text(), QStringLiteral("324,0"));
        kennwerte->close();
    }

    // The values' entries only while the table has rows: an empty one would give a header alone.
    void messwerteNurMitZeilen()
    {
        Lauf l;
        TForm1& f = *l.f;
        QAction* kopieren = EintragNamens(f, QStringLiteral("&Messwerte kopieren"));
        QAction* speichern = EintragNamens(f, QStringLiteral("Mess&werte speichern …"));
        QVERIFY(kopieren && speichern);
        // True only when both entries are on. Its negation already holds with one of them off, so
        // where both must be off the test asks each of them separately.
        const auto frei = [&] { return kopieren->isEnabled() && speichern->isEnabled(); };
        QVERIFY(!kopieren->isEnabled() && !speichern->isEnabled());
        // A known text on the clipboard shows that the shortcut of a disabled entry does nothing:
        // had it copied even a bare header, the text would be gone.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("vorher"));

        l.Los();
        // Starting alone writes no row; the first one comes with the tick at t = 0.
        QVERIFY(!frei());
        l.Tick(0);
        QVERIFY(frei());
        f.BB_loeschen->click();
        QVERIFY(!kopieren->isEnabled() && !speichern->isEnabled());
        // Clearing doesn't end the run, so the next tick adds a row and the entries must come back
        // on.
        l.Tick(0.1);
        QVERIFY(frei());
    }

    // The vector picture and the worksheet only while there are marks: without, they would
    // give an empty picture and table.
    void papierNurMitMarken()
    {
        Lauf l;
        TForm1& f = *l.f;
        QAction* vektorbild =
            EintragNamens(f, QStringLiteral("Bild als &Vektorgrafik speichern …"));
        QAction* blatt = EintragNamens(f, QStringLiteral("&Arbeitsblatt drucken …"));
        QVERIFY(vektorbild && blatt);
        const auto frei = [&] { return vektorbild->isEnabled() && blatt->isEnabled(); };
        // Not the same as !frei(), which would also hold if just one of the two entries were off.
        const auto gesperrt = [&] { return !vektorbild->isEnabled() && !blatt->isEnabled(); };
        QVERIFY(gesperrt());
        l.Los();
        QVERIFY(gesperrt());
        l.Tick(0);
        QVERIFY(frei());
        f.BB_loeschen->click();
        QVERIFY(gesperrt());
        l.Tick(0.1);
        QVERIFY(frei());
        // A run with no motion ticked fills the table but draws no mark.
        f.BB_Stop->click();
        f.CB_Ueberl->setChecked(false);
        l.Los();
        // This is the test's second run, so the tick takes the clock's own reading rather than
        // starting over at 0.
        l.Tick(l.uhr.sekunden());
        // Rows without marks are the case that tells the two conditions apart: the paper entries
        // must follow the marks and not the table.
        QVERIFY(!Messwerte().zeilen().empty());
        QVERIFY(gesperrt());
    }

    // The restored picture is the one before "löschen", pixel for pixel with its labels,
    // also when the grid was ticked in between and the clearing's new frame showed its labels.
    void wiederherstellenPixelgleich()
    {
        Lauf l;
        TForm1& f = *l.f;
        // The further motions and their connecting lines are switched on so that the comparison
        // covers more than the throw's marks.
        for (QCheckBox* k : {f.CB_Fall, f.CB_gleichf, f.CB_VerbFall, f.CB_VerbGleich})
            k->setChecked(true);
        f.SB_Winkel->setValue(50);
        l.Los();
        // Ticks until the run ends by itself, so the picture compared is a finished one.
        for (int k = 0; l.Laeuft(); ++k)
            l.Tick(k * 0.05);
        // Ticked after the run and before the reference picture is taken, so the grid belongs to
        // what has to come back.
        f.CB_Raster->setChecked(true);
        const QImage vorher = BildMitBeschriftung(Anschluss(f));

        f.BB_loeschen->click();
        QVERIFY(BildMitBeschriftung(Anschluss(f)) != vorher);
        // The menu, as it opens, says whether the entry is on.
        Q_EMIT f.Image1->customContextMenuRequested(QPoint(400, 400));
        // The menu isn't needed on the screen. The entry keeps the state it was given on opening.
        Menue(f)->hide();
        QAction* eintrag = EintragNamens(f, QStringLiteral("Bild wieder&herstellen"));
        QVERIFY(eintrag->isEnabled());
        eintrag->trigger();

        const QImage nachher = BildMitBeschriftung(Anschluss(f));
        // Equal sizes are a precondition of the loops below, which read both images at the same
        // coordinates.
        QCOMPARE(nachher.size(), vorher.size());
        // Counting makes a failure report how many pixels differ, and pixel() compares colours
        // whatever format the two images are stored in.
        int anders = 0;
        for (int y = 0; y < vorher.height(); ++y) {
            for (int x = 0; x < vorher.width(); ++x)
                anders += nachher.pixel(x, y) != vorher.pixel(x, y);
        }
        QCOMPARE(anders, 0);
    }

    // "Bild wiederherstellen" brings back what "löschen" removed: picture, values and
    // the run's state, one level, as long as nothing was drawn since.
    void wiederherstellen_data()
    {
        // dazwischen names what happens between clearing and restoring, except for "leer", which
        // leaves out the run before the clearing.
        QTest::addColumn<QString>("dazwischen");
        QTest::addColumn<bool>("moeglich");
        QTest::newRow("right after") << "" << true;
        QTest::newRow("a check box ticked") << "Raster" << true;
        QTest::newRow("a new run") << "Los" << false;
        QTest::newRow("another angle") << "Winkel" << false;
        QTest::newRow("nothing to bring back") << "leer" << false;
    }
    void wiederherstellen()
    {
        QFETCH(QString, dazwischen);
        QFETCH(bool, moeglich);
        Lauf l;
        TForm1& f = *l.f;
        f.CB_Fall->setChecked(true);
        // With "leer" there is neither a mark nor a row when "löschen" is clicked, so the clearing
        // has nothing to keep.
        if (dazwischen != QStringLiteral("leer")) {
            l.Los();
            for (int k = 0; k <= 4; ++k)
                l.Tick(k * 0.1);
        }
        const QImage vorher = f.Image1->leinwand().bild();
        // A copy by value, because the table itself is emptied further down.
        const std::vector<Messzeile> zeilen = Messwerte().zeilen();
        const bool bahn = Szene.BahnGezeigt;
        QAction* eintrag = EintragNamens(f, QStringLiteral("Bild wieder&herstellen"));
        QVERIFY(eintrag);
        // The entry's state is settled as the menu opens, so each query opens it through the
        // signal and hides it again before reading.
        const auto frei = [&] {
            Q_EMIT f.Image1->customContextMenuRequested(QPoint(400, 400));
            Menue(f)->hide();
            return eintrag->isEnabled();
        };
        // Before any clearing there is nothing to bring back, even with a picture drawn.
        QVERIFY(!frei());

        f.BB_loeschen->click();
        QVERIFY(Messwerte().zeilen().empty());
        if (dazwischen == QStringLiteral("Raster"))
            f.CB_Raster->setChecked(true);
        else if (dazwischen == QStringLiteral("Los"))
            l.Los();
        else if (dazwischen == QStringLiteral("Winkel"))
            f.SB_Winkel->setValue(30);
        QCOMPARE(frei(), moeglich);
        if (!moeglich)
            return;

        eintrag->trigger();
        // In the "Raster" row the box was ticked after this reference was taken, and the canvas
        // must match it all the same.
        QCOMPARE(f.Image1->leinwand().bild(), vorher);
        QCOMPARE(Messwerte().zeilen(), zeilen);
        QCOMPARE(Szene.BahnGezeigt, bahn);
        QVERIFY(!frei()); // one level
    }

    // The right button opens the menu anywhere on the picture, also over a label, and
    // leaves the origin, the cursor and the picture alone.
    void rechtsklick_data()
    {
        QTest::addColumn<QString>("wo");
        QTest::newRow("free picture") << "frei";
        QTest::newRow("bound label") << "L_xRechts";
        QTest::newRow("read-out") << "L_Koordinaten";
        QTest::newRow("near the origin") << "Ursprung";
    }
    void rechtsklick()
    {
        QFETCH(QString, wo);
        auto f = NeuesFenster();
        f->CB_Raster->setChecked(true);
        Rahmen();
        QPoint p(300, 300);
        // A label's geometry and the picture's pos() are both in their parent's coordinates, so
        // the difference is a point in the picture's own. The origin case aims 3 pixels off the
        // centre, close enough to count as near it.
        if (wo == QStringLiteral("L_xRechts"))
            p = f->L_xRechts->geometry().center() - f->Image1->pos();
        else if (wo == QStringLiteral("L_Koordinaten"))
            p = f->L_Koordinaten->geometry().center() - f->Image1->pos();
        else if (wo == QStringLiteral("Ursprung"))
            p = Mitte(0, 0) + QPoint(3, 3);
        // Brings the mouse to the spot before the reference values are taken. Otherwise the
        // read-out and the cursor could change from the arrival of the mouse and not from the
        // click under test.
        Bewege(f->Image1, p, Qt::NoButton);
        // copy() gives the reference its own pixels, apart from the canvas that is compared with
        // it later.
        const QImage vorher = f->Image1->leinwand().bild().copy();
        const float xVorher = Szene.xUrsprung;
        const float yVorher = Szene.yUrsprung;
        const QString ablesung = f->L_Koordinaten->text();
        const Qt::CursorShape zeiger = f->Image1->cursor().shape();

        // Through the window, as the window system delivers it: the window finds the
        // widget under the mouse and follows the press with the context menu event.
        const QPoint imFenster = f->Image1->mapTo(f.get(), p);
        QTest::mouseClick(f->windowHandle(), Qt::RightButton, Qt::NoModifier, imFenster);

        QMenu* menue = Menue(*f);
        // The menu may open only after further events are handled, so the check keeps the event
        // loop going until it shows or the time runs out.
        QTRY_VERIFY(menue->isVisible());
        QCOMPARE(Szene.xUrsprung, xVorher);
        QCOMPARE(Szene.yUrsprung, yVorher);
        QCOMPARE(f->Image1->leinwand().bild(), vorher);
        QCOMPARE(f->L_Koordinaten->text(), ablesung);
        QCOMPARE(f->Image1->cursor().shape(), zeiger);
        // An open popup would take the mouse and keys of the next row.
        menue->hide();
    }

    // Esc with the menu open closes the menu; the run goes on.
    void escSchliesstNurDasMenue()
    {
        Lauf l;
        TForm1& f = *l.f;
        l.Los();
        l.Tick(0);
        QTest::mouseClick(f.windowHandle(), Qt::RightButton, Qt::NoModifier,
                          f.Image1->mapTo(&f, QPoint(300, 300)));
        QMenu* menue = Menue(f);
        QTRY_VERIFY(menue->isVisible());
        // The key goes to the menu's own window, as an open popup takes the keyboard; the main
        // window must not act on it as well.
        QTest::keyClick(menue->windowHandle(), Qt::Key_Escape);
        QVERIFY(!menue->isVisible());
        QVERIFY(l.Laeuft());
        QVERIFY(f.BB_Stop->isVisible());
    }

    // During a drag of the origin the right button opens nothing; the drag goes on.
    void rechtsklickBeimZiehen()
    {
        auto f = NeuesFenster();
        QWindow* fenster = f->windowHandle();
        // The events are sent to the window, so points in the picture have to be converted to
        // window coordinates first.
        const auto imFenster = [&](QPoint p) { return f->Image1->mapTo(f.get(), p); };
        QTest::mousePress(fenster, Qt::LeftButton, Qt::NoModifier, imFenster(Mitte(0, 0)));
        QTest::mouseMove(fenster, imFenster(QPoint(80, 70)));
        // The world's zero point now lies where the mouse is, which shows that the drag is under
        // way before the right button comes in.
        QCOMPARE(Mitte(0, 0), QPoint(80, 70));
        QTest::mousePress(fenster, Qt::RightButton, Qt::NoModifier, imFenster(QPoint(80, 70)));
        QVERIFY(!Menue(*f)->isVisible());
        // A second move with both buttons down checks that the right press neither ended the drag
        // nor shifted it.
        QTest::mouseMove(fenster, imFenster(QPoint(100, 90)));
        QCOMPARE(Mitte(0, 0), QPoint(100, 90));
        QTest::mouseRelease(fenster, Qt::RightButton, Qt::NoModifier, imFenster(QPoint(100, 90)));
        QTest::mouseRelease(fenster, Qt::LeftButton, Qt::NoModifier, imFenster(QPoint(100, 90)));
        // Checked again after the releases, since some platforms ask for the context menu when the
        // right button is let go, not when it is pressed.
        QVERIFY(!Menue(*f)->isVisible());
    }

    // The shortcuts work from an edit field during a run; they type nothing, confirm
    // nothing, and the field's own editing keys stay the field's.
    void kuerzelImFeld()
    {
        Lauf l;
        TForm1& f = *l.f;
        // Must be in place before the shortcuts are sent, or they would open real dialogs and hold
        // up the test.
        Abgebrochen dialoge;
        l.Los();
        l.Tick(0);
        l.Tick(0.1);
        QLineEdit* feld = f.E_Winkel;
        feld->setFocus();
        feld->setText(QStringLiteral("45")); // typed, not yet confirmed
        // Kept to show later that no shortcut took over the 45 still waiting in the field.
        const int winkel = Szene.Winkel;

        QTest::keyClick(feld, Qt::Key_M, Qt::ControlModifier);
        // Two ticks give two rows. At 0.1 s the throw at 200 cm/s is at x = 20 cm and y = −490.5 ·
        // 0.01 = −4.905, shown as -4,9, with vy = −981 · 0.1 = −98.1.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("t in s\tx in cm\ty Wurf in cm\ty Fall in cm\ty gleichförmig in "
                                "cm\tvx in cm/s\tvy Wurf in cm/s\tvy Fall in cm/s\tvy gleichförmig "
                                "in cm/s\n0,00\t0,0\t0,0\t0,0\t0,0\t200,0\t0,0\t0,0\t0,0\n"
                                "0,10\t20,0\t-4,9\t-4,9\t0,0\t200,0\t-98,1\t-98,1\t0,0\n"));
        QCOMPARE(int(Messwerte().zeilen().size()), 2);
        // With Shift the key copies the picture; further down the same key without Shift must
        // still copy the field's text.
        QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
        QTest::keyClick(feld, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // Equality with the whole list shows that each shortcut asked exactly once and that Ctrl+S
        // and Ctrl+Shift+S aren't mixed up.
        QCOMPARE(dialoge.titel,
                 (QStringList{QStringLiteral("Bild speichern"), QStringLiteral("drucken"),
                              QStringLiteral("Messwerte speichern")}));
        QCOMPARE(feld->text(), QStringLiteral("45"));
        QCOMPARE(Szene.Winkel, winkel);
        QCOMPARE(QApplication::focusWidget(), feld);
        QVERIFY(l.meldungen.meldungen.isEmpty());

        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("45"));
        QTest::keyClick(feld, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(feld->text(), QString());
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        // The cut emptied the field, so two pastes give "4545". The undo then takes back just the
        // second one and leaves "45".
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(feld->text(), QStringLiteral("4545"));
        QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(feld->text(), QStringLiteral("45"));

        // The run went on all the while.
        QVERIFY(l.Laeuft());
        l.Tick(0.2);
        // Flashes at 0, 0.1 and 0.2 s make three, so none was lost or added while the shortcuts
        // were used.
        QCOMPARE(Szene.Blitzzahl, 3);
    }

    // Over a mark of the latest run: the motion whose mark it is, with its time, place and
    // velocity; at the origin every drawn motion's mark lies on the same spot.
    void markentext_data()
    {
        QTest::addColumn<QString>("danach");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        // An offset in pixels from the mark's centre, to probe how far around it the hint still
        // answers.
        QTest::addColumn<QPoint>("versatz");
        QTest::addColumn<QString>("text");
        // After 0.3 s at 200 cm/s, x is 60 cm, y = −490.5 · 0.09 = −44.145, shown as −44,1, and vy
        // = −981 · 0.3 = −294.3. The minus here is the typographic sign, unlike the hyphen in the
        // copied table.
        const QString wurf = QStringLiteral(
            "Wurf: t = 0,30 s; x = 60,0 cm; y = −44,1 cm; vx = 200,0 cm/s; vy = −294,3 cm/s");
        QTest::newRow("throw") << "" << 60.0f << -44.145f << QPoint() << wurf;
        QTest::newRow("fall")
            << "" << 0.0f << -44.145f << QPoint()
            << QStringLiteral(
                   "Fall: t = 0,30 s; x = 0,0 cm; y = −44,1 cm; vx = 0,0 cm/s; vy = −294,3 cm/s");
        QTest::newRow("uniform")
            << "" << 60.0f << 0.0f << QPoint()
            << QStringLiteral("gleichförmige Bewegung: t = 0,30 s; x = 60,0 cm; y = 0,0 cm; "
                              "vx = 200,0 cm/s; vy = 0,0 cm/s");
        QTest::newRow("origin: all three")
            << "" << 0.0f << 0.0f << QPoint()
            << QStringLiteral(
                   "Wurf: t = 0,00 s; x = 0,0 cm; y = 0,0 cm; vx = 200,0 cm/s; vy = 0,0 cm/s\n"
                   "Fall: t = 0,00 s; x = 0,0 cm; y = 0,0 cm; vx = 0,0 cm/s; vy = 0,0 cm/s\n"
                   "gleichförmige Bewegung: t = 0,00 s; x = 0,0 cm; y = 0,0 cm; vx = 200,0 "
                   "cm/s; vy = 0,0 cm/s");
        // 5 pixels to the left still hits and 8 in the next row misses, so the limit of the hit
        // area lies between them.
        QTest::newRow("mark's edge") << "" << 60.0f << -44.145f << QPoint(-5, 0) << wurf;
        QTest::newRow("beside it") << "" << 60.0f << -44.145f << QPoint(-8, 0) << "";
        QTest::newRow("nothing there") << "" << 140.0f << -100.0f << QPoint() << "";
        QTest::newRow("after löschen") << "löschen" << 60.0f << -44.145f << QPoint() << "";
        // The cleared picture has only the axis where the fall marks were.
        QTest::newRow("after a drag cleared it") << "ziehen" << 0.0f << -44.145f << QPoint() << "";
        QTest::newRow("box unticked: no mark") << "Fall aus" << 0.0f << -44.145f << QPoint() << "";
    }
    void markentext()
    {
        QFETCH(QString, danach);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QPoint, versatz);
        Lauf l;
        TForm1& f = *l.f;
        // For "Fall aus" both boxes stay off, which leaves the throw as the one motion drawn; the
        // spot asked for is where the fall's mark would have been.
        f.CB_gleichf->setChecked(danach != QStringLiteral("Fall aus"));
        f.CB_Fall->setChecked(danach != QStringLiteral("Fall aus"));
        l.Los();
        // Four flashes, the last at 0.3 s, the time the expected texts name.
        for (int k = 0; k <= 3; ++k)
            l.Tick(k * 0.1);
        if (danach == QStringLiteral("löschen")) {
            f.BB_loeschen->click();
        } else if (danach == QStringLiteral("ziehen")) {
            QTest::mousePress(f.Image1, Qt::LeftButton, Qt::NoModifier, Mitte(0, 0));
            // Two pixels with the left button held are enough of a drag to clear the picture.
            Bewege(f.Image1, Mitte(0, 0) + QPoint(2, 0), Qt::LeftButton);
            QTest::mouseRelease(f.Image1, Qt::LeftButton);
        }
        const Markenhinweis* hinweis = f.findChild<Markenhinweis*>();
        // Asks the hint directly, without showing a tooltip. Mitte is worked out only now, so
        // after the drag the point follows the moved origin. QTEST compares the answer with the
        // row's "text" column.
        QTEST(hinweis->An(Mitte(x, y) + versatz).text, "text");
    }

    // The tooltip itself, and the cursor and the read-out stay as they were.
    void tooltip()
    {
        Lauf l;
        TForm1& f = *l.f;
        f.CB_Raster->setChecked(true);
        l.Los();
        for (int k = 0; k <= 3; ++k)
            l.Tick(k * 0.1);
        const QPoint p = Mitte(60, -44.145f);
        // The move settles the read-out and the cursor at this point first, so that a later change
        // can come only from the tooltip.
        Bewege(f.Image1, p, Qt::NoButton);
        const QString ablesung = f.L_Koordinaten->text();
        const Qt::CursorShape zeiger = f.Image1->cursor().shape();

        // Made by hand, so the test needn't wait for the delay before a resting mouse brings up a
        // tooltip.
        QHelpEvent hilfe(QEvent::ToolTip, p, f.Image1->mapToGlobal(p));
        QApplication::sendEvent(f.Image1, &hilfe);

        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(
            QToolTip::text(),
            QStringLiteral(
                "Wurf: t = 0,30 s; x = 60,0 cm; y = −44,1 cm; vx = 200,0 cm/s; vy = −294,3 cm/s"));
        QCOMPARE(f.L_Koordinaten->text(), ablesung);
        QCOMPARE(f.Image1->cursor().shape(), zeiger);
        QToolTip::hideText();
        // The first tip has to be gone before the next part, or it would pass for the new one.
        QTRY_VERIFY(!QToolTip::isVisible());

        // Also while another window of the program is active, but not while none is.
        QVERIFY(f.testAttribute(Qt::WA_AlwaysShowToolTips));
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        // Activation depends on the window system and may take a while, so the help event is sent
        // only once the other window is really active.
        QTRY_COMPARE(QApplication::activeWindow(), &anderes);
        QApplication::sendEvent(f.Image1, &hilfe);
        QTRY_VERIFY(QToolTip::isVisible());
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // Stands for the user having gone to another program: no window of this one is active
        // then.
        QApplication::setActiveWindow(nullptr);
        QApplication::sendEvent(f.Image1, &hilfe);
        QVERIFY(!QToolTip::isVisible());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestBildmenue)
#include "test_bildmenue.moc"
