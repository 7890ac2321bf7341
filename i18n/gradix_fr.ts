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
    <name>Sensor</name>
    <message>
        <source>no accelerometer: cannot list %1 (%2)</source>
        <translation>pas d&apos;accéléromètre : impossible de lister %1 (%2)</translation>
    </message>
    <message>
        <source>no accelerometer under %1: no iio:device* there has in_accel_x_raw, in_accel_y_raw, in_accel_z_raw and in_accel_scale</source>
        <translation>pas d&apos;accéléromètre sous %1 : aucun iio:device* n&apos;y a in_accel_x_raw, in_accel_y_raw, in_accel_z_raw et in_accel_scale</translation>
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
</TS>
