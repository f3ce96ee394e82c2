<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autostart</name>
    <message>
        <source>Could not change &quot;%1&quot;: access denied</source>
        <translation>„%1“ konnte nicht geändert werden: Zugriff verweigert</translation>
    </message>
    <message>
        <source>No folder for autostart entries: neither XDG_CONFIG_HOME nor HOME is an absolute path.</source>
        <translation>Kein Ordner für Autostart-Einträge: Weder XDG_CONFIG_HOME noch HOME ist ein absoluter Pfad.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Show the time of day in binary notation</source>
        <translation>Uhrzeit in Binärdarstellung anzeigen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Weitere Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>A desktop binary clock: shows the local time in one of %n binary notations.
Without options it opens its window. Qt&apos;s own options, such as -platform and
-style, are passed on to Qt.</source>
        <extracomment>Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.</extracomment>
        <translation>
            <numerusform>Eine binäre Uhr für den Desktop: zeigt die Ortszeit in %n Binärdarstellung.
Ohne Optionen öffnet sie ihr Fenster. Qt-eigene Optionen wie -platform und
-style werden an Qt weitergegeben.</numerusform>
            <numerusform>Eine binäre Uhr für den Desktop: zeigt die Ortszeit in einer von
%n Binärdarstellungen. Ohne Optionen öffnet sie ihr Fenster. Qt-eigene
Optionen wie -platform und -style werden an Qt weitergegeben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>die X-Anzeige „%1“ ist nicht erreichbar</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <translation>die Wayland-Anzeige „%1“ ist nicht erreichbar</translation>
    </message>
    <message>
        <source>%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a running X display</source>
        <extracomment>%1 is the program&apos;s name, %2 the reasons, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>%1: keine Anzeige gefunden (%2); starten Sie das Programm in einer Desktop-Sitzung oder setzen Sie DISPLAY auf eine laufende X-Anzeige</translation>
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
        <translation>Zehner der %1: %2, Einer: %3</translation>
    </message>
    <message>
        <source>0 (none lit)</source>
        <translation>0 (keine leuchtet)</translation>
    </message>
    <message>
        <source>Style #1, decimal digits in binary: each column of round lamps is one digit of the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From the left the columns are the tens and ones of the hours, minutes and seconds.</source>
        <translation>Stil 1, binär codierte Dezimalziffern: Jede Spalte runder Lampen zeigt eine Ziffer der Uhrzeit, die Summe ihrer leuchtenden Lampen, die von oben 8, 4, 2 und 1 wert sind. Von links nach rechts zeigen die Spalten die Zehner und Einer der Stunden, Minuten und Sekunden.</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Style #2, plain binary: each row of small lamps is one number, the sum of its lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at the end of a row is the same in decimal.</source>
        <translation>Stil 2, reine Binärzahlen: Jede Reihe kleiner Lampen zeigt eine Zahl, die Summe ihrer leuchtenden Lampen. Die Stundenreihe hat fünf Lampen, die von links 16, 8, 4, 2 und 1 wert sind; die Minuten- und die Sekundenreihe haben je sechs, die 32, 16, 8, 4, 2 und 1 wert sind. Die Zahl am Ende einer Reihe ist derselbe Wert im Dezimalsystem.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Style #3, binary text: each field writes one number in eight binary digits, worth 128, 64, 32, 16, 8, 4, 2 and 1 from the left, a 1 counting its worth. The fields are the hours, minutes and seconds, each with its decimal value.</source>
        <translation>Stil 3, Binärtext: Jedes Feld zeigt eine Zahl als acht Binärziffern, die von links 128, 64, 32, 16, 8, 4, 2 und 1 wert sind; jede 1 zählt mit ihrem Wert. Die Felder zeigen Stunden, Minuten und Sekunden, jeweils mit ihrem Dezimalwert.</translation>
    </message>
    <message>
        <source>Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, 4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above Minute give the minutes, worth 32 to 1 from the left. The seconds count in twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring lights one lamp for every second beyond them.</source>
        <extracomment>Hour, Minute, AM and PM are words drawn on the panel, the same in every language.</extracomment>
        <translation>Stil 4, Zwölfstundenanzeige: Die Lampen neben „Hour“ (von oben 8, 4, 2 und 1 wert) zeigen die Stunde von 1 bis 12, „AM“ (vor Mittag) oder „PM“ (ab Mittag) die Tageshälfte. Die Lampen über „Minute“ (von links 32 bis 1 wert) zeigen die Minuten. Die Sekunden werden in Zwölferschritten gezählt: Die Lampen 4, 2 und 1 zeigen, wie viele Zwölfer vergangen sind, und der Ring lässt für jede weitere Sekunde eine Lampe leuchten.</translation>
    </message>
    <message>
        <source>Hours: %1, %2</source>
        <translation>Stunden: %1, %2</translation>
    </message>
    <message>
        <source>Style #5, symbols: each row is one number in binary, its columns worth 32, 16, 8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for the hours, crosses for the minutes and squares for the seconds.</source>
        <translation>Stil 5, Symbole: Jede Reihe ist eine Binärzahl, deren Spalten von links 32, 16, 8, 4, 2 und 1 wert sind; jedes leuchtende Symbol zählt mit seinem Wert. Ringe stehen für die Stunden, Kreuze für die Minuten und Quadrate für die Sekunden.</translation>
    </message>
    <message>
        <source>Hours (rings)</source>
        <translation>Stunden (Ringe)</translation>
    </message>
    <message>
        <source>Minutes (crosses)</source>
        <translation>Minuten (Kreuze)</translation>
    </message>
    <message>
        <source>Seconds (squares)</source>
        <translation>Sekunden (Quadrate)</translation>
    </message>
    <message>
        <source>The clock shows no notation now: choose one in the Style menu.</source>
        <translation>Die Uhr zeigt gerade keine Darstellung: Wählen Sie eine im Menü „Stil“.</translation>
    </message>
    <message numerus="yes">
        <source>Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4</source>
        <extracomment>%n is the number of lit ring lamps, 0 to 12.</extracomment>
        <translation>
            <numerusform>Sekunden: Zwölfer %1, also %2 × 12 = %3; Ring: %n&#xa0;Lampe leuchtet; %3 + %n = %4</numerusform>
            <numerusform>Sekunden: Zwölfer %1, also %2 × 12 = %3; Ring: %n&#xa0;Lampen leuchten; %3 + %n = %4</numerusform>
        </translation>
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
</context>
<context>
    <name>HowToReadWindow</name>
    <message>
        <source>How to read the clock</source>
        <translation>Anleitung zum Ablesen</translation>
    </message>
</context>
<context>
    <name>LampButton</name>
    <message>
        <source>%1, on</source>
        <extracomment>A screen reader&apos;s words for a lit lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, an</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A screen reader&apos;s words for a dark lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, aus</translation>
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
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Ones digit of the seconds</source>
        <translation>Einerstelle der Sekunden</translation>
    </message>
    <message>
        <source>ones digit of the seconds</source>
        <translation>Einerstelle der Sekunden</translation>
    </message>
    <message>
        <source>Tens digit of the seconds</source>
        <translation>Zehnerstelle der Sekunden</translation>
    </message>
    <message>
        <source>tens digit of the seconds</source>
        <translation>Zehnerstelle der Sekunden</translation>
    </message>
    <message>
        <source>Ones digit of the minutes</source>
        <translation>Einerstelle der Minuten</translation>
    </message>
    <message>
        <source>ones digit of the minutes</source>
        <translation>Einerstelle der Minuten</translation>
    </message>
    <message>
        <source>Tens digit of the minutes</source>
        <translation>Zehnerstelle der Minuten</translation>
    </message>
    <message>
        <source>tens digit of the minutes</source>
        <translation>Zehnerstelle der Minuten</translation>
    </message>
    <message>
        <source>Ones digit of the hours</source>
        <translation>Einerstelle der Stunden</translation>
    </message>
    <message>
        <source>ones digit of the hours</source>
        <translation>Einerstelle der Stunden</translation>
    </message>
    <message>
        <source>Tens digit of the hours</source>
        <translation>Zehnerstelle der Stunden</translation>
    </message>
    <message>
        <source>tens digit of the hours</source>
        <translation>Zehnerstelle der Stunden</translation>
    </message>
    <message>
        <source>Twelves of seconds</source>
        <translation>Zwölfer der Sekunden</translation>
    </message>
    <message>
        <source>twelves of seconds</source>
        <translation>Zwölfer der Sekunden</translation>
    </message>
    <message>
        <source>Seconds past the twelves</source>
        <translation>Sekunden nach den Zwölfern</translation>
    </message>
    <message>
        <source>seconds past the twelves</source>
        <translation>Sekunden nach den Zwölfern</translation>
    </message>
    <message>
        <source>AM: before noon</source>
        <translation>AM: vor Mittag</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters AM.</extracomment>
        <translation>vor Mittag (AM)</translation>
    </message>
    <message>
        <source>PM: from noon on</source>
        <translation>PM: ab Mittag</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters PM.</extracomment>
        <translation>ab Mittag (PM)</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>; you wrote nothing</source>
        <translation>; Sie haben nichts geschrieben</translation>
    </message>
    <message>
        <source>; you wrote %1</source>
        <translation>; Sie haben %1 geschrieben</translation>
    </message>
    <message>
        <source>; what you set shows no value</source>
        <translation>; Ihre Einstellung ergibt keinen Wert</translation>
    </message>
    <message>
        <source>; you set %1</source>
        <translation>; Sie haben %1 eingestellt</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>wrong</source>
        <extracomment>A screen reader&apos;s description of an answer field whose value was wrong.</extracomment>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Practise reading the clock</source>
        <translation>Ablesen üben</translation>
    </message>
    <message>
        <source>Read the time from the panel</source>
        <translation>Uhrzeit ablesen</translation>
    </message>
    <message>
        <source>Set the panel to a time</source>
        <translation>Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>Stunden und Minuten</translation>
    </message>
    <message>
        <source>With seconds</source>
        <translation>Mit Sekunden</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Übung:</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>Schreib&amp;weise:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>St&amp;unden:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuten:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>Se&amp;kunden:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>What time does the panel show?</source>
        <translation>Welche Uhrzeit ist hier zu sehen?</translation>
    </message>
    <message>
        <source>Write %1 in binary digits.</source>
        <extracomment>%1 is a time as &quot;14:07&quot; or &quot;14:07:33&quot;.</extracomment>
        <translation>Schreiben Sie %1 in Binärziffern.</translation>
    </message>
    <message>
        <source>Light the lamps that show %1.</source>
        <translation>Schalten Sie die Lampen ein, die %1 anzeigen.</translation>
    </message>
    <message>
        <source>Right! Here is the next one.</source>
        <translation>Richtig! Hier ist die nächste Frage.</translation>
    </message>
    <message>
        <source>Not quite. This is how it reads:</source>
        <translation>Nicht ganz. So wird es abgelesen:</translation>
    </message>
    <message>
        <source>Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.</source>
        <extracomment>%1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4: the right answers and all answers since the practice window opened.</extracomment>
        <translation>Richtig in Folge: %1. Beste Serie mit dieser Schreibweise: %2. Richtig in dieser Übung: %3 von %4.</translation>
    </message>
    <message>
        <source>&amp;AM or PM:</source>
        <extracomment>The label of the choice between AM and PM in the twelve-hour panel&apos;s answer.</extracomment>
        <translation>&amp;AM oder PM:</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>&amp;Nächste Frage</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid settings name [%1] %2</source>
        <translation>Ungültiger Einstellungsname [%1] %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1: the clock is already running but did not come to the front; close it, or end its process, and start it again</source>
        <extracomment>On standard error (on Windows in a message box) when the program is started while it runs already and the running one does not answer within seconds. %1 is the program&apos;s name.</extracomment>
        <translation>%1: Die Uhr läuft bereits, hat ihr Fenster aber nicht in den Vordergrund gebracht; schließen Sie sie oder beenden Sie ihren Prozess und starten Sie die Uhr dann erneut</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a folder that only you can use, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the folder it would have used.</extracomment>
        <translation>%1: „%2“ ist kein Ordner, auf den nur Sie zugreifen können, daher startet die Uhr, ohne zu prüfen, ob sie bereits läuft</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be written, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the file it could not make.</extracomment>
        <translation>%1: „%2“ kann nicht geschrieben werden, daher startet die Uhr, ohne zu prüfen, ob sie bereits läuft</translation>
    </message>
    <message>
        <source>%1: Windows could not check whether the clock is already running (error %2), so it starts without that check</source>
        <extracomment>On standard error (on Windows in a message box) when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 Windows&apos; error code.</extracomment>
        <translation>%1: Windows konnte nicht prüfen, ob die Uhr bereits läuft (Fehler %2), daher startet sie ohne diese Prüfung</translation>
    </message>
</context>
<context>
    <name>Style4Panel</name>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
</context>
<context>
    <name>StyleCommand</name>
    <message>
        <source>Style #1</source>
        <translation>Stil 1</translation>
    </message>
    <message>
        <source>Style #2</source>
        <translation>Stil 2</translation>
    </message>
    <message>
        <source>Style #3</source>
        <translation>Stil 3</translation>
    </message>
    <message>
        <source>Style #4</source>
        <translation>Stil 4</translation>
    </message>
    <message>
        <source>Style #5</source>
        <translation>Stil 5</translation>
    </message>
    <message>
        <source>Style #6</source>
        <extracomment>A command that shows no notation; its menu item is hidden, but screen readers may list it.</extracomment>
        <translation>Stil 6</translation>
    </message>
    <message>
        <source>View all styles</source>
        <translation>Alle Stile anzeigen</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Binary-coded decimal: each digit of the time in binary on a column of lamps worth 8, 4, 2 and 1 from the top</source>
        <translation>Binär codierte Dezimalziffern: jede Ziffer der Uhrzeit binär in einer Spalte von Lampen, die von oben 8, 4, 2 und 1 wert sind</translation>
    </message>
    <message>
        <source>Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left</source>
        <translation>Binärzahlen: Stunde, Minute und Sekunde je in einer Reihe von Lampen, das höchstwertige Bit links</translation>
    </message>
    <message>
        <source>Binary digits: hour, minute and second each as eight binary digits</source>
        <translation>Binärziffern: Stunde, Minute und Sekunde je als acht Binärziffern</translation>
    </message>
    <message>
        <source>Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds and a ring of the seconds past them</source>
        <translation>Zwölfstundenanzeige: die Stunde mit AM- und PM-Marken, die Minute, die vollen Zwölfer der Sekunden und ein Ring für die Sekunden darüber hinaus</translation>
    </message>
    <message>
        <source>Symbol grid: the hour bits as rings, the minute bits as crosses and the second bits as squares, the highest bit at the left</source>
        <translation>Symbolraster: die Stundenbits als Ringe, die Minutenbits als Kreuze und die Sekundenbits als Quadrate, das höchstwertige Bit links</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>software development</source>
        <translation>Softwareentwicklung</translation>
    </message>
    <message>
        <source>Please Visit :</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Physischer Speicher für Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>Application Memory:</source>
        <extracomment>The physical memory free for applications to use now, not the memory this program uses; the rows above give the total and the share in use.</extracomment>
        <translation>Für Anwendungen verfügbar:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The dialog&apos;s own title, which the About command completes as &quot;About %1&quot;.</extracomment>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>TfrmDigitaleUhrForm</name>
    <message>
        <source>The time in binary notation ...</source>
        <translation>Die Uhrzeit in Binärdarstellung …</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Zentiq</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window on top.</source>
        <translation>Dieser Desktop erlaubt keinem Programm, sein Fenster im Vordergrund zu halten.</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>How to read the clock</source>
        <translation>Anleitung zum Ablesen</translation>
    </message>
    <message>
        <source>The clock goes on, but its style and place will not be remembered.</source>
        <translation>Die Uhr läuft weiter, aber ihr Stil und ihre Position werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The clock starts in its default style and place.</source>
        <translation>Die Uhr startet mit ihrem Standardstil an ihrer Standardposition.</translation>
    </message>
    <message>
        <source>The clock goes on, but this choice will not be remembered.</source>
        <translation>Die Uhr läuft weiter, aber diese Auswahl wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Starting with the desktop is unchanged.</source>
        <extracomment>Follows the reason why turning &quot;Start with the desktop&quot; on or off failed: whether the clock starts when the user logs in stays as it was.</extracomment>
        <translation>Ob die Uhr beim Anmelden startet, bleibt unverändert.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu bar</comment>
        <extracomment>Beside &quot;Style&quot; in the menu bar of a window that may be as narrow as 165 pixels: the shorter the better. The context menu&apos;s &quot;About&quot; has room for more.</extracomment>
        <translation>Über Zentiq</translation>
    </message>
    <message>
        <source>Show in the notification area</source>
        <translation>Im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <extracomment>The title of the colour dialog that &quot;Custom…&quot; opens.</extracomment>
        <translation>Lampenfarbe</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Originalfarbe</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Opens the colour dialog.</extracomment>
        <translation>Eigene…</translation>
    </message>
    <message>
        <source>This desktop has no notification area.</source>
        <translation>Dieser Desktop hat keinen Infobereich.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>In the notification icon&apos;s menu: ends the clock as closing its window does.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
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
        <translation>Größe</translation>
    </message>
    <message>
        <source>At this size the window would not fit on the screen.</source>
        <extracomment>The tooltip of a size that the menu offers disabled.</extracomment>
        <translation>In dieser Größe passt das Fenster nicht auf den Bildschirm.</translation>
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
        <translation>Hinter anderen Fenstern halten</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window below others.</source>
        <translation>Dieser Desktop erlaubt keinem Programm, sein Fenster hinter anderen zu halten.</translation>
    </message>
    <message>
        <source>On all workspaces</source>
        <translation>Auf allen Arbeitsflächen</translation>
    </message>
    <message>
        <source>This desktop does not let a program show its window on every workspace.</source>
        <translation>Dieser Desktop erlaubt keinem Programm, sein Fenster auf allen Arbeitsflächen zu zeigen.</translation>
    </message>
    <message>
        <source>Frameless</source>
        <translation>Ohne Rahmen</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Klicks durchlassen</translation>
    </message>
    <message>
        <source>Only while the clock shows in the notification area, whose menu turns this off again.</source>
        <translation>Nur während die Uhr im Infobereich angezeigt wird; dessen Menü schaltet es wieder aus.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Practise reading…</source>
        <translation>Ablesen üben…</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a settings file</source>
        <translation>Die Datei ist größer als %1&#xa0;MiB und damit zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>Es ist ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>Es ist eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>Es ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>Es ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>Es ist eine Spezialdatei, keine reguläre Datei</translation>
    </message>
    <message>
        <source>Could not create directory &quot;%1&quot;</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
</context>
</TS>
