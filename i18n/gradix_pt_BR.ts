<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About Gradix</source>
        <translation>Sobre o Gradix</translation>
    </message>
    <message>
        <source>Tessmark Version 5.0</source>
        <translation>Tessmark versão 5.0</translation>
    </message>
    <message>
        <source>Tree: set up, measure</source>
        <translation>Árvore: ajustar, medir</translation>
    </message>
    <message>
        <source>House: measure again</source>
        <translation>Casa: medir de novo</translation>
    </message>
    <message>
        <source>F2: take back a point</source>
        <translation>F2: desfazer um ponto</translation>
    </message>
    <message>
        <source>Options: screen size</source>
        <translation>Opções: tela</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>calibration</source>
        <translation>calibração</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>Tamanho da tela</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>a tela</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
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
        <translation>Tam. da tela</translation>
    </message>
    <message>
        <source>Diagonal %.2f in, %.2f px/cm</source>
        <translation>Diagonal %.2f pol, %.2f px/cm</translation>
    </message>
    <message>
        <source>; now: %1</source>
        <translation>; agora: %1</translation>
    </message>
    <message>
        <source>Hold a bank card to the left</source>
        <translation>Segure um cartão bancário na</translation>
    </message>
    <message>
        <source>edge; move the blue edge onto</source>
        <translation>borda esquerda; leve a borda azul</translation>
    </message>
    <message>
        <source>its right side: tap, or arrows</source>
        <translation>ao lado direito dele: toque, ou</translation>
    </message>
    <message>
        <source>(left/right 1 px, up/down 10).</source>
        <translation>setas (esq/dir 1 px, cima/baixo 10).</translation>
    </message>
    <message>
        <source>Enter: OK   Escape: Cancel</source>
        <translation>Enter: OK   Esc: Cancelar</translation>
    </message>
    <message>
        <source>edge; tap the card&apos;s right side,</source>
        <translation>borda esquerda; toque o lado</translation>
    </message>
    <message>
        <source>or put a finger on the blue</source>
        <translation>direito, ou ponha um dedo na</translation>
    </message>
    <message>
        <source>edge and slide it there.</source>
        <translation>borda azul e deslize-a até lá.</translation>
    </message>
    <message>
        <source>Then tap OK, or Cancel.</source>
        <translation>Depois toque OK, ou Cancelar.</translation>
    </message>
    <message>
        <source>Hold a bank card to the left edge; tap the card&apos;s right side, or put a finger on the blue edge and slide it there.
Then tap OK, or Cancel.</source>
        <translation>Segure um cartão bancário na borda esquerda; toque o lado direito, ou ponha um dedo na borda azul e deslize-a até lá.
Depois toque OK, ou Cancelar.</translation>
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
        <translation>POL</translation>
    </message>
    <message>
        <source>FEET</source>
        <translation>PÉ</translation>
    </message>
    <message>
        <source>MILE</source>
        <translation>MILHA</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Caculate Distance from Height</source>
        <translation>Distância a partir da altura</translation>
    </message>
    <message>
        <source>Caculate Height From Distance</source>
        <translation>Altura a partir da distância</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Select your method</source>
        <translation>Escolha o método</translation>
    </message>
    <message>
        <source>Auto Angle</source>
        <translation>Ângulo auto</translation>
    </message>
    <message>
        <source>Manual Angle</source>
        <translation>Ângulo manual</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Base</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Enter a number.</source>
        <translation>Digite um número.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <translation>Digite um número entre %1 e %2.</translation>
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
        <translation>%1: nenhuma tela encontrada ($DISPLAY e $WAYLAND_DISPLAY não estão definidas); rode em modo headless, por exemplo %1 --headless --snapshot %1.png</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>saved %1, but its folder could not be flushed to the disk (%2); the save may be lost if the system stops now</source>
        <translation>%1 foi salvo, mas sua pasta não pôde ser gravada no disco (%2); o que foi salvo pode se perder se o sistema parar agora</translation>
    </message>
    <message>
        <source>naming %1</source>
        <translation>dar nome a %1</translation>
    </message>
    <message>
        <source>making its folder %1</source>
        <translation>criar a pasta %1</translation>
    </message>
    <message>
        <source>writing in its folder %1</source>
        <translation>gravar na pasta %1</translation>
    </message>
    <message>
        <source>the new file</source>
        <translation>o novo arquivo</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>gravar %1</translation>
    </message>
    <message>
        <source>creating the lock %1</source>
        <translation>criar a trava %1</translation>
    </message>
    <message>
        <source>taking the lock %1</source>
        <translation>obter a trava %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>criar %1</translation>
    </message>
    <message>
        <source>flushing %1 to the disk</source>
        <translation>gravar %1 no disco</translation>
    </message>
    <message>
        <source>closing %1</source>
        <translation>fechar %1</translation>
    </message>
    <message>
        <source>putting %1 in place</source>
        <translation>colocar %1 no lugar</translation>
    </message>
    <message>
        <source>the copy of the damaged file</source>
        <translation>a cópia do arquivo danificado</translation>
    </message>
    <message>
        <source>opening its folder %1</source>
        <translation>abrir a pasta %1</translation>
    </message>
    <message>
        <source>reading it</source>
        <translation>ler o arquivo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>A pocket measuring kit: a true-size ruler, a diagonal ruler, a protractor, a
sight-line height and distance meter and a spirit level on an emulated handheld
screen.
</source>
        <translation>Um kit de medição de bolso: uma régua em tamanho real, uma régua na diagonal,
um transferidor, um medidor de altura e distância por linhas de mira e um nível
de bolha numa tela de bolso emulada.
</translation>
    </message>
    <message>
        <source>
  --iio-root DIR        look for the accelerometer in DIR&apos;s iio:device* folders instead of
                        /sys/bus/iio/devices</source>
        <translation>
  --iio-root PASTA      procurar o acelerômetro nas pastas iio:device* de PASTA em vez de
                        /sys/bus/iio/devices</translation>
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
  --headless            rodar sem janela, numa tela fora de vista
  --script ARQUIVO      executar ARQUIVO, uma ação por linha; - lê a entrada padrão; numa
                        janela, depois deixar a janela com você
  --snapshot ARQUIVO.png (headless) no fim, salvar a tela inteira como PNG
  --trace ARQUIVO       (headless) no fim, escrever o último desenho da vista, uma operação
                        por linha
  --sound-log ARQUIVO   (headless) registrar cada pedido de som em vez de tocá-lo
  --                    fim das opções: o argumento seguinte é o ARQUIVO
  --help                mostrar esta ajuda e sair
  --version             mostrar a versão e sair

Ações de script: command ID | tap X Y | move X Y | up X Y | keydown VK | keyup VK |
  press N | release N | wait MS | resize W H |
  dialog set ID TEXT | dialog click ID | dialog select ID N | dialog ok | dialog cancel
tap encosta a caneta; move a arrasta e up a levanta. wait faz os temporizadores rodarem.
Um script na entrada padrão é executado linha a linha conforme as linhas chegam.
Teclas: as setas movem o último ponto de medida, F1-F4 são os botões 1-4.
ARQUIVO vira o nome do documento, que não lê nada dele; ele não precisa existir.
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [FILE]</source>
        <translation>Uso: %1 [OPÇÃO]... [ARQUIVO]</translation>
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
  --screen LxA          tamanho inicial da tela de bolso em pixels (240x320 por padrão); depois
                        a tela assume o tamanho da sua janela, mudado por você ou pelo
                        ambiente (um shell de celular a maximiza)
  --screen native       usar a tela real como a do aparelho, em tela cheia, zoom 1
  --zoom N              mostrar cada pixel da tela como N x N pixels (só em janela)
                        O tamanho real das réguas vem de uma calibração feita na tela, senão
                        do tamanho plausível que ela informa, senão da diagonal salva, senão
                        de 3.7 polegadas; Opções &gt; Calibrar o torna exato.
  --overlay             mostrar só a sobreposição: uma régua em tamanho real numa faixa
                        transparente acima das outras janelas, com transferidor quando pedido
                        (Ângulo ou P); arraste-a, mova-a com as setas, gire-a com R ou um
                        clique direito, feche-a com Esc ou Fechar. Opções &gt; Sobreposição a
                        abre ao lado da janela
  --touch-size MM       dar a cada controle para o dedo pelo menos MM milímetros (0 a 20) no
                        lado menor; 0 os deixa pequenos. Sem a opção, uma tela com menos de
                        8 polegadas que informa seu tamanho recebe 7 mm. Onde o tamanho é
                        desconhecido (headless, a maioria das telas virtuais), um pixel conta
                        como 1/96 de polegada
  --theme ESTILO        light, dark (traços claros sobre fundo escuro) ou system: a
                        preferência da área de trabalho, seguida quando muda (padrão em uma
                        janela; sem janela (headless), claro salvo pedido)
  --lang CÓDIGO         mostrar os textos no idioma CÓDIGO (de, fr, es, it, pt_BR, zh_CN, en)
                        em vez do indicado por LANGUAGE, LC_ALL, LC_MESSAGES ou LANG; sem a
                        opção, as execuções headless ficam em inglês
  --registry ARQUIVO    guardar os ajustes em ARQUIVO em vez de
</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Level needs an accelerometer, and none was found: </source>
        <translation>O nível precisa de um acelerômetro, e nenhum foi encontrado: </translation>
    </message>
    <message>
        <source>Reading the level</source>
        <translation>Lendo o nível</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>Não se mexa...</translation>
    </message>
    <message>
        <source>The screen faces down: turn it up, or stand the phone on an edge.</source>
        <translation>A tela está virada para baixo: vire-a para cima, ou apoie o celular numa borda.</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the level comes back by itself.</source>
        <translation>O acelerômetro está em uso pela rotação automática da tela. Trave a rotação (ajuste rápido do Phosh) para liberá-lo; o nível volta sozinho.</translation>
    </message>
    <message>
        <source>Calibrate: lay the phone down, or stand it on its edge, and tap.</source>
        <translation>Calibrar: deite o celular, ou apoie-o na borda, e toque.</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>Gire-o 180 graus no mesmo lugar e toque de novo.</translation>
    </message>
    <message>
        <source>Held: tap to release.</source>
        <translation>Retido: toque para soltar.</translation>
    </message>
    <message>
        <source>Held: tap or button 2 releases.</source>
        <translation>Retido: toque ou botão 2 solta.</translation>
    </message>
    <message>
        <source>Tap to hold the reading. Calibrate: lay it down, tap Calibrate, turn it 180 degrees, tap again.</source>
        <translation>Toque para reter a leitura. Calibrar: deite-o, toque Calibrar, gire-o 180 graus, toque de novo.</translation>
    </message>
    <message>
        <source>Tap or button 1 holds the reading, button 2 releases it.</source>
        <translation>Toque ou botão 1 retém a leitura, botão 2 a solta.</translation>
    </message>
    <message>
        <source>Edge:</source>
        <translation>Borda:</translation>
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
        <translation>Retido</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>Sem leitura: </translation>
    </message>
    <message>
        <source>Level: --</source>
        <translation>Nível: --</translation>
    </message>
    <message>
        <source>: the reading has no direction (every axis reads zero)</source>
        <translation>: a leitura não tem direção (todos os eixos leem zero)</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(?)</source>
        <translation>Altura(%.2f%s)-&gt;Distância(?)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height</source>
        <translation>Distância(%.2f%s)-&gt;Altura</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(%.2f%s)</source>
        <translation>Altura(%.2f%s)-&gt;Distância(%.2f%s)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height(%.2f%s)</source>
        <translation>Distância(%.2f%s)-&gt;Altura(%.2f%s)</translation>
    </message>
    <message>
        <source>Angle:%.2f(T=%.2f&quot;,B=%.2f&quot;)</source>
        <translation>Ângulo:%.2f(T=%.2f&quot;,B=%.2f&quot;)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>About and Help</source>
        <translation>Sobre e ajuda</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>Tamanho da tela</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Tilt sight</source>
        <translation>Mira por inclinação</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sobreposição</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Open</name>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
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
        <translation>&amp;Nome:</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Experimente &apos;%1 --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>o nome do arquivo está vazio</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: name one file at most</source>
        <translation>argumento inesperado &apos;%1&apos;: indique no máximo um arquivo</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção não reconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>a opção &apos;%1&apos; requer um argumento</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;</source>
        <translation>valor &apos;%1&apos; inválido para a opção &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--snapshot, --trace and --sound-log need --headless</source>
        <translation>--snapshot, --trace e --sound-log exigem --headless</translation>
    </message>
    <message>
        <source>--overlay shows a window over the desktop; it cannot run --headless</source>
        <translation>--overlay mostra uma janela sobre a área de trabalho; não pode rodar com --headless</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Add New, title &quot;%1&quot;, Keep above: Force.</source>
        <translation>Para mantê-la no topo: Configurações do sistema &gt; Gerenciamento de janelas &gt; Regras de janelas &gt; Adicionar nova, título &quot;%1&quot;, Manter acima: Forçar.</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Import, and choose %1.</source>
        <translation>Para mantê-la no topo: Configurações do sistema &gt; Gerenciamento de janelas &gt; Regras de janelas &gt; Importar, e escolha %1.</translation>
    </message>
    <message>
        <source>To keep it on top: press Alt+Space on it and choose Always on Top.</source>
        <translation>Para mantê-la no topo: pressione Alt+Espaço sobre ela e escolha Sempre no topo.</translation>
    </message>
    <message>
        <source>To keep it above tiled windows, add to sway&apos;s config: </source>
        <translation>Para mantê-la acima das janelas lado a lado, adicione à configuração do sway: </translation>
    </message>
    <message>
        <source>This desktop decides what stays on top; it may cover the overlay.</source>
        <translation>Este ambiente decide o que fica no topo; ele pode cobrir a sobreposição.</translation>
    </message>
    <message>
        <source>the overlay needs a display, and a headless run has none</source>
        <translation>a sobreposição precisa de uma tela, e uma execução headless não tem nenhuma</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the first line is not &quot;Windows Registry Editor Version 5.00&quot;</source>
        <translation>a primeira linha não é &quot;Windows Registry Editor Version 5.00&quot;</translation>
    </message>
    <message>
        <source>a UTF-16 file that ends in half a character</source>
        <translation>um arquivo UTF-16 que termina no meio de um caractere</translation>
    </message>
    <message>
        <source>a key without its closing bracket</source>
        <translation>uma chave sem o colchete de fechamento</translation>
    </message>
    <message>
        <source>a value before the first key</source>
        <translation>um valor antes da primeira chave</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3) nor at %4 more line(s); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>o arquivo de registro %1 não pode ser lido na linha %2 (%3) nem em mais %4 linha(s); o que não pode ser lido é ignorado, e uma cópia do arquivo é guardada antes da próxima gravação</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>o arquivo de registro %1 não pode ser lido na linha %2 (%3); o que não pode ser lido é ignorado, e uma cópia do arquivo é guardada antes da próxima gravação</translation>
    </message>
    <message>
        <source>the registry file %1 is not a regular file; the settings there cannot be read, and will not be saved</source>
        <translation>o arquivo de registro %1 não é um arquivo comum; os ajustes nele não podem ser lidos e não serão salvos</translation>
    </message>
    <message>
        <source>the registry file %1 has &quot;%2&quot; in its name, which %3 keeps for the lock and the temporary files it makes beside a registry file; the settings there cannot be read, and will not be saved</source>
        <translation>o arquivo de registro %1 tem &quot;%2&quot; no nome, o que %3 reserva para a trava e os arquivos temporários que cria ao lado de um arquivo de registro; os ajustes nele não podem ser lidos e não serão salvos</translation>
    </message>
    <message>
        <source>no folder to keep the settings in: neither XDG_CONFIG_HOME nor HOME is an absolute path to a folder, and the password database gives user %1 no home folder that exists; the settings cannot be read or saved: name a registry file with --registry FILE</source>
        <translation>nenhuma pasta para guardar os ajustes: nem XDG_CONFIG_HOME nem HOME é um caminho absoluto para uma pasta, e o banco de dados de senhas não dá ao usuário %1 nenhuma pasta pessoal existente; os ajustes não podem ser lidos nem salvos: indique um arquivo de registro com --registry ARQUIVO</translation>
    </message>
    <message>
        <source>there is not memory enough to read the registry file %1; its settings are not used</source>
        <translation>não há memória suficiente para ler o arquivo de registro %1; seus ajustes não são usados</translation>
    </message>
    <message>
        <source>the registry file %1 is read-only; the settings are not saved</source>
        <translation>o arquivo de registro %1 é somente leitura; os ajustes não são salvos</translation>
    </message>
    <message>
        <source>another program has held the lock %1 on the registry file %2 for more than %3 s; the settings are not saved</source>
        <translation>outro programa mantém a trava %1 do arquivo de registro %2 há mais de %3 s; os ajustes não são salvos</translation>
    </message>
    <message>
        <source>there is not memory enough to save the registry file %1; the settings are not saved</source>
        <translation>não há memória suficiente para salvar o arquivo de registro %1; os ajustes não são salvos</translation>
    </message>
    <message>
        <source>cannot save %1: %2: %3</source>
        <translation>não é possível salvar %1: %2: %3</translation>
    </message>
    <message>
        <source>kept a copy of the damaged registry file %1 as %2 before rewriting it</source>
        <translation>uma cópia do arquivo de registro danificado %1 foi guardada como %2 antes de regravá-lo</translation>
    </message>
    <message>
        <source>bad hexadecimal bytes</source>
        <translation>bytes hexadecimais inválidos</translation>
    </message>
    <message>
        <source>a bad hex(type) prefix</source>
        <translation>um prefixo hex(tipo) inválido</translation>
    </message>
    <message>
        <source>a bad dword number</source>
        <translation>um número dword inválido</translation>
    </message>
    <message>
        <source>an unfinished string</source>
        <translation>uma string não terminada</translation>
    </message>
    <message>
        <source>an unknown kind of value</source>
        <translation>um tipo de valor desconhecido</translation>
    </message>
    <message>
        <source>neither a key nor a value</source>
        <translation>nem uma chave nem um valor</translation>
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
        <translation>pol %d</translation>
    </message>
    <message>
        <source>%d inch</source>
        <translation>%d pol</translation>
    </message>
</context>
<context>
    <name>Screen Set</name>
    <message>
        <source>This display reports %1 inches. Draw the rulers for %2 inches?</source>
        <translation>Esta tela informa %1 polegadas. Desenhar as réguas para %2 polegadas?</translation>
    </message>
    <message>
        <source>Gradix Setting</source>
        <translation>Ajuste do Gradix</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>DEFINIR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Standard 3.5 inch</source>
        <translation>Padrão 3.5 pol</translation>
    </message>
    <message>
        <source>Standard 3.7 inch</source>
        <translation>Padrão 3.7 pol</translation>
    </message>
    <message>
        <source>Standard 3.8 inch</source>
        <translation>Padrão 3.8 pol</translation>
    </message>
    <message>
        <source>Standard 4.0 inch</source>
        <translation>Padrão 4.0 pol</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Outro tamanho</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Tamanho da tela</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>script line %1: %2</source>
        <translation>linha %1 do script: %2</translation>
    </message>
    <message>
        <source>cannot write the snapshot &apos;%1&apos;</source>
        <translation>não é possível gravar a captura &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write the trace &apos;%1&apos;</source>
        <translation>não é possível gravar o rastro &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the stylus is up: &apos;tap X Y&apos; puts it down before &apos;move&apos; and &apos;up&apos;</source>
        <translation>a caneta está levantada: &apos;tap X Y&apos; a encosta antes de &apos;move&apos; e &apos;up&apos;</translation>
    </message>
    <message>
        <source>the program has no window to act on</source>
        <translation>o programa não tem nenhuma janela sobre a qual agir</translation>
    </message>
    <message>
        <source>cannot read the script &apos;%1&apos;</source>
        <translation>não é possível ler o script &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no dialog is open</source>
        <translation>nenhuma caixa de diálogo está aberta</translation>
    </message>
    <message>
        <source>a dialog is open; only &apos;dialog&apos; lines act on it</source>
        <translation>uma caixa de diálogo está aberta; só as linhas &apos;dialog&apos; agem sobre ela</translation>
    </message>
    <message>
        <source>&apos;dialog %1&apos; needs a control id</source>
        <translation>&apos;dialog %1&apos; precisa do identificador de um controle</translation>
    </message>
    <message>
        <source>the dialog has no control %1</source>
        <translation>a caixa de diálogo não tem o controle %1</translation>
    </message>
    <message>
        <source>control %1 is disabled</source>
        <translation>o controle %1 está desativado</translation>
    </message>
    <message>
        <source>control %1 takes no typed text</source>
        <translation>o controle %1 não aceita texto digitado</translation>
    </message>
    <message>
        <source>control %1 is not a button</source>
        <translation>o controle %1 não é um botão</translation>
    </message>
    <message>
        <source>control %1 is not a list</source>
        <translation>o controle %1 não é uma lista</translation>
    </message>
    <message>
        <source>list %1 has entries 0 to %2</source>
        <translation>a lista %1 tem as entradas 0 a %2</translation>
    </message>
    <message>
        <source>unknown dialog action &apos;%1&apos;: use set, click, select, ok or cancel</source>
        <translation>ação de diálogo desconhecida &apos;%1&apos;: use set, click, select, ok ou cancel</translation>
    </message>
    <message>
        <source>the file dialog is closed</source>
        <translation>a caixa de diálogo de arquivo está fechada</translation>
    </message>
    <message>
        <source>the file dialog takes &apos;set %1 NAME&apos;, ok or cancel, not &apos;%2&apos;</source>
        <translation>a caixa de diálogo de arquivo aceita &apos;set %1 NAME&apos;, ok ou cancel, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a command id from 0 to 65535</source>
        <translation>um identificador de comando de 0 a 65535</translation>
    </message>
    <message>
        <source>two whole numbers X Y</source>
        <translation>dois números inteiros X Y</translation>
    </message>
    <message>
        <source>a virtual key from 1 to 0xFE</source>
        <translation>uma tecla virtual de 1 a 0xFE</translation>
    </message>
    <message>
        <source>a button number from 1 to 4</source>
        <translation>um número de botão de 1 a 4</translation>
    </message>
    <message>
        <source>milliseconds from 0 to 3600000</source>
        <translation>milissegundos de 0 a 3600000</translation>
    </message>
    <message>
        <source>a width and a height from 64 to 8192</source>
        <translation>uma largura e uma altura de 64 a 8192</translation>
    </message>
    <message>
        <source>&apos;dialog&apos; needs an action: set, click, select, ok or cancel</source>
        <translation>&apos;dialog&apos; precisa de uma ação: set, click, select, ok ou cancel</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos;</source>
        <translation>ação desconhecida &apos;%1&apos;</translation>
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
        <translation>nenhum acelerômetro: não é possível listar %1 (%2)</translation>
    </message>
    <message>
        <source>no accelerometer under %1: no iio:device* there has in_accel_x_raw, in_accel_y_raw, in_accel_z_raw and in_accel_scale</source>
        <translation>nenhum acelerômetro em %1: nenhum iio:device* ali tem in_accel_x_raw, in_accel_y_raw, in_accel_z_raw e in_accel_scale</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 não é um número</translation>
    </message>
    <message>
        <source>%1: the scale is zero</source>
        <translation>%1: a escala é zero</translation>
    </message>
    <message>
        <source>is not three rows of three numbers, like &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</source>
        <translation>não são três linhas de três números, como &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</translation>
    </message>
    <message>
        <source>flattens the reading: its determinant is zero</source>
        <translation>achata a leitura: seu determinante é zero</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>longer than an attribute can be</source>
        <translation>mais longo do que um atributo pode ser</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>创建注册表失败</source>
        <translation>Não foi possível salvar os ajustes</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 não tem %2</translation>
    </message>
    <message>
        <source>sounds are off: %1</source>
        <translation>os sons estão desligados: %1</translation>
    </message>
</context>
<context>
    <name>TiltSight</name>
    <message>
        <source>Tilt sight needs an accelerometer, and none was found: </source>
        <translation>A mira por inclinação precisa de um acelerômetro, e nenhum foi encontrado: </translation>
    </message>
    <message>
        <source>Sighting with the tilt sensor</source>
        <translation>Mirando com o sensor de inclinação</translation>
    </message>
    <message>
        <source>Set up the known length with the tree button first.</source>
        <translation>Primeiro ajuste o comprimento conhecido com o botão da árvore.</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>Não se mexa...</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the angle comes back by itself.</source>
        <translation>O acelerômetro está em uso pela rotação automática da tela. Trave a rotação (ajuste rápido do Phosh) para liberá-lo; o ângulo volta sozinho.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top and tap. Then its foot the same way; Undo takes the last angle back.</source>
        <translation>Mire pela borda superior o topo do objeto e toque. Depois a base dele do mesmo jeito; Desfazer retira o último ângulo.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top: tap or button 1. Then its foot the same way; button 2 takes the last back.</source>
        <translation>Mire pela borda superior o topo do objeto: toque ou botão 1. Depois a base dele do mesmo jeito; o botão 2 retira o último.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot and tap; Undo takes the top back.</source>
        <translation>Mire pela borda superior a base do objeto e toque; Desfazer retira o topo.</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot: tap or button 1; button 2 takes the top back.</source>
        <translation>Mire pela borda superior a base do objeto: toque ou botão 1; o botão 2 retira o topo.</translation>
    </message>
    <message>
        <source>Undo takes the foot back.</source>
        <translation>Desfazer retira a base.</translation>
    </message>
    <message>
        <source>Button 2 takes the foot back.</source>
        <translation>O botão 2 retira a base.</translation>
    </message>
    <message>
        <source>Level: lay the phone flat, screen up, and tap.</source>
        <translation>Zerar: deite o celular, tela para cima, e toque.</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>Gire-o 180 graus no mesmo lugar e toque de novo.</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>Sem leitura: </translation>
    </message>
    <message>
        <source>Tilt: </source>
        <translation>Inclinação: </translation>
    </message>
    <message>
        <source>Top: </source>
        <translation>Topo: </translation>
    </message>
    <message>
        <source>Foot: </source>
        <translation>Base: </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>pol</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pé</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milha</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>Swipe down here to leave full screen</source>
        <translation>Deslize para baixo aqui para sair da tela cheia</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the largest zoom that fits is %1</source>
        <translation>o maior zoom que cabe é %1</translation>
    </message>
    <message>
        <source>even zoom 1 does not fit: choose a smaller --screen, or --screen native</source>
        <translation>nem o zoom 1 cabe: escolha um --screen menor, ou --screen native</translation>
    </message>
    <message>
        <source>screen %1 at zoom %2 needs a window of %3 pixels, larger than the %4 display; %5</source>
        <translation>a tela %1 com zoom %2 precisa de uma janela de %3 pixels, maior que a tela de %4; %5</translation>
    </message>
</context>
</TS>
