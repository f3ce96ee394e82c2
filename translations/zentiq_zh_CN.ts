<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Autostart</name>
    <message>
        <source>Show the time of day in binary notation</source>
        <translation>以二进制表示法显示时间</translation>
    </message>
    <message>
        <source>Could not change &quot;%1&quot;: access denied</source>
        <translation>无法更改“%1”：访问被拒绝</translation>
    </message>
    <message>
        <source>No folder for autostart entries: neither XDG_CONFIG_HOME nor HOME is an absolute path.</source>
        <translation>没有存放自动启动项的文件夹：XDG_CONFIG_HOME 和 HOME 都不是绝对路径。</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>无法删除“%1”：%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>显示版本信息并退出。</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1：%2 请运行“%1 --help”查看用法。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>A desktop binary clock: shows the local time in one of %n binary notations.
Without options it opens its window. Qt&apos;s own options, such as -platform and
-style, are passed on to Qt.</source>
        <extracomment>Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.</extracomment>
        <translation>
            <numerusform>一款桌面二进制时钟：以 %n 种二进制表示法之一显示本地时间。
不带选项运行时，程序会打开时钟窗口。
Qt 自身的选项（如 -platform 和 -style）会传递给 Qt。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>未设置 DISPLAY</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>无法连接 X 显示“%1”</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>未设置 XDG_RUNTIME_DIR</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <translation>无法连接 Wayland 显示“%1”</translation>
    </message>
    <message>
        <source>%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a running X display</source>
        <extracomment>%1 is the program&apos;s name, %2 the reasons, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>%1：找不到可用的显示（%2）；请在桌面会话中运行，或将 DISPLAY 设为正在运行的 X 显示</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Stands between two reasons in &quot;no display found (%2)&quot;, as in &quot;DISPLAY is not set; XDG_RUNTIME_DIR is not set&quot;.</extracomment>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>HowToRead</name>
    <message>
        <source>Tens of %1: %2, ones: %3</source>
        <translation>%1的十位：%2，个位：%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the explanation: %1 is a field, as &quot;Minutes&quot;; %2 its lit weights and their sum, as &quot;32 + 2 = 34&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2 = %3</source>
        <extracomment>A line of the explanation: %1 is a field, as &quot;Minutes&quot;; %2 its eight binary digits, as &quot;00100010&quot;; %3 the weights of its ones and their sum, as &quot;32 + 2 = 34&quot;.</extracomment>
        <translation>%1：%2 = %3</translation>
    </message>
    <message>
        <source>0 (none lit)</source>
        <translation>0（无灯亮）</translation>
    </message>
    <message>
        <source>Style #1, decimal digits in binary: each column of round lamps is one digit of the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From the left the columns are the tens and ones of the hours, minutes and seconds.</source>
        <translation>样式 1，二进制表示的十进制数字：每列圆灯表示时间的一位数字，即该列亮灯所代表数值之和，各灯自上而下依次代表 8、4、2、1。各列从左起依次是小时、分钟和秒的十位与个位。</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>小时</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>分钟</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Style #2, plain binary: each row of small lamps is one number, the sum of its lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at the end of a row is the same in decimal.</source>
        <translation>样式 2，纯二进制：每行小灯表示一个数，即该行亮灯所代表数值之和。小时行有五盏灯，自左至右依次代表 16、8、4、2、1；分钟行和秒行各有六盏灯，依次代表 32、16、8、4、2、1。行末的数字是同一数值的十进制形式。</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Style #3, binary text: each field writes one number in eight binary digits, worth 128, 64, 32, 16, 8, 4, 2 and 1 from the left, a 1 counting its worth. The fields are the hours, minutes and seconds, each with its decimal value.</source>
        <translation>样式 3，二进制文本：每个文本框用八位二进制数字写出一个数，各位自左至右依次代表 128、64、32、16、8、4、2、1，每个 1 按该位所代表的数值计入总和。各文本框依次是小时、分钟和秒，并各自附有十进制值。</translation>
    </message>
    <message>
        <source>Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, 4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above Minute give the minutes, worth 32 to 1 from the left. The seconds count in twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring lights one lamp for every second beyond them.</source>
        <extracomment>Hour, Minute, AM and PM are words drawn on the panel, the same in every language.</extracomment>
        <translation>样式 4，十二小时制：“Hour”旁的灯表示 1 到 12 的小时数，自上而下依次代表 8、4、2、1；“AM”表示正午之前，“PM”表示正午及以后。“Minute”上方的灯表示分钟，自左至右依次代表 32 到 1。秒数按十二秒组计数：标有 4、2、1 的灯表示已满几个十二秒组，圆环则为其后的每一秒点亮一盏灯。</translation>
    </message>
    <message>
        <source>Hours: %1, %2</source>
        <translation>小时：%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4</source>
        <extracomment>%n is the number of lit ring lamps, 0 to 12.</extracomment>
        <translation>
            <numerusform>秒：十二秒组 %1，即 %2 × 12 = %3；圆环：%n&#xa0;盏灯亮；%3 + %n = %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Style #5, symbols: each row is one number in binary, its columns worth 32, 16, 8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for the hours, crosses for the minutes and squares for the seconds.</source>
        <translation>样式 5，符号：每行是一个二进制数，各列自左至右依次代表 32、16、8、4、2、1，每个亮起的符号按该列所代表的数值计入总和。圆环表示小时，叉号表示分钟，方块表示秒。</translation>
    </message>
    <message>
        <source>Hours (rings)</source>
        <translation>小时（圆环）</translation>
    </message>
    <message>
        <source>Minutes (crosses)</source>
        <translation>分钟（叉号）</translation>
    </message>
    <message>
        <source>Seconds (squares)</source>
        <translation>秒（方块）</translation>
    </message>
    <message>
        <source>The clock shows no notation now: choose one in the Style menu.</source>
        <translation>时钟当前未显示任何表示法：请在“样式”菜单中选择一种。</translation>
    </message>
</context>
<context>
    <name>HowToReadWindow</name>
    <message>
        <source>How to read the clock</source>
        <translation>如何看懂时钟</translation>
    </message>
</context>
<context>
    <name>LampButton</name>
    <message>
        <source>%1, on</source>
        <extracomment>A screen reader&apos;s words for a lit lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1，亮</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A screen reader&apos;s words for a dark lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1，灭</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A lamp&apos;s field and weight, as &quot;Minute, 32&quot; in its tooltip or &quot;minutes, 32&quot; for screen readers.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>LampField</name>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Ones digit of the seconds</source>
        <translation>秒的个位</translation>
    </message>
    <message>
        <source>ones digit of the seconds</source>
        <translation>秒的个位</translation>
    </message>
    <message>
        <source>Tens digit of the seconds</source>
        <translation>秒的十位</translation>
    </message>
    <message>
        <source>tens digit of the seconds</source>
        <translation>秒的十位</translation>
    </message>
    <message>
        <source>Ones digit of the minutes</source>
        <translation>分钟的个位</translation>
    </message>
    <message>
        <source>ones digit of the minutes</source>
        <translation>分钟的个位</translation>
    </message>
    <message>
        <source>Tens digit of the minutes</source>
        <translation>分钟的十位</translation>
    </message>
    <message>
        <source>tens digit of the minutes</source>
        <translation>分钟的十位</translation>
    </message>
    <message>
        <source>Ones digit of the hours</source>
        <translation>小时的个位</translation>
    </message>
    <message>
        <source>ones digit of the hours</source>
        <translation>小时的个位</translation>
    </message>
    <message>
        <source>Tens digit of the hours</source>
        <translation>小时的十位</translation>
    </message>
    <message>
        <source>tens digit of the hours</source>
        <translation>小时的十位</translation>
    </message>
    <message>
        <source>Twelves of seconds</source>
        <translation>十二秒组</translation>
    </message>
    <message>
        <source>twelves of seconds</source>
        <translation>十二秒组</translation>
    </message>
    <message>
        <source>Seconds past the twelves</source>
        <translation>十二秒组之后的秒数</translation>
    </message>
    <message>
        <source>seconds past the twelves</source>
        <translation>十二秒组之后的秒数</translation>
    </message>
    <message>
        <source>AM: before noon</source>
        <translation>AM：正午之前</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters AM.</extracomment>
        <translation>AM（正午之前）</translation>
    </message>
    <message>
        <source>PM: from noon on</source>
        <translation>PM：正午及以后</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters PM.</extracomment>
        <translation>PM（正午及以后）</translation>
    </message>
</context>
<context>
    <name>MemoryFigures</name>
    <message>
        <source>%1 KB</source>
        <extracomment>A memory figure in kilobytes; %1 is the number, its digits grouped.</extracomment>
        <translation>%1&#xa0;KB</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The memory in use, as a percentage of the whole; %1 is the number.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>; you wrote nothing</source>
        <translation>（你没有填写）</translation>
    </message>
    <message>
        <source>; you wrote %1</source>
        <translation>（你的答案：%1）</translation>
    </message>
    <message>
        <source>; what you set shows no value</source>
        <translation>（你的设置不构成有效数值）</translation>
    </message>
    <message>
        <source>; you set %1</source>
        <translation>（你的设置：%1）</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>wrong</source>
        <extracomment>A screen reader&apos;s description of an answer field whose value was wrong.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Practise reading the clock</source>
        <translation>练习看懂时钟</translation>
    </message>
    <message>
        <source>Read the time from the panel</source>
        <translation>从面板读出时间</translation>
    </message>
    <message>
        <source>Set the panel to a time</source>
        <translation>在面板上设定时间</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>小时和分钟</translation>
    </message>
    <message>
        <source>With seconds</source>
        <translation>包括秒</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>练习(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>表示法(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>难度(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>小时(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>分钟(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>秒(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>检查(&amp;C)</translation>
    </message>
    <message>
        <source>What time does the panel show?</source>
        <translation>面板显示的是几点？</translation>
    </message>
    <message>
        <source>Write %1 in binary digits.</source>
        <extracomment>%1 is a time as &quot;14:07&quot; or &quot;14:07:33&quot;.</extracomment>
        <translation>请用二进制数字写出 %1。</translation>
    </message>
    <message>
        <source>Light the lamps that show %1.</source>
        <translation>请点亮表示 %1 的灯。</translation>
    </message>
    <message>
        <source>Right! Here is the next one.</source>
        <translation>正确！下一题。</translation>
    </message>
    <message>
        <source>Not quite. This is how it reads:</source>
        <translation>不太对。应这样读：</translation>
    </message>
    <message>
        <source>Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.</source>
        <extracomment>%1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4: the right answers and all answers since the practice window opened.</extracomment>
        <translation>连续答对：%1。该表示法的最佳纪录：%2。本次练习答对：%3/%4。</translation>
    </message>
    <message>
        <source>&amp;AM or PM:</source>
        <extracomment>The label of the choice between AM and PM in the twelve-hour panel&apos;s answer.</extracomment>
        <translation>AM/PM(&amp;A)：</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>下一题(&amp;X)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid settings name [%1] %2</source>
        <translation>无效的设置名称 [%1] %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1: the clock is already running but did not come to the front; close it, or end its process, and start it again</source>
        <extracomment>On standard error (on Windows in a message box) when the program is started while it runs already and the running one does not answer within seconds. %1 is the program&apos;s name.</extracomment>
        <translation>%1：时钟已在运行，但未能切换到前台；请关闭它或结束其进程，然后重新启动</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a folder that only you can use, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the folder it would have used.</extracomment>
        <translation>%1：“%2”不是仅当前用户可访问的文件夹，因此时钟将直接启动，不检查是否已在运行</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be written, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the file it could not make.</extracomment>
        <translation>%1：无法写入“%2”，因此时钟将直接启动，不检查是否已在运行</translation>
    </message>
    <message>
        <source>%1: Windows could not check whether the clock is already running (error %2), so it starts without that check</source>
        <extracomment>On standard error (on Windows in a message box) when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 Windows&apos; error code.</extracomment>
        <translation>%1：Windows 无法检查时钟是否已在运行（错误 %2），因此时钟将直接启动，不做此检查</translation>
    </message>
</context>
<context>
    <name>Style4Panel</name>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>StyleCommand</name>
    <message>
        <source>Style #1</source>
        <translation>样式 1</translation>
    </message>
    <message>
        <source>Style #2</source>
        <translation>样式 2</translation>
    </message>
    <message>
        <source>Style #3</source>
        <translation>样式 3</translation>
    </message>
    <message>
        <source>Style #4</source>
        <translation>样式 4</translation>
    </message>
    <message>
        <source>Style #5</source>
        <translation>样式 5</translation>
    </message>
    <message>
        <source>Style #6</source>
        <extracomment>A command that shows no notation; its menu item is hidden, but screen readers may list it.</extracomment>
        <translation>样式 6</translation>
    </message>
    <message>
        <source>View all styles</source>
        <translation>显示全部样式</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Binary-coded decimal: each digit of the time in binary on a column of lamps worth 8, 4, 2 and 1 from the top</source>
        <translation>二进制编码的十进制数：时间的每位数字以二进制显示在一列灯上，各灯自上而下依次代表 8、4、2、1</translation>
    </message>
    <message>
        <source>Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left</source>
        <translation>二进制数：小时、分钟和秒各占一行灯，最高位在左</translation>
    </message>
    <message>
        <source>Binary digits: hour, minute and second each as eight binary digits</source>
        <translation>二进制数字：小时、分钟和秒各以八位二进制数字显示</translation>
    </message>
    <message>
        <source>Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds and a ring of the seconds past them</source>
        <translation>十二小时制灯组：带 AM 和 PM 标记的小时、分钟、已满的十二秒组，以及表示其后秒数的圆环</translation>
    </message>
    <message>
        <source>Symbol grid: the hour bits as rings, the minute bits as crosses and the second bits as squares, the highest bit at the left</source>
        <translation>符号网格：圆环、叉号和方块分别表示小时、分钟和秒的各个二进制位，最高位在左</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>software development</source>
        <translation>软件开发</translation>
    </message>
    <message>
        <source>Please Visit :</source>
        <translation>请访问：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Windows 可用的物理内存：</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>内存使用率：</translation>
    </message>
    <message>
        <source>Application Memory:</source>
        <extracomment>The physical memory free for applications to use now, not the memory this program uses; the rows above give the total and the share in use.</extracomment>
        <translation>应用程序可用内存：</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The dialog&apos;s own title, which the About command completes as &quot;About %1&quot;.</extracomment>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>TfrmDigitaleUhrForm</name>
    <message>
        <source>The time in binary notation ...</source>
        <translation>以二进制表示法显示的时间……</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于 Zentiq</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window on top.</source>
        <translation>当前桌面环境不允许程序让窗口总在最前。</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>How to read the clock</source>
        <translation>如何看懂时钟</translation>
    </message>
    <message>
        <source>The clock goes on, but its style and place will not be remembered.</source>
        <translation>时钟会继续运行，但不会记住它的样式和位置。</translation>
    </message>
    <message>
        <source>The clock starts in its default style and place.</source>
        <translation>时钟将以默认样式和位置启动。</translation>
    </message>
    <message>
        <source>The clock goes on, but this choice will not be remembered.</source>
        <translation>时钟会继续运行，但不会记住此选择。</translation>
    </message>
    <message>
        <source>Starting with the desktop is unchanged.</source>
        <extracomment>Follows the reason why turning &quot;Start with the desktop&quot; on or off failed: whether the clock starts when the user logs in stays as it was.</extracomment>
        <translation>登录时是否由桌面环境启动时钟，仍与之前相同。</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu bar</comment>
        <extracomment>Beside &quot;Style&quot; in the menu bar of a window that may be as narrow as 165 pixels: the shorter the better. The context menu&apos;s &quot;About&quot; has room for more.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Show in the notification area</source>
        <translation>在通知区域显示</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <extracomment>The title of the colour dialog that &quot;Custom…&quot; opens.</extracomment>
        <translation>灯的颜色</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>原始颜色</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Opens the colour dialog.</extracomment>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>This desktop has no notification area.</source>
        <translation>当前桌面环境没有通知区域。</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>In the notification icon&apos;s menu: ends the clock as closing its window does.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>琥珀色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The notification icon&apos;s tooltip: %1 the date in full (&quot;Wednesday, 16 December 2026&quot;), %2 the time (&quot;12:34&quot;), both as the user&apos;s locale writes them.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>75%</source>
        <extracomment>A size of the clock, in percent of its design size; written as percentages are in the language.</extracomment>
        <translation>75%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>300%</source>
        <translation>300%</translation>
    </message>
    <message>
        <source>400%</source>
        <translation>400%</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>At this size the window would not fit on the screen.</source>
        <extracomment>The tooltip of a size that the menu offers disabled.</extracomment>
        <translation>按此大小，窗口在屏幕上放不下。</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80%</translation>
    </message>
    <message>
        <source>70%</source>
        <translation>70%</translation>
    </message>
    <message>
        <source>60%</source>
        <translation>60%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>Keep below other windows</source>
        <translation>总在最后</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window below others.</source>
        <translation>当前桌面环境不允许程序让窗口总在最后。</translation>
    </message>
    <message>
        <source>On all workspaces</source>
        <translation>在所有工作区显示</translation>
    </message>
    <message>
        <source>This desktop does not let a program show its window on every workspace.</source>
        <translation>当前桌面环境不允许程序让窗口在所有工作区显示。</translation>
    </message>
    <message>
        <source>Frameless</source>
        <translation>无边框</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>点击穿透</translation>
    </message>
    <message>
        <source>Only while the clock shows in the notification area, whose menu turns this off again.</source>
        <translation>仅在时钟显示于通知区域时可用，可通过那里的菜单关闭。</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Practise reading…</source>
        <translation>练习看懂时钟…</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a settings file</source>
        <translation>文件大于 %1&#xa0;MiB，作为设置文件过大</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>这是文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>这是命名管道，不是普通文件</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>这是设备文件，不是普通文件</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>这是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>这是特殊文件，不是普通文件</translation>
    </message>
    <message>
        <source>Could not create directory &quot;%1&quot;</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
</context>
</TS>
