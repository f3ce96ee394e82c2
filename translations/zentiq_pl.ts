<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Autostart</name>
    <message>
        <source>Show the time of day in binary notation</source>
        <translation>Wyświetlanie godziny w zapisie binarnym</translation>
    </message>
    <message>
        <source>Could not change &quot;%1&quot;: access denied</source>
        <translation>Nie można zmienić „%1”: odmowa dostępu</translation>
    </message>
    <message>
        <source>No folder for autostart entries: neither XDG_CONFIG_HOME nor HOME is an absolute path.</source>
        <translation>Brak katalogu na wpisy autostartu: ani XDG_CONFIG_HOME, ani HOME nie jest ścieżką bezwzględną.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>Nie można usunąć „%1”: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Więcej informacji: „%1 --help”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>A desktop binary clock: shows the local time in one of %n binary notations.
Without options it opens its window. Qt&apos;s own options, such as -platform and
-style, are passed on to Qt.</source>
        <extracomment>Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.</extracomment>
        <translation>
            <numerusform>Zegar binarny na pulpit: pokazuje czas lokalny w %n zapisie binarnym.
Bez opcji program otwiera swoje okno. Własne opcje Qt, takie jak -platform
i -style, są przekazywane do Qt.</numerusform>
            <numerusform>Zegar binarny na pulpit: pokazuje czas lokalny w jednym z %n zapisów
binarnych. Bez opcji program otwiera swoje okno. Własne opcje Qt, takie jak
-platform i -style, są przekazywane do Qt.</numerusform>
            <numerusform>Zegar binarny na pulpit: pokazuje czas lokalny w jednym z %n zapisów
binarnych. Bez opcji program otwiera swoje okno. Własne opcje Qt, takie jak
-platform i -style, są przekazywane do Qt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>nie można połączyć się z ekranem X „%1”</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>zmienna XDG_RUNTIME_DIR nie jest ustawiona</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <translation>nie można połączyć się z ekranem Wayland „%1”</translation>
    </message>
    <message>
        <source>%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a running X display</source>
        <extracomment>%1 is the program&apos;s name, %2 the reasons, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>%1: nie znaleziono ekranu (%2); należy uruchomić program w sesji pulpitu lub ze zmienną DISPLAY wskazującą działający ekran X</translation>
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
        <translation>Dziesiątki %1: %2, jedności: %3</translation>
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
        <translation>0 (brak zapalonych)</translation>
    </message>
    <message>
        <source>Style #1, decimal digits in binary: each column of round lamps is one digit of the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From the left the columns are the tens and ones of the hours, minutes and seconds.</source>
        <translation>Styl 1, cyfry dziesiętne w zapisie binarnym: każda kolumna okrągłych lampek to jedna cyfra czasu, równa sumie zapalonych w niej lampek o wartościach 8, 4, 2 i 1 od góry. Kolejne kolumny od lewej to dziesiątki i jedności godzin, minut i sekund.</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>godzin</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>minut</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Style #2, plain binary: each row of small lamps is one number, the sum of its lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at the end of a row is the same in decimal.</source>
        <translation>Styl 2, zwykły zapis binarny: każdy rząd małych lampek to jedna liczba, równa sumie zapalonych w nim lampek. Rząd godzin ma pięć lampek o wartościach 16, 8, 4, 2 i 1 od lewej, a rzędy minut i sekund mają po sześć lampek o wartościach 32, 16, 8, 4, 2 i 1. Liczba na końcu rzędu to ta sama wartość w zapisie dziesiętnym.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Style #3, binary text: each field writes one number in eight binary digits, worth 128, 64, 32, 16, 8, 4, 2 and 1 from the left, a 1 counting its worth. The fields are the hours, minutes and seconds, each with its decimal value.</source>
        <translation>Styl 3, tekst binarny: każde pole przedstawia jedną liczbę za pomocą ośmiu cyfr binarnych o wartościach 128, 64, 32, 16, 8, 4, 2 i 1 od lewej; każda jedynka dodaje swoją wartość. Pola to godziny, minuty i sekundy, każde wraz z wartością dziesiętną.</translation>
    </message>
    <message>
        <source>Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, 4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above Minute give the minutes, worth 32 to 1 from the left. The seconds count in twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring lights one lamp for every second beyond them.</source>
        <extracomment>Hour, Minute, AM and PM are words drawn on the panel, the same in every language.</extracomment>
        <translation>Styl 4, format dwunastogodzinny: lampki obok „Hour” pokazują godzinę od 1 do 12 (od góry mają wartości 8, 4, 2 i 1), a „AM” lub „PM” wskazuje połowę doby: przed południem lub od południa. Lampki nad „Minute” pokazują minuty; od lewej mają wartości od 32 do 1. Sekundy liczy się dwunastkami: lampki 4, 2 i 1 pokazują, ile pełnych dwunastek minęło, a w pierścieniu zapala się jedna lampka za każdą sekundę ponad pełne dwunastki.</translation>
    </message>
    <message>
        <source>Hours: %1, %2</source>
        <translation>Godziny: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4</source>
        <extracomment>%n is the number of lit ring lamps, 0 to 12.</extracomment>
        <translation>
            <numerusform>Sekundy: dwunastki %1, czyli %2 × 12 = %3; pierścień: %n&#xa0;zapalona lampka; %3 + %n = %4</numerusform>
            <numerusform>Sekundy: dwunastki %1, czyli %2 × 12 = %3; pierścień: %n&#xa0;zapalone lampki; %3 + %n = %4</numerusform>
            <numerusform>Sekundy: dwunastki %1, czyli %2 × 12 = %3; pierścień: %n&#xa0;zapalonych lampek; %3 + %n = %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Style #5, symbols: each row is one number in binary, its columns worth 32, 16, 8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for the hours, crosses for the minutes and squares for the seconds.</source>
        <translation>Styl 5, symbole: każdy rząd to jedna liczba w zapisie binarnym; kolumny mają wartości 32, 16, 8, 4, 2 i 1 od lewej, a każdy zapalony symbol dodaje swoją wartość. Pierścienie oznaczają godziny, krzyżyki minuty, a kwadraty sekundy.</translation>
    </message>
    <message>
        <source>Hours (rings)</source>
        <translation>Godziny (pierścienie)</translation>
    </message>
    <message>
        <source>Minutes (crosses)</source>
        <translation>Minuty (krzyżyki)</translation>
    </message>
    <message>
        <source>Seconds (squares)</source>
        <translation>Sekundy (kwadraty)</translation>
    </message>
    <message>
        <source>The clock shows no notation now: choose one in the Style menu.</source>
        <translation>Zegar nie wyświetla teraz żadnego zapisu: można go wybrać w menu „Styl”.</translation>
    </message>
</context>
<context>
    <name>HowToReadWindow</name>
    <message>
        <source>How to read the clock</source>
        <translation>Jak odczytywać zegar</translation>
    </message>
</context>
<context>
    <name>LampButton</name>
    <message>
        <source>%1, on</source>
        <extracomment>A screen reader&apos;s words for a lit lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, zapalona</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A screen reader&apos;s words for a dark lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, zgaszona</translation>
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
        <translation>Godzina</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godziny</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunda</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>Ones digit of the seconds</source>
        <translation>Cyfra jedności sekund</translation>
    </message>
    <message>
        <source>ones digit of the seconds</source>
        <translation>cyfra jedności sekund</translation>
    </message>
    <message>
        <source>Tens digit of the seconds</source>
        <translation>Cyfra dziesiątek sekund</translation>
    </message>
    <message>
        <source>tens digit of the seconds</source>
        <translation>cyfra dziesiątek sekund</translation>
    </message>
    <message>
        <source>Ones digit of the minutes</source>
        <translation>Cyfra jedności minut</translation>
    </message>
    <message>
        <source>ones digit of the minutes</source>
        <translation>cyfra jedności minut</translation>
    </message>
    <message>
        <source>Tens digit of the minutes</source>
        <translation>Cyfra dziesiątek minut</translation>
    </message>
    <message>
        <source>tens digit of the minutes</source>
        <translation>cyfra dziesiątek minut</translation>
    </message>
    <message>
        <source>Ones digit of the hours</source>
        <translation>Cyfra jedności godzin</translation>
    </message>
    <message>
        <source>ones digit of the hours</source>
        <translation>cyfra jedności godzin</translation>
    </message>
    <message>
        <source>Tens digit of the hours</source>
        <translation>Cyfra dziesiątek godzin</translation>
    </message>
    <message>
        <source>tens digit of the hours</source>
        <translation>cyfra dziesiątek godzin</translation>
    </message>
    <message>
        <source>Twelves of seconds</source>
        <translation>Dwunastki sekund</translation>
    </message>
    <message>
        <source>twelves of seconds</source>
        <translation>dwunastki sekund</translation>
    </message>
    <message>
        <source>Seconds past the twelves</source>
        <translation>Sekundy ponad pełne dwunastki</translation>
    </message>
    <message>
        <source>seconds past the twelves</source>
        <translation>sekundy ponad pełne dwunastki</translation>
    </message>
    <message>
        <source>AM: before noon</source>
        <translation>AM: przed południem</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters AM.</extracomment>
        <translation>przed południem (AM)</translation>
    </message>
    <message>
        <source>PM: from noon on</source>
        <translation>PM: od południa</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters PM.</extracomment>
        <translation>od południa (PM)</translation>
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
        <translation>; nic nie wpisano</translation>
    </message>
    <message>
        <source>; you wrote %1</source>
        <translation>; wpisano %1</translation>
    </message>
    <message>
        <source>; what you set shows no value</source>
        <translation>; ustawienie nie daje żadnej wartości</translation>
    </message>
    <message>
        <source>; you set %1</source>
        <translation>; ustawiono %1</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>wrong</source>
        <extracomment>A screen reader&apos;s description of an answer field whose value was wrong.</extracomment>
        <translation>błędnie</translation>
    </message>
    <message>
        <source>Practise reading the clock</source>
        <translation>Ćwiczenie odczytywania zegara</translation>
    </message>
    <message>
        <source>Read the time from the panel</source>
        <translation>Odczytaj godzinę z panelu</translation>
    </message>
    <message>
        <source>Set the panel to a time</source>
        <translation>Ustaw godzinę na panelu</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>Godziny i minuty</translation>
    </message>
    <message>
        <source>With seconds</source>
        <translation>Z sekundami</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>Ć&amp;wiczenie:</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notacja:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Poziom:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Godziny:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuty:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Sekundy:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>Sp&amp;rawdź</translation>
    </message>
    <message>
        <source>What time does the panel show?</source>
        <translation>Którą godzinę pokazuje panel?</translation>
    </message>
    <message>
        <source>Write %1 in binary digits.</source>
        <extracomment>%1 is a time as &quot;14:07&quot; or &quot;14:07:33&quot;.</extracomment>
        <translation>Zapisz %1 cyframi dwójkowymi.</translation>
    </message>
    <message>
        <source>Light the lamps that show %1.</source>
        <translation>Zapal lampki, które pokazują %1.</translation>
    </message>
    <message>
        <source>Right! Here is the next one.</source>
        <translation>Dobrze! Oto następne pytanie.</translation>
    </message>
    <message>
        <source>Not quite. This is how it reads:</source>
        <translation>Nie całkiem. Tak to się odczytuje:</translation>
    </message>
    <message>
        <source>Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.</source>
        <extracomment>%1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4: the right answers and all answers since the practice window opened.</extracomment>
        <translation>Dobrze z rzędu: %1. Najlepsza seria w tej notacji: %2. Dobrze w tym ćwiczeniu: %3 z %4.</translation>
    </message>
    <message>
        <source>&amp;AM or PM:</source>
        <extracomment>The label of the choice between AM and PM in the twelve-hour panel&apos;s answer.</extracomment>
        <translation>&amp;AM lub PM:</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>Nas&amp;tępne pytanie</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid settings name [%1] %2</source>
        <translation>Nieprawidłowa nazwa ustawienia [%1] %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1: the clock is already running but did not come to the front; close it, or end its process, and start it again</source>
        <extracomment>On standard error (on Windows in a message box) when the program is started while it runs already and the running one does not answer within seconds. %1 is the program&apos;s name.</extracomment>
        <translation>%1: zegar już działa, ale nie przeszedł na pierwszy plan; należy go zamknąć lub zakończyć jego proces, a następnie uruchomić ponownie</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a folder that only you can use, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the folder it would have used.</extracomment>
        <translation>%1: „%2” nie jest katalogiem dostępnym wyłącznie dla bieżącego użytkownika, więc zegar uruchamia się bez sprawdzania, czy już działa</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be written, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the file it could not make.</extracomment>
        <translation>%1: nie można zapisać „%2”, więc zegar uruchamia się bez sprawdzania, czy już działa</translation>
    </message>
    <message>
        <source>%1: Windows could not check whether the clock is already running (error %2), so it starts without that check</source>
        <extracomment>On standard error (on Windows in a message box) when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 Windows&apos; error code.</extracomment>
        <translation>%1: system Windows nie mógł sprawdzić, czy zegar już działa (błąd %2), więc uruchamia się bez tego sprawdzenia</translation>
    </message>
</context>
<context>
    <name>Style4Panel</name>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunda</translation>
    </message>
</context>
<context>
    <name>StyleCommand</name>
    <message>
        <source>Style #1</source>
        <translation>Styl 1</translation>
    </message>
    <message>
        <source>Style #2</source>
        <translation>Styl 2</translation>
    </message>
    <message>
        <source>Style #3</source>
        <translation>Styl 3</translation>
    </message>
    <message>
        <source>Style #4</source>
        <translation>Styl 4</translation>
    </message>
    <message>
        <source>Style #5</source>
        <translation>Styl 5</translation>
    </message>
    <message>
        <source>Style #6</source>
        <extracomment>A command that shows no notation; its menu item is hidden, but screen readers may list it.</extracomment>
        <translation>Styl 6</translation>
    </message>
    <message>
        <source>View all styles</source>
        <translation>Pokaż wszystkie style</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Binary-coded decimal: each digit of the time in binary on a column of lamps worth 8, 4, 2 and 1 from the top</source>
        <translation>Cyfry dziesiętne kodowane binarnie (BCD): każda cyfra czasu zapisana binarnie w kolumnie lampek o wartościach 8, 4, 2 i 1 od góry</translation>
    </message>
    <message>
        <source>Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left</source>
        <translation>Liczby binarne: godzina, minuta i sekunda, każda w rzędzie lampek, najstarszy bit po lewej</translation>
    </message>
    <message>
        <source>Binary digits: hour, minute and second each as eight binary digits</source>
        <translation>Cyfry binarne: godzina, minuta i sekunda, każda jako osiem cyfr binarnych</translation>
    </message>
    <message>
        <source>Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds and a ring of the seconds past them</source>
        <translation>Lampki w formacie dwunastogodzinnym: godzina ze znacznikami AM i PM, minuta, pełne dwunastki sekund i pierścień pozostałych sekund</translation>
    </message>
    <message>
        <source>Symbol grid: the hour bits as rings, the minute bits as crosses and the second bits as squares, the highest bit at the left</source>
        <translation>Siatka symboli: bity godziny jako pierścienie, bity minuty jako krzyżyki, a bity sekundy jako kwadraty, najstarszy bit po lewej</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>software development</source>
        <translation>tworzenie oprogramowania</translation>
    </message>
    <message>
        <source>Please Visit :</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Pamięć fizyczna dla systemu Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Użycie pamięci:</translation>
    </message>
    <message>
        <source>Application Memory:</source>
        <extracomment>The physical memory free for applications to use now, not the memory this program uses; the rows above give the total and the share in use.</extracomment>
        <translation>Pamięć dla aplikacji:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The dialog&apos;s own title, which the About command completes as &quot;About %1&quot;.</extracomment>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>TfrmDigitaleUhrForm</name>
    <message>
        <source>The time in binary notation ...</source>
        <translation>Godzina w zapisie binarnym…</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window on top.</source>
        <translation>To środowisko pulpitu nie pozwala programom utrzymywać okna na wierzchu.</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>How to read the clock</source>
        <translation>Jak odczytywać zegar</translation>
    </message>
    <message>
        <source>The clock goes on, but its style and place will not be remembered.</source>
        <translation>Zegar działa dalej, ale jego styl i położenie nie zostaną zapamiętane.</translation>
    </message>
    <message>
        <source>The clock starts in its default style and place.</source>
        <translation>Zegar uruchomi się w domyślnym stylu i położeniu.</translation>
    </message>
    <message>
        <source>The clock goes on, but this choice will not be remembered.</source>
        <translation>Zegar działa dalej, ale ten wybór nie zostanie zapamiętany.</translation>
    </message>
    <message>
        <source>Starting with the desktop is unchanged.</source>
        <extracomment>Follows the reason why turning &quot;Start with the desktop&quot; on or off failed: whether the clock starts when the user logs in stays as it was.</extracomment>
        <translation>Automatyczne uruchamianie zegara pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu bar</comment>
        <extracomment>Beside &quot;Style&quot; in the menu bar of a window that may be as narrow as 165 pixels: the shorter the better. The context menu&apos;s &quot;About&quot; has room for more.</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Show in the notification area</source>
        <translation>Pokazuj w obszarze powiadomień</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <extracomment>The title of the colour dialog that &quot;Custom…&quot; opens.</extracomment>
        <translation>Kolor lampek</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Oryginalny</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Opens the colour dialog.</extracomment>
        <translation>Własny…</translation>
    </message>
    <message>
        <source>This desktop has no notification area.</source>
        <translation>To środowisko pulpitu nie ma obszaru powiadomień.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>In the notification icon&apos;s menu: ends the clock as closing its window does.</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bursztynowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The notification icon&apos;s tooltip: %1 the date in full (&quot;Wednesday, 16 December 2026&quot;), %2 the time (&quot;12:34&quot;), both as the user&apos;s locale writes them.</extracomment>
        <translation>%1, %2</translation>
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
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>At this size the window would not fit on the screen.</source>
        <extracomment>The tooltip of a size that the menu offers disabled.</extracomment>
        <translation>W tym rozmiarze okno nie zmieściłoby się na ekranie.</translation>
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
        <translation>Zawsze pod innymi oknami</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window below others.</source>
        <translation>To środowisko pulpitu nie pozwala programom utrzymywać okna pod innymi oknami.</translation>
    </message>
    <message>
        <source>On all workspaces</source>
        <translation>Na wszystkich obszarach roboczych</translation>
    </message>
    <message>
        <source>This desktop does not let a program show its window on every workspace.</source>
        <translation>To środowisko pulpitu nie pozwala programom pokazywać okna na wszystkich obszarach roboczych.</translation>
    </message>
    <message>
        <source>Frameless</source>
        <translation>Bez ramki</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Przepuszczaj kliknięcia</translation>
    </message>
    <message>
        <source>Only while the clock shows in the notification area, whose menu turns this off again.</source>
        <translation>Tylko gdy zegar jest pokazywany w obszarze powiadomień, którego menu pozwala to wyłączyć.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Nieprzezroczystość</translation>
    </message>
    <message>
        <source>Practise reading…</source>
        <translation>Ćwicz odczytywanie…</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a settings file</source>
        <translation>jest większy niż %1&#xa0;MiB, za duży jak na plik ustawień</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>jest to katalog, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>jest to nazwany potok, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>jest to urządzenie, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>jest to gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>jest to plik specjalny, a nie zwykły plik</translation>
    </message>
    <message>
        <source>Could not create directory &quot;%1&quot;</source>
        <translation>Nie można utworzyć katalogu „%1”</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
</context>
</TS>
