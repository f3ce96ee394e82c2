<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Autostart</name>
    <message>
        <source>Show the time of day in binary notation</source>
        <translation>Mostra l&apos;ora in notazione binaria</translation>
    </message>
    <message>
        <source>Could not change &quot;%1&quot;: access denied</source>
        <translation>Impossibile modificare «%1»: accesso negato</translation>
    </message>
    <message>
        <source>No folder for autostart entries: neither XDG_CONFIG_HOME nor HOME is an absolute path.</source>
        <translation>Nessuna cartella per le voci di avvio automatico: né XDG_CONFIG_HOME né HOME contengono un percorso assoluto.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>Impossibile rimuovere «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Usare «%1 --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message numerus="yes">
        <source>A desktop binary clock: shows the local time in one of %n binary notations.
Without options it opens its window. Qt&apos;s own options, such as -platform and
-style, are passed on to Qt.</source>
        <extracomment>Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.</extracomment>
        <translation>
            <numerusform>Un orologio binario per il desktop: mostra l&apos;ora locale in %n notazione
binaria. Senza opzioni apre la propria finestra. Le opzioni specifiche di Qt,
come -platform e -style, vengono passate a Qt.</numerusform>
            <numerusform>Un orologio binario per il desktop: mostra l&apos;ora locale in una delle
%n notazioni binarie. Senza opzioni apre la propria finestra. Le opzioni
specifiche di Qt, come -platform e -style, vengono passate a Qt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>la variabile DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>il display X «%1» non è raggiungibile</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>la variabile XDG_RUNTIME_DIR non è impostata</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <translation>il display Wayland «%1» non è raggiungibile</translation>
    </message>
    <message>
        <source>%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a running X display</source>
        <extracomment>%1 is the program&apos;s name, %2 the reasons, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>%1: nessun display trovato (%2); avviarlo da una sessione desktop oppure con DISPLAY impostata su un display X in esecuzione</translation>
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
        <translation>Decine %1: %2, unità: %3</translation>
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
        <translation>0 (nessuna accesa)</translation>
    </message>
    <message>
        <source>Style #1, decimal digits in binary: each column of round lamps is one digit of the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From the left the columns are the tens and ones of the hours, minutes and seconds.</source>
        <translation>Stile 1, cifre decimali in binario: ogni colonna di lampadine rotonde è una cifra dell&apos;orario, data dalla somma delle sue lampadine accese, che valgono 8, 4, 2 e 1 dall&apos;alto in basso. Da sinistra, le colonne sono le decine e le unità delle ore, dei minuti e dei secondi.</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>delle ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>dei minuti</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>dei secondi</translation>
    </message>
    <message>
        <source>Style #2, plain binary: each row of small lamps is one number, the sum of its lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at the end of a row is the same in decimal.</source>
        <translation>Stile 2, binario puro: ogni riga di lampadine piccole è un numero, dato dalla somma delle sue lampadine accese. La riga delle ore ha cinque lampadine, che valgono 16, 8, 4, 2 e 1 da sinistra a destra; quelle dei minuti e dei secondi ne hanno sei, che valgono 32, 16, 8, 4, 2 e 1. Il numero alla fine di ogni riga è lo stesso valore scritto in decimale.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Style #3, binary text: each field writes one number in eight binary digits, worth 128, 64, 32, 16, 8, 4, 2 and 1 from the left, a 1 counting its worth. The fields are the hours, minutes and seconds, each with its decimal value.</source>
        <translation>Stile 3, testo binario: ogni campo riporta un numero in otto cifre binarie, che valgono 128, 64, 32, 16, 8, 4, 2 e 1 da sinistra a destra; ogni 1 conta per il suo valore. I campi sono le ore, i minuti e i secondi, ciascuno con il suo valore decimale.</translation>
    </message>
    <message>
        <source>Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, 4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above Minute give the minutes, worth 32 to 1 from the left. The seconds count in twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring lights one lamp for every second beyond them.</source>
        <extracomment>Hour, Minute, AM and PM are words drawn on the panel, the same in every language.</extracomment>
        <translation>Stile 4, formato a 12&#xa0;ore: le lampadine accanto a «Hour», che valgono 8, 4, 2 e 1 dall&apos;alto in basso, indicano l&apos;ora da 1 a 12; «AM» (prima di mezzogiorno) o «PM» (da mezzogiorno in poi) indica in quale metà della giornata ci si trova. Le lampadine sopra «Minute» indicano i minuti e valgono da 32 a 1 da sinistra a destra. I secondi si contano a dozzine: le lampadine 4, 2 e 1 indicano quante dozzine sono trascorse e l&apos;anello accende una lampadina per ogni secondo oltre le dozzine.</translation>
    </message>
    <message>
        <source>Hours: %1, %2</source>
        <translation>Ore: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4</source>
        <extracomment>%n is the number of lit ring lamps, 0 to 12.</extracomment>
        <translation>
            <numerusform>Secondi: dozzine %1, quindi %2 × 12 = %3; anello: %n&#xa0;lampadina accesa; %3 + %n = %4</numerusform>
            <numerusform>Secondi: dozzine %1, quindi %2 × 12 = %3; anello: %n&#xa0;lampadine accese; %3 + %n = %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Style #5, symbols: each row is one number in binary, its columns worth 32, 16, 8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for the hours, crosses for the minutes and squares for the seconds.</source>
        <translation>Stile 5, simboli: ogni riga è un numero in binario, con le colonne che valgono 32, 16, 8, 4, 2 e 1 da sinistra a destra; ogni simbolo acceso conta per il suo valore. Gli anelli rappresentano le ore, le croci i minuti e i quadrati i secondi.</translation>
    </message>
    <message>
        <source>Hours (rings)</source>
        <translation>Ore (anelli)</translation>
    </message>
    <message>
        <source>Minutes (crosses)</source>
        <translation>Minuti (croci)</translation>
    </message>
    <message>
        <source>Seconds (squares)</source>
        <translation>Secondi (quadrati)</translation>
    </message>
    <message>
        <source>The clock shows no notation now: choose one in the Style menu.</source>
        <translation>Al momento l&apos;orologio non mostra alcuna notazione: sceglierne una nel menu «Stile».</translation>
    </message>
</context>
<context>
    <name>HowToReadWindow</name>
    <message>
        <source>How to read the clock</source>
        <translation>Come leggere l&apos;orologio</translation>
    </message>
</context>
<context>
    <name>LampButton</name>
    <message>
        <source>%1, on</source>
        <extracomment>A screen reader&apos;s words for a lit lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, accesa</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A screen reader&apos;s words for a dark lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, spenta</translation>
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
        <translation>Ora</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Ones digit of the seconds</source>
        <translation>Cifra delle unità dei secondi</translation>
    </message>
    <message>
        <source>ones digit of the seconds</source>
        <translation>cifra delle unità dei secondi</translation>
    </message>
    <message>
        <source>Tens digit of the seconds</source>
        <translation>Cifra delle decine dei secondi</translation>
    </message>
    <message>
        <source>tens digit of the seconds</source>
        <translation>cifra delle decine dei secondi</translation>
    </message>
    <message>
        <source>Ones digit of the minutes</source>
        <translation>Cifra delle unità dei minuti</translation>
    </message>
    <message>
        <source>ones digit of the minutes</source>
        <translation>cifra delle unità dei minuti</translation>
    </message>
    <message>
        <source>Tens digit of the minutes</source>
        <translation>Cifra delle decine dei minuti</translation>
    </message>
    <message>
        <source>tens digit of the minutes</source>
        <translation>cifra delle decine dei minuti</translation>
    </message>
    <message>
        <source>Ones digit of the hours</source>
        <translation>Cifra delle unità delle ore</translation>
    </message>
    <message>
        <source>ones digit of the hours</source>
        <translation>cifra delle unità delle ore</translation>
    </message>
    <message>
        <source>Tens digit of the hours</source>
        <translation>Cifra delle decine delle ore</translation>
    </message>
    <message>
        <source>tens digit of the hours</source>
        <translation>cifra delle decine delle ore</translation>
    </message>
    <message>
        <source>Twelves of seconds</source>
        <translation>Dozzine di secondi</translation>
    </message>
    <message>
        <source>twelves of seconds</source>
        <translation>dozzine di secondi</translation>
    </message>
    <message>
        <source>Seconds past the twelves</source>
        <translation>Secondi oltre le dozzine</translation>
    </message>
    <message>
        <source>seconds past the twelves</source>
        <translation>secondi oltre le dozzine</translation>
    </message>
    <message>
        <source>AM: before noon</source>
        <translation>AM: prima di mezzogiorno</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters AM.</extracomment>
        <translation>AM (prima di mezzogiorno)</translation>
    </message>
    <message>
        <source>PM: from noon on</source>
        <translation>PM: da mezzogiorno in poi</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters PM.</extracomment>
        <translation>PM (da mezzogiorno in poi)</translation>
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
        <translation>; nessuna risposta</translation>
    </message>
    <message>
        <source>; you wrote %1</source>
        <translation>; risposta data: %1</translation>
    </message>
    <message>
        <source>; what you set shows no value</source>
        <translation>; l&apos;impostazione non dà alcun valore</translation>
    </message>
    <message>
        <source>; you set %1</source>
        <translation>; valore impostato: %1</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>wrong</source>
        <extracomment>A screen reader&apos;s description of an answer field whose value was wrong.</extracomment>
        <translation>errato</translation>
    </message>
    <message>
        <source>Practise reading the clock</source>
        <translation>Esercitarsi a leggere l&apos;orologio</translation>
    </message>
    <message>
        <source>Read the time from the panel</source>
        <translation>Leggere l&apos;ora dal pannello</translation>
    </message>
    <message>
        <source>Set the panel to a time</source>
        <translation>Impostare un&apos;ora sul pannello</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>Ore e minuti</translation>
    </message>
    <message>
        <source>With seconds</source>
        <translation>Con i secondi</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Esercizio:</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notazione:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Livello:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Ore:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuti:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Secondi:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Verifica</translation>
    </message>
    <message>
        <source>What time does the panel show?</source>
        <translation>Che ora indica il pannello?</translation>
    </message>
    <message>
        <source>Write %1 in binary digits.</source>
        <extracomment>%1 is a time as &quot;14:07&quot; or &quot;14:07:33&quot;.</extracomment>
        <translation>Scrivere %1 in cifre binarie.</translation>
    </message>
    <message>
        <source>Light the lamps that show %1.</source>
        <translation>Accendere le lampadine che indicano %1.</translation>
    </message>
    <message>
        <source>Right! Here is the next one.</source>
        <translation>Giusto! Ecco la prossima.</translation>
    </message>
    <message>
        <source>Not quite. This is how it reads:</source>
        <translation>Non proprio. Ecco come si legge:</translation>
    </message>
    <message>
        <source>Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.</source>
        <extracomment>%1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4: the right answers and all answers since the practice window opened.</extracomment>
        <translation>Risposte giuste di fila: %1. Serie migliore con questa notazione: %2. Giuste in questo esercizio: %3 su %4.</translation>
    </message>
    <message>
        <source>&amp;AM or PM:</source>
        <extracomment>The label of the choice between AM and PM in the twelve-hour panel&apos;s answer.</extracomment>
        <translation>&amp;AM o PM:</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>Domanda s&amp;uccessiva</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid settings name [%1] %2</source>
        <translation>Nome di impostazione non valido [%1] %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1: the clock is already running but did not come to the front; close it, or end its process, and start it again</source>
        <extracomment>On standard error (on Windows in a message box) when the program is started while it runs already and the running one does not answer within seconds. %1 is the program&apos;s name.</extracomment>
        <translation>%1: l&apos;orologio è già in esecuzione ma non è passato in primo piano; chiuderlo o terminarne il processo, quindi avviarlo di nuovo</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a folder that only you can use, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the folder it would have used.</extracomment>
        <translation>%1: «%2» non è una cartella accessibile solo all&apos;utente corrente, quindi l&apos;orologio si avvia senza verificare se è già in esecuzione</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be written, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the file it could not make.</extracomment>
        <translation>%1: impossibile scrivere «%2», quindi l&apos;orologio si avvia senza verificare se è già in esecuzione</translation>
    </message>
    <message>
        <source>%1: Windows could not check whether the clock is already running (error %2), so it starts without that check</source>
        <extracomment>On standard error (on Windows in a message box) when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 Windows&apos; error code.</extracomment>
        <translation>%1: Windows non è riuscito a verificare se l&apos;orologio è già in esecuzione (errore %2), quindi si avvia senza questa verifica</translation>
    </message>
</context>
<context>
    <name>Style4Panel</name>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
</context>
<context>
    <name>StyleCommand</name>
    <message>
        <source>Style #1</source>
        <translation>Stile 1</translation>
    </message>
    <message>
        <source>Style #2</source>
        <translation>Stile 2</translation>
    </message>
    <message>
        <source>Style #3</source>
        <translation>Stile 3</translation>
    </message>
    <message>
        <source>Style #4</source>
        <translation>Stile 4</translation>
    </message>
    <message>
        <source>Style #5</source>
        <translation>Stile 5</translation>
    </message>
    <message>
        <source>Style #6</source>
        <extracomment>A command that shows no notation; its menu item is hidden, but screen readers may list it.</extracomment>
        <translation>Stile 6</translation>
    </message>
    <message>
        <source>View all styles</source>
        <translation>Mostra tutti gli stili</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Binary-coded decimal: each digit of the time in binary on a column of lamps worth 8, 4, 2 and 1 from the top</source>
        <translation>Decimale codificato in binario: ogni cifra dell&apos;orario in binario su una colonna di lampadine che valgono 8, 4, 2 e 1 dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left</source>
        <translation>Numeri binari: ore, minuti e secondi, ciascuno su una riga di lampadine, con il bit più significativo a sinistra</translation>
    </message>
    <message>
        <source>Binary digits: hour, minute and second each as eight binary digits</source>
        <translation>Cifre binarie: ore, minuti e secondi, ciascuno in otto cifre binarie</translation>
    </message>
    <message>
        <source>Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds and a ring of the seconds past them</source>
        <translation>Lampadine nel formato a 12&#xa0;ore: l&apos;ora con gli indicatori AM e PM, i minuti, le dozzine di secondi completate e un anello per i secondi oltre le dozzine</translation>
    </message>
    <message>
        <source>Symbol grid: the hour bits as rings, the minute bits as crosses and the second bits as squares, the highest bit at the left</source>
        <translation>Griglia di simboli: i bit delle ore come anelli, quelli dei minuti come croci e quelli dei secondi come quadrati, con il bit più significativo a sinistra</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>software development</source>
        <translation>sviluppo software</translation>
    </message>
    <message>
        <source>Please Visit :</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Memoria fisica per Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Memoria in uso:</translation>
    </message>
    <message>
        <source>Application Memory:</source>
        <extracomment>The physical memory free for applications to use now, not the memory this program uses; the rows above give the total and the share in use.</extracomment>
        <translation>Memoria per le applicazioni:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The dialog&apos;s own title, which the About command completes as &quot;About %1&quot;.</extracomment>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>TfrmDigitaleUhrForm</name>
    <message>
        <source>The time in binary notation ...</source>
        <translation>L&apos;ora in notazione binaria…</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni su Zentiq</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window on top.</source>
        <translation>Questo ambiente desktop non consente a un programma di mantenere la propria finestra in primo piano.</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>How to read the clock</source>
        <translation>Come leggere l&apos;orologio</translation>
    </message>
    <message>
        <source>The clock goes on, but its style and place will not be remembered.</source>
        <translation>L&apos;orologio continua a funzionare, ma lo stile e la posizione non verranno memorizzati.</translation>
    </message>
    <message>
        <source>The clock starts in its default style and place.</source>
        <translation>L&apos;orologio si avvia con lo stile e la posizione predefiniti.</translation>
    </message>
    <message>
        <source>The clock goes on, but this choice will not be remembered.</source>
        <translation>L&apos;orologio continua a funzionare, ma questa scelta non verrà memorizzata.</translation>
    </message>
    <message>
        <source>Starting with the desktop is unchanged.</source>
        <extracomment>Follows the reason why turning &quot;Start with the desktop&quot; on or off failed: whether the clock starts when the user logs in stays as it was.</extracomment>
        <translation>L&apos;avvio automatico dell&apos;orologio all&apos;accesso resta invariato.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu bar</comment>
        <extracomment>Beside &quot;Style&quot; in the menu bar of a window that may be as narrow as 165 pixels: the shorter the better. The context menu&apos;s &quot;About&quot; has room for more.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Show in the notification area</source>
        <translation>Mostra nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <extracomment>The title of the colour dialog that &quot;Custom…&quot; opens.</extracomment>
        <translation>Colore delle lampadine</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Colore originale</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Opens the colour dialog.</extracomment>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>This desktop has no notification area.</source>
        <translation>Questo ambiente desktop non ha un&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>In the notification icon&apos;s menu: ends the clock as closing its window does.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambra</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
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
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>At this size the window would not fit on the screen.</source>
        <extracomment>The tooltip of a size that the menu offers disabled.</extracomment>
        <translation>A questa dimensione la finestra non entrerebbe nello schermo.</translation>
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
        <translation>Sempre sotto le altre finestre</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window below others.</source>
        <translation>Questo ambiente desktop non consente a un programma di mantenere la propria finestra sotto le altre.</translation>
    </message>
    <message>
        <source>On all workspaces</source>
        <translation>Su tutte le aree di lavoro</translation>
    </message>
    <message>
        <source>This desktop does not let a program show its window on every workspace.</source>
        <translation>Questo ambiente desktop non consente a un programma di mostrare la propria finestra su tutte le aree di lavoro.</translation>
    </message>
    <message>
        <source>Frameless</source>
        <translation>Senza cornice</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Lascia passare i clic</translation>
    </message>
    <message>
        <source>Only while the clock shows in the notification area, whose menu turns this off again.</source>
        <translation>Solo mentre l&apos;orologio è mostrato nell&apos;area di notifica, dal cui menu si può disattivare.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Practise reading…</source>
        <translation>Esercitarsi nella lettura…</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a settings file</source>
        <translation>è più grande di %1&#xa0;MiB, troppo per un file di impostazioni</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>è una cartella, non un file regolare</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>è una pipe con nome, non un file regolare</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>è un dispositivo, non un file regolare</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>è un socket, non un file regolare</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>è un file speciale, non un file regolare</translation>
    </message>
    <message>
        <source>Could not create directory &quot;%1&quot;</source>
        <translation>Impossibile creare la cartella «%1»</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
</context>
</TS>
