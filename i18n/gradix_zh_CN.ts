<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>About Gradix</source>
        <translation>关于 Gradix</translation>
    </message>
    <message>
        <source>Tessmark Version 5.0</source>
        <translation>Tessmark 5.0 版</translation>
    </message>
    <message>
        <source>Tree: set up, measure</source>
        <translation>树：设置并测量</translation>
    </message>
    <message>
        <source>House: measure again</source>
        <translation>房子：再次测量</translation>
    </message>
    <message>
        <source>F2: take back a point</source>
        <translation>F2：撤回一个点</translation>
    </message>
    <message>
        <source>Options: screen size</source>
        <translation>选项：屏幕尺寸</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>显示器尺寸</translation>
    </message>
    <message>
        <source>Diagonal %.2f in, %.2f px/cm</source>
        <translation>对角线 %.2f 英寸，%.2f 像素/厘米</translation>
    </message>
    <message>
        <source>; now: %1</source>
        <translation>；当前：%1</translation>
    </message>
    <message>
        <source>Hold a bank card to the left</source>
        <translation>将银行卡贴住屏幕左边缘，</translation>
    </message>
    <message>
        <source>edge; move the blue edge onto</source>
        <translation>把蓝色边线移到卡的右边：</translation>
    </message>
    <message>
        <source>its right side: tap, or arrows</source>
        <translation>点按，或用方向键</translation>
    </message>
    <message>
        <source>(left/right 1 px, up/down 10).</source>
        <translation>（左右 1 像素，上下 10）。</translation>
    </message>
    <message>
        <source>Enter: OK   Escape: Cancel</source>
        <translation>Enter：确定   Esc：取消</translation>
    </message>
    <message>
        <source>edge; tap the card&apos;s right side,</source>
        <translation>然后点按卡的右边，</translation>
    </message>
    <message>
        <source>or put a finger on the blue</source>
        <translation>或用手指按住蓝色边线</translation>
    </message>
    <message>
        <source>edge and slide it there.</source>
        <translation>并滑动到那里。</translation>
    </message>
    <message>
        <source>Then tap OK, or Cancel.</source>
        <translation>再点按“确定”或“取消”。</translation>
    </message>
    <message>
        <source>Hold a bank card to the left edge; tap the card&apos;s right side, or put a finger on the blue edge and slide it there.
Then tap OK, or Cancel.</source>
        <translation>将银行卡贴住屏幕左边缘，然后点按卡的右边，或用手指按住蓝色边线并滑动到那里。
再点按“确定”或“取消”。</translation>
    </message>
</context>
<context>
    <name>Configure</name>
    <message>
        <source>CM</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>METER</source>
        <translation>米</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>千米</translation>
    </message>
    <message>
        <source>INCH</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>FEET</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>MILE</source>
        <translation>英里</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Caculate Distance from Height</source>
        <translation>由高度计算距离</translation>
    </message>
    <message>
        <source>Caculate Height From Distance</source>
        <translation>由距离计算高度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>结果单位</translation>
    </message>
    <message>
        <source>Select your method</source>
        <translation>选择方法</translation>
    </message>
    <message>
        <source>Auto Angle</source>
        <translation>自动角度</translation>
    </message>
    <message>
        <source>Manual Angle</source>
        <translation>手动角度</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Enter a number.</source>
        <translation>请输入一个数字。</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display found ($DISPLAY and $WAYLAND_DISPLAY are unset); run headless instead, e.g. %1 --headless --snapshot %1.png</source>
        <translation>%1：未找到显示器（$DISPLAY 和 $WAYLAND_DISPLAY 均未设置）；请改用无头模式运行，例如 %1 --headless --snapshot %1.png</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>saved %1, but its folder could not be flushed to the disk (%2); the save may be lost if the system stops now</source>
        <translation>已保存 %1，但其所在文件夹未能写入磁盘（%2）；如果系统此刻停止，保存的内容可能丢失</translation>
    </message>
    <message>
        <source>naming %1</source>
        <translation>为%1命名</translation>
    </message>
    <message>
        <source>making its folder %1</source>
        <translation>创建文件夹 %1</translation>
    </message>
    <message>
        <source>writing in its folder %1</source>
        <translation>在文件夹 %1 中写入</translation>
    </message>
    <message>
        <source>the new file</source>
        <translation>新文件</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>写入%1</translation>
    </message>
    <message>
        <source>creating the lock %1</source>
        <translation>创建锁文件 %1</translation>
    </message>
    <message>
        <source>taking the lock %1</source>
        <translation>获取锁 %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>创建%1</translation>
    </message>
    <message>
        <source>flushing %1 to the disk</source>
        <translation>将%1写入磁盘</translation>
    </message>
    <message>
        <source>closing %1</source>
        <translation>关闭%1</translation>
    </message>
    <message>
        <source>putting %1 in place</source>
        <translation>将%1放到位</translation>
    </message>
    <message>
        <source>the copy of the damaged file</source>
        <translation>损坏文件的副本</translation>
    </message>
    <message>
        <source>opening its folder %1</source>
        <translation>打开文件夹 %1</translation>
    </message>
    <message>
        <source>reading it</source>
        <translation>读取该文件</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>A pocket measuring kit: a true-size ruler, a diagonal ruler, a protractor, a
sight-line height and distance meter and a spirit level on an emulated handheld
screen.
</source>
        <translation>袖珍测量工具：实际尺寸直尺、对角线尺、量角器、视线测高测距仪和水平仪，
运行在模拟的掌上设备屏幕上。
</translation>
    </message>
    <message>
        <source>
  --iio-root DIR        look for the accelerometer in DIR&apos;s iio:device* folders instead of
                        /sys/bus/iio/devices</source>
        <translation>
  --iio-root 目录       在 目录 的 iio:device* 文件夹中查找加速度传感器，而不是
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
  --headless            不开窗口，在离屏屏幕上运行
  --script 文件         执行 文件，每行一个动作；- 读取标准输入；在窗口中执行完后将窗口交给您
  --snapshot 文件.png   （无头）结束时将整个屏幕保存为 PNG
  --trace 文件          （无头）结束时写出视图最后一次绘制，每行一个操作
  --sound-log 文件      （无头）记录每个声音请求而不播放
  --                    选项结束：下一个参数是 文件
  --help                显示此帮助并退出
  --version             显示版本并退出

脚本动作：command ID | tap X Y | move X Y | up X Y | keydown VK | keyup VK |
  press N | release N | wait MS | resize W H |
  dialog set ID TEXT | dialog click ID | dialog select ID N | dialog ok | dialog cancel
tap 放下触笔；move 拖动它，up 抬起它。wait 运行程序的定时器。
标准输入上的脚本随行到达逐行执行。
按键：方向键移动最新的测量点，F1-F4 是硬件按键 1-4。
文件 成为文档的名称，文档不会读取其内容；它不必存在。
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [FILE]</source>
        <translation>用法：%1 [选项]... [文件]</translation>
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
  --screen 宽x高        掌上设备屏幕的初始像素尺寸（默认 240x320）；之后屏幕随窗口尺寸变化，
                        由您或桌面调整（手机外壳会将其最大化）
  --screen native       将真实屏幕用作掌上设备屏幕，全屏，缩放 1
  --zoom N              将每个屏幕像素显示为 N x N 个桌面像素（仅窗口）
                        标尺的实际尺寸依次取自：在该显示器上做的校准、显示器自身报告的合理
                        尺寸、保存的对角线、3.7 英寸；选项 &gt; 校准 可使其精确。
  --overlay             只显示悬浮标尺：在其他窗口上方的透明条带上显示实际尺寸的直尺，
                        可按需显示量角器（角度 或 P）；可拖动，用方向键微移，用 R 或右键
                        旋转，用 Esc 或 关闭 结束。选项 &gt; 悬浮标尺 在窗口旁打开它
  --touch-size MM       使每个手指操作的控件短边至少为 MM 毫米（0 到 20）；0 保持控件原大小。
                        不用此选项时，报告自身尺寸且小于 8 英寸的显示器得到 7 毫米。尺寸
                        未知时（无头模式、多数虚拟显示器），一个屏幕像素按 1/96 英寸计
  --theme 样式          light、dark（深色底上的浅色刻度）或 system：跟随桌面的
                        偏好，并在其变化时随之改变（窗口中的默认值；无界面运行
                        除非另行指定，均为浅色）
  --lang 代码           以语言 代码（de、fr、es、it、pt_BR、zh_CN、en）显示文字，而不是
                        LANGUAGE、LC_ALL、LC_MESSAGES 或 LANG 指定的语言；不用此选项时，
                        无头运行使用英语
  --registry 文件       将设置保存在 文件 中，而不是
</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Level needs an accelerometer, and none was found: </source>
        <translation>水平仪需要加速度传感器，但未找到：</translation>
    </message>
    <message>
        <source>Reading the level</source>
        <translation>正在读取水平仪</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>请保持不动...</translation>
    </message>
    <message>
        <source>The screen faces down: turn it up, or stand the phone on an edge.</source>
        <translation>屏幕朝下：请翻过来，或将手机侧立。</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the level comes back by itself.</source>
        <translation>加速度传感器正用于屏幕自动旋转。请锁定旋转（Phosh 的快捷设置）以释放它；水平仪会自动恢复。</translation>
    </message>
    <message>
        <source>Calibrate: lay the phone down, or stand it on its edge, and tap.</source>
        <translation>校准：将手机平放或侧立，然后点按。</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>原地旋转 180 度，再点按一次。</translation>
    </message>
    <message>
        <source>Held: tap to release.</source>
        <translation>已锁定：点按解除。</translation>
    </message>
    <message>
        <source>Held: tap or button 2 releases.</source>
        <translation>已锁定：点按或按键 2 解除。</translation>
    </message>
    <message>
        <source>Tap to hold the reading. Calibrate: lay it down, tap Calibrate, turn it 180 degrees, tap again.</source>
        <translation>点按锁定读数。校准：平放，点按“校准”，旋转 180 度，再点按一次。</translation>
    </message>
    <message>
        <source>Tap or button 1 holds the reading, button 2 releases it.</source>
        <translation>点按或按键 1 锁定读数，按键 2 解除。</translation>
    </message>
    <message>
        <source>Edge:</source>
        <translation>侧边：</translation>
    </message>
    <message>
        <source>Tilt x:</source>
        <translation>倾斜 x：</translation>
    </message>
    <message>
        <source>Tilt y:</source>
        <translation>倾斜 y：</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>无读数：</translation>
    </message>
    <message>
        <source>Level: --</source>
        <translation>水平仪：--</translation>
    </message>
    <message>
        <source>: the reading has no direction (every axis reads zero)</source>
        <translation>：读数没有方向（各轴均为零）</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(?)</source>
        <translation>高度(%.2f%s)-&gt;距离(?)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height</source>
        <translation>距离(%.2f%s)-&gt;高度</translation>
    </message>
    <message>
        <source>Height(%.2f%s)-&gt;Distance(%.2f%s)</source>
        <translation>高度(%.2f%s)-&gt;距离(%.2f%s)</translation>
    </message>
    <message>
        <source>Distance(%.2f%s)-&gt;Height(%.2f%s)</source>
        <translation>距离(%.2f%s)-&gt;高度(%.2f%s)</translation>
    </message>
    <message>
        <source>Angle:%.2f(T=%.2f&quot;,B=%.2f&quot;)</source>
        <translation>角度:%.2f(顶=%.2f&quot;,底=%.2f&quot;)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>About and Help</source>
        <translation>关于和帮助</translation>
    </message>
    <message>
        <source>Screen Set</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Tilt sight</source>
        <translation>倾角瞄准</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>水平仪</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>悬浮标尺</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Open</name>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>全部 (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>文件名(&amp;N)：</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>请尝试执行 &apos;%1 --help&apos; 以获取更多信息。</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>文件名为空</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: name one file at most</source>
        <translation>意外的参数 &apos;%1&apos;：最多只能指定一个文件</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>无法识别的选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>选项 &apos;%1&apos; 需要一个参数</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;</source>
        <translation>选项 &apos;%2&apos; 的值 &apos;%1&apos; 无效</translation>
    </message>
    <message>
        <source>--snapshot, --trace and --sound-log need --headless</source>
        <translation>--snapshot、--trace 和 --sound-log 需要 --headless</translation>
    </message>
    <message>
        <source>--overlay shows a window over the desktop; it cannot run --headless</source>
        <translation>--overlay 会在桌面上方显示窗口；不能与 --headless 一起运行</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Add New, title &quot;%1&quot;, Keep above: Force.</source>
        <translation>要让它保持在最上层：系统设置 &gt; 窗口管理 &gt; 窗口规则 &gt; 添加新规则，标题“%1”，保持在其他窗口之上：强制。</translation>
    </message>
    <message>
        <source>To keep it on top: System Settings &gt; Window Management &gt; Window Rules &gt; Import, and choose %1.</source>
        <translation>要让它保持在最上层：系统设置 &gt; 窗口管理 &gt; 窗口规则 &gt; 导入，然后选择 %1。</translation>
    </message>
    <message>
        <source>To keep it on top: press Alt+Space on it and choose Always on Top.</source>
        <translation>要让它保持在最上层：在它上面按 Alt+空格，然后选择“总在最前”。</translation>
    </message>
    <message>
        <source>To keep it above tiled windows, add to sway&apos;s config: </source>
        <translation>要让它保持在平铺窗口之上，请在 sway 的配置中加入：</translation>
    </message>
    <message>
        <source>This desktop decides what stays on top; it may cover the overlay.</source>
        <translation>此桌面自行决定哪些窗口在最上层；它可能会遮住悬浮标尺。</translation>
    </message>
    <message>
        <source>the overlay needs a display, and a headless run has none</source>
        <translation>悬浮标尺需要显示器，而无头模式运行时没有显示器</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the first line is not &quot;Windows Registry Editor Version 5.00&quot;</source>
        <translation>第一行不是 &quot;Windows Registry Editor Version 5.00&quot;</translation>
    </message>
    <message>
        <source>a UTF-16 file that ends in half a character</source>
        <translation>UTF-16 文件在半个字符处结束</translation>
    </message>
    <message>
        <source>a key without its closing bracket</source>
        <translation>键缺少右方括号</translation>
    </message>
    <message>
        <source>a value before the first key</source>
        <translation>第一个键之前出现了值</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3) nor at %4 more line(s); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>注册表文件 %1 第 %2 行无法读取（%3），另有 %4 行也无法读取；无法读取的内容将被忽略，并会在下次写入前保留该文件的副本</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read at line %2 (%3); what cannot be read is ignored, and a copy of the file is kept before it is next written</source>
        <translation>注册表文件 %1 第 %2 行无法读取（%3）；无法读取的内容将被忽略，并会在下次写入前保留该文件的副本</translation>
    </message>
    <message>
        <source>the registry file %1 is not a regular file; the settings there cannot be read, and will not be saved</source>
        <translation>注册表文件 %1 不是普通文件；其中的设置无法读取，也不会被保存</translation>
    </message>
    <message>
        <source>the registry file %1 has &quot;%2&quot; in its name, which %3 keeps for the lock and the temporary files it makes beside a registry file; the settings there cannot be read, and will not be saved</source>
        <translation>注册表文件 %1 的名称中含有 &quot;%2&quot;，%3 将其保留给在注册表文件旁创建的锁文件和临时文件；其中的设置无法读取，也不会被保存</translation>
    </message>
    <message>
        <source>no folder to keep the settings in: neither XDG_CONFIG_HOME nor HOME is an absolute path to a folder, and the password database gives user %1 no home folder that exists; the settings cannot be read or saved: name a registry file with --registry FILE</source>
        <translation>没有可保存设置的文件夹：XDG_CONFIG_HOME 和 HOME 都不是指向文件夹的绝对路径，而密码数据库也未给用户 %1 提供存在的主文件夹；设置无法读取或保存：请用 --registry 文件 指定注册表文件</translation>
    </message>
    <message>
        <source>there is not memory enough to read the registry file %1; its settings are not used</source>
        <translation>内存不足，无法读取注册表文件 %1；其中的设置未被使用</translation>
    </message>
    <message>
        <source>the registry file %1 is read-only; the settings are not saved</source>
        <translation>注册表文件 %1 为只读；设置未保存</translation>
    </message>
    <message>
        <source>another program has held the lock %1 on the registry file %2 for more than %3 s; the settings are not saved</source>
        <translation>另一个程序持有注册表文件 %2 的锁 %1 已超过 %3 秒；设置未保存</translation>
    </message>
    <message>
        <source>there is not memory enough to save the registry file %1; the settings are not saved</source>
        <translation>内存不足，无法保存注册表文件 %1；设置未保存</translation>
    </message>
    <message>
        <source>cannot save %1: %2: %3</source>
        <translation>无法保存 %1：%2：%3</translation>
    </message>
    <message>
        <source>kept a copy of the damaged registry file %1 as %2 before rewriting it</source>
        <translation>重写前已将损坏的注册表文件 %1 的副本保存为 %2</translation>
    </message>
    <message>
        <source>bad hexadecimal bytes</source>
        <translation>十六进制字节有误</translation>
    </message>
    <message>
        <source>a bad hex(type) prefix</source>
        <translation>hex(类型) 前缀有误</translation>
    </message>
    <message>
        <source>a bad dword number</source>
        <translation>dword 数值有误</translation>
    </message>
    <message>
        <source>an unfinished string</source>
        <translation>字符串未结束</translation>
    </message>
    <message>
        <source>an unknown kind of value</source>
        <translation>未知的值类型</translation>
    </message>
    <message>
        <source>neither a key nor a value</source>
        <translation>既不是键也不是值</translation>
    </message>
</context>
<context>
    <name>Ruler</name>
    <message>
        <source>%d cm</source>
        <translation>%d 厘米</translation>
    </message>
    <message>
        <source>inch %d</source>
        <translation>英寸 %d</translation>
    </message>
    <message>
        <source>%d inch</source>
        <translation>%d 英寸</translation>
    </message>
</context>
<context>
    <name>Screen Set</name>
    <message>
        <source>This display reports %1 inches. Draw the rulers for %2 inches?</source>
        <translation>此显示器报告为 %1 英寸。是否按 %2 英寸绘制标尺？</translation>
    </message>
    <message>
        <source>Gradix Setting</source>
        <translation>Gradix 设置</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>设定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Standard 3.5 inch</source>
        <translation>标准 3.5 英寸</translation>
    </message>
    <message>
        <source>Standard 3.7 inch</source>
        <translation>标准 3.7 英寸</translation>
    </message>
    <message>
        <source>Standard 3.8 inch</source>
        <translation>标准 3.8 英寸</translation>
    </message>
    <message>
        <source>Standard 4.0 inch</source>
        <translation>标准 4.0 英寸</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>自定义尺寸</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>屏幕尺寸</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>script line %1: %2</source>
        <translation>脚本第 %1 行：%2</translation>
    </message>
    <message>
        <source>cannot write the snapshot &apos;%1&apos;</source>
        <translation>无法写入快照 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write the trace &apos;%1&apos;</source>
        <translation>无法写入跟踪文件 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the stylus is up: &apos;tap X Y&apos; puts it down before &apos;move&apos; and &apos;up&apos;</source>
        <translation>触控笔未落下：在 &apos;move&apos; 和 &apos;up&apos; 之前需用 &apos;tap X Y&apos; 落笔</translation>
    </message>
    <message>
        <source>the program has no window to act on</source>
        <translation>程序没有可操作的窗口</translation>
    </message>
    <message>
        <source>cannot read the script &apos;%1&apos;</source>
        <translation>无法读取脚本 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no dialog is open</source>
        <translation>没有打开的对话框</translation>
    </message>
    <message>
        <source>a dialog is open; only &apos;dialog&apos; lines act on it</source>
        <translation>有对话框处于打开状态；只有 &apos;dialog&apos; 行能对其操作</translation>
    </message>
    <message>
        <source>&apos;dialog %1&apos; needs a control id</source>
        <translation>&apos;dialog %1&apos; 需要控件 ID</translation>
    </message>
    <message>
        <source>the dialog has no control %1</source>
        <translation>对话框中没有控件 %1</translation>
    </message>
    <message>
        <source>control %1 is disabled</source>
        <translation>控件 %1 已禁用</translation>
    </message>
    <message>
        <source>control %1 takes no typed text</source>
        <translation>控件 %1 不接受输入文本</translation>
    </message>
    <message>
        <source>control %1 is not a button</source>
        <translation>控件 %1 不是按钮</translation>
    </message>
    <message>
        <source>control %1 is not a list</source>
        <translation>控件 %1 不是列表</translation>
    </message>
    <message>
        <source>list %1 has entries 0 to %2</source>
        <translation>列表 %1 的条目为 0 到 %2</translation>
    </message>
    <message>
        <source>unknown dialog action &apos;%1&apos;: use set, click, select, ok or cancel</source>
        <translation>未知的对话框操作 &apos;%1&apos;：请使用 set、click、select、ok 或 cancel</translation>
    </message>
    <message>
        <source>the file dialog is closed</source>
        <translation>文件对话框已关闭</translation>
    </message>
    <message>
        <source>the file dialog takes &apos;set %1 NAME&apos;, ok or cancel, not &apos;%2&apos;</source>
        <translation>文件对话框接受 &apos;set %1 NAME&apos;、ok 或 cancel，而不是 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a command id from 0 to 65535</source>
        <translation>0 到 65535 之间的命令 ID</translation>
    </message>
    <message>
        <source>two whole numbers X Y</source>
        <translation>两个整数 X Y</translation>
    </message>
    <message>
        <source>a virtual key from 1 to 0xFE</source>
        <translation>1 到 0xFE 之间的虚拟键</translation>
    </message>
    <message>
        <source>a button number from 1 to 4</source>
        <translation>1 到 4 之间的按钮编号</translation>
    </message>
    <message>
        <source>milliseconds from 0 to 3600000</source>
        <translation>0 到 3600000 毫秒</translation>
    </message>
    <message>
        <source>a width and a height from 64 to 8192</source>
        <translation>64 到 8192 之间的宽度和高度</translation>
    </message>
    <message>
        <source>&apos;dialog&apos; needs an action: set, click, select, ok or cancel</source>
        <translation>&apos;dialog&apos; 需要一个操作：set、click、select、ok 或 cancel</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos;</source>
        <translation>未知操作 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes %2</source>
        <translation>&apos;%1&apos; 需要%2</translation>
    </message>
</context>
<context>
    <name>Sensor</name>
    <message>
        <source>no accelerometer: cannot list %1 (%2)</source>
        <translation>没有加速度传感器：无法列出 %1（%2）</translation>
    </message>
    <message>
        <source>no accelerometer under %1: no iio:device* there has in_accel_x_raw, in_accel_y_raw, in_accel_z_raw and in_accel_scale</source>
        <translation>%1 下没有加速度传感器：那里没有同时具有 in_accel_x_raw、in_accel_y_raw、in_accel_z_raw 和 in_accel_scale 的 iio:device*</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1：%2 不是数字</translation>
    </message>
    <message>
        <source>%1: the scale is zero</source>
        <translation>%1：比例为零</translation>
    </message>
    <message>
        <source>is not three rows of three numbers, like &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</source>
        <translation>不是三行、每行三个数字，例如 &apos;1, 0, 0; 0, 1, 0; 0, 0, 1&apos;</translation>
    </message>
    <message>
        <source>flattens the reading: its determinant is zero</source>
        <translation>会把读数压平：其行列式为零</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>longer than an attribute can be</source>
        <translation>超出属性可有的长度</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>创建注册表失败</source>
        <translation>创建注册表失败</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 中没有 %2</translation>
    </message>
    <message>
        <source>sounds are off: %1</source>
        <translation>声音已关闭：%1</translation>
    </message>
</context>
<context>
    <name>TiltSight</name>
    <message>
        <source>Tilt sight needs an accelerometer, and none was found: </source>
        <translation>倾角瞄准需要加速度传感器，但未找到：</translation>
    </message>
    <message>
        <source>Sighting with the tilt sensor</source>
        <translation>正在用倾角传感器瞄准</translation>
    </message>
    <message>
        <source>Set up the known length with the tree button first.</source>
        <translation>请先用“树”按钮设置已知长度。</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <translation>请保持不动...</translation>
    </message>
    <message>
        <source>The accelerometer is in use for the screen&apos;s automatic rotation. Lock the rotation (Phosh&apos;s quick setting) to free it; the angle comes back by itself.</source>
        <translation>加速度传感器正用于屏幕自动旋转。请锁定旋转（Phosh 的快捷设置）以释放它；角度会自动恢复。</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top and tap. Then its foot the same way; Undo takes the last angle back.</source>
        <translation>沿顶边瞄准物体顶端并点按。再用同样方法瞄准其底部；“撤销”撤回上一个角度。</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s top: tap or button 1. Then its foot the same way; button 2 takes the last back.</source>
        <translation>沿顶边瞄准物体顶端：点按或按键 1。再用同样方法瞄准其底部；按键 2 撤回上一个。</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot and tap; Undo takes the top back.</source>
        <translation>沿顶边瞄准物体底部并点按；“撤销”撤回顶端。</translation>
    </message>
    <message>
        <source>Sight along the top edge at the object&apos;s foot: tap or button 1; button 2 takes the top back.</source>
        <translation>沿顶边瞄准物体底部：点按或按键 1；按键 2 撤回顶端。</translation>
    </message>
    <message>
        <source>Undo takes the foot back.</source>
        <translation>“撤销”撤回底部。</translation>
    </message>
    <message>
        <source>Button 2 takes the foot back.</source>
        <translation>按键 2 撤回底部。</translation>
    </message>
    <message>
        <source>Level: lay the phone flat, screen up, and tap.</source>
        <translation>调平：将手机屏幕朝上平放，然后点按。</translation>
    </message>
    <message>
        <source>Turn it 180 degrees where it lies, and tap again.</source>
        <translation>原地旋转 180 度，再点按一次。</translation>
    </message>
    <message>
        <source>No reading: </source>
        <translation>无读数：</translation>
    </message>
    <message>
        <source>Tilt: </source>
        <translation>倾角：</translation>
    </message>
    <message>
        <source>Top: </source>
        <translation>顶端：</translation>
    </message>
    <message>
        <source>Foot: </source>
        <translation>底部：</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>调平</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>米</translation>
    </message>
    <message>
        <source>km</source>
        <translation>千米</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>英里</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>Swipe down here to leave full screen</source>
        <translation>在此向下滑动退出全屏</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the largest zoom that fits is %1</source>
        <translation>可容纳的最大缩放为 %1</translation>
    </message>
    <message>
        <source>even zoom 1 does not fit: choose a smaller --screen, or --screen native</source>
        <translation>即使缩放为 1 也放不下：请选择更小的 --screen，或使用 --screen native</translation>
    </message>
    <message>
        <source>screen %1 at zoom %2 needs a window of %3 pixels, larger than the %4 display; %5</source>
        <translation>屏幕 %1 在缩放 %2 下需要 %3 像素的窗口，大于 %4 的显示器；%5</translation>
    </message>
</context>
</TS>
