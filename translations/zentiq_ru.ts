<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Autostart</name>
    <message>
        <source>Show the time of day in binary notation</source>
        <translation>Показ времени в двоичной записи</translation>
    </message>
    <message>
        <source>Could not change &quot;%1&quot;: access denied</source>
        <translation>Не удалось изменить «%1»: доступ запрещён</translation>
    </message>
    <message>
        <source>No folder for autostart entries: neither XDG_CONFIG_HOME nor HOME is an absolute path.</source>
        <translation>Нет папки для элементов автозапуска: ни XDG_CONFIG_HOME, ни HOME не является абсолютным путём.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>Не удалось удалить «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Для справки запустите «%1 --help».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message numerus="yes">
        <source>A desktop binary clock: shows the local time in one of %n binary notations.
Without options it opens its window. Qt&apos;s own options, such as -platform and
-style, are passed on to Qt.</source>
        <extracomment>Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.</extracomment>
        <translation>
            <numerusform>Двоичные часы для рабочего стола: показывают местное время одним из
%n способа двоичной записи. Без параметров программа открывает своё окно.
Собственные параметры Qt, такие как -platform и -style, передаются Qt.</numerusform>
            <numerusform>Двоичные часы для рабочего стола: показывают местное время одним из
%n способов двоичной записи. Без параметров программа открывает своё окно.
Собственные параметры Qt, такие как -platform и -style, передаются Qt.</numerusform>
            <numerusform>Двоичные часы для рабочего стола: показывают местное время одним из
%n способов двоичной записи. Без параметров программа открывает своё окно.
Собственные параметры Qt, такие как -platform и -style, передаются Qt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>дисплей X «%1» недоступен</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>переменная XDG_RUNTIME_DIR не задана</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <translation>дисплей Wayland «%1» недоступен</translation>
    </message>
    <message>
        <source>%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a running X display</source>
        <extracomment>%1 is the program&apos;s name, %2 the reasons, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>%1: дисплей не найден (%2); запустите программу в сеансе рабочей среды или укажите в DISPLAY работающий дисплей X</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Stands between two reasons in &quot;no display found (%2)&quot;, as in &quot;DISPLAY is not set; XDG_RUNTIME_DIR is not set&quot;.</extracomment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>HowToRead</name>
    <message>
        <source>Tens of %1: %2, ones: %3</source>
        <translation>Десятки %1: %2, единицы: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the explanation: %1 is a field, as &quot;Minutes&quot;; %2 its lit weights and their sum, as &quot;32 + 2 = 34&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 = %3</source>
        <extracomment>A line of the explanation: %1 is a field, as &quot;Minutes&quot;; %2 its eight binary digits, as &quot;00100010&quot;; %3 the weights of its ones and their sum, as &quot;32 + 2 = 34&quot;.</extracomment>
        <translation>%1: %2 = %3</translation>
    </message>
    <message>
        <source>0 (none lit)</source>
        <translation>0 (горящих нет)</translation>
    </message>
    <message>
        <source>Style #1, decimal digits in binary: each column of round lamps is one digit of the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From the left the columns are the tens and ones of the hours, minutes and seconds.</source>
        <translation>Стиль 1, десятичные цифры в двоичном виде: каждый столбец круглых ламп&#xa0;— одна цифра времени, сумма весов его горящих ламп (8, 4, 2 и 1 сверху вниз). Слева направо столбцы показывают десятки и единицы часов, минут и секунд.</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>часов</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>минут</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Style #2, plain binary: each row of small lamps is one number, the sum of its lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at the end of a row is the same in decimal.</source>
        <translation>Стиль 2, простой двоичный код: каждый ряд маленьких ламп&#xa0;— одно число, сумма весов его горящих ламп. В ряду часов пять ламп с весами 16, 8, 4, 2 и 1 слева направо, в рядах минут и секунд&#xa0;— по шесть, с весами 32, 16, 8, 4, 2 и 1. Число в конце ряда&#xa0;— то же значение в десятичном виде.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Style #3, binary text: each field writes one number in eight binary digits, worth 128, 64, 32, 16, 8, 4, 2 and 1 from the left, a 1 counting its worth. The fields are the hours, minutes and seconds, each with its decimal value.</source>
        <translation>Стиль 3, двоичный текст: в каждом поле одно число записано восемью двоичными цифрами с весами 128, 64, 32, 16, 8, 4, 2 и 1 слева направо; каждая единица учитывается со своим весом. Поля показывают часы, минуты и секунды; рядом с каждым указано его десятичное значение.</translation>
    </message>
    <message>
        <source>Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, 4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above Minute give the minutes, worth 32 to 1 from the left. The seconds count in twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring lights one lamp for every second beyond them.</source>
        <extracomment>Hour, Minute, AM and PM are words drawn on the panel, the same in every language.</extracomment>
        <translation>Стиль 4, двенадцатичасовой формат: лампы рядом с «Hour» показывают час от 1 до 12 (веса 8, 4, 2 и 1 сверху вниз), а «AM» (до полудня) или «PM» (с полудня) — половину суток. Лампы над «Minute» показывают минуты (веса от 32 до 1 слева направо). Секунды отсчитываются дюжинами: лампы 4, 2 и 1 показывают, сколько дюжин прошло, а кольцо зажигает по одной лампе на каждую секунду сверх них.</translation>
    </message>
    <message>
        <source>Hours: %1, %2</source>
        <translation>Часы: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4</source>
        <extracomment>%n is the number of lit ring lamps, 0 to 12.</extracomment>
        <translation>
            <numerusform>Секунды: дюжины %1, то есть %2 × 12 = %3; кольцо: горит %n&#xa0;лампа; %3 + %n = %4</numerusform>
            <numerusform>Секунды: дюжины %1, то есть %2 × 12 = %3; кольцо: горят %n&#xa0;лампы; %3 + %n = %4</numerusform>
            <numerusform>Секунды: дюжины %1, то есть %2 × 12 = %3; кольцо: горит %n&#xa0;ламп; %3 + %n = %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Style #5, symbols: each row is one number in binary, its columns worth 32, 16, 8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for the hours, crosses for the minutes and squares for the seconds.</source>
        <translation>Стиль 5, символы: каждый ряд&#xa0;— одно двоичное число, его столбцы имеют веса 32, 16, 8, 4, 2 и 1 слева направо; каждый горящий символ учитывается со своим весом. Кольца обозначают часы, кресты&#xa0;— минуты, квадраты&#xa0;— секунды.</translation>
    </message>
    <message>
        <source>Hours (rings)</source>
        <translation>Часы (кольца)</translation>
    </message>
    <message>
        <source>Minutes (crosses)</source>
        <translation>Минуты (кресты)</translation>
    </message>
    <message>
        <source>Seconds (squares)</source>
        <translation>Секунды (квадраты)</translation>
    </message>
    <message>
        <source>The clock shows no notation now: choose one in the Style menu.</source>
        <translation>Сейчас не выбран ни один способ записи: выберите нужный в меню «Стиль».</translation>
    </message>
</context>
<context>
    <name>HowToReadWindow</name>
    <message>
        <source>How to read the clock</source>
        <translation>Как читать часы</translation>
    </message>
</context>
<context>
    <name>LampButton</name>
    <message>
        <source>%1, on</source>
        <extracomment>A screen reader&apos;s words for a lit lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, горит</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A screen reader&apos;s words for a dark lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, не горит</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A lamp&apos;s field and weight, as &quot;Minute, 32&quot; in its tooltip or &quot;minutes, 32&quot; for screen readers.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>LampField</name>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часы</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минуты</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Секунда</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>Ones digit of the seconds</source>
        <translation>Единицы секунд</translation>
    </message>
    <message>
        <source>ones digit of the seconds</source>
        <translation>единицы секунд</translation>
    </message>
    <message>
        <source>Tens digit of the seconds</source>
        <translation>Десятки секунд</translation>
    </message>
    <message>
        <source>tens digit of the seconds</source>
        <translation>десятки секунд</translation>
    </message>
    <message>
        <source>Ones digit of the minutes</source>
        <translation>Единицы минут</translation>
    </message>
    <message>
        <source>ones digit of the minutes</source>
        <translation>единицы минут</translation>
    </message>
    <message>
        <source>Tens digit of the minutes</source>
        <translation>Десятки минут</translation>
    </message>
    <message>
        <source>tens digit of the minutes</source>
        <translation>десятки минут</translation>
    </message>
    <message>
        <source>Ones digit of the hours</source>
        <translation>Единицы часов</translation>
    </message>
    <message>
        <source>ones digit of the hours</source>
        <translation>единицы часов</translation>
    </message>
    <message>
        <source>Tens digit of the hours</source>
        <translation>Десятки часов</translation>
    </message>
    <message>
        <source>tens digit of the hours</source>
        <translation>десятки часов</translation>
    </message>
    <message>
        <source>Twelves of seconds</source>
        <translation>Дюжины секунд</translation>
    </message>
    <message>
        <source>twelves of seconds</source>
        <translation>дюжины секунд</translation>
    </message>
    <message>
        <source>Seconds past the twelves</source>
        <translation>Секунды сверх дюжин</translation>
    </message>
    <message>
        <source>seconds past the twelves</source>
        <translation>секунды сверх дюжин</translation>
    </message>
    <message>
        <source>AM: before noon</source>
        <translation>AM: до полудня</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters AM.</extracomment>
        <translation>до полудня (AM)</translation>
    </message>
    <message>
        <source>PM: from noon on</source>
        <translation>PM: с полудня</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters PM.</extracomment>
        <translation>с полудня (PM)</translation>
    </message>
</context>
<context>
    <name>MemoryFigures</name>
    <message>
        <source>%1 KB</source>
        <extracomment>A memory figure in kilobytes; %1 is the number, its digits grouped.</extracomment>
        <translation>%1&#xa0;КБ</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The memory in use, as a percentage of the whole; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>; you wrote nothing</source>
        <translation>; вы ничего не написали</translation>
    </message>
    <message>
        <source>; you wrote %1</source>
        <translation>; вы написали %1</translation>
    </message>
    <message>
        <source>; what you set shows no value</source>
        <translation>; выставленное не даёт никакого значения</translation>
    </message>
    <message>
        <source>; you set %1</source>
        <translation>; вы выставили %1</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>wrong</source>
        <extracomment>A screen reader&apos;s description of an answer field whose value was wrong.</extracomment>
        <translation>неверно</translation>
    </message>
    <message>
        <source>Practise reading the clock</source>
        <translation>Тренировка чтения часов</translation>
    </message>
    <message>
        <source>Read the time from the panel</source>
        <translation>Прочитать время на панели</translation>
    </message>
    <message>
        <source>Set the panel to a time</source>
        <translation>Выставить время на панели</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>Часы и минуты</translation>
    </message>
    <message>
        <source>With seconds</source>
        <translation>С секундами</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Упражнение:</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Способ записи:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Уро&amp;вень:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Часы:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Минуты:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>Се&amp;кунды:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>What time does the panel show?</source>
        <translation>Какое время показывает панель?</translation>
    </message>
    <message>
        <source>Write %1 in binary digits.</source>
        <extracomment>%1 is a time as &quot;14:07&quot; or &quot;14:07:33&quot;.</extracomment>
        <translation>Запишите %1 двоичными цифрами.</translation>
    </message>
    <message>
        <source>Light the lamps that show %1.</source>
        <translation>Зажгите лампы, которые показывают %1.</translation>
    </message>
    <message>
        <source>Right! Here is the next one.</source>
        <translation>Верно! Вот следующий вопрос.</translation>
    </message>
    <message>
        <source>Not quite. This is how it reads:</source>
        <translation>Не совсем. Вот как это читается:</translation>
    </message>
    <message>
        <source>Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.</source>
        <extracomment>%1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4: the right answers and all answers since the practice window opened.</extracomment>
        <translation>Верно подряд: %1. Лучшая серия с этим способом записи: %2. Верно за это занятие: %3 из %4.</translation>
    </message>
    <message>
        <source>&amp;AM or PM:</source>
        <extracomment>The label of the choice between AM and PM in the twelve-hour panel&apos;s answer.</extracomment>
        <translation>&amp;AM или PM:</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>Сл&amp;едующий вопрос</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid settings name [%1] %2</source>
        <translation>Недопустимый ключ настроек [%1] %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1: the clock is already running but did not come to the front; close it, or end its process, and start it again</source>
        <extracomment>On standard error (on Windows in a message box) when the program is started while it runs already and the running one does not answer within seconds. %1 is the program&apos;s name.</extracomment>
        <translation>%1: часы уже запущены, но не вышли на передний план; закройте их или завершите их процесс, затем запустите снова</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a folder that only you can use, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the folder it would have used.</extracomment>
        <translation>%1: «%2» не является папкой, доступной только вам, поэтому часы запускаются без проверки, не запущены ли они уже</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be written, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the file it could not make.</extracomment>
        <translation>%1: не удаётся записать «%2», поэтому часы запускаются без проверки, не запущены ли они уже</translation>
    </message>
    <message>
        <source>%1: Windows could not check whether the clock is already running (error %2), so it starts without that check</source>
        <extracomment>On standard error (on Windows in a message box) when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 Windows&apos; error code.</extracomment>
        <translation>%1: системе Windows не удалось проверить, не запущены ли часы уже (ошибка %2), поэтому они запускаются без этой проверки</translation>
    </message>
</context>
<context>
    <name>Style4Panel</name>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Секунда</translation>
    </message>
</context>
<context>
    <name>StyleCommand</name>
    <message>
        <source>Style #1</source>
        <translation>Стиль 1</translation>
    </message>
    <message>
        <source>Style #2</source>
        <translation>Стиль 2</translation>
    </message>
    <message>
        <source>Style #3</source>
        <translation>Стиль 3</translation>
    </message>
    <message>
        <source>Style #4</source>
        <translation>Стиль 4</translation>
    </message>
    <message>
        <source>Style #5</source>
        <translation>Стиль 5</translation>
    </message>
    <message>
        <source>Style #6</source>
        <extracomment>A command that shows no notation; its menu item is hidden, but screen readers may list it.</extracomment>
        <translation>Стиль 6</translation>
    </message>
    <message>
        <source>View all styles</source>
        <translation>Показать все стили</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Binary-coded decimal: each digit of the time in binary on a column of lamps worth 8, 4, 2 and 1 from the top</source>
        <translation>Двоично-десятичный код: каждая цифра времени записана в двоичном виде столбцом ламп с весами 8, 4, 2 и 1 сверху вниз</translation>
    </message>
    <message>
        <source>Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left</source>
        <translation>Двоичные числа: часы, минуты и секунды, каждое значение в своём ряду ламп, старший бит слева</translation>
    </message>
    <message>
        <source>Binary digits: hour, minute and second each as eight binary digits</source>
        <translation>Двоичные цифры: часы, минуты и секунды, каждое значение в виде восьми двоичных цифр</translation>
    </message>
    <message>
        <source>Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds and a ring of the seconds past them</source>
        <translation>Двенадцатичасовой формат: час с отметками AM и PM, минуты, полные дюжины секунд и кольцо секунд сверх них</translation>
    </message>
    <message>
        <source>Symbol grid: the hour bits as rings, the minute bits as crosses and the second bits as squares, the highest bit at the left</source>
        <translation>Сетка символов: биты часов&#xa0;— кольца, биты минут&#xa0;— кресты, биты секунд&#xa0;— квадраты, старший бит слева</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>software development</source>
        <translation>разработка программного обеспечения</translation>
    </message>
    <message>
        <source>Please Visit :</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Физическая память для Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Занято памяти:</translation>
    </message>
    <message>
        <source>Application Memory:</source>
        <extracomment>The physical memory free for applications to use now, not the memory this program uses; the rows above give the total and the share in use.</extracomment>
        <translation>Память для приложений:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The dialog&apos;s own title, which the About command completes as &quot;About %1&quot;.</extracomment>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>TfrmDigitaleUhrForm</name>
    <message>
        <source>The time in binary notation ...</source>
        <translation>Время в двоичной записи…</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window on top.</source>
        <translation>Эта рабочая среда не позволяет программе держать своё окно поверх остальных.</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>How to read the clock</source>
        <translation>Как читать часы</translation>
    </message>
    <message>
        <source>The clock goes on, but its style and place will not be remembered.</source>
        <translation>Часы продолжают работать, но их стиль и положение не будут сохранены.</translation>
    </message>
    <message>
        <source>The clock starts in its default style and place.</source>
        <translation>Часы запустятся со стилем и положением по умолчанию.</translation>
    </message>
    <message>
        <source>The clock goes on, but this choice will not be remembered.</source>
        <translation>Часы продолжают работать, но этот выбор не будет сохранён.</translation>
    </message>
    <message>
        <source>Starting with the desktop is unchanged.</source>
        <extracomment>Follows the reason why turning &quot;Start with the desktop&quot; on or off failed: whether the clock starts when the user logs in stays as it was.</extracomment>
        <translation>Запуск часов при входе в систему останется прежним.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu bar</comment>
        <extracomment>Beside &quot;Style&quot; in the menu bar of a window that may be as narrow as 165 pixels: the shorter the better. The context menu&apos;s &quot;About&quot; has room for more.</extracomment>
        <translation>О Zentiq</translation>
    </message>
    <message>
        <source>Show in the notification area</source>
        <translation>Показывать в области уведомлений</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <extracomment>The title of the colour dialog that &quot;Custom…&quot; opens.</extracomment>
        <translation>Цвет ламп</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Opens the colour dialog.</extracomment>
        <translation>Другой…</translation>
    </message>
    <message>
        <source>This desktop has no notification area.</source>
        <translation>В этой рабочей среде нет области уведомлений.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>In the notification icon&apos;s menu: ends the clock as closing its window does.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Янтарный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The notification icon&apos;s tooltip: %1 the date in full (&quot;Wednesday, 16 December 2026&quot;), %2 the time (&quot;12:34&quot;), both as the user&apos;s locale writes them.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>75%</source>
        <extracomment>A size of the clock, in percent of its design size; written as percentages are in the language.</extracomment>
        <translation>75&#xa0;%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125&#xa0;%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150&#xa0;%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200&#xa0;%</translation>
    </message>
    <message>
        <source>300%</source>
        <translation>300&#xa0;%</translation>
    </message>
    <message>
        <source>400%</source>
        <translation>400&#xa0;%</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>At this size the window would not fit on the screen.</source>
        <extracomment>The tooltip of a size that the menu offers disabled.</extracomment>
        <translation>При таком размере окно не поместится на экране.</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90&#xa0;%</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80&#xa0;%</translation>
    </message>
    <message>
        <source>70%</source>
        <translation>70&#xa0;%</translation>
    </message>
    <message>
        <source>60%</source>
        <translation>60&#xa0;%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50&#xa0;%</translation>
    </message>
    <message>
        <source>Keep below other windows</source>
        <translation>Под всеми окнами</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window below others.</source>
        <translation>Эта рабочая среда не позволяет программе держать своё окно под остальными.</translation>
    </message>
    <message>
        <source>On all workspaces</source>
        <translation>На всех рабочих столах</translation>
    </message>
    <message>
        <source>This desktop does not let a program show its window on every workspace.</source>
        <translation>Эта рабочая среда не позволяет программе показывать своё окно на всех рабочих столах.</translation>
    </message>
    <message>
        <source>Frameless</source>
        <translation>Без рамки</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Пропускать щелчки</translation>
    </message>
    <message>
        <source>Only while the clock shows in the notification area, whose menu turns this off again.</source>
        <translation>Только пока часы показаны в области уведомлений: их меню там позволяет это отключить.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Practise reading…</source>
        <translation>Потренироваться в чтении…</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a settings file</source>
        <translation>его размер больше %1&#xa0;МиБ, это слишком много для файла настроек</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>это папка, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>это именованный канал, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>это специальный файл, а не обычный</translation>
    </message>
    <message>
        <source>Could not create directory &quot;%1&quot;</source>
        <translation>Не удалось создать папку «%1»</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
</TS>
