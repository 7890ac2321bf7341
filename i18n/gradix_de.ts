<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About Gradix</source>
        <translation>Über Gradix</translation>
    </message>
    <message>
        <source>Tessmark Version 5.0</source>
        <translation>Tessmark Version 5.0</translation>
    </message>
    <message>
        <source>Tree: set up, measure</source>
        <translation>Baum: neue Messung</translation>
    </message>
    <message>
        <source>House: measure again</source>
        <translation>Haus: erneut messen</translation>
    </message>
    <message>
        <source>F2: take back a point</source>
        <translation>F2: Punkt zurück</translation>
    </message>
    <message>
        <source>Options: screen size</source>
        <translation>Optionen: Bildschirm</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>Anzeigegröße</translation>
    </message>
    <message>
        <source>Diagonal %.2f in, %.2f px/cm</source>
        <translation>Diagonale %.2f Zoll, %.2f px/cm</translation>
    </message>
    <message>
        <source>; now: %1</source>
        <translation>; jetzt: %1</translation>
    </message>
    <message>
        <source>Hold a bank card to the left</source>
        <translation>Bankkarte an den linken Rand</translation>
    </message>
    <message>
        <source>edge; move the blue edge onto</source>
        <translation>halten; blaue Kante an ihre</translation>
    </message>
    <message>
        <source>its right side: tap, or arrows</source>
        <translation>rechte Seite: tippen oder Pfeile</translation>
    </message>
    <message>
        <source>(left/right 1 px, up/down 10).</source>
        <translation>(links/rechts 1 px, auf/ab 10).</translation>
    </message>
    <message>
        <source>Enter: OK   Escape: Cancel</source>
        <translation>Enter: OK   Esc: Abbruch</translation>
    </message>
    <message>
        <source>edge; tap the card&apos;s right side,</source>
        <translation>halten; rechte Kartenseite tippen</translation>
    </message>
    <message>
        <source>or put a finger on the blue</source>
        <translation>oder die blaue Kante mit dem</translation>
    </message>
    <message>
        <source>edge and slide it there.</source>
        <translation>Finger dorthin schieben.</translation>
    </message>
    <message>
        <source>Then tap OK, or Cancel.</source>
        <translation>Dann OK oder Abbruch tippen.</translation>
    </message>
    <message>
        <source>Hold a bank card to the left edge; tap the card&apos;s right side, or put a finger on the blue edge and slide it there.
Then tap OK, or Cancel.</source>
        <translation>Bankkarte an den linken Rand halten; rechte Kartenseite tippen oder die blaue Kante mit dem Finger dorthin schieben.
Dann OK oder Abbruch tippen.</translation>
    </message>
</context>
<context>
    <name>Configure</name>
    <message>
        <source>CM</source>
        <translation>CM</translation>
    </message>
    <message>
        <source>METER</source>
        <translation>METER</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>INCH</source>
        <translation>ZOLL</translation>
    </message>
    <message>
        <source>FEET</source>
        <translation>FUSS</translation>
    </message>
    <message>
        <source>MILE</source>
        <translation>MEILE</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Caculate Distance from Height</source>
        <translation>Entfernung aus Höhe berechnen</translation>
    </message>
    <message>
        <source>Caculate Height From Distance</source>
        <translation>Höhe aus Entfernung berechnen</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Ergebnis in</translation>
    </message>
    <message>
        <source>Select your method</source>
        <translation>Methode wählen</translation>
    </message>
    <message>
        <source>Auto Angle</source>
        <translation>Auto-Winkel</translation>
    </message>
    <message>
        <source>Manual Angle</source>
        <translation>Hand-Winkel</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Ob.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Enter a number.</source>
        <translation>Bitte eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <translation>Bitte eine Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display found ($DISPLAY and $WAYLAND_DISPLAY are unset); run headless instead, e.g. %1 --headless --snapshot %1.png</source>
        <translation>%1: kein Bildschirm gefunden ($DISPLAY und $WAYLAND_DISPLAY sind nicht gesetzt); stattdessen headless starten, z. B. %1 --headless --snapshot %1.png</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>saved %1, but its folder could not be flushed to the disk (%2); the save may be lost if the system stops now</source>
        <translation>%1 gespeichert, aber der Ordner der Datei konnte nicht auf den Datenträger geschrieben werden (%2); hält das System jetzt an, kann die Speicherung verloren gehen</translation>
    </message>
    <message>
        <source>naming %1</source>
        <translation>%1 benennen</translation>
    </message>
    <message>
        <source>making its folder %1</source>
        <translation>den Ordner %1 anlegen</translation>
    </message>
    <message>
        <source>writing in its folder %1</source>
        <translation>im Ordner %1 schreiben</translation>
    </message>
    <message>
        <source>the new file</source>
        <translation>die neue Datei</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>%1 schreiben</translation>
    </message>
    <message>
        <source>creating the lock %1</source>
        <translation>die Sperre %1 anlegen</translation>
    </message>
    <message>
        <source>taking the lock %1</source>
        <translation>die Sperre %1 setzen</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>%1 anlegen</translation>
    </message>
    <message>
        <source>flushing %1 to the disk</source>
        <translation>%1 auf den Datenträger schreiben</translation>
    </message>
    <message>
        <source>closing %1</source>
        <translation>%1 schließen</translation>
    </message>
    <message>
        <source>putting %1 in place</source>
        <translation>%1 an ihren Platz setzen</translation>
    </message>
    <message>
        <source>the copy of the damaged file</source>
        <translation>die Kopie der beschädigten Datei</translation>
    </message>
    <message>
        <source>opening its folder %1</source>
        <translation>den Ordner %1 öffnen</translation>
    </message>
    <message>
        <source>reading it</source>
        <translation>die Datei lesen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>A pocket measuring kit: a true-size ruler, a diagonal ruler, a protractor, a
sight-line height and distance meter and a spirit level on an emulated handheld
screen.
</source>
        <translation>Ein Messbesteck für die Tasche: ein Lineal in wahrer Größe, ein Diagonal-Lineal,
ein Winkelmesser, ein Höhen- und Entfernungsmesser mit Visierlinien und eine
Wasserwaage auf einem nachgebildeten Handheld-Bildschirm.
</translation>
    </message>
    <message>
        <source>
  --iio-root DIR        look for the accelerometer in DIR&apos;s iio:device* folders instead of
                        /sys/bus/iio/devices</source>
        <translation>
  --iio-root ORDNER     den Beschleunigungssensor in den iio:device*-Ordnern von ORDNER suchen
                        statt in /sys/bus/iio/devices</translation>
    </message>
    <message>
        <source>
  --headless            run without a window, on an offscreen screen
  --script FILE         act out FILE, one action a line; - reads standard input; in a
                        window, then leave the window to you
  --snapshot FILE.png   (headless) at the end, save the whole screen as a PNG
  --trace FILE          (headless) at the end, write the view&apos;s last paint, one operation a line
  --sound-log FILE      (headless) log each sound request instead of playing it
  --                    end of options: the next argument is the FILE
  --help                show this help and exit
  --version             show the version and exit

Script actions: command ID | tap X Y | move X Y | up X Y | keydown VK | keyup VK |
  press N | release N | wait MS | resize W H |
  dialog set ID TEXT | dialog click ID | dialog select ID N | dialog ok | dialog cancel
A tap puts the stylus down; move drags it and up lifts it. wait runs the program&apos;s timers.
A script on standard input is acted on line by line as the lines arrive.
Keys: arrows move the newest measuring point, F1-F4 are the hardware buttons 1-4.
FILE becomes the name of the document, which reads nothing from it; it need not exist.
</source>
        <translation>
  --headless            ohne Fenster laufen, auf einem Bildschirm im Speicher
  --script DATEI        DATEI ausführen, eine Aktion je Zeile; - liest die Standardeingabe;
                        im Fenster danach das Fenster Ihnen überlassen
  --snapshot DATEI.png  (headless) am Ende den ganzen Bildschirm als PNG speichern
  --trace DATEI         (headless) am Ende das letzte Zeichnen der Ansicht schreiben, eine
                        Operation je Zeile
  --sound-log DATEI     (headless) jede Tonanforderung protokollieren statt sie abzuspielen
  --                    Ende der Optionen: das nächste Argument ist die DATEI
  --help                diese Hilfe zeigen und beenden
  --version             die Version zeigen und beenden

Skript-Aktionen: command ID | tap X Y | move X Y | up X Y | keydown VK | keyup VK |
  press N | release N | wait MS | resize W H |
  dialog set ID TEXT | dialog click ID | dialog select ID N | dialog ok | dialog cancel
tap setzt den Stift auf; move zieht ihn und up hebt ihn. wait lässt die Zeitgeber laufen.
Ein Skript auf der Standardeingabe wird Zeile für Zeile ausgeführt, wie die Zeilen kommen.
Tasten: die Pfeile verschieben den neuesten Messpunkt, F1-F4 sind die Gerätetasten 1-4.
DATEI wird der Name des Dokuments, das nichts aus ihr liest; sie muss nicht existieren.
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [FILE]</source>
        <translation>Aufruf: %1 [OPTION]... [DATEI]</translation>
    </message>
    <message>
        <source>
  --screen WxH          starting size of the handheld screen in pixels (default 240x320);
                        the screen then takes the size of its window, resized by you or
                        the desktop (a phone shell maximizes it)
  --screen native       use the real screen as the handheld&apos;s, full screen, zoom 1
  --zoom N              show each screen pixel as N x N desktop pixels (window only)
                        The rulers&apos; true size comes from a calibration made on the display,
                        else the display&apos;s own plausible size, else the stored diagonal,
                        else 3.7 inches; Options &gt; Calibrate makes it exact.
  --overlay             show only the overlay: a true-size ruler on a see-through strip
                        above the other windows, with a protractor on demand (Angle or P);
                        drag it, nudge it with the arrows, turn it with R or a right click,
                        end it with Escape or Close. Options &gt; Overlay opens it beside the
                        window
  --touch-size MM       make every control a finger uses at least MM millimetres (0 to 20)
                        on its shorter side; 0 keeps the controls small. Without it, a
                        display under 8 inches that reports its size gets 7 mm. Where the
                        size is unknown (headless, most virtual displays) a screen pixel
                        counts as 1/96 inch
  --theme STYLE         light, dark (light marks on a dark ground) or system: the
                        desktop&apos;s preference, followed while it changes (default in a
                        window; headless runs are light unless told)
  --lang CODE           show the texts in language CODE (de, fr, es, it, pt_BR, zh_CN, en)
                        instead of the one that LANGUAGE, LC_ALL, LC_MESSAGES or LANG names;
                        headless runs are English without it
  --registry FILE       keep the settings in FILE instead of
</source>
        <translation>
  --screen BxH          Anfangsgröße des Handheld-Bildschirms in Pixeln (Vorgabe 240x320);
                        danach nimmt der Bildschirm die Größe seines Fensters an, wie Sie
                        oder die Arbeitsumgebung es ändern (eine Telefon-Shell maximiert es)
  --screen native       den echten Bildschirm als den des Handhelds nutzen, Vollbild, Zoom 1
  --zoom N              jedes Bildschirmpixel als N x N Pixel des Desktops zeigen (nur Fenster)
                        Die wahre Größe der Lineale kommt aus einer Kalibrierung auf diesem
                        Bildschirm, sonst aus seiner eigenen plausiblen Größe, sonst aus der
                        gespeicherten Diagonale, sonst 3.7 Zoll; Optionen &gt; Kalibrieren macht
                        sie genau.
  --overlay             nur das Overlay zeigen: ein Lineal in wahrer Größe auf einem
                        durchsichtigen Streifen über den anderen Fenstern, auf Wunsch mit
                        Winkelmesser (Winkel oder P); ziehen, mit den Pfeilen verschieben, mit
                        R oder Rechtsklick drehen, mit Escape oder Schließen beenden.
                        Optionen &gt; Overlay öffnet es neben dem Fenster
  --touch-size MM       jedes Bedienelement für den Finger an seiner kürzeren Seite mindestens
                        MM Millimeter groß machen (0 bis 20); 0 lässt sie klein. Ohne die
                        Option bekommt ein Bildschirm unter 8 Zoll, der seine Größe meldet,
                        7 mm. Wo die Größe unbekannt ist (headless, die meisten virtuellen
                        Bildschirme), zählt ein Bildschirmpixel als 1/96 Zoll
  --theme STIL          light, dark (helle Striche auf dunklem Grund) oder system: die
                        Vorliebe der Arbeitsumgebung, auch wenn sie sich ändert (Vorgabe im
                        Fenster; headless hell, wenn nicht anders verlangt)
  --lang CODE           die Texte in der Sprache CODE zeigen (de, fr, es, it, pt_BR, zh_CN, en)
                        statt in der von LANGUAGE, LC_ALL, LC_MESSAGES oder LANG genannten;
                        headless ohne die Option auf Englisch
  --registry DATEI      die Einstellungen in DATEI halten statt in
</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Level needs an accelerometer, and none was found: </source>
        <translation>Die Wasserwaage braucht einen Beschleunigungssensor, es wurde keiner gefunden: </translation>
    </message>
    <message>
        <source>Reading the level</source>
        <translation>Wasserwaage wird abgelesen</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>Still halten...</translation>
    </message>
    <message>
        <source>The screen faces down: turn it up, or stand the phone on an edge.</source>
        <translation>Der Bildschirm zeigt nach unten: umdrehen oder das Telefon auf eine Kante stellen.</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the level comes back by itself.</source>
        <translation>Der Beschleunigungssensor dient gerade der automatischen Bilddrehung. Die Drehung sperren (Schnelleinstellung von Phosh) gibt ihn frei; die Wasserwaage kommt von selbst zurück.</translation>
    </message>
    <message>
        <source>Calibrate: lay the phone down, or stand it on its edge, and tap.</source>
        <translation>Kalibrieren: das Telefon hinlegen oder auf die Kante stellen und tippen.</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>Am selben Platz um 180 Grad drehen und erneut tippen.</translation>
    </message>
    <message>
        <source>Held: tap to release.</source>
        <translation>Gehalten: tippen zum Lösen.</translation>
    </message>
    <message>
        <source>Held: tap or button 2 releases.</source>
        <translation>Gehalten: Tippen oder Taste 2 löst.</translation>
    </message>
    <message>
        <source>Tap to hold the reading. Calibrate: lay it down, tap Calibrate, turn it 180 degrees, tap again.</source>
        <translation>Tippen hält den Messwert. Kalibrieren: hinlegen, Kalibrieren tippen, um 180 Grad drehen, erneut tippen.</translation>
    </message>
    <message>
        <source>Tap or button 1 holds the reading, button 2 releases it.</source>
        <translation>Tippen oder Taste 1 hält den Messwert, Taste 2 löst ihn.</translation>
    </message>
    <message>
        <source>Edge:</source>
        <translation>Kante:</translation>
    </message>
    <message>
        <source>Tilt x:</source>
        <translation>Neigung x:</translation>
    </message>
    <message>
        <source>Tilt y:</source>
        <translation>Neigung y:</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>Kein Messwert: </translation>
    </message>
    <message>
        <source>Level: --</source>
        <translation>Wasserwaage: --</translation>
    </message>
    <message>
        <source>: the reading has no direction (every axis reads zero)</source>
        <translation>: der Messwert hat keine Richtung (jede Achse liest null)</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(?)</source>
        <translation>Höhe(%.2f%s)-&gt;Entfernung(?)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height</source>
        <translation>Entfernung(%.2f%s)-&gt;Höhe</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(%.2f%s)</source>
        <translation>Höhe(%.2f%s)-&gt;Entfernung(%.2f%s)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height(%.2f%s)</source>
        <translation>Entfernung(%.2f%s)-&gt;Höhe(%.2f%s)</translation>
    </message>
    <message>
        <source>Angle:%.2f(T=%.2f&quot;,B=%.2f&quot;)</source>
        <translation>Winkel:%.2f(O=%.2f&quot;,U=%.2f&quot;)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About and Help</source>
        <translation>Info und Hilfe</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Tilt sight</source>
        <translation>Neigungsvisier</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Wasserwaage</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Open</name>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>&apos;%1 --help&apos; zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>der Dateiname ist leer</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: name one file at most</source>
        <translation>unerwartetes Argument &apos;%1&apos;: höchstens eine Datei angeben</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>Option &apos;%1&apos; verlangt ein Argument</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;</source>
        <translation>ungültiger Wert &apos;%1&apos; für Option &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--snapshot, --trace and --sound-log need --headless</source>
        <translation>--snapshot, --trace und --sound-log verlangen --headless</translation>
    </message>
    <message>
        <source>--overlay shows a window over the desktop; it cannot run --headless</source>
        <translation>--overlay zeigt ein Fenster über dem Desktop; es kann nicht mit --headless laufen</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Add New, title &quot;%1&quot;, Keep above: Force.</source>
        <translation>Damit es oben bleibt: Systemeinstellungen &gt; Fensterverwaltung &gt; Fensterregeln &gt; Neu hinzufügen, Titel „%1“, Im Vordergrund halten: Erzwingen.</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Import, and choose %1.</source>
        <translation>Damit es oben bleibt: Systemeinstellungen &gt; Fensterverwaltung &gt; Fensterregeln &gt; Importieren und %1 wählen.</translation>
    </message>
    <message>
        <source>To keep it on top: press Alt+Space on it and choose Always on Top.</source>
        <translation>Damit es oben bleibt: darauf Alt+Leertaste drücken und „Immer im Vordergrund“ wählen.</translation>
    </message>
    <message>
        <source>To keep it above tiled windows, add to sway&apos;s config: </source>
        <translation>Damit es über gekachelten Fenstern bleibt, in die Konfiguration von sway eintragen: </translation>
    </message>
    <message>
        <source>This desktop decides what stays on top; it may cover the overlay.</source>
        <translation>Diese Arbeitsumgebung bestimmt, was oben bleibt; sie kann das Overlay verdecken.</translation>
    </message>
    <message>
        <source>the overlay needs a display, and a headless run has none</source>
        <translation>das Overlay braucht einen Bildschirm, und ein headless-Lauf hat keinen</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the first line is not &quot;Windows Registry Editor Version 5.00&quot;</source>
        <translation>die erste Zeile ist nicht &quot;Windows Registry Editor Version 5.00&quot;</translation>
    </message>
    <message>
        <source>a UTF-16 file that ends in half a character</source>
        <translation>eine UTF-16-Datei, die mitten in einem Zeichen endet</translation>
    </message>
    <message>
        <source>a key without its closing bracket</source>
        <translation>ein Schlüssel ohne schließende Klammer</translation>
    </message>
    <message>
        <source>a value before the first key</source>
        <translation>ein Wert vor dem ersten Schlüssel</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3) nor at %4 more line(s); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>die Registry-Datei %1 ist in Zeile %2 (%3) und in %4 weiteren Zeile(n) nicht lesbar; was nicht lesbar ist, wird übergangen, und vor dem nächsten Schreiben wird eine Kopie der Datei aufbewahrt</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>die Registry-Datei %1 ist in Zeile %2 nicht lesbar (%3); was nicht lesbar ist, wird übergangen, und vor dem nächsten Schreiben wird eine Kopie der Datei aufbewahrt</translation>
    </message>
    <message>
        <source>the registry file %1 is not a regular file; the settings there cannot be read, and will not be saved</source>
        <translation>die Registry-Datei %1 ist keine reguläre Datei; die Einstellungen darin können nicht gelesen werden und werden nicht gespeichert</translation>
    </message>
    <message>
        <source>the registry file %1 has &quot;%2&quot; in its name, which %3 keeps for the lock and the temporary files it makes beside a registry file; the settings there cannot be read, and will not be saved</source>
        <translation>die Registry-Datei %1 hat &quot;%2&quot; im Namen, was %3 für die Sperre und die temporären Dateien freihält, die es neben einer Registry-Datei anlegt; die Einstellungen darin können nicht gelesen werden und werden nicht gespeichert</translation>
    </message>
    <message>
        <source>no folder to keep the settings in: neither XDG_CONFIG_HOME nor HOME is an absolute path to a folder, and the password database gives user %1 no home folder that exists; the settings cannot be read or saved: name a registry file with --registry FILE</source>
        <translation>kein Ordner für die Einstellungen: weder XDG_CONFIG_HOME noch HOME ist ein absoluter Pfad zu einem Ordner, und die Passwortdatenbank nennt für Benutzer %1 keinen vorhandenen Home-Ordner; die Einstellungen können weder gelesen noch gespeichert werden: eine Registry-Datei mit --registry DATEI angeben</translation>
    </message>
    <message>
        <source>there is not memory enough to read the registry file %1; its settings are not used</source>
        <translation>nicht genug Speicher, um die Registry-Datei %1 zu lesen; ihre Einstellungen werden nicht verwendet</translation>
    </message>
    <message>
        <source>the registry file %1 is read-only; the settings are not saved</source>
        <translation>die Registry-Datei %1 ist schreibgeschützt; die Einstellungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>another program has held the lock %1 on the registry file %2 for more than %3 s; the settings are not saved</source>
        <translation>ein anderes Programm hält die Sperre %1 auf der Registry-Datei %2 seit mehr als %3 s; die Einstellungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>there is not memory enough to save the registry file %1; the settings are not saved</source>
        <translation>nicht genug Speicher, um die Registry-Datei %1 zu speichern; die Einstellungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>cannot save %1: %2: %3</source>
        <translation>%1 kann nicht gespeichert werden: %2: %3</translation>
    </message>
    <message>
        <source>kept a copy of the damaged registry file %1 as %2 before rewriting it</source>
        <translation>vor dem Neuschreiben eine Kopie der beschädigten Registry-Datei %1 als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>bad hexadecimal bytes</source>
        <translation>fehlerhafte hexadezimale Bytes</translation>
    </message>
    <message>
        <source>a bad hex(type) prefix</source>
        <translation>ein fehlerhaftes hex(Typ)-Präfix</translation>
    </message>
    <message>
        <source>a bad dword number</source>
        <translation>eine fehlerhafte dword-Zahl</translation>
    </message>
    <message>
        <source>an unfinished string</source>
        <translation>eine nicht abgeschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>an unknown kind of value</source>
        <translation>eine unbekannte Art von Wert</translation>
    </message>
    <message>
        <source>neither a key nor a value</source>
        <translation>weder ein Schlüssel noch ein Wert</translation>
    </message>
</context>
<context>
    <name>Ruler</name>
    <message>
        <source>%d cm</source>
        <translation>%d cm</translation>
    </message>
    <message>
        <source>inch %d</source>
        <translation>Zoll %d</translation>
    </message>
    <message>
        <source>%d inch</source>
        <translation>%d Zoll</translation>
    </message>
</context>
<context>
    <name>Screen Set</name>
    <message>
        <source>This display reports %1 inches. Draw the rulers for %2 inches?</source>
        <translation>Dieser Bildschirm meldet %1 Zoll. Die Lineale für %2 Zoll zeichnen?</translation>
    </message>
    <message>
        <source>Gradix Setting</source>
        <translation>Gradix-Einstellung</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SETZEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRUCH</translation>
    </message>
    <message>
        <source>Standard 3.5 inch</source>
        <translation>Standard 3.5 Zoll</translation>
    </message>
    <message>
        <source>Standard 3.7 inch</source>
        <translation>Standard 3.7 Zoll</translation>
    </message>
    <message>
        <source>Standard 3.8 inch</source>
        <translation>Standard 3.8 Zoll</translation>
    </message>
    <message>
        <source>Standard 4.0 inch</source>
        <translation>Standard 4.0 Zoll</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Bildschirmgröße</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>script line %1: %2</source>
        <translation>Skriptzeile %1: %2</translation>
    </message>
    <message>
        <source>cannot write the snapshot &apos;%1&apos;</source>
        <translation>die Bildschirmaufnahme &apos;%1&apos; kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write the trace &apos;%1&apos;</source>
        <translation>die Aufzeichnung &apos;%1&apos; kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the stylus is up: &apos;tap X Y&apos; puts it down before &apos;move&apos; and &apos;up&apos;</source>
        <translation>der Stift ist oben: &apos;tap X Y&apos; setzt ihn vor &apos;move&apos; und &apos;up&apos; auf</translation>
    </message>
    <message>
        <source>the program has no window to act on</source>
        <translation>das Programm hat kein Fenster, auf das es wirken könnte</translation>
    </message>
    <message>
        <source>cannot read the script &apos;%1&apos;</source>
        <translation>das Skript &apos;%1&apos; kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>no dialog is open</source>
        <translation>kein Dialog ist offen</translation>
    </message>
    <message>
        <source>a dialog is open; only &apos;dialog&apos; lines act on it</source>
        <translation>ein Dialog ist offen; nur &apos;dialog&apos;-Zeilen wirken auf ihn</translation>
    </message>
    <message>
        <source>&apos;dialog %1&apos; needs a control id</source>
        <translation>&apos;dialog %1&apos; braucht die ID eines Steuerelements</translation>
    </message>
    <message>
        <source>the dialog has no control %1</source>
        <translation>der Dialog hat kein Steuerelement %1</translation>
    </message>
    <message>
        <source>control %1 is disabled</source>
        <translation>Steuerelement %1 ist deaktiviert</translation>
    </message>
    <message>
        <source>control %1 takes no typed text</source>
        <translation>Steuerelement %1 nimmt keinen getippten Text an</translation>
    </message>
    <message>
        <source>control %1 is not a button</source>
        <translation>Steuerelement %1 ist keine Schaltfläche</translation>
    </message>
    <message>
        <source>control %1 is not a list</source>
        <translation>Steuerelement %1 ist keine Liste</translation>
    </message>
    <message>
        <source>list %1 has entries 0 to %2</source>
        <translation>Liste %1 hat die Einträge 0 bis %2</translation>
    </message>
    <message>
        <source>unknown dialog action &apos;%1&apos;: use set, click, select, ok or cancel</source>
        <translation>unbekannte Dialogaktion &apos;%1&apos;: set, click, select, ok oder cancel verwenden</translation>
    </message>
    <message>
        <source>the file dialog is closed</source>
        <translation>der Dateidialog ist geschlossen</translation>
    </message>
    <message>
        <source>the file dialog takes &apos;set %1 NAME&apos;, ok or cancel, not &apos;%2&apos;</source>
        <translation>der Dateidialog nimmt &apos;set %1 NAME&apos;, ok oder cancel, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a command id from 0 to 65535</source>
        <translation>eine Befehls-ID von 0 bis 65535</translation>
    </message>
    <message>
        <source>two whole numbers X Y</source>
        <translation>zwei ganze Zahlen X Y</translation>
    </message>
    <message>
        <source>a virtual key from 1 to 0xFE</source>
        <translation>eine virtuelle Taste von 1 bis 0xFE</translation>
    </message>
    <message>
        <source>a button number from 1 to 4</source>
        <translation>eine Tastennummer von 1 bis 4</translation>
    </message>
    <message>
        <source>milliseconds from 0 to 3600000</source>
        <translation>Millisekunden von 0 bis 3600000</translation>
    </message>
    <message>
        <source>a width and a height from 64 to 8192</source>
        <translation>eine Breite und eine Höhe von 64 bis 8192</translation>
    </message>
    <message>
        <source>&apos;dialog&apos; needs an action: set, click, select, ok or cancel</source>
        <translation>&apos;dialog&apos; braucht eine Aktion: set, click, select, ok oder cancel</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos;</source>
        <translation>unbekannte Aktion &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes %2</source>
        <translation>&apos;%1&apos; erwartet %2</translation>
    </message>
</context>
<context>
    <name>Sensor</name>
    <message>
        <source>no accelerometer: cannot list %1 (%2)</source>
        <translation>kein Beschleunigungssensor: %1 lässt sich nicht auflisten (%2)</translation>
    </message>
    <message>
        <source>no accelerometer under %1: no iio:device* there has in_accel_x_raw, in_accel_y_raw, in_accel_z_raw and in_accel_scale</source>
        <translation>kein Beschleunigungssensor unter %1: kein iio:device* dort hat in_accel_x_raw, in_accel_y_raw, in_accel_z_raw und in_accel_scale</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: the scale is zero</source>
        <translation>%1: der Skalenfaktor ist null</translation>
    </message>
    <message>
        <source>is not three rows of three numbers, like &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</source>
        <translation>ist nicht drei Zeilen zu je drei Zahlen wie &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</translation>
    </message>
    <message>
        <source>flattens the reading: its determinant is zero</source>
        <translation>bildet die Messwerte flach ab: ihre Determinante ist null</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>longer than an attribute can be</source>
        <translation>länger, als ein Attribut sein kann</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>创建注册表失败</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 hat kein %2</translation>
    </message>
    <message>
        <source>sounds are off: %1</source>
        <translation>Töne sind aus: %1</translation>
    </message>
</context>
<context>
    <name>TiltSight</name>
    <message>
        <source>Tilt sight needs an accelerometer, and none was found: </source>
        <translation>Das Neigungsvisier braucht einen Beschleunigungssensor, es wurde keiner gefunden: </translation>
    </message>
    <message>
        <source>Sighting with the tilt sensor</source>
        <translation>Anvisieren mit dem Neigungssensor</translation>
    </message>
    <message>
        <source>Set up the known length with the tree button first.</source>
        <translation>Zuerst die bekannte Länge mit dem Baum-Knopf einrichten.</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>Still halten...</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the angle comes back by itself.</source>
        <translation>Der Beschleunigungssensor dient gerade der automatischen Bilddrehung. Die Drehung sperren (Schnelleinstellung von Phosh) gibt ihn frei; der Winkel kommt von selbst zurück.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top and tap. Then its foot the same way; Undo takes the last angle back.</source>
        <translation>Entlang der Oberkante die Spitze des Objekts anvisieren und tippen. Dann ebenso seinen Fuß; Zurück nimmt den letzten Winkel zurück.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top: tap or button 1. Then its foot the same way; button 2 takes the last back.</source>
        <translation>Entlang der Oberkante die Spitze des Objekts anvisieren: Tippen oder Taste 1. Dann ebenso seinen Fuß; Taste 2 nimmt den letzten zurück.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot and tap; Undo takes the top back.</source>
        <translation>Entlang der Oberkante den Fuß des Objekts anvisieren und tippen; Zurück nimmt die Spitze zurück.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot: tap or button 1; button 2 takes the top back.</source>
        <translation>Entlang der Oberkante den Fuß des Objekts anvisieren: Tippen oder Taste 1; Taste 2 nimmt die Spitze zurück.</translation>
    </message>
    <message>
        <source>Undo takes the foot back.</source>
        <translation>Zurück nimmt den Fuß zurück.</translation>
    </message>
    <message>
        <source>Button 2 takes the foot back.</source>
        <translation>Taste 2 nimmt den Fuß zurück.</translation>
    </message>
    <message>
        <source>Level: lay the phone flat, screen up, and tap.</source>
        <translation>Abgleich: das Telefon flach hinlegen, Bildschirm nach oben, und tippen.</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>Am selben Platz um 180 Grad drehen und erneut tippen.</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>Kein Messwert: </translation>
    </message>
    <message>
        <source>Tilt: </source>
        <translation>Neigung: </translation>
    </message>
    <message>
        <source>Top: </source>
        <translation>Spitze: </translation>
    </message>
    <message>
        <source>Foot: </source>
        <translation>Fuß: </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>Meile</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>Swipe down here to leave full screen</source>
        <translation>Hier nach unten wischen beendet den Vollbildmodus</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the largest zoom that fits is %1</source>
        <translation>der größte passende Zoom ist %1</translation>
    </message>
    <message>
        <source>even zoom 1 does not fit: choose a smaller --screen, or --screen native</source>
        <translation>selbst Zoom 1 passt nicht: einen kleineren --screen wählen, oder --screen native</translation>
    </message>
    <message>
        <source>screen %1 at zoom %2 needs a window of %3 pixels, larger than the %4 display; %5</source>
        <translation>Bildschirm %1 mit Zoom %2 braucht ein Fenster von %3 Pixeln, größer als die Anzeige mit %4; %5</translation>
    </message>
</context>
</TS>
