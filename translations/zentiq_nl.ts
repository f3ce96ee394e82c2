<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Autostart</name>
    <message>
        <source>Show the time of day in binary notation</source>
        <translation>De tijd in binaire notatie weergeven</translation>
    </message>
    <message>
        <source>Could not change &quot;%1&quot;: access denied</source>
        <translation>Kon ‘%1’ niet wijzigen: toegang geweigerd</translation>
    </message>
    <message>
        <source>No folder for autostart entries: neither XDG_CONFIG_HOME nor HOME is an absolute path.</source>
        <translation>Geen autostartmap: noch XDG_CONFIG_HOME, noch HOME is een absoluut pad.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>Kon ‘%1’ niet verwijderen: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Toont deze hulptekst en stopt.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Typ ‘%1 --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message numerus="yes">
        <source>A desktop binary clock: shows the local time in one of %n binary notations.
Without options it opens its window. Qt&apos;s own options, such as -platform and
-style, are passed on to Qt.</source>
        <extracomment>Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.</extracomment>
        <translation>
            <numerusform>Een binaire klok voor het bureaublad: toont de lokale tijd in
%n binaire notatie. Zonder opties wordt het venster geopend. De eigen opties
van Qt, zoals -platform en -style, worden aan Qt doorgegeven.</numerusform>
            <numerusform>Een binaire klok voor het bureaublad: toont de lokale tijd in een van de
%n binaire notaties. Zonder opties wordt het venster geopend. De eigen opties
van Qt, zoals -platform en -style, worden aan Qt doorgegeven.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>het X-display ‘%1’ is niet bereikbaar</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR is niet ingesteld</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <translation>het Wayland-display ‘%1’ is niet bereikbaar</translation>
    </message>
    <message>
        <source>%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a running X display</source>
        <extracomment>%1 is the program&apos;s name, %2 the reasons, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>%1: geen display gevonden (%2); start het programma vanuit een bureaubladsessie of met DISPLAY ingesteld op een actief X-display</translation>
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
        <translation>Tientallen van de %1: %2, eenheden: %3</translation>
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
        <translation>0 (niets brandt)</translation>
    </message>
    <message>
        <source>Style #1, decimal digits in binary: each column of round lamps is one digit of the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From the left the columns are the tens and ones of the hours, minutes and seconds.</source>
        <translation>Stijl 1, binair gecodeerde decimale cijfers: elke kolom ronde lampjes geeft één cijfer van de tijd weer, namelijk de som van de brandende lampjes, die van boven naar beneden 8, 4, 2 en 1 waard zijn. Van links naar rechts geven de kolommen de tientallen en eenheden van de uren, minuten en seconden weer.</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>uren</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Style #2, plain binary: each row of small lamps is one number, the sum of its lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at the end of a row is the same in decimal.</source>
        <translation>Stijl 2, gewoon binair: elke rij kleine lampjes geeft één getal weer, namelijk de som van de brandende lampjes. De urenrij heeft vijf lampjes, die van links naar rechts 16, 8, 4, 2 en 1 waard zijn; de minuten- en de secondenrij hebben er elk zes, die 32, 16, 8, 4, 2 en 1 waard zijn. Het getal aan het eind van een rij is hetzelfde getal in het decimale stelsel.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Style #3, binary text: each field writes one number in eight binary digits, worth 128, 64, 32, 16, 8, 4, 2 and 1 from the left, a 1 counting its worth. The fields are the hours, minutes and seconds, each with its decimal value.</source>
        <translation>Stijl 3, binaire tekst: elk veld toont één getal als acht binaire cijfers, die van links naar rechts 128, 64, 32, 16, 8, 4, 2 en 1 waard zijn; elke 1 telt met zijn waarde mee. De velden geven de uren, minuten en seconden weer, elk met de decimale waarde erbij.</translation>
    </message>
    <message>
        <source>Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, 4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above Minute give the minutes, worth 32 to 1 from the left. The seconds count in twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring lights one lamp for every second beyond them.</source>
        <extracomment>Hour, Minute, AM and PM are words drawn on the panel, the same in every language.</extracomment>
        <translation>Stijl 4, twaalfuursweergave: de lampjes naast ‘Hour’ (van boven naar beneden 8, 4, 2 en 1 waard) geven het uur van 1 tot 12 weer, en ‘AM’ (vóór het middaguur) of ‘PM’ (vanaf het middaguur) geeft aan in welke helft van de dag het is. De lampjes boven ‘Minute’ geven de minuten weer, van links naar rechts 32 tot 1 waard. De seconden worden in twaalftallen geteld: de lampjes 4, 2 en 1 geven aan hoeveel twaalftallen er voorbij zijn, en de ring laat voor elke resterende seconde één lampje branden.</translation>
    </message>
    <message>
        <source>Hours: %1, %2</source>
        <translation>Uren: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4</source>
        <extracomment>%n is the number of lit ring lamps, 0 to 12.</extracomment>
        <translation>
            <numerusform>Seconden: twaalftallen %1, dus %2 × 12 = %3; ring: %n&#xa0;lampje brandt; %3 + %n = %4</numerusform>
            <numerusform>Seconden: twaalftallen %1, dus %2 × 12 = %3; ring: %n&#xa0;lampjes branden; %3 + %n = %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Style #5, symbols: each row is one number in binary, its columns worth 32, 16, 8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for the hours, crosses for the minutes and squares for the seconds.</source>
        <translation>Stijl 5, symbolen: elke rij is één binair getal, waarvan de kolommen van links naar rechts 32, 16, 8, 4, 2 en 1 waard zijn; elk brandend symbool telt met zijn waarde mee. Ringen staan voor de uren, kruisjes voor de minuten en vierkantjes voor de seconden.</translation>
    </message>
    <message>
        <source>Hours (rings)</source>
        <translation>Uren (ringen)</translation>
    </message>
    <message>
        <source>Minutes (crosses)</source>
        <translation>Minuten (kruisjes)</translation>
    </message>
    <message>
        <source>Seconds (squares)</source>
        <translation>Seconden (vierkantjes)</translation>
    </message>
    <message>
        <source>The clock shows no notation now: choose one in the Style menu.</source>
        <translation>De klok toont nu geen notatie: kies er een in het menu ‘Stijl’.</translation>
    </message>
</context>
<context>
    <name>HowToReadWindow</name>
    <message>
        <source>How to read the clock</source>
        <translation>Uitleg bij het aflezen</translation>
    </message>
</context>
<context>
    <name>LampButton</name>
    <message>
        <source>%1, on</source>
        <extracomment>A screen reader&apos;s words for a lit lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, aan</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A screen reader&apos;s words for a dark lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, uit</translation>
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
        <translation>Uur</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uren</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Ones digit of the seconds</source>
        <translation>Eenheden van de seconden</translation>
    </message>
    <message>
        <source>ones digit of the seconds</source>
        <translation>eenheden van de seconden</translation>
    </message>
    <message>
        <source>Tens digit of the seconds</source>
        <translation>Tientallen van de seconden</translation>
    </message>
    <message>
        <source>tens digit of the seconds</source>
        <translation>tientallen van de seconden</translation>
    </message>
    <message>
        <source>Ones digit of the minutes</source>
        <translation>Eenheden van de minuten</translation>
    </message>
    <message>
        <source>ones digit of the minutes</source>
        <translation>eenheden van de minuten</translation>
    </message>
    <message>
        <source>Tens digit of the minutes</source>
        <translation>Tientallen van de minuten</translation>
    </message>
    <message>
        <source>tens digit of the minutes</source>
        <translation>tientallen van de minuten</translation>
    </message>
    <message>
        <source>Ones digit of the hours</source>
        <translation>Eenheden van de uren</translation>
    </message>
    <message>
        <source>ones digit of the hours</source>
        <translation>eenheden van de uren</translation>
    </message>
    <message>
        <source>Tens digit of the hours</source>
        <translation>Tientallen van de uren</translation>
    </message>
    <message>
        <source>tens digit of the hours</source>
        <translation>tientallen van de uren</translation>
    </message>
    <message>
        <source>Twelves of seconds</source>
        <translation>Twaalftallen seconden</translation>
    </message>
    <message>
        <source>twelves of seconds</source>
        <translation>twaalftallen seconden</translation>
    </message>
    <message>
        <source>Seconds past the twelves</source>
        <translation>Resterende seconden</translation>
    </message>
    <message>
        <source>seconds past the twelves</source>
        <translation>resterende seconden</translation>
    </message>
    <message>
        <source>AM: before noon</source>
        <translation>AM: vóór het middaguur</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters AM.</extracomment>
        <translation>AM (vóór het middaguur)</translation>
    </message>
    <message>
        <source>PM: from noon on</source>
        <translation>PM: vanaf het middaguur</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters PM.</extracomment>
        <translation>PM (vanaf het middaguur)</translation>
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
        <translation>; u schreef niets</translation>
    </message>
    <message>
        <source>; you wrote %1</source>
        <translation>; u schreef %1</translation>
    </message>
    <message>
        <source>; what you set shows no value</source>
        <translation>; uw instelling geeft geen waarde</translation>
    </message>
    <message>
        <source>; you set %1</source>
        <translation>; u stelde %1 in</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>wrong</source>
        <extracomment>A screen reader&apos;s description of an answer field whose value was wrong.</extracomment>
        <translation>fout</translation>
    </message>
    <message>
        <source>Practise reading the clock</source>
        <translation>Aflezen oefenen</translation>
    </message>
    <message>
        <source>Read the time from the panel</source>
        <translation>De tijd van het paneel aflezen</translation>
    </message>
    <message>
        <source>Set the panel to a time</source>
        <translation>Een tijd op het paneel instellen</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>Uren en minuten</translation>
    </message>
    <message>
        <source>With seconds</source>
        <translation>Met seconden</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Oefening:</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notatie:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Ni&amp;veau:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Uren:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuten:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Seconden:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controleren</translation>
    </message>
    <message>
        <source>What time does the panel show?</source>
        <translation>Welke tijd geeft het paneel aan?</translation>
    </message>
    <message>
        <source>Write %1 in binary digits.</source>
        <extracomment>%1 is a time as &quot;14:07&quot; or &quot;14:07:33&quot;.</extracomment>
        <translation>Schrijf %1 in binaire cijfers.</translation>
    </message>
    <message>
        <source>Light the lamps that show %1.</source>
        <translation>Zet de lampjes aan die %1 aangeven.</translation>
    </message>
    <message>
        <source>Right! Here is the next one.</source>
        <translation>Goed! Hier is de volgende.</translation>
    </message>
    <message>
        <source>Not quite. This is how it reads:</source>
        <translation>Niet helemaal. Zo leest u het af:</translation>
    </message>
    <message>
        <source>Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.</source>
        <extracomment>%1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4: the right answers and all answers since the practice window opened.</extracomment>
        <translation>Goed op rij: %1. Beste reeks met deze notatie: %2. Goed in deze oefening: %3 van %4.</translation>
    </message>
    <message>
        <source>&amp;AM or PM:</source>
        <extracomment>The label of the choice between AM and PM in the twelve-hour panel&apos;s answer.</extracomment>
        <translation>&amp;AM of PM:</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>Vol&amp;gende vraag</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid settings name [%1] %2</source>
        <translation>Ongeldige instellingsnaam [%1] %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1: the clock is already running but did not come to the front; close it, or end its process, and start it again</source>
        <extracomment>On standard error (on Windows in a message box) when the program is started while it runs already and the running one does not answer within seconds. %1 is the program&apos;s name.</extracomment>
        <translation>%1: de klok draait al, maar is niet naar de voorgrond gekomen; sluit hem of beëindig zijn proces en start hem daarna opnieuw</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a folder that only you can use, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the folder it would have used.</extracomment>
        <translation>%1: ‘%2’ is geen map die alleen voor u toegankelijk is, dus de klok start zonder te controleren of hij al draait</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be written, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the file it could not make.</extracomment>
        <translation>%1: ‘%2’ kan niet worden geschreven, dus de klok start zonder te controleren of hij al draait</translation>
    </message>
    <message>
        <source>%1: Windows could not check whether the clock is already running (error %2), so it starts without that check</source>
        <extracomment>On standard error (on Windows in a message box) when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 Windows&apos; error code.</extracomment>
        <translation>%1: Windows kon niet controleren of de klok al draait (fout %2), dus de klok start zonder die controle</translation>
    </message>
</context>
<context>
    <name>Style4Panel</name>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
</context>
<context>
    <name>StyleCommand</name>
    <message>
        <source>Style #1</source>
        <translation>Stijl 1</translation>
    </message>
    <message>
        <source>Style #2</source>
        <translation>Stijl 2</translation>
    </message>
    <message>
        <source>Style #3</source>
        <translation>Stijl 3</translation>
    </message>
    <message>
        <source>Style #4</source>
        <translation>Stijl 4</translation>
    </message>
    <message>
        <source>Style #5</source>
        <translation>Stijl 5</translation>
    </message>
    <message>
        <source>Style #6</source>
        <extracomment>A command that shows no notation; its menu item is hidden, but screen readers may list it.</extracomment>
        <translation>Stijl 6</translation>
    </message>
    <message>
        <source>View all styles</source>
        <translation>Alle stijlen tonen</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Binary-coded decimal: each digit of the time in binary on a column of lamps worth 8, 4, 2 and 1 from the top</source>
        <translation>Binair gecodeerd decimaal: elk cijfer van de tijd binair in een kolom lampjes die van boven naar beneden 8, 4, 2 en 1 waard zijn</translation>
    </message>
    <message>
        <source>Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left</source>
        <translation>Binaire getallen: uur, minuut en seconde elk in een rij lampjes, met het meest significante bit links</translation>
    </message>
    <message>
        <source>Binary digits: hour, minute and second each as eight binary digits</source>
        <translation>Binaire cijfers: uur, minuut en seconde elk als acht binaire cijfers</translation>
    </message>
    <message>
        <source>Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds and a ring of the seconds past them</source>
        <translation>Twaalfuursweergave: het uur met AM- en PM-markering, de minuut, de voltooide twaalftallen seconden en een ring voor de resterende seconden</translation>
    </message>
    <message>
        <source>Symbol grid: the hour bits as rings, the minute bits as crosses and the second bits as squares, the highest bit at the left</source>
        <translation>Symboolraster: de uurbits als ringen, de minuutbits als kruisjes en de secondebits als vierkantjes, met het meest significante bit links</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>software development</source>
        <translation>softwareontwikkeling</translation>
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
        <translation>Fysiek geheugen voor Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Geheugen in gebruik:</translation>
    </message>
    <message>
        <source>Application Memory:</source>
        <extracomment>The physical memory free for applications to use now, not the memory this program uses; the rows above give the total and the share in use.</extracomment>
        <translation>Geheugen voor toepassingen:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The dialog&apos;s own title, which the About command completes as &quot;About %1&quot;.</extracomment>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>TfrmDigitaleUhrForm</name>
    <message>
        <source>The time in binary notation ...</source>
        <translation>De tijd in binaire notatie …</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Zentiq</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Altijd op voorgrond</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window on top.</source>
        <translation>Deze bureaubladomgeving laat niet toe dat een programma zijn venster op de voorgrond houdt.</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>How to read the clock</source>
        <translation>Uitleg bij het aflezen</translation>
    </message>
    <message>
        <source>The clock goes on, but its style and place will not be remembered.</source>
        <translation>De klok blijft lopen, maar de stijl en positie worden niet onthouden.</translation>
    </message>
    <message>
        <source>The clock starts in its default style and place.</source>
        <translation>De klok start met de standaardstijl en -positie.</translation>
    </message>
    <message>
        <source>The clock goes on, but this choice will not be remembered.</source>
        <translation>De klok blijft lopen, maar deze keuze wordt niet onthouden.</translation>
    </message>
    <message>
        <source>Starting with the desktop is unchanged.</source>
        <extracomment>Follows the reason why turning &quot;Start with the desktop&quot; on or off failed: whether the clock starts when the user logs in stays as it was.</extracomment>
        <translation>Of de klok bij het aanmelden start, blijft zoals het was.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu bar</comment>
        <extracomment>Beside &quot;Style&quot; in the menu bar of a window that may be as narrow as 165 pixels: the shorter the better. The context menu&apos;s &quot;About&quot; has room for more.</extracomment>
        <translation>Over Zentiq</translation>
    </message>
    <message>
        <source>Show in the notification area</source>
        <translation>Tonen in het systeemvak</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <extracomment>The title of the colour dialog that &quot;Custom…&quot; opens.</extracomment>
        <translation>Kleur van de lampjes</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Oorspronkelijke kleur</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Opens the colour dialog.</extracomment>
        <translation>Aangepast…</translation>
    </message>
    <message>
        <source>This desktop has no notification area.</source>
        <translation>Deze bureaubladomgeving heeft geen systeemvak.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>In the notification icon&apos;s menu: ends the clock as closing its window does.</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Amber</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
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
        <translation>Grootte</translation>
    </message>
    <message>
        <source>At this size the window would not fit on the screen.</source>
        <extracomment>The tooltip of a size that the menu offers disabled.</extracomment>
        <translation>Op dit formaat past het venster niet op het scherm.</translation>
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
        <translation>Altijd achter andere vensters</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window below others.</source>
        <translation>Deze bureaubladomgeving laat niet toe dat een programma zijn venster achter andere vensters houdt.</translation>
    </message>
    <message>
        <source>On all workspaces</source>
        <translation>Op alle werkbladen</translation>
    </message>
    <message>
        <source>This desktop does not let a program show its window on every workspace.</source>
        <translation>Deze bureaubladomgeving laat niet toe dat een programma zijn venster op alle werkbladen toont.</translation>
    </message>
    <message>
        <source>Frameless</source>
        <translation>Zonder rand</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Klikken doorlaten</translation>
    </message>
    <message>
        <source>Only while the clock shows in the notification area, whose menu turns this off again.</source>
        <translation>Alleen zolang de klok in het systeemvak staat; via het menu daar zet u dit weer uit.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Practise reading…</source>
        <translation>Aflezen oefenen…</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Kon ‘%1’ niet lezen: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Kon ‘%1’ niet schrijven: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a settings file</source>
        <translation>het is groter dan %1&#xa0;MiB, te groot voor een instellingenbestand</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>het is een map, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>het is een named pipe, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>het is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>het is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>het is een speciaal bestand, geen gewoon bestand</translation>
    </message>
    <message>
        <source>Could not create directory &quot;%1&quot;</source>
        <translation>Kon map ‘%1’ niet aanmaken</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
</context>
</TS>
