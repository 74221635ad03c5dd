<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Animation</name>
    <message>
        <source>Die Bilder werden erzeugt …</source>
        <translation>Making the frames …</translation>
    </message>
    <message>
        <source>Animation speichern</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>parabolix.gif</source>
        <translation>animation.gif</translation>
    </message>
    <message>
        <source>GIF-Animation (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Animation ließ sich nicht erzeugen.</source>
        <translation>The animation could not be made.</translation>
    </message>
    <message>
        <source>Der Wurf dauert auf dem Bildschirm länger als %1 s; die Animation endet nach %1 s.</source>
        <translation>The throw lasts longer than %1 s on the screen; the animation ends after %1 s.</translation>
    </message>
</context>
<context>
    <name>Anpassung</name>
    <message>
        <source>Für die Anpassung sind mindestens 3 Messpunkte nötig.</source>
        <translation>The fit needs at least 3 measured points.</translation>
    </message>
    <message>
        <source>Die Messreihe enthält einen Wert, der keine endliche Zahl ist.</source>
        <translation>The series holds a value that is not a finite number.</translation>
    </message>
    <message>
        <source>Alle Messpunkte haben dieselbe Zeit; daraus lässt sich keine Bewegung bestimmen.</source>
        <translation>All measured points have the same time, so no motion can be found from them.</translation>
    </message>
    <message>
        <source>Die Messpunkte legen das Modell nicht eindeutig fest; es gibt zu wenige verschiedene Zeiten.</source>
        <translation>The measured points do not determine the model: there are too few different times.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unsicherheit</source>
        <translation>Uncertainty</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Abwurfgeschwindigkeit</source>
        <translation>Launch speed</translation>
    </message>
    <message>
        <source>Abwurfwinkel</source>
        <translation>Launch angle</translation>
    </message>
    <message>
        <source>vx</source>
        <translation>vx</translation>
    </message>
    <message>
        <source>vy zu Beginn</source>
        <translation>vy at the start</translation>
    </message>
    <message>
        <source>Fallbeschleunigung</source>
        <translation>Gravitational acceleration</translation>
    </message>
    <message>
        <source>Startpunkt x</source>
        <translation>x of the start</translation>
    </message>
    <message>
        <source>Startpunkt y</source>
        <translation>y of the start</translation>
    </message>
    <message>
        <source>mittlere Abweichung</source>
        <translation>RMS deviation</translation>
    </message>
    <message>
        <source>Messpunkte</source>
        <translation>Measured points</translation>
    </message>
    <message>
        <source>Die Abwurfgeschwindigkeit von %1 cm/s liegt außerhalb des Bereichs von %2 bis %3 cm/s.</source>
        <translation>The launch speed of %1 cm/s lies outside the range from %2 to %3 cm/s.</translation>
    </message>
    <message>
        <source>Der Abwurfwinkel von %1° liegt außerhalb des Bereichs von %2° bis %3°.</source>
        <translation>The launch angle of %1° lies outside the range from %2° to %3°.</translation>
    </message>
    <message>
        <source>Die Fallbeschleunigung von %1 cm/s² liegt außerhalb des Bereichs von %2 bis %3 cm/s².</source>
        <translation>The gravity of %1 cm/s² lies outside the range from %2 to %3 cm/s².</translation>
    </message>
    <message>
        <source>Luftwiderstand k</source>
        <translation>Air resistance k</translation>
    </message>
</context>
<context>
    <name>Anpassungsfenster</name>
    <message>
        <source>Dazu wird das angepasste g, gerundet, die Fallbeschleunigung der Umgebung.</source>
        <translation>The fitted g, rounded, also becomes the environment&apos;s gravity.</translation>
    </message>
    <message>
        <source>g mitbestimmen</source>
        <translation>Fit g too</translation>
    </message>
    <message>
        <source>Werte übernehmen</source>
        <translation>Take values over</translation>
    </message>
    <message>
        <source>Anpassung</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Angepasste Werte</source>
        <translation>Fitted values</translation>
    </message>
    <message>
        <source>Anpassung kopieren</source>
        <translation>Copy fit</translation>
    </message>
    <message>
        <source>Es ist keine Messreihe geladen.</source>
        <translation>No measured series is loaded.</translation>
    </message>
    <message>
        <source>Luftwiderstand mitbestimmen</source>
        <translation>Fit air resistance too</translation>
    </message>
    <message>
        <source>Erst unter „Umgebung …“ im Menü des Bildes eine Luft wählen.</source>
        <translation>First choose an air under “Environment …” in the picture&apos;s menu.</translation>
    </message>
    <message>
        <source>Die Messreihe zeigt keinen messbaren Luftwiderstand.</source>
        <translation>The measured series shows no measurable air resistance.</translation>
    </message>
    <message>
        <source>Die Punkte folgen dem Modell schlecht.</source>
        <translation>The points follow the model poorly.</translation>
    </message>
    <message>
        <source>Übernimmt Geschwindigkeit, Winkel und Blitzabstand.</source>
        <translation>Takes over the speed, the angle and the strobe interval.</translation>
    </message>
    <message>
        <source>Übernimmt Geschwindigkeit und Winkel.</source>
        <translation>Takes over the speed and the angle.</translation>
    </message>
</context>
<context>
    <name>Arbeitsblatt</name>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>t in s</source>
        <translation>t in s</translation>
    </message>
    <message>
        <source>x in cm</source>
        <translation>x in cm</translation>
    </message>
    <message>
        <source>y in cm</source>
        <translation>y in cm</translation>
    </message>
    <message>
        <source>Stroboskopaufnahme eines Wurfs</source>
        <translation>Strobe photograph of a throw</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>Messwerte eintragen</source>
        <translation>Fill in the values</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>The printer cannot be reached.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Klasse:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
</context>
<context>
    <name>Ausgabe</name>
    <message>
        <source>Bild drucken</source>
        <translation>Print picture</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Save values</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>The printer cannot be reached.</translation>
    </message>
    <message>
        <source>parabolix.png</source>
        <translation>picture.png</translation>
    </message>
    <message>
        <source>messwerte.csv</source>
        <translation>values.csv</translation>
    </message>
</context>
<context>
    <name>Ausgabetext</name>
    <message>
        <source>t in s</source>
        <translation>t in s</translation>
    </message>
    <message>
        <source>x in cm</source>
        <translation>x in cm</translation>
    </message>
    <message>
        <source>y in cm</source>
        <translation>y in cm</translation>
    </message>
    <message>
        <source>Abstand in cm</source>
        <translation>Distance in cm</translation>
    </message>
    <message>
        <source>y Wurf in cm</source>
        <translation>y throw in cm</translation>
    </message>
    <message>
        <source>y Fall in cm</source>
        <translation>y free fall in cm</translation>
    </message>
    <message>
        <source>y gleichförmig in cm</source>
        <translation>y uniform in cm</translation>
    </message>
    <message>
        <source>Geschwindigkeit %1 cm/s, Startwinkel %2°, Starthöhe %3 cm, Bildhöhe %4 cm, Stroboskopblitz alle %5 s, Zeitlupe Faktor %6 – %7</source>
        <translation>Launch speed %1 cm/s, launch angle %2°, start height %3 cm, picture height %4 cm, strobe interval %5 s, slow-motion factor %6 – %7</translation>
    </message>
    <message>
        <source>vx in cm/s</source>
        <translation>vx in cm/s</translation>
    </message>
    <message>
        <source>vy Wurf in cm/s</source>
        <translation>vy throw in cm/s</translation>
    </message>
    <message>
        <source>vy Fall in cm/s</source>
        <translation>vy free fall in cm/s</translation>
    </message>
    <message>
        <source>vy gleichförmig in cm/s</source>
        <translation>vy uniform in cm/s</translation>
    </message>
    <message>
        <source>Wurf</source>
        <translation>Throw</translation>
    </message>
    <message>
        <source>Fall</source>
        <translation>Free fall</translation>
    </message>
    <message>
        <source>gleichförmige Bewegung</source>
        <translation>Uniform motion</translation>
    </message>
    <message>
        <source>%1: t = %2 s; x = %3 cm; y = %4 cm; vx = %5 cm/s; vy = %6 cm/s</source>
        <translation>%1: t = %2 s; x = %3 cm; y = %4 cm; vx = %5 cm/s; vy = %6 cm/s</translation>
    </message>
    <message>
        <source>Geschwindigkeit %1 cm/s, Startwinkel %2°, Starthöhe %3 cm, Bildhöhe %4 cm, Stroboskopblitz alle %5 s, Zeitlupe Faktor %6, g = %7 cm/s² – %8</source>
        <translation>Launch speed %1 cm/s, launch angle %2°, start height %3 cm, picture height %4 cm, strobe interval %5 s, slow-motion factor %6, g = %7 cm/s² – %8</translation>
    </message>
    <message>
        <source>x Luft in cm</source>
        <translation>x air in cm</translation>
    </message>
    <message>
        <source>y Luft in cm</source>
        <translation>y air in cm</translation>
    </message>
    <message>
        <source>vx Luft in cm/s</source>
        <translation>vx air in cm/s</translation>
    </message>
    <message>
        <source>vy Luft in cm/s</source>
        <translation>vy air in cm/s</translation>
    </message>
    <message>
        <source>Wurf mit Luftwiderstand</source>
        <translation>Throw with air resistance</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Mehr dazu: parabolix --help</source>
        <translation>For more, see: parabolix --help</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>nach „--zoom“ fehlt der Faktor, zum Beispiel --zoom 1.5</source>
        <translation>&apos;--zoom&apos; needs a factor, for example --zoom 1.5</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>„%1“ ist kein Zoomfaktor: erlaubt sind Zahlen von 1 bis 4 mit Dezimalpunkt, zum Beispiel --zoom 1.5</source>
        <translation>&apos;%1&apos; is not a zoom factor: use a number from 1 to 4 with a decimal point, for example --zoom 1.5</translation>
    </message>
    <message>
        <source>Vergrößerung auf das %1-Fache begrenzt (statt %2), damit das Fenster auf den Bildschirm passt.
</source>
        <translation>Magnification limited to %1 (instead of %2) so that the window fits the screen.
</translation>
    </message>
    <message>
        <source>nach „%1“ fehlt der Wert</source>
        <translation>&apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>„--%1“ kommt zweimal vor</source>
        <translation>&apos;--%1&apos; is given twice</translation>
    </message>
    <message>
        <source>„--%1 %2“: %3</source>
        <translation>&apos;--%1 %2&apos;: %3</translation>
    </message>
    <message>
        <source>Aufruf: parabolix [Optionen] [DATEI.parabolix]

Parabolix zeigt einen Wurf als gleichförmige Bewegung plus freien Fall.

Optionen:
  -h, --help      diese Hilfe zeigen
  -v, --version   die Version zeigen
  --zoom FAKTOR   das ganze Fenster FAKTOR-mal so groß zeigen, etwa für
                  den Beamer; FAKTOR von 1 bis 4 mit Dezimalpunkt (1.5)

Startwerte, als wären sie eingetippt (ganze Zahlen):
%1
Bild, wie es das Ziehen des Ursprungs einrichtet:
%4
Umgebung, wie im Dialog „Umgebung“ des Bildmenüs:
%2
Jede Option höchstens einmal.

DATEI.parabolix: Einstellungen, die das Programm beim Start lädt.
Startwerte, --draw und --origin daneben gelten vor den Werten der Datei,
gleich in welcher Reihenfolge.

Der freie Fall rechnet mit dem g der Umgebung: %3 cm/s² (Erde), wenn weder
--gravity noch die Datei ein anderes nennt. Esc hält einen Wurf an, ein
zweites Esc löscht danach das Bild.

Die Optionen von Qt gelten auch, etwa -platform NAME und -style NAME.
</source>
        <extracomment>%1, %4 and %2: the lines of the options for the start values, for the picture and for the environment, each ending with a line break; %3: the Earth&apos;s gravity</extracomment>
        <translation>Usage: parabolix [options] [FILE.parabolix]

Parabolix shows a throw as a uniform motion plus a free fall.

Options:
  -h, --help      show this help
  -v, --version   show the version
  --zoom FACTOR   show the whole window FACTOR times larger, for a
                  projector; FACTOR from 1 to 4 with a decimal point (1.5)

Start values, as if typed (whole numbers):
%1
Picture, as dragging the origin sets it up:
%4
Environment, as in the picture menu&apos;s dialog &quot;Environment&quot;:
%2
Each option at most once.

FILE.parabolix: settings the program loads at start.
Start values, --draw and --origin beside them override the file&apos;s values,
in any order.

The free fall uses the environment&apos;s g: %3 cm/s² (the Earth) unless
--gravity or the file gives another. Esc halts a throw; a second Esc then
clears the picture.

Qt&apos;s own options work too, such as -platform NAME and -style NAME.
</translation>
    </message>
    <message>
        <source>„--%1“</source>
        <translation>&apos;--%1&apos;</translation>
    </message>
</context>
<context>
    <name>Bildbeschreibung</name>
    <message>
        <source>Wurf</source>
        <translation>throw</translation>
    </message>
    <message>
        <source>Fallbewegung</source>
        <translation>free fall</translation>
    </message>
    <message>
        <source>gleichförmige Bewegung</source>
        <translation>uniform motion</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Keine Marken.</source>
        <translation>No marks.</translation>
    </message>
    <message>
        <source>Marken: %1.</source>
        <translation>Marks: %1.</translation>
    </message>
    <message>
        <source>Geschwindigkeit %1 cm/s, Startwinkel %2°, Starthöhe %3 cm, Bildhöhe %4 cm, Blitzabstand %5 s, Zeitlupenfaktor %6.</source>
        <translation>Launch speed %1 cm/s, launch angle %2°, start height %3 cm, picture height %4 cm, strobe interval %5 s, slow-motion factor %6.</translation>
    </message>
    <message>
        <source>Wurfweite %1 cm, Scheitelhöhe %2 cm, Flugzeit %3 s.</source>
        <translation>Range %1 cm, apex height %2 cm, time of flight %3 s.</translation>
    </message>
    <message>
        <source>Raster eingeblendet.</source>
        <translation>Grid shown.</translation>
    </message>
    <message>
        <source>An den Marken Geschwindigkeitspfeile.</source>
        <translation>Velocity arrows at the marks.</translation>
    </message>
    <message>
        <source>An den Marken Geschwindigkeitspfeile, am Wurf mit waagrechtem und senkrechtem Teil.</source>
        <translation>Velocity arrows at the marks, the throw&apos;s with its horizontal and vertical parts.</translation>
    </message>
    <message>
        <source>Fallbeschleunigung %1 cm/s².</source>
        <translation>Gravity %1 cm/s².</translation>
    </message>
    <message>
        <source>Behaltene Würfe: %1.</source>
        <translation>Kept throws: %1.</translation>
    </message>
    <message>
        <source>Wurfschar unter 15°, 30°, 45°, 60° und 75° mit ihrer Einhüllenden eingeblendet.</source>
        <translation>Family of throws at 15°, 30°, 45°, 60° and 75° shown with its envelope.</translation>
    </message>
</context>
<context>
    <name>Bildmenue</name>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>Bild &amp;speichern …</source>
        <translation>&amp;Save picture …</translation>
    </message>
    <message>
        <source>Bild &amp;drucken …</source>
        <translation>&amp;Print picture …</translation>
    </message>
    <message>
        <source>&amp;Messwerte kopieren</source>
        <translation>Copy &amp;values</translation>
    </message>
    <message>
        <source>Mess&amp;werte speichern …</source>
        <translation>Save v&amp;alues …</translation>
    </message>
    <message>
        <source>Dia&amp;gramme …</source>
        <translation>&amp;Diagrams …</translation>
    </message>
    <message>
        <source>Ke&amp;nnwerte …</source>
        <translation>Cha&amp;racteristic values …</translation>
    </message>
    <message>
        <source>Bild wieder&amp;herstellen</source>
        <translation>Res&amp;tore picture</translation>
    </message>
    <message>
        <source>Einstellungen sp&amp;eichern …</source>
        <translation>Sav&amp;e settings …</translation>
    </message>
    <message>
        <source>Einstellungen &amp;laden …</source>
        <translation>&amp;Load settings …</translation>
    </message>
    <message>
        <source>Vo&amp;rhersage</source>
        <translation>Prediction e&amp;xercise</translation>
    </message>
    <message>
        <source>An&amp;imation speichern …</source>
        <translation>Save an&amp;imation …</translation>
    </message>
    <message>
        <source>Bild als &amp;Vektorgrafik speichern …</source>
        <translation>Save picture as vector &amp;graphics …</translation>
    </message>
    <message>
        <source>&amp;Arbeitsblatt drucken …</source>
        <translation>Print &amp;worksheet …</translation>
    </message>
    <message>
        <source>Am &amp;Boden anhalten</source>
        <translation>Stop at the gro&amp;und</translation>
    </message>
    <message>
        <source>Geschwindigkeits&amp;pfeile</source>
        <translation>Velocit&amp;y arrows</translation>
    </message>
    <message>
        <source>Pfeile &amp;zerlegen</source>
        <translation>Arrows in co&amp;mponents</translation>
    </message>
    <message>
        <source>&amp;Flugbahn</source>
        <translation>Pat&amp;h</translation>
    </message>
    <message>
        <source>Kräf&amp;tige Farben</source>
        <translation>Strong c&amp;olours</translation>
    </message>
    <message>
        <source>&amp;Umgebung …</source>
        <translation>E&amp;nvironment …</translation>
    </message>
    <message>
        <source>Über Parab&amp;olix …</source>
        <translation>&amp;About Parabolix …</translation>
    </message>
</context>
<context>
    <name>Bildmodi</name>
    <message>
        <source>Anweisung zum Bild</source>
        <translation>Instruction on the picture</translation>
    </message>
</context>
<context>
    <name>Dateiablage</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei auf einmal ablegen.</source>
        <translation>Please drop only one file at a time.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Datei auf diesem Rechner.</source>
        <translation>&quot;%1&quot; is not a file on this computer.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ öffnet Parabolix nicht. Es nimmt Einstellungen (.parabolix), Messreihen (.csv, .tsv, .txt), Fotos (.png, .jpg, .jpeg) und Filme (.mp4, .mov, .m4v, .webm, .mkv, .avi).</source>
        <translation>Parabolix does not open the file &quot;%1&quot;. It takes settings (.parabolix), measured series (.csv, .tsv, .txt), photos (.png, .jpg, .jpeg) and films (.mp4, .mov, .m4v, .webm, .mkv, .avi).</translation>
    </message>
</context>
<context>
    <name>Dateiausgabe</name>
    <message>
        <source>Unter diesem Namen gibt es einen Ordner.</source>
        <translation>A folder has this name.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>In den Ordner „%1“ darf nicht geschrieben werden.</source>
        <translation>The folder &quot;%1&quot; may not be written to.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr (%1).</source>
        <translation>The disk is full (%1).</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht anlegen (%1).</source>
        <translation>The file could not be created (%1).</translation>
    </message>
    <message>
        <source>Beim Schreiben trat ein Fehler auf (%1).</source>
        <translation>Writing failed (%1).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden.
%2</source>
        <translation>The file &quot;%1&quot; could not be saved.
%2</translation>
    </message>
    <message>
        <source>Der Name enthält Zeichen, die sich nicht unverändert speichern lassen. Bitte einen anderen Namen oder Ordner wählen.</source>
        <translation>The name contains characters that cannot be saved unchanged. Please choose another name or folder.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Die Datei wäre größer, als das System erlaubt (%1).</source>
        <translation>The file would be larger than the system allows (%1).</translation>
    </message>
    <message>
        <source>„%1“ wurde nicht gespeichert: Die Endung „.%2“ passt nicht zu dem, was hier gespeichert wird. Möglich: %3.</source>
        <translation>&quot;%1&quot; was not saved: the suffix &quot;.%2&quot; does not fit what is saved here. Possible: %3.</translation>
    </message>
</context>
<context>
    <name>Dateieingabe</name>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Die Datei darf nicht gelesen werden (keine Berechtigung).</source>
        <translation>The file may not be read (no permission).</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Der Name führt über zu viele symbolische Verknüpfungen, vielleicht im Kreis.</source>
        <translation>The name leads through too many symbolic links, perhaps in a loop.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Das ist eine benannte Pipe, keine gewöhnliche Datei.</source>
        <translation>This is a named pipe, not a regular file.</translation>
    </message>
    <message>
        <source>Das ist ein Gerät, keine gewöhnliche Datei.</source>
        <translation>This is a device, not a regular file.</translation>
    </message>
    <message>
        <source>Das ist ein Socket, keine gewöhnliche Datei.</source>
        <translation>This is a socket, not a regular file.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß (mehr als %1).</source>
        <translation>The file is too large (more than %1).</translation>
    </message>
</context>
<context>
    <name>Diagrammdatei</name>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Diagramm.png</source>
        <translation>diagram.png</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>Save diagram</translation>
    </message>
</context>
<context>
    <name>Diagramme</name>
    <message>
        <source>Diagramme</source>
        <translation>Diagrams</translation>
    </message>
    <message>
        <source>Das Zusatzmodul für die Diagramme konnte nicht geladen werden:
%1

Ist Qt Charts (Paket libqt6charts6) installiert?</source>
        <translation>The add-on module for the diagrams could not be loaded:
%1

Is Qt Charts (package libqt6charts6) installed?</translation>
    </message>
    <message>
        <source>Das Zusatzmodul für die Diagramme wurde nicht gefunden. Gesucht:
%1</source>
        <translation>The add-on module for the diagrams was not found. Looked for:
%1</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bibliothek, die sich als Zusatzmodul für die Diagramme laden lässt:
%2</source>
        <translation>&quot;%1&quot; is not a library that can be loaded as the add-on module for the diagrams:
%2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Zusatzmodul für die Diagramme: Der Bibliothek fehlt der Einstieg „%2“.</source>
        <translation>&quot;%1&quot; is not an add-on module for the diagrams: the library lacks the entry &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Das Zusatzmodul für die Diagramme „%1“ gehört zu einer anderen Version von Parabolix (Schnittstelle %2, dieses Programm braucht %3). Programm und Modul müssen aus demselben Paket stammen.</source>
        <translation>The add-on module for the diagrams &quot;%1&quot; belongs to another version of Parabolix (interface %2, this program needs %3). Program and module must come from the same package.</translation>
    </message>
    <message>
        <source>Das Zusatzmodul für die Diagramme „%1“ konnte das Fenster nicht anlegen.</source>
        <translation>The add-on module for the diagrams &quot;%1&quot; could not create the window.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Zusatzmodul für die Diagramme: Seinen Angaben fehlt die Version der Schnittstelle.</source>
        <translation>&quot;%1&quot; is not an add-on module for the diagrams: its data lack the interface version.</translation>
    </message>
</context>
<context>
    <name>Diagrammfenster</name>
    <message>
        <source>Diagramme</source>
        <translation>Diagrams</translation>
    </message>
    <message>
        <source>x über t</source>
        <translation>x against t</translation>
    </message>
    <message>
        <source>x in cm</source>
        <translation>x in cm</translation>
    </message>
    <message>
        <source>y über t</source>
        <translation>y against t</translation>
    </message>
    <message>
        <source>y in cm</source>
        <translation>y in cm</translation>
    </message>
    <message>
        <source>t in s</source>
        <translation>t in s</translation>
    </message>
    <message>
        <source>Noch keine Marken: „Los!“ startet einen Wurf.</source>
        <translation>No marks yet: &quot;Start!&quot; launches a throw.</translation>
    </message>
    <message>
        <source>Diagramm &amp;kopieren</source>
        <translation>&amp;Copy diagram</translation>
    </message>
    <message>
        <source>Diagramm &amp;speichern …</source>
        <translation>&amp;Save diagram …</translation>
    </message>
    <message>
        <source>vy über t</source>
        <translation>vy against t</translation>
    </message>
    <message>
        <source>vy in cm/s</source>
        <translation>vy in cm/s</translation>
    </message>
    <message>
        <source>&amp;Diagramme</source>
        <translation>&amp;Diagrams</translation>
    </message>
    <message>
        <source>&amp;Messwerte</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Auswahl &amp;kopieren</source>
        <translation>&amp;Copy selection</translation>
    </message>
    <message>
        <source>&amp;Alles auswählen</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>Kurven und Marken der gezeichneten Bewegungen; die Zahlen stehen auf der Seite „Messwerte“.</source>
        <translation>Curves and marks of the drawn motions; the numbers are on the page &quot;Values&quot;.</translation>
    </message>
    <message>
        <source>Diagramme und Messwerte</source>
        <translation>Diagrams and values</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Measured series</translation>
    </message>
    <message>
        <source>Mess&amp;reihe</source>
        <translation>Measured &amp;series</translation>
    </message>
    <message>
        <source>&amp;Energie</source>
        <translation>&amp;Energy</translation>
    </message>
    <message>
        <source>Energie über t</source>
        <translation>Energy against t</translation>
    </message>
    <message>
        <source>E/m in J/kg</source>
        <translation>E/m in J/kg</translation>
    </message>
    <message>
        <source>Kinetische und potentielle Energie je Masse und ihre Summe an den Marken; Strg+C kopiert die Zahlen.</source>
        <translation>Kinetic and potential energy per unit of mass and their total at the marks; Ctrl+C copies the numbers.</translation>
    </message>
    <message>
        <source>&amp;Werte kopieren</source>
        <translation>Copy &amp;values</translation>
    </message>
    <message>
        <source>&amp;Winkel</source>
        <translation>&amp;Angle</translation>
    </message>
    <message>
        <source>Wurfweite über dem Abwurfwinkel</source>
        <translation>Range against the launch angle</translation>
    </message>
    <message>
        <source>Weite in cm</source>
        <translation>Range in cm</translation>
    </message>
    <message>
        <source>Wurfweite</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Wurfweite mit Luftwiderstand</source>
        <translation>Range with air resistance</translation>
    </message>
    <message>
        <source>Scheitelhöhe und Flugzeit über dem Abwurfwinkel</source>
        <translation>Apex height and time of flight against the launch angle</translation>
    </message>
    <message>
        <source>Scheitelhöhe in cm</source>
        <translation>Apex height in cm</translation>
    </message>
    <message>
        <source>Flugzeit in s</source>
        <translation>Time of flight in s</translation>
    </message>
    <message>
        <source>Scheitelhöhe</source>
        <translation>Apex height</translation>
    </message>
    <message>
        <source>Scheitelhöhe mit Luftwiderstand</source>
        <translation>Apex height with air resistance</translation>
    </message>
    <message>
        <source>Flugzeit</source>
        <translation>Time of flight</translation>
    </message>
    <message>
        <source>Flugzeit mit Luftwiderstand</source>
        <translation>Time of flight with air resistance</translation>
    </message>
    <message>
        <source>Größte Wurfweiten</source>
        <translation>Largest ranges</translation>
    </message>
    <message>
        <source>Abwurfwinkel in °</source>
        <translation>Launch angle in °</translation>
    </message>
    <message>
        <source>mit Luftwiderstand</source>
        <translation>with air resistance</translation>
    </message>
</context>
<context>
    <name>Eingabe</name>
    <message>
        <source>Der Wert muß zwischen %1 und %2 liegen!</source>
        <translation>Please enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>fehlerhafte Eingabe</source>
        <translation>Invalid entry</translation>
    </message>
    <message>
        <source>Fehler im Ausdruck</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>Falscher Wertebereich</source>
        <translation>Value out of range</translation>
    </message>
</context>
<context>
    <name>Einstellungen</name>
    <message>
        <source>Parabolix-Einstellungen (*.parabolix)</source>
        <translation>Parabolix settings (*.parabolix)</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>wurf.parabolix</source>
        <translation>throw.parabolix</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Load settings</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht laden:
%2</source>
        <translation>The file &quot;%1&quot; cannot be loaded:
%2</translation>
    </message>
    <message numerus="yes">
        <source>… und %n weitere</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist geladen, bis auf Schlüssel, die das Programm nicht kennt; es hat sie übergangen:</source>
        <translation>The file &quot;%1&quot; is loaded, except for keys the program does not know; it passed them over:</translation>
    </message>
    <message numerus="yes">
        <source>%n Schlüssel, aufgeführt unter „Details“.</source>
        <translation>
            <numerusform>%n key, listed under &quot;Details&quot;.</numerusform>
            <numerusform>%n keys, listed under &quot;Details&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Einstellungsdatei</name>
    <message>
        <source>Zeile %1, „%2“: %3</source>
        <translation>Line %1, &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für Einstellungen (mehr als 64 KiB).</source>
        <translation>The file is too large for settings (more than 64 KiB).</translation>
    </message>
    <message>
        <source>Das ist keine Textdatei mit Einstellungen.</source>
        <translation>This is not a text file with settings.</translation>
    </message>
    <message>
        <source>Zeile %1: „Schlüssel=Wert“ erwartet.</source>
        <translation>Line %1: &quot;key=value&quot; expected.</translation>
    </message>
    <message>
        <source>kommt zweimal vor.</source>
        <translation>appears twice.</translation>
    </message>
    <message>
        <source>Version „%1“ kennt dieses Programm nicht; es liest Version %2.</source>
        <translation>this program does not know version &quot;%1&quot;; it reads version %2.</translation>
    </message>
    <message>
        <source>Die Gruppe [Parabolix] fehlt.</source>
        <translation>The group [Parabolix] is missing.</translation>
    </message>
    <message>
        <source>Der Schlüssel „version“ fehlt.</source>
        <translation>The key &quot;version&quot; is missing.</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“</source>
        <translation>Line %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1, nicht „%2“.</source>
        <translation>%1, not &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Energie</name>
    <message>
        <source>t in s</source>
        <translation>t in s</translation>
    </message>
    <message>
        <source>E kin Wurf</source>
        <translation>E kin throw</translation>
    </message>
    <message>
        <source>E pot Wurf</source>
        <translation>E pot throw</translation>
    </message>
    <message>
        <source>E Wurf</source>
        <translation>E throw</translation>
    </message>
    <message>
        <source>E kin Luft</source>
        <translation>E kin air</translation>
    </message>
    <message>
        <source>E pot Luft</source>
        <translation>E pot air</translation>
    </message>
    <message>
        <source>E Luft</source>
        <translation>E air</translation>
    </message>
    <message>
        <source>%1 in J/kg</source>
        <translation>%1 in J/kg</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>Einheit der Messreihe</source>
        <translation>Unit of the measured series</translation>
    </message>
    <message>
        <source>Die Messreihe nennt keine Einheit. x und y sind in:</source>
        <translation>The measured series names no unit. x and y are in:</translation>
    </message>
    <message>
        <source>Messreihe speichern</source>
        <translation>Save measured series</translation>
    </message>
    <message>
        <source>messreihe.csv</source>
        <translation>measured-series.csv</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Zeilen ohne x oder y übersprungen: %1</source>
        <translation>Rows without x or y skipped: %1</translation>
    </message>
    <message>
        <source>Messreihe öffnen</source>
        <translation>Open measured series</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen:
%2</source>
        <translation>The file “%1” cannot be opened:
%2</translation>
    </message>
    <message>
        <source>E&amp;xperiment</source>
        <translation>Experi&amp;ment</translation>
    </message>
    <message>
        <source>Messreihe ö&amp;ffnen …</source>
        <translation>&amp;Open measured series …</translation>
    </message>
    <message>
        <source>Messreihen (*.csv *.tsv *.txt)</source>
        <translation>Measured series (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Messreihe aus der &amp;Zwischenablage</source>
        <translation>Measured series from the &amp;clipboard</translation>
    </message>
    <message>
        <source>Messreihe aus der Zwischenablage</source>
        <translation>Measured series from the clipboard</translation>
    </message>
    <message>
        <source>Der Text in der Zwischenablage ist zu lang für eine Messreihe.</source>
        <translation>The text on the clipboard is too long for a measured series.</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keinen Text.</source>
        <translation>The clipboard holds no text.</translation>
    </message>
    <message>
        <source>Messreihe &amp;speichern …</source>
        <translation>&amp;Save measured series …</translation>
    </message>
    <message>
        <source>Modell &amp;anpassen …</source>
        <translation>Fit the &amp;model …</translation>
    </message>
    <message>
        <source>Messreihe &amp;entfernen</source>
        <translation>&amp;Remove measured series</translation>
    </message>
</context>
<context>
    <name>Fenstertasten</name>
    <message>
        <source>Wurf starten oder anhalten</source>
        <translation>Start or stop the throw</translation>
    </message>
    <message>
        <source>Hinweis ein- oder ausblenden</source>
        <translation>Show or hide the help text</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>Flugbahnen</name>
    <message>
        <source>Scheitel</source>
        <translation>Apex</translation>
    </message>
    <message>
        <source>Landung</source>
        <translation>Landing</translation>
    </message>
</context>
<context>
    <name>Foto</name>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen:
%2</source>
        <translation>The file &quot;%1&quot; cannot be opened:
%2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein lesbares Foto im Format PNG oder JPEG.</source>
        <translation>The file &quot;%1&quot; is not a readable PNG or JPEG photo.</translation>
    </message>
    <message>
        <source>Das Foto „%1“ ist zu groß: %2 × %3 Pixel, höchstens 100 Megapixel sind möglich.</source>
        <translation>The photo &quot;%1&quot; is too large: %2 × %3 pixels, at most 100 megapixels are possible.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl größer als 0.</source>
        <translation>&quot;%1&quot; is not a number greater than 0.</translation>
    </message>
    <message>
        <source>Klicken Sie auf die beiden Enden einer bekannten Strecke im Foto.</source>
        <translation>Click both ends of a known length in the photo.</translation>
    </message>
    <message>
        <source>Punkte setzen</source>
        <translation>Set points</translation>
    </message>
    <message>
        <source>Zeit zwischen zwei Aufnahmen in s:</source>
        <translation>Time between two images in s:</translation>
    </message>
    <message>
        <source>Klicken Sie in jeder Aufnahme auf den Ball. Eingabetaste: fertig, Rücktaste: einen zurück.</source>
        <translation>Click the ball in every image. Enter: done, Backspace: one back.</translation>
    </message>
    <message>
        <source>Foto-Maßstab</source>
        <translation>Photo scale</translation>
    </message>
    <message>
        <source>Erst die Punkte im Foto fertig setzen: die Eingabetaste übernimmt sie.</source>
        <translation>First finish setting the points in the photo: Enter takes them over.</translation>
    </message>
    <message>
        <source>Länge der Strecke in cm:</source>
        <translation>Length in cm:</translation>
    </message>
    <message>
        <source>Foto öffnen</source>
        <translation>Open photo</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg *.jpeg)</source>
        <translation>Photos (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>F&amp;oto öffnen …</source>
        <translation>Open p&amp;hoto …</translation>
    </message>
    <message>
        <source>Foto-&amp;Maßstab festlegen</source>
        <translation>Set photo sca&amp;le</translation>
    </message>
    <message>
        <source>&amp;Punkte im Foto setzen</source>
        <translation>Set &amp;points in the photo</translation>
    </message>
    <message>
        <source>Foto entfe&amp;rnen</source>
        <translation>Remo&amp;ve photo</translation>
    </message>
</context>
<context>
    <name>Hilfetext</name>
    <message>
        <source>Das Programm zeigt die Zerlegung von Wurfbewegungen in eine </source>
        <translation>The program shows how a throw splits into a </translation>
    </message>
    <message>
        <source>gleichförmige und eine gleichmäßig beschleunigte Bewegung.</source>
        <translation>uniform motion and a uniformly accelerated motion.</translation>
    </message>
    <message>
        <source>Gezeichnet wird in &quot;Echtzeit&quot;, d.h. die reale Bewegung dauert so lange </source>
        <translation>Everything is drawn in &quot;real time&quot;, i.e. the real motion takes as long </translation>
    </message>
    <message>
        <source>wie auf dem Bildschirm. Da das natürlich für Untersuchungen zu </source>
        <translation>as it does on the screen. As that is of course far too fast to </translation>
    </message>
    <message>
        <source>schnell ist, kann mit Zeitlupe gerechnet werden.</source>
        <translation>study, the program can run in slow motion.</translation>
    </message>
    <message>
        <source>Die meisten Möglichkeiten, die das Programm bietet, sind hoffentlich </source>
        <translation>I hope most of what the program offers explains itself, at least </translation>
    </message>
    <message>
        <source>selbsterklärend -wenigstens nach kurzen Probieren. Hinweisen möchte </source>
        <translation>after a little trying. I would, however, like to point out that </translation>
    </message>
    <message>
        <source>ich aber darauf, daß das Koordinatensystem im Ursprung angefaßt und </source>
        <translation>the coordinate system can be grabbed at its origin and </translation>
    </message>
    <message>
        <source>verschoben werden kann.</source>
        <translation>moved.</translation>
    </message>
    <message>
        <source>Bedienung: Werte mit den Schiebern einstellen oder eintippen und mit </source>
        <translation>How to use it: set values with the scroll bars, or type them and confirm </translation>
    </message>
    <message>
        <source>der Eingabetaste bestätigen. &quot;Los!&quot; startet den Wurf, &quot;Stop&quot; oder die </source>
        <translation>with the Enter key. &quot;Start!&quot; launches the throw, &quot;Stop&quot; or the </translation>
    </message>
    <message>
        <source>Esc-Taste halten ihn an, &quot;löschen&quot; räumt das Bild ab. Ist &quot;anpassen </source>
        <translation>Esc key halts it, and &quot;Clear&quot; wipes the picture. While &quot;Redraw on </translation>
    </message>
    <message>
        <source>bei Änderungen&quot; gedrückt, wird das Stroboskopbild nach jeder Änderung </source>
        <translation>changes&quot; is pressed, the strobe picture is redrawn after every </translation>
    </message>
    <message>
        <source>neu gezeichnet. Mit &quot;Raster&quot; zeigt das Bild oben rechts die Lage der </source>
        <translation>change. With &quot;Grid&quot; the top right of the picture shows where the </translation>
    </message>
    <message>
        <source>Maus in Zentimetern. Die rechte Maustaste öffnet auf dem Bild ein Menü: </source>
        <translation>mouse is, in centimetres. The right mouse button opens a menu on the picture: </translation>
    </message>
    <message>
        <source>das Bild kopieren, speichern oder drucken, es als Vektorgrafik in </source>
        <translation>copy, save or print the picture, save it as vector graphics at a </translation>
    </message>
    <message>
        <source>wahrem Maßstab zum Nachmessen speichern, ein Arbeitsblatt mit Tabelle </source>
        <translation>true scale to measure on paper, print a worksheet with a table, </translation>
    </message>
    <message>
        <source>drucken, die Messwerte der Marken </source>
        <translation>copy the values of the marks </translation>
    </message>
    <message>
        <source>Im Untermenü &quot;Experiment&quot; liegt ein Stroboskopfoto hinter dem Bild: </source>
        <translation>In the submenu &quot;Experiment&quot; a strobe photo lies behind the picture: </translation>
    </message>
    <message>
        <source>&quot;Foto öffnen …&quot;, dann mit &quot;Foto-Maßstab festlegen&quot; zwei Klicks auf die </source>
        <translation>&quot;Open photo …&quot;, then &quot;Set photo scale&quot;: two clicks on the </translation>
    </message>
    <message>
        <source>Enden einer bekannten Strecke und ihre Länge, dann mit &quot;Punkte im Foto </source>
        <translation>ends of a known length and its length; then &quot;Set points in the </translation>
    </message>
    <message>
        <source>setzen&quot; ein Klick auf den Ball in jeder Aufnahme (Rücktaste: einen zurück); </source>
        <translation>photo&quot;: a click on the ball in every image (Backspace: one back); </translation>
    </message>
    <message>
        <source>die Eingabetaste macht daraus die Messreihe. </source>
        <translation>Enter makes them the measured series. </translation>
    </message>
    <message>
        <source>&quot;Hinweis&quot; blendet diesen Text wieder aus.</source>
        <translation>&quot;Help&quot; hides this text again.</translation>
    </message>
    <message>
        <source>(Zeit, Orte und Geschwindigkeiten) kopieren oder als CSV-Datei für die </source>
        <translation>(time, positions and velocities) or save them as a CSV file for a </translation>
    </message>
    <message>
        <source>Tabellenkalkulation speichern, sie als Diagramme über der Zeit und als </source>
        <translation>spreadsheet program, show them as diagrams over time and as a </translation>
    </message>
    <message>
        <source>Tabelle zeigen, die Kennwerte des Wurfs (Steigzeit, Scheitel, Flugzeit, </source>
        <translation>table, read off the throw&apos;s characteristic values (rise time, apex, </translation>
    </message>
    <message>
        <source>Wurfweite, Auftreffen) ablesen und ein gelöschtes Bild wiederherstellen. </source>
        <translation>time of flight, range, impact) and restore a cleared picture. </translation>
    </message>
    <message>
        <source>Ruht die Maus auf einer Marke, zeigt ein kleines Fenster ihre Zeit, ihren </source>
        <translation>With the mouse resting on a mark, a small window shows its time, its </translation>
    </message>
    <message>
        <source>Ort und ihre Geschwindigkeit. </source>
        <translation>position and its velocity. </translation>
    </message>
    <message>
        <source>Das Menü des Bildes (rechte Maustaste) und seine Tasten:</source>
        <translation>The picture&apos;s menu (right mouse button) and its shortcuts:</translation>
    </message>
    <message>
        <source>Mit &quot;Vorhersage&quot; fragt &quot;Los!&quot; zuerst, wo der Wurf die Bodenlinie </source>
        <translation>With &quot;Prediction exercise&quot;, &quot;Start!&quot; first asks where the throw will hit the </translation>
    </message>
    <message>
        <source>trifft: Ein Klick auf das Bild setzt die Vorhersage, beim Auftreffen </source>
        <translation>ground line: a click on the picture sets the prediction, and when the throw lands </translation>
    </message>
    <message>
        <source>zeigt das Bild, wie nah sie lag. </source>
        <translation>the picture shows how close it was. </translation>
    </message>
    <message>
        <source>Den letzten Wurf speichert das Menü auch als GIF-Animation, etwa für </source>
        <translation>The menu also saves the latest throw as a GIF animation, for a </translation>
    </message>
    <message>
        <source>eine Präsentation. </source>
        <translation>presentation, say. </translation>
    </message>
    <message>
        <source>Mit &quot;Am Boden anhalten&quot; endet der Wurf, wo er die Bodenlinie trifft. </source>
        <translation>With &quot;Stop at the ground&quot; the throw ends where it reaches the ground line. </translation>
    </message>
    <message>
        <source>Unter &quot;Umgebung&quot; fallen die Bewegungen mit der Fallbeschleunigung </source>
        <translation>With &quot;Environment&quot; the motions fall with the gravity </translation>
    </message>
    <message>
        <source>von Mond, Mars oder Jupiter oder einem eigenen Wert statt mit den 981 </source>
        <translation>of the Moon, Mars or Jupiter or a value of one&apos;s own instead of the Earth&apos;s </translation>
    </message>
    <message>
        <source>cm/s² der Erde, und ein Ball kann gegen die Luft geworfen werden: </source>
        <translation>981 cm/s², and a ball can be thrown against the air: </translation>
    </message>
    <message>
        <source>a = −g·ŷ − k·|v|·v mit k = ρ·c_w·A/(2m), ρ = 1,2 kg/m³, c_w = 0,45 für die </source>
        <translation>a = −g·ŷ − k·|v|·v with k = ρ·c_w·A/(2m), ρ = 1.2 kg/m³, c_w = 0.45 for the </translation>
    </message>
    <message>
        <source>Bälle und 0,6 für den Federball, A der Querschnitt und m die Masse des </source>
        <translation>balls and 0.6 for the shuttlecock, A the cross-section and m the mass of the </translation>
    </message>
    <message>
        <source>Balls. </source>
        <translation>ball. </translation>
    </message>
    <message>
        <source>Das Untermenü &quot;Experiment&quot; legt eine gemessene Wurfreihe aus einer </source>
        <translation>The submenu &quot;Experiment&quot; lays a measured throw from a file </translation>
    </message>
    <message>
        <source>Datei oder der Zwischenablage als rote Kreuze neben das Modell und passt </source>
        <translation>or the clipboard beside the model as red crosses and fits the </translation>
    </message>
    <message>
        <source>das Modell an sie an. </source>
        <translation>model to it. </translation>
    </message>
    <message>
        <source>Der Wurf mit Luftwiderstand erscheint dann neben dem idealen: schwarze </source>
        <translation>The throw with air resistance then appears beside the ideal one: black </translation>
    </message>
    <message>
        <source>Ringe bei jedem Blitz und eine orange Scheibe. </source>
        <translation>rings at every flash and an orange disc. </translation>
    </message>
    <message>
        <source>Tasten: Strg+Eingabe startet den Wurf oder hält ihn an, wo der Fokus auch </source>
        <translation>Keys: Ctrl+Return starts or stops the throw wherever the focus is; </translation>
    </message>
    <message>
        <source>steht; F1 zeigt oder verbirgt diesen Text; Strg+Q beendet das Programm. </source>
        <translation>F1 shows or hides this text; Ctrl+Q quits the program. </translation>
    </message>
    <message>
        <source>Beim Klicken zeigt eine Lupe neben dem Mauszeiger die Pixel des Fotos </source>
        <translation>While you click, a magnifier beside the pointer shows the photo&apos;s </translation>
    </message>
    <message>
        <source>oder Films vierfach; bei gehaltener Maustaste wandert ihr Kreuz viermal </source>
        <translation>or film&apos;s pixels four times enlarged; with the mouse button held its cross moves four times </translation>
    </message>
    <message>
        <source>Ball ihm von selbst durch die Bilder des Films. </source>
        <translation>ball follow it by itself through the film&apos;s frames. </translation>
    </message>
    <message>
        <source>langsamer, und Loslassen nimmt diese Stelle. </source>
        <translation>slower, and releasing takes that spot. </translation>
    </message>
    <message>
        <source>Im Fenster &quot;Video&quot; folgt &quot;Ball verfolgen&quot; nach einem Klick auf den </source>
        <translation>In the window &quot;Video&quot;, &quot;Follow ball&quot; and a click on the </translation>
    </message>
</context>
<context>
    <name>Kennwerte</name>
    <message>
        <source>Steigzeit</source>
        <translation>Rise time</translation>
    </message>
    <message>
        <source>Scheitelhöhe über dem Start</source>
        <translation>Apex height above the start</translation>
    </message>
    <message>
        <source>Scheitel bei x</source>
        <translation>x of the apex</translation>
    </message>
    <message>
        <source>Flugzeit bis zur Bodenlinie</source>
        <translation>Time of flight to the ground line</translation>
    </message>
    <message>
        <source>Wurfweite</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Auftreffgeschwindigkeit</source>
        <translation>Impact speed</translation>
    </message>
    <message>
        <source>Auftreffwinkel</source>
        <translation>Impact angle</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Wurf mit %1 cm/s unter %2°, Starthöhe %3 cm</source>
        <translation>Throw at %1 cm/s, %2°, start height %3 cm</translation>
    </message>
    <message>
        <source>Wurf mit %1 cm/s unter %2°, Starthöhe %3 cm, g = %4 cm/s²</source>
        <translation>Throw at %1 cm/s, %2°, start height %3 cm, g = %4 cm/s²</translation>
    </message>
    <message>
        <source>mit Luftwiderstand</source>
        <translation>With air resistance</translation>
    </message>
</context>
<context>
    <name>Kennwertfenster</name>
    <message>
        <source>Kennwerte</source>
        <translation>Characteristic values</translation>
    </message>
    <message>
        <source>Kennwerte des Wurfs</source>
        <translation>Characteristic values of the throw</translation>
    </message>
    <message>
        <source>Kennwerte kopieren</source>
        <translation>Copy characteristic values</translation>
    </message>
</context>
<context>
    <name>Luftanpassung</name>
    <message>
        <source>Für die Anpassung braucht es mindestens 3 Messpunkte.</source>
        <translation>The fit needs at least 3 measured points.</translation>
    </message>
    <message>
        <source>Alle Messpunkte liegen zur selben Zeit.</source>
        <translation>All measured points are at the same time.</translation>
    </message>
    <message>
        <source>Die Anpassung mit Luftwiderstand findet keine Lösung.</source>
        <translation>The fit with air resistance finds no solution.</translation>
    </message>
    <message>
        <source>Die Messpunkte legen den Luftwiderstand nicht fest.</source>
        <translation>The measured points do not determine the air resistance.</translation>
    </message>
</context>
<context>
    <name>Messreihenleser</name>
    <message>
        <source>Zeile %1, Spalte „%2“: %3</source>
        <translation>Line %1, column &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>s und ms</source>
        <translation>s and ms</translation>
    </message>
    <message>
        <source>m, cm und mm</source>
        <translation>m, cm and mm</translation>
    </message>
    <message>
        <source>die Einheit „%1“ kennt dieses Programm nicht; es kennt %2.</source>
        <translation>this program does not know the unit &quot;%1&quot;; it knows %2.</translation>
    </message>
    <message>
        <source>Der Text ist zu lang für eine Messreihe (mehr als 16 MiB).</source>
        <translation>The text is too long for a measured series (more than 16 MiB).</translation>
    </message>
    <message>
        <source>die Zeit fehlt.</source>
        <translation>the time is missing.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl.</source>
        <translation>&quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>„%1“ ist zu groß.</source>
        <translation>&quot;%1&quot; is too large.</translation>
    </message>
    <message>
        <source>Zeile %1: mehr als %2 Messpunkte; mehr nimmt das Programm nicht.</source>
        <translation>Line %1: more than %2 measured points; the program takes no more.</translation>
    </message>
    <message>
        <source>die Zeit „%1“ steht schon in Zeile %2.</source>
        <translation>the time &quot;%1&quot; is already in line %2.</translation>
    </message>
    <message>
        <source>Zu wenige Messpunkte (%1); eine Messreihe braucht mindestens %2.</source>
        <translation>Too few measured points (%1); a series needs at least %2.</translation>
    </message>
    <message>
        <source>t in s</source>
        <translation>t in s</translation>
    </message>
    <message>
        <source>x in cm</source>
        <translation>x in cm</translation>
    </message>
    <message>
        <source>y in cm</source>
        <translation>y in cm</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Zeile %1: Die Kopfzeile nennt keine Spalte x und y. Gefundene Spalten: %2.</source>
        <translation>Line %1: the header names no column x and y. Columns found: %2.</translation>
    </message>
</context>
<context>
    <name>Pfeillegende</name>
    <message>
        <source>Bedeutung der Pfeile</source>
        <translation>Meaning of the arrows</translation>
    </message>
    <message>
        <source>Pfeile: Weg in %1 s bei gleichbleibender Geschwindigkeit</source>
        <translation>Arrows: distance in %1 s at constant velocity</translation>
    </message>
</context>
<context>
    <name>Schluessel</name>
    <message>
        <source>erlaubt sind zwei Zahlen von %1 bis %2 mit Dezimalpunkt, durch ein Komma getrennt</source>
        <translation>use two numbers from %1 to %2 with a decimal point, separated by a comma</translation>
    </message>
    <message>
        <source>X,Y</source>
        <translation>X,Y</translation>
    </message>
    <message>
        <source>der Ursprung als Bruchteile der Bildbreite von links und der Bildhöhe von oben, je %1 bis %2 mit Dezimalpunkt (0.10,0.75)</source>
        <translation>the origin as fractions of the picture&apos;s width from the left and of its height from the top, each %1 to %2 with a decimal point (0.10,0.75)</translation>
    </message>
    <message>
        <source>anpassen bei Änderungen</source>
        <translation>redraw on changes</translation>
    </message>
    <message>
        <source>Am Boden anhalten</source>
        <translation>stop at the ground</translation>
    </message>
    <message>
        <source>Geschwindigkeitspfeile</source>
        <translation>velocity arrows</translation>
    </message>
    <message>
        <source>Pfeile zerlegen</source>
        <translation>arrows in components</translation>
    </message>
    <message>
        <source>Flugbahn</source>
        <translation>path</translation>
    </message>
    <message>
        <source>Kräftige Farben</source>
        <translation>strong colours</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>none</translation>
    </message>
    <message>
        <source>erlaubt sind ganze Zahlen von %1 bis %2</source>
        <translation>use a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>WERT</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>Geschwindigkeit in cm/s, %1 bis %2</source>
        <translation>launch speed in cm/s, %1 to %2</translation>
    </message>
    <message>
        <source>Startwinkel in Grad, %1 bis %2</source>
        <translation>launch angle in degrees, %1 to %2</translation>
    </message>
    <message>
        <source>Starthöhe in cm, %1 bis %2</source>
        <translation>start height in cm, %1 to %2</translation>
    </message>
    <message>
        <source>Bildhöhe in cm, %1 bis %2</source>
        <translation>picture height in cm, %1 to %2</translation>
    </message>
    <message>
        <source>Stroboskopblitz alle WERT/100 s, %1 bis %2</source>
        <translation>strobe interval in 1/100 s, %1 to %2</translation>
    </message>
    <message>
        <source>Zeitlupe Faktor, %1 bis %2</source>
        <translation>slow-motion factor, %1 to %2</translation>
    </message>
    <message>
        <source>erlaubt sind %1 und %2, durch Kommas getrennt</source>
        <translation>use %1 and %2, separated by commas</translation>
    </message>
    <message>
        <source>LISTE</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>was angekreuzt ist, durch Kommas getrennt: %1, %2</source>
        <translation>what is ticked, separated by commas: %1, %2</translation>
    </message>
    <message>
        <source>Fallbeschleunigung in cm/s², %1 bis %2 (ganze Zahl)</source>
        <translation>gravity in cm/s², %1 to %2 (whole number)</translation>
    </message>
    <message>
        <source>erlaubt sind %1 und %2</source>
        <translation>use %1 or %2</translation>
    </message>
    <message>
        <source>BALL</source>
        <translation>BALL</translation>
    </message>
    <message>
        <source>Luftwiderstand eines Balls: %1 oder %2</source>
        <translation>air resistance of a ball: %1 or %2</translation>
    </message>
    <message>
        <source>erlaubt sind Zahlen über %1 bis %2 mit Dezimalpunkt</source>
        <translation>use a number above %1 and up to %2 with a decimal point</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>eigener Luftwiderstand k in 1/m, über %1 bis %2, mit Dezimalpunkt (0.02); nicht mit %3</source>
        <translation>own air resistance k in 1/m, above %1 up to %2, with a decimal point (0.02); not with %3</translation>
    </message>
    <message>
        <source>%1 und %2 gehen nicht zusammen</source>
        <translation>%1 and %2 do not go together</translation>
    </message>
    <message>
        <source>erlaubt sind Masse in g, Durchmesser in mm und c_w, Zahlen über 0 mit Dezimalpunkt, durch Kommas getrennt, deren k über %1 bis %2 1/m liegt</source>
        <translation>use mass in g, diameter in mm and c_w, numbers above 0 with a decimal point separated by commas, whose k lies above %1 and up to %2 1/m</translation>
    </message>
    <message>
        <source>M,D,CW</source>
        <translation>M,D,CW</translation>
    </message>
    <message>
        <source>eigener Ball, dessen k über %1 bis %2 1/m liegt: Masse M in g, Durchmesser D in mm und c_w, mit Dezimalpunkt (57,67,0.45); nicht mit %3</source>
        <translation>own ball whose k lies above %1 and up to %2 1/m: mass M in g, diameter D in mm and c_w, with a decimal point (57,67,0.45); not with %3</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Geschwindigkeit in cm/s</source>
        <translation>Launch speed in cm/s</translation>
    </message>
    <message>
        <source>Startwinkel in Grad</source>
        <translation>Launch angle in degrees</translation>
    </message>
    <message>
        <source>Starthöhe in cm</source>
        <translation>Start height in cm</translation>
    </message>
    <message>
        <source>Bildhöhe in cm</source>
        <translation>Picture height in cm</translation>
    </message>
    <message>
        <source>Blitzabstand in 1/100 s</source>
        <translation>Strobe interval in 1/100 s</translation>
    </message>
    <message>
        <source>Zeitlupenfaktor</source>
        <translation>Slow-motion factor</translation>
    </message>
    <message>
        <source>%1, Schieber</source>
        <translation>%1, scroll bar</translation>
    </message>
    <message>
        <source>Hinweistext</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Parabolix-Logo</source>
        <translation>Parabolix logo</translation>
    </message>
    <message>
        <source>Los! Wurf starten</source>
        <translation>Start! Launch the throw</translation>
    </message>
    <message>
        <source>Stop, Wurf anhalten</source>
        <translation>Stop, halt the throw</translation>
    </message>
    <message>
        <source>Hinweis ein- oder ausblenden</source>
        <translation>Show or hide the help text</translation>
    </message>
    <message>
        <source>Ende, Programm beenden</source>
        <translation>Quit, close the program</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Clear the picture</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Bild bei Änderungen anpassen</source>
        <translation>Redraw the picture on every change</translation>
    </message>
    <message>
        <source>gleichförmige Bewegung zeichnen</source>
        <translation>Draw the uniform motion</translation>
    </message>
    <message>
        <source>Fallbewegung zeichnen</source>
        <translation>Draw the free fall</translation>
    </message>
    <message>
        <source>Überlagerung zeichnen</source>
        <translation>Draw the throw, the superposition of both motions</translation>
    </message>
    <message>
        <source>Verbindungslinien zur gleichförmigen Bewegung</source>
        <translation>Connecting lines to the uniform motion</translation>
    </message>
    <message>
        <source>Verbindungslinien zur Fallbewegung</source>
        <translation>Connecting lines to the free fall</translation>
    </message>
    <message>
        <source>Raster zeichnen</source>
        <translation>Draw the grid</translation>
    </message>
    <message>
        <source>gleichf. Geschw.  in cm/s</source>
        <translation>Launch speed in cm/s</translation>
    </message>
    <message>
        <source>Stroboskopblitz nach je 1/100s</source>
        <translation>Strobe flash every 1/100 s</translation>
    </message>
    <message>
        <source>Zeitlupe Faktor</source>
        <translation>Slow-motion factor</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Startwinkel in °</source>
        <translation>Launch angle in&#x202f;°</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Los!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>&amp;Hinweis</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>anpassen bei Änderungen</source>
        <translation>Redraw on changes</translation>
    </message>
    <message>
        <source>gleichförmige Bewegung</source>
        <translation>Uniform motion</translation>
    </message>
    <message>
        <source>Fallbewegung</source>
        <translation>Free fall</translation>
    </message>
    <message>
        <source>Überlagerung</source>
        <translation>Throw</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Nicht genügend Timer verfügbar</source>
        <translation>Not enough timers available</translation>
    </message>
    <message>
        <source>Stroboskopbild</source>
        <translation>Strobe picture</translation>
    </message>
    <message>
        <source>oberer Bildrand</source>
        <translation>Top edge</translation>
    </message>
    <message>
        <source>oberer Bildrand bei %1</source>
        <translation>Top edge at %1</translation>
    </message>
    <message>
        <source>unterer Bildrand</source>
        <translation>Bottom edge</translation>
    </message>
    <message>
        <source>unterer Bildrand bei %1</source>
        <translation>Bottom edge at %1</translation>
    </message>
    <message>
        <source>rechter Bildrand</source>
        <translation>Right edge</translation>
    </message>
    <message>
        <source>rechter Bildrand bei %1</source>
        <translation>Right edge at %1</translation>
    </message>
    <message>
        <source>linker Bildrand</source>
        <translation>Left edge</translation>
    </message>
    <message>
        <source>linker Bildrand bei %1</source>
        <translation>Left edge at %1</translation>
    </message>
    <message>
        <source>Rasterlinie rechts</source>
        <translation>Grid line right</translation>
    </message>
    <message>
        <source>Rasterlinie rechts bei %1 cm</source>
        <translation>Grid line right at %1 cm</translation>
    </message>
    <message>
        <source>Rasterlinie links</source>
        <translation>Grid line left</translation>
    </message>
    <message>
        <source>Rasterlinie links bei %1 cm</source>
        <translation>Grid line left at %1 cm</translation>
    </message>
    <message>
        <source>Rasterlinie oben</source>
        <translation>Grid line above</translation>
    </message>
    <message>
        <source>Rasterlinie oben bei %1 cm</source>
        <translation>Grid line above at %1 cm</translation>
    </message>
    <message>
        <source>Rasterlinie unten</source>
        <translation>Grid line below</translation>
    </message>
    <message>
        <source>Rasterlinie unten bei %1 cm</source>
        <translation>Grid line below at %1 cm</translation>
    </message>
    <message>
        <source>Mausposition</source>
        <translation>Mouse position</translation>
    </message>
    <message>
        <source>Hinweistext, Schieber</source>
        <translation>Help text, scroll bar</translation>
    </message>
    <message>
        <source>Hinweistext, waagrechter Schieber</source>
        <translation>Help text, horizontal scroll bar</translation>
    </message>
    <message>
        <source>Mausposition x %1 cm, y %2 cm</source>
        <translation>Mouse position x %1 cm, y %2 cm</translation>
    </message>
    <message>
        <source>Scheibe des Wurfs</source>
        <translation>Disc of the throw</translation>
    </message>
    <message>
        <source>Scheibe der Fallbewegung</source>
        <translation>Disc of the free fall</translation>
    </message>
    <message>
        <source>Scheibe der gleichförmigen Bewegung</source>
        <translation>Disc of the uniform motion</translation>
    </message>
    <message>
        <source>Scheibe des Wurfs mit Luftwiderstand</source>
        <translation>Disc of the throw with air resistance</translation>
    </message>
</context>
<context>
    <name>Ueber</name>
    <message>
        <source>Über Parabolix</source>
        <translation>About Parabolix</translation>
    </message>
    <message>
        <source>Parabolix %1</source>
        <translation>Parabolix %1</translation>
    </message>
    <message>
        <source>Ein Unterrichtsprogramm: Es zeigt einen Wurf als Überlagerung einer gleichförmigen Bewegung in Abwurfrichtung und eines freien Falls.</source>
        <translation>A teaching program: it shows a throw as the superposition of a uniform motion in the launch direction and a free fall.</translation>
    </message>
    <message>
        <source>Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).</source>
        <translation>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Verwendete Bibliotheken:</source>
        <translation>Libraries used:</translation>
    </message>
</context>
<context>
    <name>Umgebungsdialog</name>
    <message>
        <source>Umgebung</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>Fallbeschleunigung</source>
        <translation>Gravity</translation>
    </message>
    <message>
        <source>Erde (981 cm/s²)</source>
        <translation>Earth (981 cm/s²)</translation>
    </message>
    <message>
        <source>Mond (162 cm/s²)</source>
        <translation>Moon (162 cm/s²)</translation>
    </message>
    <message>
        <source>Mars (371 cm/s²)</source>
        <translation>Mars (371 cm/s²)</translation>
    </message>
    <message>
        <source>Jupiter (2479 cm/s²)</source>
        <translation>Jupiter (2479 cm/s²)</translation>
    </message>
    <message>
        <source>eigener Wert in cm/s²:</source>
        <translation>own value in cm/s²:</translation>
    </message>
    <message>
        <source>1 bis 10000</source>
        <translation>1 to 10000</translation>
    </message>
    <message>
        <source>Luftwiderstand</source>
        <translation>Air resistance</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Tischtennisball (2,7 g, 40 mm)</source>
        <translation>Table-tennis ball (2.7 g, 40 mm)</translation>
    </message>
    <message>
        <source>Tennisball (58 g, 67 mm)</source>
        <translation>Tennis ball (58 g, 67 mm)</translation>
    </message>
    <message>
        <source>Fußball (430 g, 220 mm)</source>
        <translation>Football (430 g, 220 mm)</translation>
    </message>
    <message>
        <source>Federball (5 g, 66 mm)</source>
        <translation>Shuttlecock (5 g, 66 mm)</translation>
    </message>
    <message>
        <source>eigener Wert k in 1/m:</source>
        <translation>own value k in 1/m:</translation>
    </message>
    <message>
        <source>eigener Ball:</source>
        <translation>own ball:</translation>
    </message>
    <message>
        <source>Masse in g</source>
        <translation>mass in g</translation>
    </message>
    <message>
        <source>Durchmesser in mm</source>
        <translation>diameter in mm</translation>
    </message>
    <message>
        <source>c_w</source>
        <translation>c_w</translation>
    </message>
    <message>
        <source>k = –</source>
        <translation>k = –</translation>
    </message>
    <message>
        <source>k = %1 1/m, mehr als %2</source>
        <translation>k = %1 1/m, more than %2</translation>
    </message>
    <message>
        <source>k = %1 1/m</source>
        <translation>k = %1 1/m</translation>
    </message>
    <message>
        <source>über 0 bis 10</source>
        <translation>above 0, up to 10</translation>
    </message>
</context>
<context>
    <name>Vektorbild</name>
    <message>
        <source>Maßstab 1 : %1</source>
        <translation>Scale 1 : %1</translation>
    </message>
    <message>
        <source>Vektorgrafik speichern</source>
        <translation>Save vector graphics</translation>
    </message>
    <message>
        <source>parabolix.pdf</source>
        <translation>picture.pdf</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf);;SVG-Grafik (*.svg)</source>
        <translation>PDF document (*.pdf);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Erlaubt sind Filme in MP4, MOV, M4V, 3GP, MKV, WebM und AVI.</source>
        <translation>Films in MP4, MOV, M4V, 3GP, MKV, WebM and AVI are allowed.</translation>
    </message>
    <message>
        <source>Für den Film ist nicht genug Speicher frei.</source>
        <translation>There is not enough free memory for the film.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Film, den Parabolix lesen kann. </source>
        <translation>The file is not a film Parabolix can read. </translation>
    </message>
    <message>
        <source>Die Datei ist im Format „%1“. </source>
        <translation>The file is in the format “%1”. </translation>
    </message>
    <message>
        <source>Der Film lässt sich nicht lesen (%1).</source>
        <translation>The film cannot be read (%1).</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Bildspur.</source>
        <translation>The file holds no video track.</translation>
    </message>
    <message>
        <source>Der Film ist als „%1“ kodiert; erlaubt sind H.264, HEVC, VP8, VP9, AV1, MPEG-4 Part 2 und Motion JPEG.</source>
        <translation>The film is coded as “%1”; H.264, HEVC, VP8, VP9, AV1, MPEG-4 Part 2 and Motion JPEG are allowed.</translation>
    </message>
    <message>
        <source>Der Film ist %1 × %2 Pixel groß; erlaubt sind höchstens %3 × %3.</source>
        <translation>The film is %1 × %2 pixels; at most %3 × %3 are allowed.</translation>
    </message>
    <message>
        <source>Der Film nennt keine Bildgröße.</source>
        <translation>The film states no frame size.</translation>
    </message>
    <message>
        <source>Der Film ist länger als %1 Minuten.</source>
        <translation>The film is longer than %1 minutes.</translation>
    </message>
    <message>
        <source>Der Film nennt keine Zeitbasis.</source>
        <translation>The film states no time base.</translation>
    </message>
    <message>
        <source>Für diesen Film fehlt der Decoder.</source>
        <translation>The decoder for this film is missing.</translation>
    </message>
    <message>
        <source>Der Film lässt sich nicht dekodieren (%1).</source>
        <translation>The film cannot be decoded (%1).</translation>
    </message>
    <message>
        <source>Der Film hat zu viele Bilder.</source>
        <translation>The film has too many frames.</translation>
    </message>
    <message>
        <source>Der Film enthält kein lesbares Bild.</source>
        <translation>The film holds no readable frame.</translation>
    </message>
    <message>
        <source>Die Datei ist nicht zum Lesen geöffnet.</source>
        <translation>The file is not open for reading.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bibliothek, die sich als Filmmodul laden lässt:
%2</source>
        <translation>“%1” is not a library that can be loaded as the film module:
%2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Filmmodul von Parabolix.</source>
        <translation>“%1” is not a film module of Parabolix.</translation>
    </message>
    <message>
        <source>Das Filmmodul „%1“ gehört zu einer anderen Version von Parabolix. Programm und Modul müssen aus demselben Paket stammen.</source>
        <translation>The film module “%1” belongs to another version of Parabolix. The program and the module must come from the same package.</translation>
    </message>
    <message>
        <source>Das Filmmodul konnte nicht geladen werden:
%1

Sind die Bibliotheken von FFmpeg installiert?</source>
        <translation>The film module could not be loaded:
%1

Are FFmpeg&apos;s libraries installed?</translation>
    </message>
    <message>
        <source>Das Filmmodul wurde nicht gefunden. Gesucht:
%1</source>
        <translation>The film module was not found. Looked for:
%1</translation>
    </message>
    <message>
        <source>Video öffnen</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen:
%2</source>
        <translation>The file “%1” cannot be opened:
%2</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht als Film öffnen:
%2</source>
        <translation>“%1” cannot be opened as a film:
%2</translation>
    </message>
    <message>
        <source>&amp;Video öffnen …</source>
        <translation>Open &amp;video …</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mov *.m4v *.webm *.mkv *.avi)</source>
        <translation>Videos (*.mp4 *.mov *.m4v *.webm *.mkv *.avi)</translation>
    </message>
    <message>
        <source>Bild des Films</source>
        <translation>Frame of the film</translation>
    </message>
    <message>
        <source>Dieses Bild lässt sich nicht dekodieren.</source>
        <translation>This frame cannot be decoded.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>&amp;Anfang hier</source>
        <translation>&amp;Start here</translation>
    </message>
    <message>
        <source>&amp;Ende hier</source>
        <translation>&amp;End here</translation>
    </message>
    <message>
        <source>&amp;Zeitlupe der Aufnahme: Faktor</source>
        <translation>Slow &amp;motion of the recording: factor</translation>
    </message>
    <message>
        <source>Jedes &amp;n-te Bild:</source>
        <translation>Every &amp;n-th frame:</translation>
    </message>
    <message>
        <source>Als &amp;Stroboskopbild übernehmen</source>
        <translation>&amp;Take as strobe picture</translation>
    </message>
    <message>
        <source>Der Film bricht ab: Ab Bild %1 fehlen die Bilder.</source>
        <translation>The film breaks off: the frames from frame %1 on are missing.</translation>
    </message>
    <message>
        <source>Kein Film geöffnet.</source>
        <translation>No film open.</translation>
    </message>
    <message>
        <source>Bild %1 von %2 · t = %3 s</source>
        <translation>Frame %1 of %2 · t = %3 s</translation>
    </message>
    <message>
        <source>Noch kein Bild mit Ball: Klicken Sie im Bild auf den Ball.</source>
        <translation>No frame with a ball yet: click on the ball in the frame.</translation>
    </message>
    <message>
        <source>1 Bild mit Ball (t = %1 s)</source>
        <translation>1 frame with a ball (t = %1 s)</translation>
    </message>
    <message>
        <source>%1 Bilder mit Ball (t = %2 s bis %3 s)</source>
        <translation>%1 frames with a ball (t = %2 s to %3 s)</translation>
    </message>
    <message>
        <source>= %1 s</source>
        <translation>= %1 s</translation>
    </message>
    <message>
        <source>Als Stroboskopbild übernehmen</source>
        <translation>Take as strobe picture</translation>
    </message>
    <message>
        <source>Keins der Bilder, die genommen werden (jedes %1. Bild von Bild %2 an), hat einen Punkt auf dem Ball.</source>
        <translation>None of the frames taken (one in %1, from frame %2 on) has a point on the ball.</translation>
    </message>
    <message>
        <source>Die Bilder des Films lassen sich nicht alle dekodieren.</source>
        <translation>Not all of the film&apos;s frames can be decoded.</translation>
    </message>
    <message>
        <source>Ball &amp;verfolgen</source>
        <translation>&amp;Follow ball</translation>
    </message>
    <message>
        <source>Klicken Sie auf den Ball.</source>
        <translation>Click on the ball.</translation>
    </message>
    <message>
        <source>Ball verfolgen</source>
        <translation>Follow ball</translation>
    </message>
    <message>
        <source>Der Ball wird von Bild %1 bis Bild %2 verfolgt.</source>
        <translation>Following the ball from frame %1 to frame %2.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>An dieser Stelle ist kein Ball zu erkennen, der sich bewegt.</source>
        <translation>No moving ball can be seen at this spot.</translation>
    </message>
    <message>
        <source>Die Bilder dieses Films sind zu groß, um den Ball darin zu verfolgen. Setzen Sie die Punkte von Hand.</source>
        <translation>The frames of this film are too large to follow the ball in them. Set the points by hand.</translation>
    </message>
</context>
<context>
    <name>Vorhersage</name>
    <message>
        <source>getroffen</source>
        <translation>on target</translation>
    </message>
    <message>
        <source>%1 cm zu kurz</source>
        <translation>%1 cm too short</translation>
    </message>
    <message>
        <source>%1 cm zu weit</source>
        <translation>%1 cm too far</translation>
    </message>
    <message>
        <source>Vorhersage %1 cm, Wurf %2 cm: %3</source>
        <translation>Prediction %1 cm, throw %2 cm: %3</translation>
    </message>
</context>
<context>
    <name>Vorhersageuebung</name>
    <message>
        <source>Wo trifft der Wurf die Bodenlinie? Klicken Sie auf die Stelle.</source>
        <translation>Where will the throw hit the ground line? Click the spot.</translation>
    </message>
    <message>
        <source>Ergebnis der Vorhersage</source>
        <translation>Result of the prediction</translation>
    </message>
    <message>
        <source>Vorhersage</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <source>Der Wurf landet außerhalb des Bildes. Mit einer größeren Bildhöhe oder einem verschobenen Ursprung passt er hinein.</source>
        <translation>The throw lands outside the picture. A larger picture height or a moved origin brings it in.</translation>
    </message>
</context>
<context>
    <name>Weltfenster</name>
    <message>
        <source>Setze Grenzen nicht verwendet</source>
        <translation>Bounds not set</translation>
    </message>
    <message>
        <source>Lücke im Programm</source>
        <translation>Gap in the program</translation>
    </message>
</context>
<context>
    <name>Winkelweite</name>
    <message>
        <source>größte Weite %1 cm bei %2°</source>
        <translation>largest range %1 cm at %2°</translation>
    </message>
    <message>
        <source>Winkel in °</source>
        <translation>Launch angle in °</translation>
    </message>
    <message>
        <source>Weite in cm</source>
        <translation>Range in cm</translation>
    </message>
    <message>
        <source>Scheitelhöhe in cm</source>
        <translation>Apex height in cm</translation>
    </message>
    <message>
        <source>Flugzeit in s</source>
        <translation>Time of flight in s</translation>
    </message>
    <message>
        <source>Weite Luft in cm</source>
        <translation>Range air in cm</translation>
    </message>
    <message>
        <source>Scheitelhöhe Luft in cm</source>
        <translation>Apex height air in cm</translation>
    </message>
    <message>
        <source>Flugzeit Luft in s</source>
        <translation>Time of flight air in s</translation>
    </message>
</context>
<context>
    <name>Wurflegende</name>
    <message>
        <source>%1  %2 cm/s, %3°</source>
        <translation>%1  %2 cm/s, %3°</translation>
    </message>
    <message>
        <source>, %1 cm hoch</source>
        <translation>, %1 cm high</translation>
    </message>
    <message>
        <source>, g = %1 cm/s²</source>
        <translation>, g = %1 cm/s²</translation>
    </message>
    <message>
        <source>, Luft</source>
        <translation>, air</translation>
    </message>
</context>
<context>
    <name>Wurfvergleich</name>
    <message>
        <source>Wurf &amp;behalten</source>
        <translation>&amp;Keep throw</translation>
    </message>
    <message>
        <source>Behaltene Würfe &amp;entfernen</source>
        <translation>R&amp;emove kept throws</translation>
    </message>
    <message>
        <source>Wurf&amp;schar</source>
        <translation>&amp;Family of throws</translation>
    </message>
    <message>
        <source>Behaltener Wurf %1</source>
        <translation>Kept throw %1</translation>
    </message>
    <message>
        <source>Würfe verglei&amp;chen</source>
        <translation>Compare throws side &amp;by side</translation>
    </message>
    <message>
        <source>&amp;Weite über Winkel …</source>
        <translation>&amp;Range over the angle …</translation>
    </message>
    <message>
        <source>&amp;Ziel treffen</source>
        <translation>Hit a &amp;target</translation>
    </message>
</context>
<context>
    <name>Zielwurf</name>
    <message>
        <source>Winkel zum Ziel</source>
        <translation>Angles to the target</translation>
    </message>
    <message>
        <source>Ergebnis des Wurfs</source>
        <translation>Result of the throw</translation>
    </message>
    <message>
        <source>Klicken Sie auf das Ziel.</source>
        <translation>Click the target.</translation>
    </message>
    <message>
        <source>Ziel treffen</source>
        <translation>Hit a target</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Ziel bei x = %1 cm, y = %2 cm</source>
        <translation>Target at x = %1 cm, y = %2 cm</translation>
    </message>
    <message>
        <source>%1: flach %2°, steil %3°</source>
        <translation>%1: flat %2°, steep %3°</translation>
    </message>
    <message>
        <source>&amp;Flach übernehmen</source>
        <translation>Take the &amp;flat one</translation>
    </message>
    <message>
        <source>&amp;Steil übernehmen</source>
        <translation>Take the &amp;steep one</translation>
    </message>
    <message>
        <source>%1: %2°</source>
        <translation>%1: %2°</translation>
    </message>
    <message>
        <source>&amp;Winkel übernehmen</source>
        <translation>Take the &amp;angle</translation>
    </message>
    <message>
        <source>%1: Ein Ziel hinter dem Start ist mit Winkeln von 0° bis 90° nicht zu erreichen.</source>
        <translation>%1: a target behind the start cannot be reached at angles from 0° to 90°.</translation>
    </message>
    <message>
        <source>%1: Mit höchstens %2 cm/s ist das Ziel nicht zu erreichen.</source>
        <translation>%1: the target cannot be reached at up to %2 cm/s.</translation>
    </message>
    <message>
        <source>Mit %1 cm/s ist das Ziel nicht zu erreichen; nötig sind mindestens %2 cm/s.</source>
        <translation>At %1 cm/s the target cannot be reached; it takes at least %2 cm/s.</translation>
    </message>
    <message>
        <source>&amp;Geschwindigkeit übernehmen</source>
        <translation>Take the &amp;speed</translation>
    </message>
    <message>
        <source>Treffer!</source>
        <translation>Hit!</translation>
    </message>
    <message>
        <source>Das Ziel wurde um %1 cm verfehlt.</source>
        <translation>The throw missed the target by %1 cm.</translation>
    </message>
</context>
</TS>
