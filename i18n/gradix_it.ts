<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About Gradix</source>
        <translation>Informazioni su Gradix</translation>
    </message>
    <message>
        <source>Tessmark Version 5.0</source>
        <translation>Tessmark versione 5.0</translation>
    </message>
    <message>
        <source>Tree: set up, measure</source>
        <translation>Albero: nuova misura</translation>
    </message>
    <message>
        <source>House: measure again</source>
        <translation>Casa: misura di nuovo</translation>
    </message>
    <message>
        <source>F2: take back a point</source>
        <translation>F2: togli un punto</translation>
    </message>
    <message>
        <source>Options: screen size</source>
        <translation>Opzioni: schermo</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>calibration</source>
        <translation>calibrazione</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>Dimensione schermo</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>lo schermo</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>Dim. schermo</translation>
    </message>
    <message>
        <source>Diagonal %.2f in, %.2f px/cm</source>
        <translation>Diagonale %.2f poll, %.2f px/cm</translation>
    </message>
    <message>
        <source>; now: %1</source>
        <translation>; ora: %1</translation>
    </message>
    <message>
        <source>Hold a bank card to the left</source>
        <translation>Tieni una carta bancaria sul</translation>
    </message>
    <message>
        <source>edge; move the blue edge onto</source>
        <translation>bordo sinistro; porta il bordo blu</translation>
    </message>
    <message>
        <source>its right side: tap, or arrows</source>
        <translation>sul suo lato destro: tocca, o</translation>
    </message>
    <message>
        <source>(left/right 1 px, up/down 10).</source>
        <translation>frecce (sx/dx 1 px, su/giù 10).</translation>
    </message>
    <message>
        <source>Enter: OK   Escape: Cancel</source>
        <translation>Invio: OK   Esc: Annulla</translation>
    </message>
    <message>
        <source>edge; tap the card&apos;s right side,</source>
        <translation>bordo sinistro; tocca il suo lato</translation>
    </message>
    <message>
        <source>or put a finger on the blue</source>
        <translation>destro, o metti un dito sul bordo</translation>
    </message>
    <message>
        <source>edge and slide it there.</source>
        <translation>blu e fallo scorrere lì.</translation>
    </message>
    <message>
        <source>Then tap OK, or Cancel.</source>
        <translation>Poi tocca OK, o Annulla.</translation>
    </message>
    <message>
        <source>Hold a bank card to the left edge; tap the card&apos;s right side, or put a finger on the blue edge and slide it there.
Then tap OK, or Cancel.</source>
        <translation>Tieni una carta bancaria sul bordo sinistro; tocca il suo lato destro, o metti un dito sul bordo blu e fallo scorrere lì.
Poi tocca OK, o Annulla.</translation>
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
        <translation>M</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>INCH</source>
        <translation>POLL</translation>
    </message>
    <message>
        <source>FEET</source>
        <translation>PIEDE</translation>
    </message>
    <message>
        <source>MILE</source>
        <translation>MIGLIA</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Caculate Distance from Height</source>
        <translation>Distanza dall&apos;altezza</translation>
    </message>
    <message>
        <source>Caculate Height From Distance</source>
        <translation>Altezza dalla distanza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Select your method</source>
        <translation>Scegli il metodo</translation>
    </message>
    <message>
        <source>Auto Angle</source>
        <translation>Angolo auto</translation>
    </message>
    <message>
        <source>Manual Angle</source>
        <translation>Angolo man.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Enter a number.</source>
        <translation>Inserisci un numero.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <translation>Inserisci un numero tra %1 e %2.</translation>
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
        <translation>%1: nessuno schermo trovato ($DISPLAY e $WAYLAND_DISPLAY non sono impostate); eseguilo headless, per esempio %1 --headless --snapshot %1.png</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>saved %1, but its folder could not be flushed to the disk (%2); the save may be lost if the system stops now</source>
        <translation>%1 salvato, ma la sua cartella non è stata scritta sul disco (%2); il salvataggio può andare perso se il sistema si ferma ora</translation>
    </message>
    <message>
        <source>naming %1</source>
        <translation>dare un nome a %1</translation>
    </message>
    <message>
        <source>making its folder %1</source>
        <translation>creare la cartella %1</translation>
    </message>
    <message>
        <source>writing in its folder %1</source>
        <translation>scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>the new file</source>
        <translation>il nuovo file</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>scrivere %1</translation>
    </message>
    <message>
        <source>creating the lock %1</source>
        <translation>creare il blocco %1</translation>
    </message>
    <message>
        <source>taking the lock %1</source>
        <translation>acquisire il blocco %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>creare %1</translation>
    </message>
    <message>
        <source>flushing %1 to the disk</source>
        <translation>scrivere %1 sul disco</translation>
    </message>
    <message>
        <source>closing %1</source>
        <translation>chiudere %1</translation>
    </message>
    <message>
        <source>putting %1 in place</source>
        <translation>mettere %1 al suo posto</translation>
    </message>
    <message>
        <source>the copy of the damaged file</source>
        <translation>la copia del file danneggiato</translation>
    </message>
    <message>
        <source>opening its folder %1</source>
        <translation>aprire la cartella %1</translation>
    </message>
    <message>
        <source>reading it</source>
        <translation>leggere il file</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>A pocket measuring kit: a true-size ruler, a diagonal ruler, a protractor, a
sight-line height and distance meter and a spirit level on an emulated handheld
screen.
</source>
        <translation>Un kit di misura tascabile: un righello a grandezza reale, un righello in
diagonale, un goniometro, un misuratore di altezza e distanza a linee di mira e
una livella a bolla su uno schermo palmare emulato.
</translation>
    </message>
    <message>
        <source>
  --iio-root DIR        look for the accelerometer in DIR&apos;s iio:device* folders instead of
                        /sys/bus/iio/devices</source>
        <translation>
  --iio-root CARTELLA   cercare l&apos;accelerometro nelle cartelle iio:device* di CARTELLA invece
                        che in /sys/bus/iio/devices</translation>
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
  --headless            funzionare senza finestra, su uno schermo fuori vista
  --script FILE         eseguire FILE, un&apos;azione per riga; - legge lo standard input; in una
                        finestra, poi lasciare a te la finestra
  --snapshot FILE.png   (headless) alla fine, salvare tutto lo schermo come PNG
  --trace FILE          (headless) alla fine, scrivere l&apos;ultimo disegno della vista, un&apos;operazione
                        per riga
  --sound-log FILE      (headless) annotare ogni richiesta di suono invece di riprodurla
  --                    fine delle opzioni: l&apos;argomento seguente è il FILE
  --help                mostrare questo aiuto e uscire
  --version             mostrare la versione e uscire

Azioni dello script: command ID | tap X Y | move X Y | up X Y | keydown VK | keyup VK |
  press N | release N | wait MS | resize W H |
  dialog set ID TEXT | dialog click ID | dialog select ID N | dialog ok | dialog cancel
tap appoggia lo stilo; move lo trascina e up lo solleva. wait fa scorrere i timer.
Uno script sullo standard input viene eseguito riga per riga man mano che le righe arrivano.
Tasti: le frecce spostano l&apos;ultimo punto di misura, F1-F4 sono i tasti hardware 1-4.
FILE diventa il nome del documento, che non ne legge nulla; non occorre che esista.
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [FILE]</source>
        <translation>Uso: %1 [OPZIONE]... [FILE]</translation>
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
  --screen LxA          dimensione iniziale dello schermo palmare in pixel (240x320 se non
                        indicata); poi lo schermo prende la dimensione della sua finestra,
                        cambiata da te o dal desktop (una shell da telefono la massimizza)
  --screen native       usare lo schermo reale come quello del palmare, a tutto schermo, zoom 1
  --zoom N              mostrare ogni pixel dello schermo come N x N pixel (solo finestra)
                        La grandezza reale dei righelli viene da una calibrazione fatta sullo
                        schermo, altrimenti dalla sua dimensione plausibile, altrimenti dalla
                        diagonale salvata, altrimenti da 3.7 pollici; Opzioni &gt; Calibra la
                        rende esatta.
  --overlay             mostrare solo il righello sovrapposto: un righello a grandezza reale
                        su una striscia trasparente sopra le altre finestre, con goniometro a
                        richiesta (Angolo o P); trascinalo, spostalo con le frecce, ruotalo
                        con R o un clic destro, chiudilo con Esc o Chiudi. Opzioni &gt;
                        Sovrapposto lo apre accanto alla finestra
  --touch-size MM       dare a ogni controllo per il dito almeno MM millimetri (da 0 a 20) sul
                        lato corto; 0 li lascia piccoli. Senza l&apos;opzione, uno schermo sotto
                        gli 8 pollici che dichiara la sua dimensione ha 7 mm. Dove la
                        dimensione è ignota (headless, quasi tutti gli schermi virtuali), un
                        pixel conta come 1/96 di pollice
  --theme STILE         light, dark (segni chiari su fondo scuro) o system: la
                        preferenza del desktop, seguita quando cambia (predefinito in una
                        finestra; senza finestra (headless) chiaro se non richiesto)
  --lang CODICE         mostrare i testi nella lingua CODICE (de, fr, es, it, pt_BR, zh_CN, en)
                        invece di quella indicata da LANGUAGE, LC_ALL, LC_MESSAGES o LANG;
                        senza l&apos;opzione le esecuzioni headless sono in inglese
  --registry FILE       tenere le impostazioni in FILE invece che in
</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Level needs an accelerometer, and none was found: </source>
        <translation>La livella richiede un accelerometro, e non ne è stato trovato nessuno: </translation>
    </message>
    <message>
        <source>Reading the level</source>
        <translation>Lettura della livella</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>Tieni fermo...</translation>
    </message>
    <message>
        <source>The screen faces down: turn it up, or stand the phone on an edge.</source>
        <translation>Lo schermo è rivolto in basso: giralo in su, o metti il telefono di taglio.</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the level comes back by itself.</source>
        <translation>L&apos;accelerometro è usato per la rotazione automatica dello schermo. Blocca la rotazione (impostazione rapida di Phosh) per liberarlo; la livella torna da sola.</translation>
    </message>
    <message>
        <source>Calibrate: lay the phone down, or stand it on its edge, and tap.</source>
        <translation>Calibra: appoggia il telefono in piano, o di taglio, e tocca.</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>Ruotalo di 180 gradi sul posto e tocca di nuovo.</translation>
    </message>
    <message>
        <source>Held: tap to release.</source>
        <translation>Bloccato: tocca per sbloccare.</translation>
    </message>
    <message>
        <source>Held: tap or button 2 releases.</source>
        <translation>Bloccato: tocco o tasto 2 sblocca.</translation>
    </message>
    <message>
        <source>Tap to hold the reading. Calibrate: lay it down, tap Calibrate, turn it 180 degrees, tap again.</source>
        <translation>Tocca per bloccare la lettura. Calibra: appoggialo, tocca Calibra, ruotalo di 180 gradi, tocca di nuovo.</translation>
    </message>
    <message>
        <source>Tap or button 1 holds the reading, button 2 releases it.</source>
        <translation>Tocco o tasto 1 blocca la lettura, tasto 2 la sblocca.</translation>
    </message>
    <message>
        <source>Edge:</source>
        <translation>Bordo:</translation>
    </message>
    <message>
        <source>Tilt x:</source>
        <translation>Incl. x:</translation>
    </message>
    <message>
        <source>Tilt y:</source>
        <translation>Incl. y:</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>Nessuna lettura: </translation>
    </message>
    <message>
        <source>Level: --</source>
        <translation>Livella: --</translation>
    </message>
    <message>
        <source>: the reading has no direction (every axis reads zero)</source>
        <translation>: la lettura non ha direzione (ogni asse legge zero)</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(?)</source>
        <translation>Altezza(%.2f%s)-&gt;Distanza(?)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height</source>
        <translation>Distanza(%.2f%s)-&gt;Altezza</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(%.2f%s)</source>
        <translation>Altezza(%.2f%s)-&gt;Distanza(%.2f%s)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height(%.2f%s)</source>
        <translation>Distanza(%.2f%s)-&gt;Altezza(%.2f%s)</translation>
    </message>
    <message>
        <source>Angle:%.2f(T=%.2f&quot;,B=%.2f&quot;)</source>
        <translation>Angolo:%.2f(A=%.2f&quot;,B=%.2f&quot;)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>About and Help</source>
        <translation>Informazioni e aiuto</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>Dimensione schermo</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Tilt sight</source>
        <translation>Mirino a inclinazione</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livella</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sovrapposto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Open</name>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome:</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova &apos;%1 --help&apos; per maggiori informazioni.</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>il nome del file è vuoto</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: name one file at most</source>
        <translation>argomento inatteso &apos;%1&apos;: indicare al massimo un file</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opzione non riconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un argomento</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;</source>
        <translation>valore &apos;%1&apos; non valido per l&apos;opzione &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--snapshot, --trace and --sound-log need --headless</source>
        <translation>--snapshot, --trace e --sound-log richiedono --headless</translation>
    </message>
    <message>
        <source>--overlay shows a window over the desktop; it cannot run --headless</source>
        <translation>--overlay mostra una finestra sopra il desktop; non può funzionare con --headless</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Add New, title &quot;%1&quot;, Keep above: Force.</source>
        <translation>Per tenerlo in primo piano: Impostazioni di sistema &gt; Gestione delle finestre &gt; Regole delle finestre &gt; Aggiungi nuova, titolo «%1», Mantieni sopra: Forza.</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Import, and choose %1.</source>
        <translation>Per tenerlo in primo piano: Impostazioni di sistema &gt; Gestione delle finestre &gt; Regole delle finestre &gt; Importa, e scegli %1.</translation>
    </message>
    <message>
        <source>To keep it on top: press Alt+Space on it and choose Always on Top.</source>
        <translation>Per tenerlo in primo piano: premi Alt+Spazio su di esso e scegli Sempre in primo piano.</translation>
    </message>
    <message>
        <source>To keep it above tiled windows, add to sway&apos;s config: </source>
        <translation>Per tenerlo sopra le finestre affiancate, aggiungi alla configurazione di sway: </translation>
    </message>
    <message>
        <source>This desktop decides what stays on top; it may cover the overlay.</source>
        <translation>Questo desktop decide cosa resta in primo piano; può coprire il righello sovrapposto.</translation>
    </message>
    <message>
        <source>the overlay needs a display, and a headless run has none</source>
        <translation>il righello sovrapposto ha bisogno di uno schermo, e un&apos;esecuzione headless non ne ha</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the first line is not &quot;Windows Registry Editor Version 5.00&quot;</source>
        <translation>la prima riga non è &quot;Windows Registry Editor Version 5.00&quot;</translation>
    </message>
    <message>
        <source>a UTF-16 file that ends in half a character</source>
        <translation>un file UTF-16 che termina a metà di un carattere</translation>
    </message>
    <message>
        <source>a key without its closing bracket</source>
        <translation>una chiave senza la parentesi di chiusura</translation>
    </message>
    <message>
        <source>a value before the first key</source>
        <translation>un valore prima della prima chiave</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3) nor at %4 more line(s); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>il file di registro %1 non si può leggere alla riga %2 (%3) né in altre %4 riga/righe; ciò che non si può leggere viene ignorato, e una copia del file viene conservata prima della prossima scrittura</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>il file di registro %1 non si può leggere alla riga %2 (%3); ciò che non si può leggere viene ignorato, e una copia del file viene conservata prima della prossima scrittura</translation>
    </message>
    <message>
        <source>the registry file %1 is not a regular file; the settings there cannot be read, and will not be saved</source>
        <translation>il file di registro %1 non è un file regolare; le impostazioni che contiene non si possono leggere e non verranno salvate</translation>
    </message>
    <message>
        <source>the registry file %1 has &quot;%2&quot; in its name, which %3 keeps for the lock and the temporary files it makes beside a registry file; the settings there cannot be read, and will not be saved</source>
        <translation>il file di registro %1 ha &quot;%2&quot; nel nome, che %3 riserva al blocco e ai file temporanei che crea accanto a un file di registro; le impostazioni che contiene non si possono leggere e non verranno salvate</translation>
    </message>
    <message>
        <source>no folder to keep the settings in: neither XDG_CONFIG_HOME nor HOME is an absolute path to a folder, and the password database gives user %1 no home folder that exists; the settings cannot be read or saved: name a registry file with --registry FILE</source>
        <translation>nessuna cartella in cui tenere le impostazioni: né XDG_CONFIG_HOME né HOME è un percorso assoluto verso una cartella, e il database delle password non dà all&apos;utente %1 alcuna cartella home esistente; le impostazioni non si possono leggere né salvare: indicare un file di registro con --registry FILE</translation>
    </message>
    <message>
        <source>there is not memory enough to read the registry file %1; its settings are not used</source>
        <translation>memoria insufficiente per leggere il file di registro %1; le sue impostazioni non vengono usate</translation>
    </message>
    <message>
        <source>the registry file %1 is read-only; the settings are not saved</source>
        <translation>il file di registro %1 è di sola lettura; le impostazioni non vengono salvate</translation>
    </message>
    <message>
        <source>another program has held the lock %1 on the registry file %2 for more than %3 s; the settings are not saved</source>
        <translation>un altro programma tiene il blocco %1 sul file di registro %2 da più di %3 s; le impostazioni non vengono salvate</translation>
    </message>
    <message>
        <source>there is not memory enough to save the registry file %1; the settings are not saved</source>
        <translation>memoria insufficiente per salvare il file di registro %1; le impostazioni non vengono salvate</translation>
    </message>
    <message>
        <source>cannot save %1: %2: %3</source>
        <translation>impossibile salvare %1: %2: %3</translation>
    </message>
    <message>
        <source>kept a copy of the damaged registry file %1 as %2 before rewriting it</source>
        <translation>conservata una copia del file di registro danneggiato %1 come %2 prima di riscriverlo</translation>
    </message>
    <message>
        <source>bad hexadecimal bytes</source>
        <translation>byte esadecimali non validi</translation>
    </message>
    <message>
        <source>a bad hex(type) prefix</source>
        <translation>un prefisso hex(tipo) non valido</translation>
    </message>
    <message>
        <source>a bad dword number</source>
        <translation>un numero dword non valido</translation>
    </message>
    <message>
        <source>an unfinished string</source>
        <translation>una stringa non terminata</translation>
    </message>
    <message>
        <source>an unknown kind of value</source>
        <translation>un tipo di valore sconosciuto</translation>
    </message>
    <message>
        <source>neither a key nor a value</source>
        <translation>né una chiave né un valore</translation>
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
        <translation>poll %d</translation>
    </message>
    <message>
        <source>%d inch</source>
        <translation>%d poll</translation>
    </message>
</context>
<context>
    <name>Screen Set</name>
    <message>
        <source>This display reports %1 inches. Draw the rulers for %2 inches?</source>
        <translation>Questo schermo dichiara %1 pollici. Disegnare i righelli per %2 pollici?</translation>
    </message>
    <message>
        <source>Gradix Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>IMPOSTA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Standard 3.5 inch</source>
        <translation>Standard 3.5 poll</translation>
    </message>
    <message>
        <source>Standard 3.7 inch</source>
        <translation>Standard 3.7 poll</translation>
    </message>
    <message>
        <source>Standard 3.8 inch</source>
        <translation>Standard 3.8 poll</translation>
    </message>
    <message>
        <source>Standard 4.0 inch</source>
        <translation>Standard 4.0 poll</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Altra misura</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Dimensione schermo</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>script line %1: %2</source>
        <translation>riga %1 dello script: %2</translation>
    </message>
    <message>
        <source>cannot write the snapshot &apos;%1&apos;</source>
        <translation>impossibile scrivere l&apos;istantanea &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write the trace &apos;%1&apos;</source>
        <translation>impossibile scrivere la traccia &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the stylus is up: &apos;tap X Y&apos; puts it down before &apos;move&apos; and &apos;up&apos;</source>
        <translation>lo stilo è sollevato: &apos;tap X Y&apos; lo appoggia prima di &apos;move&apos; e &apos;up&apos;</translation>
    </message>
    <message>
        <source>the program has no window to act on</source>
        <translation>il programma non ha alcuna finestra su cui agire</translation>
    </message>
    <message>
        <source>cannot read the script &apos;%1&apos;</source>
        <translation>impossibile leggere lo script &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no dialog is open</source>
        <translation>nessuna finestra di dialogo è aperta</translation>
    </message>
    <message>
        <source>a dialog is open; only &apos;dialog&apos; lines act on it</source>
        <translation>è aperta una finestra di dialogo; solo le righe &apos;dialog&apos; agiscono su di essa</translation>
    </message>
    <message>
        <source>&apos;dialog %1&apos; needs a control id</source>
        <translation>&apos;dialog %1&apos; richiede l&apos;identificativo di un controllo</translation>
    </message>
    <message>
        <source>the dialog has no control %1</source>
        <translation>la finestra di dialogo non ha il controllo %1</translation>
    </message>
    <message>
        <source>control %1 is disabled</source>
        <translation>il controllo %1 è disattivato</translation>
    </message>
    <message>
        <source>control %1 takes no typed text</source>
        <translation>il controllo %1 non accetta testo digitato</translation>
    </message>
    <message>
        <source>control %1 is not a button</source>
        <translation>il controllo %1 non è un pulsante</translation>
    </message>
    <message>
        <source>control %1 is not a list</source>
        <translation>il controllo %1 non è un elenco</translation>
    </message>
    <message>
        <source>list %1 has entries 0 to %2</source>
        <translation>l&apos;elenco %1 ha le voci da 0 a %2</translation>
    </message>
    <message>
        <source>unknown dialog action &apos;%1&apos;: use set, click, select, ok or cancel</source>
        <translation>azione di dialogo sconosciuta &apos;%1&apos;: usare set, click, select, ok o cancel</translation>
    </message>
    <message>
        <source>the file dialog is closed</source>
        <translation>la finestra di dialogo dei file è chiusa</translation>
    </message>
    <message>
        <source>the file dialog takes &apos;set %1 NAME&apos;, ok or cancel, not &apos;%2&apos;</source>
        <translation>la finestra di dialogo dei file accetta &apos;set %1 NAME&apos;, ok o cancel, non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a command id from 0 to 65535</source>
        <translation>un identificativo di comando da 0 a 65535</translation>
    </message>
    <message>
        <source>two whole numbers X Y</source>
        <translation>due numeri interi X Y</translation>
    </message>
    <message>
        <source>a virtual key from 1 to 0xFE</source>
        <translation>un tasto virtuale da 1 a 0xFE</translation>
    </message>
    <message>
        <source>a button number from 1 to 4</source>
        <translation>un numero di pulsante da 1 a 4</translation>
    </message>
    <message>
        <source>milliseconds from 0 to 3600000</source>
        <translation>millisecondi da 0 a 3600000</translation>
    </message>
    <message>
        <source>a width and a height from 64 to 8192</source>
        <translation>una larghezza e un&apos;altezza da 64 a 8192</translation>
    </message>
    <message>
        <source>&apos;dialog&apos; needs an action: set, click, select, ok or cancel</source>
        <translation>&apos;dialog&apos; richiede un&apos;azione: set, click, select, ok o cancel</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos;</source>
        <translation>azione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes %2</source>
        <translation>&apos;%1&apos; richiede %2</translation>
    </message>
</context>
<context>
    <name>Sensor</name>
    <message>
        <source>no accelerometer: cannot list %1 (%2)</source>
        <translation>nessun accelerometro: impossibile elencare %1 (%2)</translation>
    </message>
    <message>
        <source>no accelerometer under %1: no iio:device* there has in_accel_x_raw, in_accel_y_raw, in_accel_z_raw and in_accel_scale</source>
        <translation>nessun accelerometro in %1: nessun iio:device* lì ha in_accel_x_raw, in_accel_y_raw, in_accel_z_raw e in_accel_scale</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 non è un numero</translation>
    </message>
    <message>
        <source>%1: the scale is zero</source>
        <translation>%1: la scala è zero</translation>
    </message>
    <message>
        <source>is not three rows of three numbers, like &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</source>
        <translation>non è tre righe di tre numeri, come &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</translation>
    </message>
    <message>
        <source>flattens the reading: its determinant is zero</source>
        <translation>appiattisce la lettura: il suo determinante è zero</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>longer than an attribute can be</source>
        <translation>più lungo di quanto possa essere un attributo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>创建注册表失败</source>
        <translation>Impossibile salvare le impostazioni</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 non ha %2</translation>
    </message>
    <message>
        <source>sounds are off: %1</source>
        <translation>i suoni sono disattivati: %1</translation>
    </message>
</context>
<context>
    <name>TiltSight</name>
    <message>
        <source>Tilt sight needs an accelerometer, and none was found: </source>
        <translation>Il mirino a inclinazione richiede un accelerometro, e non ne è stato trovato nessuno: </translation>
    </message>
    <message>
        <source>Sighting with the tilt sensor</source>
        <translation>Mira con il sensore di inclinazione</translation>
    </message>
    <message>
        <source>Set up the known length with the tree button first.</source>
        <translation>Prima imposta la lunghezza nota con il pulsante albero.</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>Tieni fermo...</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the angle comes back by itself.</source>
        <translation>L&apos;accelerometro è usato per la rotazione automatica dello schermo. Blocca la rotazione (impostazione rapida di Phosh) per liberarlo; l&apos;angolo torna da solo.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top and tap. Then its foot the same way; Undo takes the last angle back.</source>
        <translation>Mira la cima dell&apos;oggetto lungo il bordo superiore e tocca. Poi la sua base allo stesso modo; Annulla toglie l&apos;ultimo angolo.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top: tap or button 1. Then its foot the same way; button 2 takes the last back.</source>
        <translation>Mira la cima dell&apos;oggetto lungo il bordo superiore: tocco o tasto 1. Poi la sua base allo stesso modo; il tasto 2 toglie l&apos;ultimo.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot and tap; Undo takes the top back.</source>
        <translation>Mira la base dell&apos;oggetto lungo il bordo superiore e tocca; Annulla toglie la cima.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot: tap or button 1; button 2 takes the top back.</source>
        <translation>Mira la base dell&apos;oggetto lungo il bordo superiore: tocco o tasto 1; il tasto 2 toglie la cima.</translation>
    </message>
    <message>
        <source>Undo takes the foot back.</source>
        <translation>Annulla toglie la base.</translation>
    </message>
    <message>
        <source>Button 2 takes the foot back.</source>
        <translation>Il tasto 2 toglie la base.</translation>
    </message>
    <message>
        <source>Level: lay the phone flat, screen up, and tap.</source>
        <translation>Azzera: appoggia il telefono in piano, schermo in su, e tocca.</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>Ruotalo di 180 gradi sul posto e tocca di nuovo.</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>Nessuna lettura: </translation>
    </message>
    <message>
        <source>Tilt: </source>
        <translation>Inclinazione: </translation>
    </message>
    <message>
        <source>Top: </source>
        <translation>Cima: </translation>
    </message>
    <message>
        <source>Foot: </source>
        <translation>Base: </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
        <translation>metro</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>poll</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>piede</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>miglio</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>Swipe down here to leave full screen</source>
        <translation>Scorri in basso qui per uscire dallo schermo intero</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the largest zoom that fits is %1</source>
        <translation>lo zoom più grande che ci sta è %1</translation>
    </message>
    <message>
        <source>even zoom 1 does not fit: choose a smaller --screen, or --screen native</source>
        <translation>nemmeno lo zoom 1 ci sta: scegliere un --screen più piccolo, o --screen native</translation>
    </message>
    <message>
        <source>screen %1 at zoom %2 needs a window of %3 pixels, larger than the %4 display; %5</source>
        <translation>lo schermo %1 con zoom %2 richiede una finestra di %3 pixel, più grande dello schermo di %4; %5</translation>
    </message>
</context>
</TS>
