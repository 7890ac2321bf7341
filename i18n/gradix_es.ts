<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About Gradix</source>
        <translation>Acerca de Gradix</translation>
    </message>
    <message>
        <source>Tessmark Version 5.0</source>
        <translation>Tessmark versión 5.0</translation>
    </message>
    <message>
        <source>Tree: set up, measure</source>
        <translation>Árbol: ajustar, medir</translation>
    </message>
    <message>
        <source>House: measure again</source>
        <translation>Casa: volver a medir</translation>
    </message>
    <message>
        <source>F2: take back a point</source>
        <translation>F2: quitar un punto</translation>
    </message>
    <message>
        <source>Options: screen size</source>
        <translation>Opciones: pantalla</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>calibration</source>
        <translation>calibración</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>la pantalla</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Diagonal %.2f in, %.2f px/cm</source>
        <translation>Diagonal %.2f pulg, %.2f px/cm</translation>
    </message>
    <message>
        <source>; now: %1</source>
        <translation>; ahora: %1</translation>
    </message>
    <message>
        <source>Hold a bank card to the left</source>
        <translation>Sujete una tarjeta bancaria al</translation>
    </message>
    <message>
        <source>edge; move the blue edge onto</source>
        <translation>borde izquierdo; lleve el borde</translation>
    </message>
    <message>
        <source>its right side: tap, or arrows</source>
        <translation>azul a su lado derecho: toque,</translation>
    </message>
    <message>
        <source>(left/right 1 px, up/down 10).</source>
        <translation>o flechas (izq/der 1 px, arr/ab 10).</translation>
    </message>
    <message>
        <source>Enter: OK   Escape: Cancel</source>
        <translation>Intro: OK   Esc: Cancelar</translation>
    </message>
    <message>
        <source>edge; tap the card&apos;s right side,</source>
        <translation>borde izquierdo; toque su lado</translation>
    </message>
    <message>
        <source>or put a finger on the blue</source>
        <translation>derecho, o ponga un dedo en el</translation>
    </message>
    <message>
        <source>edge and slide it there.</source>
        <translation>borde azul y deslícelo allí.</translation>
    </message>
    <message>
        <source>Then tap OK, or Cancel.</source>
        <translation>Luego toque OK o Cancelar.</translation>
    </message>
    <message>
        <source>Hold a bank card to the left edge; tap the card&apos;s right side, or put a finger on the blue edge and slide it there.
Then tap OK, or Cancel.</source>
        <translation>Sujete una tarjeta bancaria al borde izquierdo; toque su lado derecho, o ponga un dedo en el borde azul y deslícelo allí.
Luego toque OK o Cancelar.</translation>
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
        <translation>PULG</translation>
    </message>
    <message>
        <source>FEET</source>
        <translation>PIE</translation>
    </message>
    <message>
        <source>MILE</source>
        <translation>MILLA</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Caculate Distance from Height</source>
        <translation>Distancia a partir de la altura</translation>
    </message>
    <message>
        <source>Caculate Height From Distance</source>
        <translation>Altura a partir de la distancia</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Dist.</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Select your method</source>
        <translation>Elija el método</translation>
    </message>
    <message>
        <source>Auto Angle</source>
        <translation>Ángulo auto</translation>
    </message>
    <message>
        <source>Manual Angle</source>
        <translation>Ángulo manual</translation>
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
        <translation>Escriba un número.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <translation>Escriba un número entre %1 y %2.</translation>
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
        <translation>%1: no se encontró ninguna pantalla ($DISPLAY y $WAYLAND_DISPLAY no están definidas); ejecútelo en modo headless, p. ej. %1 --headless --snapshot %1.png</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>saved %1, but its folder could not be flushed to the disk (%2); the save may be lost if the system stops now</source>
        <translation>se guardó %1, pero su carpeta no se pudo volcar al disco (%2); lo guardado puede perderse si el sistema se detiene ahora</translation>
    </message>
    <message>
        <source>naming %1</source>
        <translation>dar nombre a %1</translation>
    </message>
    <message>
        <source>making its folder %1</source>
        <translation>crear la carpeta %1</translation>
    </message>
    <message>
        <source>writing in its folder %1</source>
        <translation>escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the new file</source>
        <translation>el archivo nuevo</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>escribir %1</translation>
    </message>
    <message>
        <source>creating the lock %1</source>
        <translation>crear el bloqueo %1</translation>
    </message>
    <message>
        <source>taking the lock %1</source>
        <translation>tomar el bloqueo %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>crear %1</translation>
    </message>
    <message>
        <source>flushing %1 to the disk</source>
        <translation>volcar %1 al disco</translation>
    </message>
    <message>
        <source>closing %1</source>
        <translation>cerrar %1</translation>
    </message>
    <message>
        <source>putting %1 in place</source>
        <translation>poner %1 en su sitio</translation>
    </message>
    <message>
        <source>the copy of the damaged file</source>
        <translation>la copia del archivo dañado</translation>
    </message>
    <message>
        <source>opening its folder %1</source>
        <translation>abrir la carpeta %1</translation>
    </message>
    <message>
        <source>reading it</source>
        <translation>leer el archivo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>A pocket measuring kit: a true-size ruler, a diagonal ruler, a protractor, a
sight-line height and distance meter and a spirit level on an emulated handheld
screen.
</source>
        <translation>Un kit de medición de bolsillo: una regla a tamaño real, una regla en diagonal,
un transportador, un medidor de altura y distancia por líneas de mira y un nivel
de burbuja en una pantalla de bolsillo emulada.
</translation>
    </message>
    <message>
        <source>
  --iio-root DIR        look for the accelerometer in DIR&apos;s iio:device* folders instead of
                        /sys/bus/iio/devices</source>
        <translation>
  --iio-root CARPETA    buscar el acelerómetro en las carpetas iio:device* de CARPETA en lugar
                        de /sys/bus/iio/devices</translation>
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
  --headless            ejecutar sin ventana, en una pantalla fuera de vista
  --script ARCHIVO      ejecutar ARCHIVO, una acción por línea; - lee la entrada estándar; en
                        una ventana, después dejarle la ventana a usted
  --snapshot ARCHIVO.png (headless) al final, guardar toda la pantalla como PNG
  --trace ARCHIVO       (headless) al final, escribir el último dibujo de la vista, una
                        operación por línea
  --sound-log ARCHIVO   (headless) anotar cada petición de sonido en lugar de reproducirla
  --                    fin de las opciones: el siguiente argumento es el ARCHIVO
  --help                mostrar esta ayuda y salir
  --version             mostrar la versión y salir

Acciones de script: command ID | tap X Y | move X Y | up X Y | keydown VK | keyup VK |
  press N | release N | wait MS | resize W H |
  dialog set ID TEXT | dialog click ID | dialog select ID N | dialog ok | dialog cancel
tap apoya el lápiz; move lo arrastra y up lo levanta. wait hace correr los temporizadores.
Un script en la entrada estándar se ejecuta línea a línea según llegan las líneas.
Teclas: las flechas mueven el último punto de medida, F1-F4 son los botones 1-4.
ARCHIVO pasa a ser el nombre del documento, que no lee nada de él; no hace falta que exista.
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [FILE]</source>
        <translation>Uso: %1 [OPCIÓN]... [ARCHIVO]</translation>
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
  --screen AxA          tamaño inicial de la pantalla de bolsillo en píxeles (240x320 por
                        defecto); luego la pantalla toma el tamaño de su ventana, cambiado
                        por usted o por el escritorio (un shell de teléfono la maximiza)
  --screen native       usar la pantalla real como la del dispositivo, completa, zoom 1
  --zoom N              mostrar cada píxel de la pantalla como N x N píxeles (solo ventana)
                        El tamaño real de las reglas viene de una calibración hecha en la
                        pantalla, si no del tamaño plausible que ella indica, si no de la
                        diagonal guardada, si no de 3.7 pulgadas; Opciones &gt; Calibrar lo
                        hace exacto.
  --overlay             mostrar solo la regla superpuesta: una regla a tamaño real en una
                        franja transparente sobre las demás ventanas, con un transportador
                        a petición (Ángulo o P); arrástrela, muévala con las flechas, gírela
                        con R o un clic derecho, ciérrela con Escape o Cerrar. Opciones &gt;
                        Superpuesta la abre junto a la ventana
  --touch-size MM       dar a cada control para el dedo al menos MM milímetros (0 a 20) en su
                        lado corto; 0 los deja pequeños. Sin esta opción, una pantalla de
                        menos de 8 pulgadas que indica su tamaño recibe 7 mm. Donde el tamaño
                        es desconocido (headless, casi todas las pantallas virtuales), un
                        píxel cuenta como 1/96 de pulgada
  --theme ESTILO        light, dark (trazos claros sobre fondo oscuro) o system: la
                        preferencia del escritorio, seguida cuando cambia (por omisión en una
                        ventana; sin ventana (headless), claro salvo que se pida)
  --lang CÓDIGO         mostrar los textos en el idioma CÓDIGO (de, fr, es, it, pt_BR, zh_CN,
                        en) en lugar del que nombran LANGUAGE, LC_ALL, LC_MESSAGES o LANG;
                        sin ella, las ejecuciones headless van en inglés
  --registry ARCHIVO    guardar los ajustes en ARCHIVO en lugar de
</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Level needs an accelerometer, and none was found: </source>
        <translation>El nivel necesita un acelerómetro y no se encontró ninguno: </translation>
    </message>
    <message>
        <source>Reading the level</source>
        <translation>Leyendo el nivel</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>No se mueva...</translation>
    </message>
    <message>
        <source>The screen faces down: turn it up, or stand the phone on an edge.</source>
        <translation>La pantalla mira hacia abajo: gírela hacia arriba o ponga el teléfono de canto.</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the level comes back by itself.</source>
        <translation>El acelerómetro se usa para la rotación automática de la pantalla. Bloquee la rotación (ajuste rápido de Phosh) para liberarlo; el nivel vuelve solo.</translation>
    </message>
    <message>
        <source>Calibrate: lay the phone down, or stand it on its edge, and tap.</source>
        <translation>Calibrar: ponga el teléfono plano, o de canto, y toque.</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>Gírelo 180 grados sin moverlo de sitio y toque de nuevo.</translation>
    </message>
    <message>
        <source>Held: tap to release.</source>
        <translation>Retenido: toque para soltar.</translation>
    </message>
    <message>
        <source>Held: tap or button 2 releases.</source>
        <translation>Retenido: tocar o botón 2 suelta.</translation>
    </message>
    <message>
        <source>Tap to hold the reading. Calibrate: lay it down, tap Calibrate, turn it 180 degrees, tap again.</source>
        <translation>Toque para retener la lectura. Calibrar: póngalo plano, toque Calibrar, gírelo 180 grados, toque de nuevo.</translation>
    </message>
    <message>
        <source>Tap or button 1 holds the reading, button 2 releases it.</source>
        <translation>Tocar o botón 1 retiene la lectura, botón 2 la suelta.</translation>
    </message>
    <message>
        <source>Edge:</source>
        <translation>Canto:</translation>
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
        <translation>Retenido</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>Sin lectura: </translation>
    </message>
    <message>
        <source>Level: --</source>
        <translation>Nivel: --</translation>
    </message>
    <message>
        <source>: the reading has no direction (every axis reads zero)</source>
        <translation>: la lectura no tiene dirección (todos los ejes leen cero)</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(?)</source>
        <translation>Altura(%.2f%s)-&gt;Distancia(?)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height</source>
        <translation>Distancia(%.2f%s)-&gt;Altura</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(%.2f%s)</source>
        <translation>Altura(%.2f%s)-&gt;Distancia(%.2f%s)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height(%.2f%s)</source>
        <translation>Distancia(%.2f%s)-&gt;Altura(%.2f%s)</translation>
    </message>
    <message>
        <source>Angle:%.2f(T=%.2f&quot;,B=%.2f&quot;)</source>
        <translation>Ángulo:%.2f(S=%.2f&quot;,I=%.2f&quot;)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>About and Help</source>
        <translation>Acerca de y ayuda</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Tilt sight</source>
        <translation>Visor de inclinación</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superpuesta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Open</name>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe &apos;%1 --help&apos; para más información.</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>el nombre del archivo está vacío</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: name one file at most</source>
        <translation>argumento inesperado &apos;%1&apos;: indique un archivo como máximo</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>la opción &apos;%1&apos; requiere un argumento</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;</source>
        <translation>valor &apos;%1&apos; no válido para la opción &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--snapshot, --trace and --sound-log need --headless</source>
        <translation>--snapshot, --trace y --sound-log requieren --headless</translation>
    </message>
    <message>
        <source>--overlay shows a window over the desktop; it cannot run --headless</source>
        <translation>--overlay muestra una ventana sobre el escritorio; no puede ejecutarse con --headless</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Add New, title &quot;%1&quot;, Keep above: Force.</source>
        <translation>Para mantenerla encima: Preferencias del sistema &gt; Gestión de ventanas &gt; Reglas de ventanas &gt; Añadir nueva, título «%1», Mantener encima: Forzar.</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Import, and choose %1.</source>
        <translation>Para mantenerla encima: Preferencias del sistema &gt; Gestión de ventanas &gt; Reglas de ventanas &gt; Importar, y elija %1.</translation>
    </message>
    <message>
        <source>To keep it on top: press Alt+Space on it and choose Always on Top.</source>
        <translation>Para mantenerla encima: pulse Alt+Espacio sobre ella y elija Siempre encima.</translation>
    </message>
    <message>
        <source>To keep it above tiled windows, add to sway&apos;s config: </source>
        <translation>Para mantenerla sobre las ventanas en mosaico, añada a la configuración de sway: </translation>
    </message>
    <message>
        <source>This desktop decides what stays on top; it may cover the overlay.</source>
        <translation>Este escritorio decide qué queda encima; puede tapar la regla superpuesta.</translation>
    </message>
    <message>
        <source>the overlay needs a display, and a headless run has none</source>
        <translation>la regla superpuesta necesita una pantalla, y una ejecución headless no la tiene</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the first line is not &quot;Windows Registry Editor Version 5.00&quot;</source>
        <translation>la primera línea no es &quot;Windows Registry Editor Version 5.00&quot;</translation>
    </message>
    <message>
        <source>a UTF-16 file that ends in half a character</source>
        <translation>un archivo UTF-16 que termina a mitad de un carácter</translation>
    </message>
    <message>
        <source>a key without its closing bracket</source>
        <translation>una clave sin su corchete de cierre</translation>
    </message>
    <message>
        <source>a value before the first key</source>
        <translation>un valor antes de la primera clave</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3) nor at %4 more line(s); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>el archivo de registro %1 no se puede leer en la línea %2 (%3) ni en %4 línea(s) más; lo que no se puede leer se ignora, y se guarda una copia del archivo antes de escribirlo de nuevo</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>el archivo de registro %1 no se puede leer en la línea %2 (%3); lo que no se puede leer se ignora, y se guarda una copia del archivo antes de escribirlo de nuevo</translation>
    </message>
    <message>
        <source>the registry file %1 is not a regular file; the settings there cannot be read, and will not be saved</source>
        <translation>el archivo de registro %1 no es un archivo normal; los ajustes que contiene no se pueden leer y no se guardarán</translation>
    </message>
    <message>
        <source>the registry file %1 has &quot;%2&quot; in its name, which %3 keeps for the lock and the temporary files it makes beside a registry file; the settings there cannot be read, and will not be saved</source>
        <translation>el archivo de registro %1 tiene &quot;%2&quot; en su nombre, algo que %3 reserva para el bloqueo y los archivos temporales que crea junto a un archivo de registro; los ajustes que contiene no se pueden leer y no se guardarán</translation>
    </message>
    <message>
        <source>no folder to keep the settings in: neither XDG_CONFIG_HOME nor HOME is an absolute path to a folder, and the password database gives user %1 no home folder that exists; the settings cannot be read or saved: name a registry file with --registry FILE</source>
        <translation>no hay carpeta donde guardar los ajustes: ni XDG_CONFIG_HOME ni HOME es una ruta absoluta a una carpeta, y la base de datos de contraseñas no da al usuario %1 ninguna carpeta personal que exista; los ajustes no se pueden leer ni guardar: indique un archivo de registro con --registry ARCHIVO</translation>
    </message>
    <message>
        <source>there is not memory enough to read the registry file %1; its settings are not used</source>
        <translation>no hay memoria suficiente para leer el archivo de registro %1; sus ajustes no se usan</translation>
    </message>
    <message>
        <source>the registry file %1 is read-only; the settings are not saved</source>
        <translation>el archivo de registro %1 es de solo lectura; los ajustes no se guardan</translation>
    </message>
    <message>
        <source>another program has held the lock %1 on the registry file %2 for more than %3 s; the settings are not saved</source>
        <translation>otro programa mantiene el bloqueo %1 sobre el archivo de registro %2 desde hace más de %3 s; los ajustes no se guardan</translation>
    </message>
    <message>
        <source>there is not memory enough to save the registry file %1; the settings are not saved</source>
        <translation>no hay memoria suficiente para guardar el archivo de registro %1; los ajustes no se guardan</translation>
    </message>
    <message>
        <source>cannot save %1: %2: %3</source>
        <translation>no se puede guardar %1: %2: %3</translation>
    </message>
    <message>
        <source>kept a copy of the damaged registry file %1 as %2 before rewriting it</source>
        <translation>se guardó una copia del archivo de registro dañado %1 como %2 antes de reescribirlo</translation>
    </message>
    <message>
        <source>bad hexadecimal bytes</source>
        <translation>bytes hexadecimales incorrectos</translation>
    </message>
    <message>
        <source>a bad hex(type) prefix</source>
        <translation>un prefijo hex(tipo) incorrecto</translation>
    </message>
    <message>
        <source>a bad dword number</source>
        <translation>un número dword incorrecto</translation>
    </message>
    <message>
        <source>an unfinished string</source>
        <translation>una cadena sin terminar</translation>
    </message>
    <message>
        <source>an unknown kind of value</source>
        <translation>un tipo de valor desconocido</translation>
    </message>
    <message>
        <source>neither a key nor a value</source>
        <translation>ni una clave ni un valor</translation>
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
        <translation>pulg %d</translation>
    </message>
    <message>
        <source>%d inch</source>
        <translation>%d pulg</translation>
    </message>
</context>
<context>
    <name>Screen Set</name>
    <message>
        <source>This display reports %1 inches. Draw the rulers for %2 inches?</source>
        <translation>Esta pantalla indica %1 pulgadas. ¿Dibujar las reglas para %2 pulgadas?</translation>
    </message>
    <message>
        <source>Gradix Setting</source>
        <translation>Ajuste de Gradix</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>FIJAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Standard 3.5 inch</source>
        <translation>Estándar 3.5 pulg</translation>
    </message>
    <message>
        <source>Standard 3.7 inch</source>
        <translation>Estándar 3.7 pulg</translation>
    </message>
    <message>
        <source>Standard 3.8 inch</source>
        <translation>Estándar 3.8 pulg</translation>
    </message>
    <message>
        <source>Standard 4.0 inch</source>
        <translation>Estándar 4.0 pulg</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Otro tamaño</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Tamaño de pantalla</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>script line %1: %2</source>
        <translation>línea %1 del script: %2</translation>
    </message>
    <message>
        <source>cannot write the snapshot &apos;%1&apos;</source>
        <translation>no se puede escribir la captura &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write the trace &apos;%1&apos;</source>
        <translation>no se puede escribir la traza &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the stylus is up: &apos;tap X Y&apos; puts it down before &apos;move&apos; and &apos;up&apos;</source>
        <translation>el lápiz está levantado: &apos;tap X Y&apos; lo apoya antes de &apos;move&apos; y &apos;up&apos;</translation>
    </message>
    <message>
        <source>the program has no window to act on</source>
        <translation>el programa no tiene ninguna ventana sobre la que actuar</translation>
    </message>
    <message>
        <source>cannot read the script &apos;%1&apos;</source>
        <translation>no se puede leer el script &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no dialog is open</source>
        <translation>no hay ningún diálogo abierto</translation>
    </message>
    <message>
        <source>a dialog is open; only &apos;dialog&apos; lines act on it</source>
        <translation>hay un diálogo abierto; solo las líneas &apos;dialog&apos; actúan sobre él</translation>
    </message>
    <message>
        <source>&apos;dialog %1&apos; needs a control id</source>
        <translation>&apos;dialog %1&apos; necesita el identificador de un control</translation>
    </message>
    <message>
        <source>the dialog has no control %1</source>
        <translation>el diálogo no tiene el control %1</translation>
    </message>
    <message>
        <source>control %1 is disabled</source>
        <translation>el control %1 está desactivado</translation>
    </message>
    <message>
        <source>control %1 takes no typed text</source>
        <translation>el control %1 no admite texto escrito</translation>
    </message>
    <message>
        <source>control %1 is not a button</source>
        <translation>el control %1 no es un botón</translation>
    </message>
    <message>
        <source>control %1 is not a list</source>
        <translation>el control %1 no es una lista</translation>
    </message>
    <message>
        <source>list %1 has entries 0 to %2</source>
        <translation>la lista %1 tiene las entradas 0 a %2</translation>
    </message>
    <message>
        <source>unknown dialog action &apos;%1&apos;: use set, click, select, ok or cancel</source>
        <translation>acción de diálogo desconocida &apos;%1&apos;: use set, click, select, ok o cancel</translation>
    </message>
    <message>
        <source>the file dialog is closed</source>
        <translation>el diálogo de archivo está cerrado</translation>
    </message>
    <message>
        <source>the file dialog takes &apos;set %1 NAME&apos;, ok or cancel, not &apos;%2&apos;</source>
        <translation>el diálogo de archivo admite &apos;set %1 NAME&apos;, ok o cancel, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a command id from 0 to 65535</source>
        <translation>un identificador de orden de 0 a 65535</translation>
    </message>
    <message>
        <source>two whole numbers X Y</source>
        <translation>dos números enteros X Y</translation>
    </message>
    <message>
        <source>a virtual key from 1 to 0xFE</source>
        <translation>una tecla virtual de 1 a 0xFE</translation>
    </message>
    <message>
        <source>a button number from 1 to 4</source>
        <translation>un número de botón de 1 a 4</translation>
    </message>
    <message>
        <source>milliseconds from 0 to 3600000</source>
        <translation>milisegundos de 0 a 3600000</translation>
    </message>
    <message>
        <source>a width and a height from 64 to 8192</source>
        <translation>un ancho y un alto de 64 a 8192</translation>
    </message>
    <message>
        <source>&apos;dialog&apos; needs an action: set, click, select, ok or cancel</source>
        <translation>&apos;dialog&apos; necesita una acción: set, click, select, ok o cancel</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos;</source>
        <translation>acción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes %2</source>
        <translation>&apos;%1&apos; espera %2</translation>
    </message>
</context>
<context>
    <name>Sensor</name>
    <message>
        <source>no accelerometer: cannot list %1 (%2)</source>
        <translation>no hay acelerómetro: no se puede listar %1 (%2)</translation>
    </message>
    <message>
        <source>no accelerometer under %1: no iio:device* there has in_accel_x_raw, in_accel_y_raw, in_accel_z_raw and in_accel_scale</source>
        <translation>no hay acelerómetro en %1: ningún iio:device* de allí tiene in_accel_x_raw, in_accel_y_raw, in_accel_z_raw e in_accel_scale</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 no es un número</translation>
    </message>
    <message>
        <source>%1: the scale is zero</source>
        <translation>%1: la escala es cero</translation>
    </message>
    <message>
        <source>is not three rows of three numbers, like &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</source>
        <translation>no son tres filas de tres números, como &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</translation>
    </message>
    <message>
        <source>flattens the reading: its determinant is zero</source>
        <translation>aplana la lectura: su determinante es cero</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>longer than an attribute can be</source>
        <translation>más largo de lo que puede ser un atributo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>创建注册表失败</source>
        <translation>No se pudieron guardar los ajustes</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 no tiene %2</translation>
    </message>
    <message>
        <source>sounds are off: %1</source>
        <translation>los sonidos están desactivados: %1</translation>
    </message>
</context>
<context>
    <name>TiltSight</name>
    <message>
        <source>Tilt sight needs an accelerometer, and none was found: </source>
        <translation>El visor de inclinación necesita un acelerómetro y no se encontró ninguno: </translation>
    </message>
    <message>
        <source>Sighting with the tilt sensor</source>
        <translation>Apuntando con el sensor de inclinación</translation>
    </message>
    <message>
        <source>Set up the known length with the tree button first.</source>
        <translation>Primero ajuste la longitud conocida con el botón del árbol.</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>No se mueva...</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the angle comes back by itself.</source>
        <translation>El acelerómetro se usa para la rotación automática de la pantalla. Bloquee la rotación (ajuste rápido de Phosh) para liberarlo; el ángulo vuelve solo.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top and tap. Then its foot the same way; Undo takes the last angle back.</source>
        <translation>Apunte con el borde superior a la cima del objeto y toque. Luego a su pie igual; Deshacer quita el último ángulo.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top: tap or button 1. Then its foot the same way; button 2 takes the last back.</source>
        <translation>Apunte con el borde superior a la cima del objeto: tocar o botón 1. Luego a su pie igual; el botón 2 quita el último.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot and tap; Undo takes the top back.</source>
        <translation>Apunte con el borde superior al pie del objeto y toque; Deshacer quita la cima.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot: tap or button 1; button 2 takes the top back.</source>
        <translation>Apunte con el borde superior al pie del objeto: tocar o botón 1; el botón 2 quita la cima.</translation>
    </message>
    <message>
        <source>Undo takes the foot back.</source>
        <translation>Deshacer quita el pie.</translation>
    </message>
    <message>
        <source>Button 2 takes the foot back.</source>
        <translation>El botón 2 quita el pie.</translation>
    </message>
    <message>
        <source>Level: lay the phone flat, screen up, and tap.</source>
        <translation>Nivelar: ponga el teléfono plano, pantalla arriba, y toque.</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>Gírelo 180 grados sin moverlo de sitio y toque de nuevo.</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>Sin lectura: </translation>
    </message>
    <message>
        <source>Tilt: </source>
        <translation>Inclinación: </translation>
    </message>
    <message>
        <source>Top: </source>
        <translation>Cima: </translation>
    </message>
    <message>
        <source>Foot: </source>
        <translation>Pie: </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>pulg</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pie</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milla</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>Swipe down here to leave full screen</source>
        <translation>Deslice hacia abajo aquí para salir de pantalla completa</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the largest zoom that fits is %1</source>
        <translation>el mayor zoom que cabe es %1</translation>
    </message>
    <message>
        <source>even zoom 1 does not fit: choose a smaller --screen, or --screen native</source>
        <translation>ni siquiera el zoom 1 cabe: elija un --screen más pequeño, o --screen native</translation>
    </message>
    <message>
        <source>screen %1 at zoom %2 needs a window of %3 pixels, larger than the %4 display; %5</source>
        <translation>la pantalla %1 con zoom %2 necesita una ventana de %3 píxeles, mayor que la pantalla de %4; %5</translation>
    </message>
</context>
</TS>
