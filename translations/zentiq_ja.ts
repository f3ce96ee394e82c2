<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Autostart</name>
    <message>
        <source>Show the time of day in binary notation</source>
        <translation>時刻を2進数表記で表示</translation>
    </message>
    <message>
        <source>Could not change &quot;%1&quot;: access denied</source>
        <translation>「%1」を変更できませんでした：アクセスが拒否されました</translation>
    </message>
    <message>
        <source>No folder for autostart entries: neither XDG_CONFIG_HOME nor HOME is an absolute path.</source>
        <translation>自動起動エントリー用のフォルダーがありません：XDG_CONFIG_HOME と HOME のどちらも絶対パスではありません。</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>「%1」を削除できませんでした：%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」があります。</translation>
    </message>
    <message numerus="yes">
        <source>A desktop binary clock: shows the local time in one of %n binary notations.
Without options it opens its window. Qt&apos;s own options, such as -platform and
-style, are passed on to Qt.</source>
        <extracomment>Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.</extracomment>
        <translation>
            <numerusform>デスクトップ用の2進数時計：現在時刻を %n&#xa0;種類の2進数表記の一つで表示します。
オプションを指定せずに起動すると、ウィンドウを開きます。
-platform や -style など Qt 自身のオプションは、そのまま Qt に渡されます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>X ディスプレイ「%1」に接続できません</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR が設定されていません</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <translation>Wayland ディスプレイ「%1」に接続できません</translation>
    </message>
    <message>
        <source>%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a running X display</source>
        <extracomment>%1 is the program&apos;s name, %2 the reasons, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>%1: ディスプレイが見つかりません（%2）。デスクトップセッション内で起動するか、DISPLAY に稼働中の X ディスプレイを設定してから起動してください。</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Stands between two reasons in &quot;no display found (%2)&quot;, as in &quot;DISPLAY is not set; XDG_RUNTIME_DIR is not set&quot;.</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>HowToRead</name>
    <message>
        <source>Tens of %1: %2, ones: %3</source>
        <translation>%1の十の位：%2、一の位：%3</translation>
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
        <translation>0（点灯なし）</translation>
    </message>
    <message>
        <source>Style #1, decimal digits in binary: each column of round lamps is one digit of the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From the left the columns are the tens and ones of the hours, minutes and seconds.</source>
        <translation>スタイル 1（2進化10進数）：丸いランプの各列が時刻の数字を一つずつ表し、その列で点灯しているランプの重みの合計がその数字になります。重みは上から 8、4、2、1 です。列は左から順に、時・分・秒の十の位と一の位です。</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>時</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>分</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Style #2, plain binary: each row of small lamps is one number, the sum of its lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at the end of a row is the same in decimal.</source>
        <translation>スタイル 2（通常の2進数）：小さなランプの各行が一つの数を表し、点灯しているランプの重みの合計がその数になります。時の行には 5&#xa0;個のランプがあり、重みは左から 16、8、4、2、1 です。分と秒の行には 6&#xa0;個ずつあり、重みは 32、16、8、4、2、1 です。行末の数字は同じ値の10進数表記です。</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Style #3, binary text: each field writes one number in eight binary digits, worth 128, 64, 32, 16, 8, 4, 2 and 1 from the left, a 1 counting its worth. The fields are the hours, minutes and seconds, each with its decimal value.</source>
        <translation>スタイル 3（2進数テキスト）：各欄が一つの数を 8&#xa0;桁の2進数で表します。各桁の重みは左から 128、64、32、16、8、4、2、1 で、「1」の桁の重みを合計した値がその数です。欄は時、分、秒で、それぞれに10進数の値も表示されます。</translation>
    </message>
    <message>
        <source>Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, 4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above Minute give the minutes, worth 32 to 1 from the left. The seconds count in twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring lights one lamp for every second beyond them.</source>
        <extracomment>Hour, Minute, AM and PM are words drawn on the panel, the same in every language.</extracomment>
        <translation>スタイル 4（12&#xa0;時間表示）：「Hour」の横のランプが時（1～12）を表し、重みは上から 8、4、2、1 です。「AM」は午前、「PM」は午後を示します。「Minute」の上のランプは分を表し、重みは左から 32～1 です。秒は 12&#xa0;秒単位で数え、4、2、1 のランプが経過した 12&#xa0;秒単位の数を、リングが残りの秒を 1&#xa0;秒につきランプ一つで示します。</translation>
    </message>
    <message>
        <source>Hours: %1, %2</source>
        <translation>時：%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4</source>
        <extracomment>%n is the number of lit ring lamps, 0 to 12.</extracomment>
        <translation>
            <numerusform>秒：12&#xa0;秒単位は %1、つまり %2 × 12 = %3、リングは %n&#xa0;個点灯で %3 + %n = %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Style #5, symbols: each row is one number in binary, its columns worth 32, 16, 8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for the hours, crosses for the minutes and squares for the seconds.</source>
        <translation>スタイル 5（記号）：各行が一つの数を2進数で表します。列の重みは左から 32、16、8、4、2、1 で、点灯している記号の重みを合計した値がその数です。リングは時、バツ印は分、四角は秒を表します。</translation>
    </message>
    <message>
        <source>Hours (rings)</source>
        <translation>時（リング）</translation>
    </message>
    <message>
        <source>Minutes (crosses)</source>
        <translation>分（バツ印）</translation>
    </message>
    <message>
        <source>Seconds (squares)</source>
        <translation>秒（四角）</translation>
    </message>
    <message>
        <source>The clock shows no notation now: choose one in the Style menu.</source>
        <translation>現在、時計はどの表記も表示していません。「スタイル」メニューから表記を選んでください。</translation>
    </message>
</context>
<context>
    <name>HowToReadWindow</name>
    <message>
        <source>How to read the clock</source>
        <translation>時計の読み方</translation>
    </message>
</context>
<context>
    <name>LampButton</name>
    <message>
        <source>%1, on</source>
        <extracomment>A screen reader&apos;s words for a lit lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1、点灯</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A screen reader&apos;s words for a dark lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1、消灯</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A lamp&apos;s field and weight, as &quot;Minute, 32&quot; in its tooltip or &quot;minutes, 32&quot; for screen readers.</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>LampField</name>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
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
        <translation>秒の一の位</translation>
    </message>
    <message>
        <source>ones digit of the seconds</source>
        <translation>秒の一の位</translation>
    </message>
    <message>
        <source>Tens digit of the seconds</source>
        <translation>秒の十の位</translation>
    </message>
    <message>
        <source>tens digit of the seconds</source>
        <translation>秒の十の位</translation>
    </message>
    <message>
        <source>Ones digit of the minutes</source>
        <translation>分の一の位</translation>
    </message>
    <message>
        <source>ones digit of the minutes</source>
        <translation>分の一の位</translation>
    </message>
    <message>
        <source>Tens digit of the minutes</source>
        <translation>分の十の位</translation>
    </message>
    <message>
        <source>tens digit of the minutes</source>
        <translation>分の十の位</translation>
    </message>
    <message>
        <source>Ones digit of the hours</source>
        <translation>時の一の位</translation>
    </message>
    <message>
        <source>ones digit of the hours</source>
        <translation>時の一の位</translation>
    </message>
    <message>
        <source>Tens digit of the hours</source>
        <translation>時の十の位</translation>
    </message>
    <message>
        <source>tens digit of the hours</source>
        <translation>時の十の位</translation>
    </message>
    <message>
        <source>Twelves of seconds</source>
        <translation>12&#xa0;秒単位</translation>
    </message>
    <message>
        <source>twelves of seconds</source>
        <translation>12&#xa0;秒単位</translation>
    </message>
    <message>
        <source>Seconds past the twelves</source>
        <translation>12&#xa0;秒単位の残りの秒</translation>
    </message>
    <message>
        <source>seconds past the twelves</source>
        <translation>12&#xa0;秒単位の残りの秒</translation>
    </message>
    <message>
        <source>AM: before noon</source>
        <translation>AM：午前</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters AM.</extracomment>
        <translation>午前</translation>
    </message>
    <message>
        <source>PM: from noon on</source>
        <translation>PM：午後</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters PM.</extracomment>
        <translation>午後</translation>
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
        <translation>（あなたの答え：なし）</translation>
    </message>
    <message>
        <source>; you wrote %1</source>
        <translation>（あなたの答え：%1）</translation>
    </message>
    <message>
        <source>; what you set shows no value</source>
        <translation>（あなたの設定は値になっていません）</translation>
    </message>
    <message>
        <source>; you set %1</source>
        <translation>（あなたの設定：%1）</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>wrong</source>
        <extracomment>A screen reader&apos;s description of an answer field whose value was wrong.</extracomment>
        <translation>不正解</translation>
    </message>
    <message>
        <source>Practise reading the clock</source>
        <translation>時計の読み方の練習</translation>
    </message>
    <message>
        <source>Read the time from the panel</source>
        <translation>パネルから時刻を読む</translation>
    </message>
    <message>
        <source>Set the panel to a time</source>
        <translation>パネルを時刻に合わせる</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>時と分</translation>
    </message>
    <message>
        <source>With seconds</source>
        <translation>秒まで</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>練習(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>表記(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>レベル(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>時(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>分(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>秒(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>答え合わせ(&amp;C)</translation>
    </message>
    <message>
        <source>What time does the panel show?</source>
        <translation>パネルは何時を示していますか？</translation>
    </message>
    <message>
        <source>Write %1 in binary digits.</source>
        <extracomment>%1 is a time as &quot;14:07&quot; or &quot;14:07:33&quot;.</extracomment>
        <translation>%1 を2進数の数字で入力してください。</translation>
    </message>
    <message>
        <source>Light the lamps that show %1.</source>
        <translation>%1 を示すランプを点灯してください。</translation>
    </message>
    <message>
        <source>Right! Here is the next one.</source>
        <translation>正解です。次の問題です。</translation>
    </message>
    <message>
        <source>Not quite. This is how it reads:</source>
        <translation>違います。読み方は次のとおりです：</translation>
    </message>
    <message>
        <source>Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.</source>
        <extracomment>%1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4: the right answers and all answers since the practice window opened.</extracomment>
        <translation>連続正解：%1。この表記での最高記録：%2。今回の正解：%4 問中 %3 問。</translation>
    </message>
    <message>
        <source>&amp;AM or PM:</source>
        <extracomment>The label of the choice between AM and PM in the twelve-hour panel&apos;s answer.</extracomment>
        <translation>午前/午後(&amp;A)：</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>次の問題(&amp;X)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid settings name [%1] %2</source>
        <translation>設定名が無効です：[%1] %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1: the clock is already running but did not come to the front; close it, or end its process, and start it again</source>
        <extracomment>On standard error (on Windows in a message box) when the program is started while it runs already and the running one does not answer within seconds. %1 is the program&apos;s name.</extracomment>
        <translation>%1: 時計はすでに起動していますが、前面に表示されませんでした。時計を閉じるかプロセスを終了してから、もう一度起動してください。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a folder that only you can use, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the folder it would have used.</extracomment>
        <translation>%1: 「%2」は現在のユーザー専用のフォルダーではないため、すでに起動しているかどうかを確認せずに時計を起動します。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be written, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the file it could not make.</extracomment>
        <translation>%1: 「%2」に書き込めないため、すでに起動しているかどうかを確認せずに時計を起動します。</translation>
    </message>
    <message>
        <source>%1: Windows could not check whether the clock is already running (error %2), so it starts without that check</source>
        <extracomment>On standard error (on Windows in a message box) when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 Windows&apos; error code.</extracomment>
        <translation>%1: 時計がすでに起動しているかどうかを Windows が確認できなかったため（エラー %2）、確認せずに起動します。</translation>
    </message>
</context>
<context>
    <name>Style4Panel</name>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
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
        <translation>スタイル 1</translation>
    </message>
    <message>
        <source>Style #2</source>
        <translation>スタイル 2</translation>
    </message>
    <message>
        <source>Style #3</source>
        <translation>スタイル 3</translation>
    </message>
    <message>
        <source>Style #4</source>
        <translation>スタイル 4</translation>
    </message>
    <message>
        <source>Style #5</source>
        <translation>スタイル 5</translation>
    </message>
    <message>
        <source>Style #6</source>
        <extracomment>A command that shows no notation; its menu item is hidden, but screen readers may list it.</extracomment>
        <translation>スタイル 6</translation>
    </message>
    <message>
        <source>View all styles</source>
        <translation>すべてのスタイルを表示</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Binary-coded decimal: each digit of the time in binary on a column of lamps worth 8, 4, 2 and 1 from the top</source>
        <translation>2進化10進数：時刻の各桁をランプの列に2進数で表示（重みは上から 8、4、2、1）</translation>
    </message>
    <message>
        <source>Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left</source>
        <translation>2進数：時、分、秒をそれぞれランプの行に表示（最上位ビットが左端）</translation>
    </message>
    <message>
        <source>Binary digits: hour, minute and second each as eight binary digits</source>
        <translation>2進数の桁表示：時、分、秒をそれぞれ 8&#xa0;桁の2進数で表示</translation>
    </message>
    <message>
        <source>Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds and a ring of the seconds past them</source>
        <translation>12&#xa0;時間表示：AM・PM の印が付いた時、分、経過した 12&#xa0;秒単位の数、その残りの秒を示すリング</translation>
    </message>
    <message>
        <source>Symbol grid: the hour bits as rings, the minute bits as crosses and the second bits as squares, the highest bit at the left</source>
        <translation>記号のグリッド：時のビットをリング、分のビットをバツ印、秒のビットを四角で表示（最上位ビットが左端）</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>software development</source>
        <translation>ソフトウェア開発</translation>
    </message>
    <message>
        <source>Please Visit :</source>
        <translation>Web サイト：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Windows で使用可能な物理メモリ：</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>メモリ使用率：</translation>
    </message>
    <message>
        <source>Application Memory:</source>
        <extracomment>The physical memory free for applications to use now, not the memory this program uses; the rows above give the total and the share in use.</extracomment>
        <translation>アプリで使用可能なメモリ：</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 のバージョン情報</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The dialog&apos;s own title, which the About command completes as &quot;About %1&quot;.</extracomment>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>TfrmDigitaleUhrForm</name>
    <message>
        <source>The time in binary notation ...</source>
        <translation>2進数表記の時刻…</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>常に最前面に表示</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window on top.</source>
        <translation>このデスクトップでは、ウィンドウを常に最前面に表示できません。</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>How to read the clock</source>
        <translation>時計の読み方</translation>
    </message>
    <message>
        <source>The clock goes on, but its style and place will not be remembered.</source>
        <translation>時計は動作を続けますが、スタイルと位置は保存されません。</translation>
    </message>
    <message>
        <source>The clock starts in its default style and place.</source>
        <translation>時計は既定のスタイルと位置で起動します。</translation>
    </message>
    <message>
        <source>The clock goes on, but this choice will not be remembered.</source>
        <translation>時計は動作を続けますが、この選択は保存されません。</translation>
    </message>
    <message>
        <source>Starting with the desktop is unchanged.</source>
        <extracomment>Follows the reason why turning &quot;Start with the desktop&quot; on or off failed: whether the clock starts when the user logs in stays as it was.</extracomment>
        <translation>ログイン時に起動するかどうかは、これまでと変わりません。</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu bar</comment>
        <extracomment>Beside &quot;Style&quot; in the menu bar of a window that may be as narrow as 165 pixels: the shorter the better. The context menu&apos;s &quot;About&quot; has room for more.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Show in the notification area</source>
        <translation>通知領域に表示</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <extracomment>The title of the colour dialog that &quot;Custom…&quot; opens.</extracomment>
        <translation>ランプの色</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>元の色</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Opens the colour dialog.</extracomment>
        <translation>その他の色…</translation>
    </message>
    <message>
        <source>This desktop has no notification area.</source>
        <translation>このデスクトップには通知領域がありません。</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>In the notification icon&apos;s menu: ends the clock as closing its window does.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>琥珀色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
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
        <translation>サイズ</translation>
    </message>
    <message>
        <source>At this size the window would not fit on the screen.</source>
        <extracomment>The tooltip of a size that the menu offers disabled.</extracomment>
        <translation>このサイズではウィンドウが画面に収まりません。</translation>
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
        <translation>常に最背面に表示</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window below others.</source>
        <translation>このデスクトップでは、ウィンドウを常に最背面に表示できません。</translation>
    </message>
    <message>
        <source>On all workspaces</source>
        <translation>すべてのワークスペースに表示</translation>
    </message>
    <message>
        <source>This desktop does not let a program show its window on every workspace.</source>
        <translation>このデスクトップでは、ウィンドウをすべてのワークスペースに表示できません。</translation>
    </message>
    <message>
        <source>Frameless</source>
        <translation>枠なし</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>クリックを透過</translation>
    </message>
    <message>
        <source>Only while the clock shows in the notification area, whose menu turns this off again.</source>
        <translation>時計が通知領域に表示されている間だけ使えます。通知領域のメニューから解除できます。</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Practise reading…</source>
        <translation>読み方の練習…</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>「%1」を読み込めませんでした：%2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>「%1」に書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a settings file</source>
        <translation>%1&#xa0;MiB を超えており、設定ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>通常のファイルではなく、フォルダーです</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>通常のファイルではなく、名前付きパイプです</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>通常のファイルではなく、デバイスです</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>通常のファイルではなく、ソケットです</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>通常のファイルではなく、特殊ファイルです</translation>
    </message>
    <message>
        <source>Could not create directory &quot;%1&quot;</source>
        <translation>フォルダー「%1」を作成できませんでした</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
</TS>
