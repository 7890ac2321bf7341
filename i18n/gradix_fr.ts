<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About Gradix</source>
        <translation>À propos de Gradix</translation>
    </message>
    <message>
        <source>Tessmark Version 5.0</source>
        <translation>Tessmark version 5.0</translation>
    </message>
    <message>
        <source>Tree: set up, measure</source>
        <translation>Arbre : régler, mesurer</translation>
    </message>
    <message>
        <source>House: measure again</source>
        <translation>Maison : remesurer</translation>
    </message>
    <message>
        <source>F2: take back a point</source>
        <translation>F2 : retirer un point</translation>
    </message>
    <message>
        <source>Options: screen size</source>
        <translation>Options : taille d&apos;écran</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>calibration</source>
        <translation>étalonnage</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>Taille d&apos;écran</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>l&apos;écran</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>Taille écran</translation>
    </message>
    <message>
        <source>Diagonal %.2f in, %.2f px/cm</source>
        <translation>Diagonale %.2f po, %.2f px/cm</translation>
    </message>
    <message>
        <source>; now: %1</source>
        <translation> ; actuel : %1</translation>
    </message>
    <message>
        <source>Hold a bank card to the left</source>
        <translation>Tenez une carte bancaire au</translation>
    </message>
    <message>
        <source>edge; move the blue edge onto</source>
        <translation>bord gauche ; amenez le bord bleu</translation>
    </message>
    <message>
        <source>its right side: tap, or arrows</source>
        <translation>sur son côté droit : touchez,</translation>
    </message>
    <message>
        <source>(left/right 1 px, up/down 10).</source>
        <translation>ou flèches (g/d 1 px, h/b 10).</translation>
    </message>
    <message>
        <source>Enter: OK   Escape: Cancel</source>
        <translation>Entrée : OK   Échap : Annuler</translation>
    </message>
    <message>
        <source>edge; tap the card&apos;s right side,</source>
        <translation>bord gauche ; touchez son côté</translation>
    </message>
    <message>
        <source>or put a finger on the blue</source>
        <translation>droit, ou posez un doigt sur le</translation>
    </message>
    <message>
        <source>edge and slide it there.</source>
        <translation>bord bleu et faites-le glisser.</translation>
    </message>
    <message>
        <source>Then tap OK, or Cancel.</source>
        <translation>Puis touchez OK, ou Annuler.</translation>
    </message>
    <message>
        <source>Hold a bank card to the left edge; tap the card&apos;s right side, or put a finger on the blue edge and slide it there.
Then tap OK, or Cancel.</source>
        <translation>Tenez une carte bancaire au bord gauche ; touchez son côté droit, ou posez un doigt sur le bord bleu et faites-le glisser.
Puis touchez OK, ou Annuler.</translation>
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
        <translation>MÈTRE</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>INCH</source>
        <translation>POUCE</translation>
    </message>
    <message>
        <source>FEET</source>
        <translation>PIED</translation>
    </message>
    <message>
        <source>MILE</source>
        <translation>MILLE</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Caculate Distance from Height</source>
        <translation>Distance d&apos;après la hauteur</translation>
    </message>
    <message>
        <source>Caculate Height From Distance</source>
        <translation>Hauteur d&apos;après la distance</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Haut.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Select your method</source>
        <translation>Choisissez la méthode</translation>
    </message>
    <message>
        <source>Auto Angle</source>
        <translation>Angle auto</translation>
    </message>
    <message>
        <source>Manual Angle</source>
        <translation>Angle manuel</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sup.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inf.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Enter a number.</source>
        <translation>Saisissez un nombre.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <translation>Saisissez un nombre entre %1 et %2.</translation>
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
        <translation>%1 : aucun affichage trouvé ($DISPLAY et $WAYLAND_DISPLAY ne sont pas définies) ; lancez-le plutôt en headless, par exemple %1 --headless --snapshot %1.png</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>saved %1, but its folder could not be flushed to the disk (%2); the save may be lost if the system stops now</source>
        <translation>%1 enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque (%2) ; l&apos;enregistrement peut être perdu si le système s&apos;arrête maintenant</translation>
    </message>
    <message>
        <source>naming %1</source>
        <translation>nommer %1</translation>
    </message>
    <message>
        <source>making its folder %1</source>
        <translation>créer le dossier %1</translation>
    </message>
    <message>
        <source>writing in its folder %1</source>
        <translation>écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>the new file</source>
        <translation>le nouveau fichier</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>écrire %1</translation>
    </message>
    <message>
        <source>creating the lock %1</source>
        <translation>créer le verrou %1</translation>
    </message>
    <message>
        <source>taking the lock %1</source>
        <translation>prendre le verrou %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>créer %1</translation>
    </message>
    <message>
        <source>flushing %1 to the disk</source>
        <translation>écrire %1 sur le disque</translation>
    </message>
    <message>
        <source>closing %1</source>
        <translation>fermer %1</translation>
    </message>
    <message>
        <source>putting %1 in place</source>
        <translation>mettre %1 en place</translation>
    </message>
    <message>
        <source>the copy of the damaged file</source>
        <translation>la copie du fichier endommagé</translation>
    </message>
    <message>
        <source>opening its folder %1</source>
        <translation>ouvrir le dossier %1</translation>
    </message>
    <message>
        <source>reading it</source>
        <translation>lire le fichier</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>A pocket measuring kit: a true-size ruler, a diagonal ruler, a protractor, a
sight-line height and distance meter and a spirit level on an emulated handheld
screen.
</source>
        <translation>Une trousse de mesure de poche : une règle en vraie grandeur, une règle en
diagonale, un rapporteur, un télémètre de hauteur et de distance par lignes de
visée et un niveau à bulle sur un écran d&apos;appareil de poche émulé.
</translation>
    </message>
    <message>
        <source>
  --iio-root DIR        look for the accelerometer in DIR&apos;s iio:device* folders instead of
                        /sys/bus/iio/devices</source>
        <translation>
  --iio-root DOSSIER    chercher l&apos;accéléromètre dans les dossiers iio:device* de DOSSIER au
                        lieu de /sys/bus/iio/devices</translation>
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
  --headless            fonctionner sans fenêtre, sur un écran hors affichage
  --script FICHIER      jouer FICHIER, une action par ligne ; - lit l&apos;entrée standard ; dans
                        une fenêtre, laisser ensuite la fenêtre à l&apos;utilisateur
  --snapshot FICHIER.png (headless) à la fin, enregistrer tout l&apos;écran en PNG
  --trace FICHIER       (headless) à la fin, écrire le dernier dessin de la vue, une
                        opération par ligne
  --sound-log FICHIER   (headless) noter chaque demande de son au lieu de la jouer
  --                    fin des options : l&apos;argument suivant est le FICHIER
  --help                afficher cette aide et quitter
  --version             afficher la version et quitter

Actions de script : command ID | tap X Y | move X Y | up X Y | keydown VK | keyup VK |
  press N | release N | wait MS | resize W H |
  dialog set ID TEXT | dialog click ID | dialog select ID N | dialog ok | dialog cancel
tap pose le stylet ; move le fait glisser et up le lève. wait fait tourner les minuteries.
Un script sur l&apos;entrée standard est joué ligne par ligne, à mesure que les lignes arrivent.
Touches : les flèches déplacent le dernier point de mesure, F1-F4 sont les boutons 1-4.
FICHIER devient le nom du document, qui n&apos;en lit rien ; il n&apos;a pas besoin d&apos;exister.
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [FILE]</source>
        <translation>Utilisation : %1 [OPTION]... [FICHIER]</translation>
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
  --screen LxH          taille de départ de l&apos;écran de poche en pixels (240x320 par défaut) ;
                        l&apos;écran prend ensuite la taille de sa fenêtre, redimensionnée par
                        vous ou par le bureau (un shell de téléphone l&apos;agrandit)
  --screen native       utiliser l&apos;écran réel comme celui de l&apos;appareil, plein écran, zoom 1
  --zoom N              montrer chaque pixel de l&apos;écran en N x N pixels du bureau (fenêtre)
                        La vraie grandeur des règles vient d&apos;un étalonnage fait sur l&apos;écran,
                        sinon de la taille plausible qu&apos;il annonce, sinon de la diagonale
                        enregistrée, sinon de 3.7 pouces ; Options &gt; Étalonner la rend exacte.
  --overlay             ne montrer que la superposition : une règle en vraie grandeur sur une
                        bande transparente au-dessus des autres fenêtres, avec un rapporteur
                        à la demande (Angle ou P) ; la faire glisser, la pousser avec les
                        flèches, la tourner avec R ou un clic droit, la fermer avec Échap ou
                        Fermer. Options &gt; Superposition l&apos;ouvre à côté de la fenêtre
  --touch-size MM       donner à chaque commande pour le doigt au moins MM millimètres (0 à
                        20) sur son petit côté ; 0 les laisse petites. Sans cette option, un
                        écran de moins de 8 pouces qui annonce sa taille a 7 mm. Là où la
                        taille est inconnue (headless, la plupart des écrans virtuels), un
                        pixel compte pour 1/96 de pouce
  --theme STYLE         light, dark (traits clairs sur fond sombre) ou system : la
                        préférence du bureau, suivie quand elle change (par défaut dans une
                        fenêtre ; sans fenêtre (headless), clair sauf demande)
  --lang CODE           montrer les textes dans la langue CODE (de, fr, es, it, pt_BR, zh_CN,
                        en) au lieu de celle que nomment LANGUAGE, LC_ALL, LC_MESSAGES ou
                        LANG ; sans elle, les exécutions headless sont en anglais
  --registry FICHIER    garder les réglages dans FICHIER au lieu de
</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Level needs an accelerometer, and none was found: </source>
        <translation>Le niveau a besoin d&apos;un accéléromètre, et aucun n&apos;a été trouvé : </translation>
    </message>
    <message>
        <source>Reading the level</source>
        <translation>Lecture du niveau</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>Ne bougez plus...</translation>
    </message>
    <message>
        <source>The screen faces down: turn it up, or stand the phone on an edge.</source>
        <translation>L&apos;écran est tourné vers le bas : retournez-le, ou posez le téléphone sur un bord.</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the level comes back by itself.</source>
        <translation>L&apos;accéléromètre sert à la rotation automatique de l&apos;écran. Verrouillez la rotation (réglage rapide de Phosh) pour le libérer ; le niveau revient de lui-même.</translation>
    </message>
    <message>
        <source>Calibrate: lay the phone down, or stand it on its edge, and tap.</source>
        <translation>Étalonner : posez le téléphone à plat, ou sur son bord, et touchez.</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>Tournez-le de 180 degrés sur place, et touchez à nouveau.</translation>
    </message>
    <message>
        <source>Held: tap to release.</source>
        <translation>Figé : touchez pour libérer.</translation>
    </message>
    <message>
        <source>Held: tap or button 2 releases.</source>
        <translation>Figé : toucher ou bouton 2 libère.</translation>
    </message>
    <message>
        <source>Tap to hold the reading. Calibrate: lay it down, tap Calibrate, turn it 180 degrees, tap again.</source>
        <translation>Touchez pour figer la mesure. Étalonner : posez-le, touchez Étalonner, tournez-le de 180 degrés, touchez à nouveau.</translation>
    </message>
    <message>
        <source>Tap or button 1 holds the reading, button 2 releases it.</source>
        <translation>Toucher ou bouton 1 fige la mesure, bouton 2 la libère.</translation>
    </message>
    <message>
        <source>Edge:</source>
        <translation>Bord :</translation>
    </message>
    <message>
        <source>Tilt x:</source>
        <translation>Inclin. x :</translation>
    </message>
    <message>
        <source>Tilt y:</source>
        <translation>Inclin. y :</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Figé</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>Aucune mesure : </translation>
    </message>
    <message>
        <source>Level: --</source>
        <translation>Niveau : --</translation>
    </message>
    <message>
        <source>: the reading has no direction (every axis reads zero)</source>
        <translation> : la mesure n&apos;a pas de direction (chaque axe lit zéro)</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(?)</source>
        <translation>Hauteur(%.2f%s)-&gt;Distance(?)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height</source>
        <translation>Distance(%.2f%s)-&gt;Hauteur</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(%.2f%s)</source>
        <translation>Hauteur(%.2f%s)-&gt;Distance(%.2f%s)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height(%.2f%s)</source>
        <translation>Distance(%.2f%s)-&gt;Hauteur(%.2f%s)</translation>
    </message>
    <message>
        <source>Angle:%.2f(T=%.2f&quot;,B=%.2f&quot;)</source>
        <translation>Angle:%.2f(H=%.2f&quot;,B=%.2f&quot;)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>About and Help</source>
        <translation>À propos et aide</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>Taille d&apos;écran</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Tilt sight</source>
        <translation>Visée inclinée</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Open</name>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom :</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez &apos;%1 --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>le nom de fichier est vide</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: name one file at most</source>
        <translation>argument inattendu &apos;%1&apos; : indiquez un fichier au plus</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;option &apos;%1&apos; nécessite un argument</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;</source>
        <translation>valeur &apos;%1&apos; invalide pour l&apos;option &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--snapshot, --trace and --sound-log need --headless</source>
        <translation>--snapshot, --trace et --sound-log nécessitent --headless</translation>
    </message>
    <message>
        <source>--overlay shows a window over the desktop; it cannot run --headless</source>
        <translation>--overlay affiche une fenêtre au-dessus du bureau ; il ne peut pas s&apos;exécuter avec --headless</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Add New, title &quot;%1&quot;, Keep above: Force.</source>
        <translation>Pour la garder au premier plan : Configuration du système &gt; Gestion des fenêtres &gt; Règles de fenêtres &gt; Ajouter, titre « %1 », Garder au-dessus : Forcer.</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Import, and choose %1.</source>
        <translation>Pour la garder au premier plan : Configuration du système &gt; Gestion des fenêtres &gt; Règles de fenêtres &gt; Importer, et choisissez %1.</translation>
    </message>
    <message>
        <source>To keep it on top: press Alt+Space on it and choose Always on Top.</source>
        <translation>Pour la garder au premier plan : appuyez sur Alt+Espace et choisissez Toujours au premier plan.</translation>
    </message>
    <message>
        <source>To keep it above tiled windows, add to sway&apos;s config: </source>
        <translation>Pour la garder au-dessus des fenêtres en mosaïque, ajoutez à la configuration de sway : </translation>
    </message>
    <message>
        <source>This desktop decides what stays on top; it may cover the overlay.</source>
        <translation>Ce bureau décide de ce qui reste au premier plan ; il peut couvrir la superposition.</translation>
    </message>
    <message>
        <source>the overlay needs a display, and a headless run has none</source>
        <translation>la superposition a besoin d&apos;un affichage, et une exécution headless n&apos;en a pas</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the first line is not &quot;Windows Registry Editor Version 5.00&quot;</source>
        <translation>la première ligne n&apos;est pas &quot;Windows Registry Editor Version 5.00&quot;</translation>
    </message>
    <message>
        <source>a UTF-16 file that ends in half a character</source>
        <translation>un fichier UTF-16 qui se termine au milieu d&apos;un caractère</translation>
    </message>
    <message>
        <source>a key without its closing bracket</source>
        <translation>une clé sans son crochet fermant</translation>
    </message>
    <message>
        <source>a value before the first key</source>
        <translation>une valeur avant la première clé</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3) nor at %4 more line(s); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>le fichier de registre %1 est illisible à la ligne %2 (%3) et à %4 autre(s) ligne(s) ; ce qui est illisible est ignoré, et une copie du fichier est conservée avant sa prochaine écriture</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>le fichier de registre %1 est illisible à la ligne %2 (%3) ; ce qui est illisible est ignoré, et une copie du fichier est conservée avant sa prochaine écriture</translation>
    </message>
    <message>
        <source>the registry file %1 is not a regular file; the settings there cannot be read, and will not be saved</source>
        <translation>le fichier de registre %1 n&apos;est pas un fichier ordinaire ; les réglages qu&apos;il contient ne peuvent pas être lus et ne seront pas enregistrés</translation>
    </message>
    <message>
        <source>the registry file %1 has &quot;%2&quot; in its name, which %3 keeps for the lock and the temporary files it makes beside a registry file; the settings there cannot be read, and will not be saved</source>
        <translation>le fichier de registre %1 contient &quot;%2&quot; dans son nom, que %3 réserve au verrou et aux fichiers temporaires qu&apos;il crée à côté d&apos;un fichier de registre ; les réglages qu&apos;il contient ne peuvent pas être lus et ne seront pas enregistrés</translation>
    </message>
    <message>
        <source>no folder to keep the settings in: neither XDG_CONFIG_HOME nor HOME is an absolute path to a folder, and the password database gives user %1 no home folder that exists; the settings cannot be read or saved: name a registry file with --registry FILE</source>
        <translation>aucun dossier où conserver les réglages : ni XDG_CONFIG_HOME ni HOME n&apos;est un chemin absolu vers un dossier, et la base des mots de passe ne donne à l&apos;utilisateur %1 aucun dossier personnel existant ; les réglages ne peuvent être ni lus ni enregistrés : indiquez un fichier de registre avec --registry FICHIER</translation>
    </message>
    <message>
        <source>there is not memory enough to read the registry file %1; its settings are not used</source>
        <translation>pas assez de mémoire pour lire le fichier de registre %1 ; ses réglages ne sont pas utilisés</translation>
    </message>
    <message>
        <source>the registry file %1 is read-only; the settings are not saved</source>
        <translation>le fichier de registre %1 est en lecture seule ; les réglages ne sont pas enregistrés</translation>
    </message>
    <message>
        <source>another program has held the lock %1 on the registry file %2 for more than %3 s; the settings are not saved</source>
        <translation>un autre programme détient le verrou %1 sur le fichier de registre %2 depuis plus de %3 s ; les réglages ne sont pas enregistrés</translation>
    </message>
    <message>
        <source>there is not memory enough to save the registry file %1; the settings are not saved</source>
        <translation>pas assez de mémoire pour enregistrer le fichier de registre %1 ; les réglages ne sont pas enregistrés</translation>
    </message>
    <message>
        <source>cannot save %1: %2: %3</source>
        <translation>impossible d&apos;enregistrer %1 : %2 : %3</translation>
    </message>
    <message>
        <source>kept a copy of the damaged registry file %1 as %2 before rewriting it</source>
        <translation>copie du fichier de registre endommagé %1 conservée sous %2 avant sa réécriture</translation>
    </message>
    <message>
        <source>bad hexadecimal bytes</source>
        <translation>octets hexadécimaux incorrects</translation>
    </message>
    <message>
        <source>a bad hex(type) prefix</source>
        <translation>un préfixe hex(type) incorrect</translation>
    </message>
    <message>
        <source>a bad dword number</source>
        <translation>un nombre dword incorrect</translation>
    </message>
    <message>
        <source>an unfinished string</source>
        <translation>une chaîne inachevée</translation>
    </message>
    <message>
        <source>an unknown kind of value</source>
        <translation>un type de valeur inconnu</translation>
    </message>
    <message>
        <source>neither a key nor a value</source>
        <translation>ni une clé ni une valeur</translation>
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
        <translation>po %d</translation>
    </message>
    <message>
        <source>%d inch</source>
        <translation>%d po</translation>
    </message>
</context>
<context>
    <name>Screen Set</name>
    <message>
        <source>This display reports %1 inches. Draw the rulers for %2 inches?</source>
        <translation>Cet écran annonce %1 pouces. Dessiner les règles pour %2 pouces ?</translation>
    </message>
    <message>
        <source>Gradix Setting</source>
        <translation>Réglage Gradix</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>RÉGLER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Standard 3.5 inch</source>
        <translation>Standard 3.5 po</translation>
    </message>
    <message>
        <source>Standard 3.7 inch</source>
        <translation>Standard 3.7 po</translation>
    </message>
    <message>
        <source>Standard 3.8 inch</source>
        <translation>Standard 3.8 po</translation>
    </message>
    <message>
        <source>Standard 4.0 inch</source>
        <translation>Standard 4.0 po</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Autre taille</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Taille d&apos;écran</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>script line %1: %2</source>
        <translation>ligne %1 du script : %2</translation>
    </message>
    <message>
        <source>cannot write the snapshot &apos;%1&apos;</source>
        <translation>impossible d&apos;écrire la capture &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write the trace &apos;%1&apos;</source>
        <translation>impossible d&apos;écrire la trace &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the stylus is up: &apos;tap X Y&apos; puts it down before &apos;move&apos; and &apos;up&apos;</source>
        <translation>le stylet est levé : &apos;tap X Y&apos; le pose avant &apos;move&apos; et &apos;up&apos;</translation>
    </message>
    <message>
        <source>the program has no window to act on</source>
        <translation>le programme n&apos;a aucune fenêtre sur laquelle agir</translation>
    </message>
    <message>
        <source>cannot read the script &apos;%1&apos;</source>
        <translation>impossible de lire le script &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no dialog is open</source>
        <translation>aucune boîte de dialogue n&apos;est ouverte</translation>
    </message>
    <message>
        <source>a dialog is open; only &apos;dialog&apos; lines act on it</source>
        <translation>une boîte de dialogue est ouverte ; seules les lignes &apos;dialog&apos; agissent sur elle</translation>
    </message>
    <message>
        <source>&apos;dialog %1&apos; needs a control id</source>
        <translation>&apos;dialog %1&apos; a besoin de l&apos;identifiant d&apos;un contrôle</translation>
    </message>
    <message>
        <source>the dialog has no control %1</source>
        <translation>la boîte de dialogue n&apos;a pas de contrôle %1</translation>
    </message>
    <message>
        <source>control %1 is disabled</source>
        <translation>le contrôle %1 est désactivé</translation>
    </message>
    <message>
        <source>control %1 takes no typed text</source>
        <translation>le contrôle %1 n&apos;accepte pas de texte saisi</translation>
    </message>
    <message>
        <source>control %1 is not a button</source>
        <translation>le contrôle %1 n&apos;est pas un bouton</translation>
    </message>
    <message>
        <source>control %1 is not a list</source>
        <translation>le contrôle %1 n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>list %1 has entries 0 to %2</source>
        <translation>la liste %1 a les entrées 0 à %2</translation>
    </message>
    <message>
        <source>unknown dialog action &apos;%1&apos;: use set, click, select, ok or cancel</source>
        <translation>action de boîte de dialogue inconnue &apos;%1&apos; : utilisez set, click, select, ok ou cancel</translation>
    </message>
    <message>
        <source>the file dialog is closed</source>
        <translation>la boîte de dialogue de fichier est fermée</translation>
    </message>
    <message>
        <source>the file dialog takes &apos;set %1 NAME&apos;, ok or cancel, not &apos;%2&apos;</source>
        <translation>la boîte de dialogue de fichier accepte &apos;set %1 NAME&apos;, ok ou cancel, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a command id from 0 to 65535</source>
        <translation>un identifiant de commande de 0 à 65535</translation>
    </message>
    <message>
        <source>two whole numbers X Y</source>
        <translation>deux nombres entiers X Y</translation>
    </message>
    <message>
        <source>a virtual key from 1 to 0xFE</source>
        <translation>une touche virtuelle de 1 à 0xFE</translation>
    </message>
    <message>
        <source>a button number from 1 to 4</source>
        <translation>un numéro de bouton de 1 à 4</translation>
    </message>
    <message>
        <source>milliseconds from 0 to 3600000</source>
        <translation>des millisecondes de 0 à 3600000</translation>
    </message>
    <message>
        <source>a width and a height from 64 to 8192</source>
        <translation>une largeur et une hauteur de 64 à 8192</translation>
    </message>
    <message>
        <source>&apos;dialog&apos; needs an action: set, click, select, ok or cancel</source>
        <translation>&apos;dialog&apos; a besoin d&apos;une action : set, click, select, ok ou cancel</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos;</source>
        <translation>action inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes %2</source>
        <translation>&apos;%1&apos; attend %2</translation>
    </message>
</context>
<context>
    <name>Sensor</name>
    <message>
        <source>no accelerometer: cannot list %1 (%2)</source>
        <translation>pas d&apos;accéléromètre : impossible de lister %1 (%2)</translation>
    </message>
    <message>
        <source>no accelerometer under %1: no iio:device* there has in_accel_x_raw, in_accel_y_raw, in_accel_z_raw and in_accel_scale</source>
        <translation>pas d&apos;accéléromètre sous %1 : aucun iio:device* n&apos;y a in_accel_x_raw, in_accel_y_raw, in_accel_z_raw et in_accel_scale</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1 : %2 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1: the scale is zero</source>
        <translation>%1 : l&apos;échelle est nulle</translation>
    </message>
    <message>
        <source>is not three rows of three numbers, like &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</source>
        <translation>n&apos;est pas trois lignes de trois nombres, comme &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</translation>
    </message>
    <message>
        <source>flattens the reading: its determinant is zero</source>
        <translation>aplatit la mesure : son déterminant est nul</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>longer than an attribute can be</source>
        <translation>plus long qu&apos;un attribut ne peut l&apos;être</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>创建注册表失败</source>
        <translation>Échec de l&apos;enregistrement des réglages</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 n&apos;a pas de %2</translation>
    </message>
    <message>
        <source>sounds are off: %1</source>
        <translation>les sons sont coupés : %1</translation>
    </message>
</context>
<context>
    <name>TiltSight</name>
    <message>
        <source>Tilt sight needs an accelerometer, and none was found: </source>
        <translation>La visée inclinée a besoin d&apos;un accéléromètre, et aucun n&apos;a été trouvé : </translation>
    </message>
    <message>
        <source>Sighting with the tilt sensor</source>
        <translation>Visée avec le capteur d&apos;inclinaison</translation>
    </message>
    <message>
        <source>Set up the known length with the tree button first.</source>
        <translation>Réglez d&apos;abord la longueur connue avec le bouton arbre.</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>Ne bougez plus...</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the angle comes back by itself.</source>
        <translation>L&apos;accéléromètre sert à la rotation automatique de l&apos;écran. Verrouillez la rotation (réglage rapide de Phosh) pour le libérer ; l&apos;angle revient de lui-même.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top and tap. Then its foot the same way; Undo takes the last angle back.</source>
        <translation>Visez le sommet de l&apos;objet le long du bord supérieur et touchez. Puis son pied de même ; Annuler retire le dernier angle.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top: tap or button 1. Then its foot the same way; button 2 takes the last back.</source>
        <translation>Visez le sommet de l&apos;objet le long du bord supérieur : toucher ou bouton 1. Puis son pied de même ; le bouton 2 retire le dernier.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot and tap; Undo takes the top back.</source>
        <translation>Visez le pied de l&apos;objet le long du bord supérieur et touchez ; Annuler retire le sommet.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot: tap or button 1; button 2 takes the top back.</source>
        <translation>Visez le pied de l&apos;objet le long du bord supérieur : toucher ou bouton 1 ; le bouton 2 retire le sommet.</translation>
    </message>
    <message>
        <source>Undo takes the foot back.</source>
        <translation>Annuler retire le pied.</translation>
    </message>
    <message>
        <source>Button 2 takes the foot back.</source>
        <translation>Le bouton 2 retire le pied.</translation>
    </message>
    <message>
        <source>Level: lay the phone flat, screen up, and tap.</source>
        <translation>Zéro : posez le téléphone à plat, écran en haut, et touchez.</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>Tournez-le de 180 degrés sur place, et touchez à nouveau.</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>Aucune mesure : </translation>
    </message>
    <message>
        <source>Tilt: </source>
        <translation>Inclinaison : </translation>
    </message>
    <message>
        <source>Top: </source>
        <translation>Sommet : </translation>
    </message>
    <message>
        <source>Foot: </source>
        <translation>Pied : </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>mètre</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pied</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mille</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>Swipe down here to leave full screen</source>
        <translation>Glissez vers le bas ici pour quitter le plein écran</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the largest zoom that fits is %1</source>
        <translation>le plus grand zoom qui tient est %1</translation>
    </message>
    <message>
        <source>even zoom 1 does not fit: choose a smaller --screen, or --screen native</source>
        <translation>même le zoom 1 ne tient pas : choisissez un --screen plus petit, ou --screen native</translation>
    </message>
    <message>
        <source>screen %1 at zoom %2 needs a window of %3 pixels, larger than the %4 display; %5</source>
        <translation>l&apos;écran %1 au zoom %2 demande une fenêtre de %3 pixels, plus grande que l&apos;affichage de %4 ; %5</translation>
    </message>
</context>
</TS>
