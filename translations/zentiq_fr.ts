<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Autostart</name>
    <message>
        <source>Could not change &quot;%1&quot;: access denied</source>
        <translation>Impossible de modifier «&#xa0;%1&#xa0;»&#xa0;: accès refusé</translation>
    </message>
    <message>
        <source>No folder for autostart entries: neither XDG_CONFIG_HOME nor HOME is an absolute path.</source>
        <translation>Aucun dossier pour les entrées de démarrage automatique&#xa0;: ni XDG_CONFIG_HOME ni HOME n&apos;est un chemin absolu.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Show the time of day in binary notation</source>
        <translation>Afficher l&apos;heure en notation binaire</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1&#xa0;: %2 Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>A desktop binary clock: shows the local time in one of %n binary notations.
Without options it opens its window. Qt&apos;s own options, such as -platform and
-style, are passed on to Qt.</source>
        <extracomment>Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.</extracomment>
        <translation>
            <numerusform>Une horloge binaire de bureau&#xa0;: affiche l&apos;heure locale dans %n notation
binaire. Sans option, elle ouvre sa fenêtre. Les options propres à Qt,
telles que -platform et -style, sont transmises à Qt.</numerusform>
            <numerusform>Une horloge binaire de bureau&#xa0;: affiche l&apos;heure locale dans l&apos;une des
%n notations binaires. Sans option, elle ouvre sa fenêtre. Les options
propres à Qt, telles que -platform et -style, sont transmises à Qt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>l&apos;affichage X «&#xa0;%1&#xa0;» est inaccessible</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR n&apos;est pas défini</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <translation>l&apos;affichage Wayland «&#xa0;%1&#xa0;» est inaccessible</translation>
    </message>
    <message>
        <source>%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a running X display</source>
        <extracomment>%1 is the program&apos;s name, %2 the reasons, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>%1&#xa0;: aucun affichage trouvé (%2)&#x202f;; lancez-le depuis une session de bureau, ou avec DISPLAY désignant un affichage X en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Stands between two reasons in &quot;no display found (%2)&quot;, as in &quot;DISPLAY is not set; XDG_RUNTIME_DIR is not set&quot;.</extracomment>
        <translation>&#x202f;; </translation>
    </message>
</context>
<context>
    <name>HowToRead</name>
    <message>
        <source>Tens of %1: %2, ones: %3</source>
        <translation>Dizaines des %1&#xa0;: %2, unités&#xa0;: %3</translation>
    </message>
    <message>
        <source>0 (none lit)</source>
        <translation>0 (aucune allumée)</translation>
    </message>
    <message>
        <source>Style #1, decimal digits in binary: each column of round lamps is one digit of the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From the left the columns are the tens and ones of the hours, minutes and seconds.</source>
        <translation>Style n°&#x202f;1, chiffres décimaux en binaire&#xa0;: chaque colonne de lampes rondes donne un chiffre de l&apos;heure, la somme de ses lampes allumées, qui valent 8, 4, 2 et 1 de haut en bas. De gauche à droite, les colonnes sont les dizaines et les unités des heures, des minutes et des secondes.</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Style #2, plain binary: each row of small lamps is one number, the sum of its lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at the end of a row is the same in decimal.</source>
        <translation>Style n°&#x202f;2, binaire pur&#xa0;: chaque rangée de petites lampes donne un nombre, la somme de ses lampes allumées. La rangée des heures compte cinq lampes, qui valent 16, 8, 4, 2 et 1 de gauche à droite&#x202f;; celles des minutes et des secondes en comptent six, qui valent 32, 16, 8, 4, 2 et 1. Le nombre au bout d&apos;une rangée est le même en décimal.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Style #3, binary text: each field writes one number in eight binary digits, worth 128, 64, 32, 16, 8, 4, 2 and 1 from the left, a 1 counting its worth. The fields are the hours, minutes and seconds, each with its decimal value.</source>
        <translation>Style n°&#x202f;3, texte binaire&#xa0;: chaque champ affiche un nombre en huit chiffres binaires, qui valent 128, 64, 32, 16, 8, 4, 2 et 1 de gauche à droite, chaque 1 comptant pour sa valeur. Les champs sont les heures, les minutes et les secondes, chacun avec sa valeur décimale.</translation>
    </message>
    <message>
        <source>Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, 4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above Minute give the minutes, worth 32 to 1 from the left. The seconds count in twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring lights one lamp for every second beyond them.</source>
        <extracomment>Hour, Minute, AM and PM are words drawn on the panel, the same in every language.</extracomment>
        <translation>Style n°&#x202f;4, affichage sur 12&#xa0;heures&#xa0;: les lampes à côté de «&#xa0;Hour&#xa0;» donnent l&apos;heure de 1 à 12 et valent 8, 4, 2 et 1 de haut en bas&#x202f;; «&#xa0;AM&#xa0;» (avant midi) ou «&#xa0;PM&#xa0;» (à partir de midi) indique la moitié de la journée. Les lampes au-dessus de «&#xa0;Minute&#xa0;» donnent les minutes et valent de 32 à 1 de gauche à droite. Les secondes se comptent par douzaines&#xa0;: les lampes 4, 2 et 1 indiquent combien de douzaines sont écoulées, et l&apos;anneau allume une lampe pour chaque seconde au-delà.</translation>
    </message>
    <message>
        <source>Hours: %1, %2</source>
        <translation>Heures&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Style #5, symbols: each row is one number in binary, its columns worth 32, 16, 8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for the hours, crosses for the minutes and squares for the seconds.</source>
        <translation>Style n°&#x202f;5, symboles&#xa0;: chaque rangée donne un nombre en binaire, ses colonnes valant 32, 16, 8, 4, 2 et 1 de gauche à droite, chaque symbole allumé comptant pour sa valeur. Les anneaux représentent les heures, les croix les minutes et les carrés les secondes.</translation>
    </message>
    <message>
        <source>Hours (rings)</source>
        <translation>Heures (anneaux)</translation>
    </message>
    <message>
        <source>Minutes (crosses)</source>
        <translation>Minutes (croix)</translation>
    </message>
    <message>
        <source>Seconds (squares)</source>
        <translation>Secondes (carrés)</translation>
    </message>
    <message>
        <source>The clock shows no notation now: choose one in the Style menu.</source>
        <translation>L&apos;horloge n&apos;affiche actuellement aucune notation&#xa0;: choisissez-en une dans le menu «&#xa0;Style&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4</source>
        <extracomment>%n is the number of lit ring lamps, 0 to 12.</extracomment>
        <translation>
            <numerusform>Secondes&#xa0;: douzaines %1, donc %2 × 12 = %3&#x202f;; anneau&#xa0;: %n&#xa0;lampe allumée&#x202f;; %3 + %n = %4</numerusform>
            <numerusform>Secondes&#xa0;: douzaines %1, donc %2 × 12 = %3&#x202f;; anneau&#xa0;: %n&#xa0;lampes allumées&#x202f;; %3 + %n = %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the explanation: %1 is a field, as &quot;Minutes&quot;; %2 its lit weights and their sum, as &quot;32 + 2 = 34&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 = %3</source>
        <extracomment>A line of the explanation: %1 is a field, as &quot;Minutes&quot;; %2 its eight binary digits, as &quot;00100010&quot;; %3 the weights of its ones and their sum, as &quot;32 + 2 = 34&quot;.</extracomment>
        <translation>%1&#xa0;: %2 = %3</translation>
    </message>
</context>
<context>
    <name>HowToReadWindow</name>
    <message>
        <source>How to read the clock</source>
        <translation>Comment lire l&apos;horloge</translation>
    </message>
</context>
<context>
    <name>LampButton</name>
    <message>
        <source>%1, on</source>
        <extracomment>A screen reader&apos;s words for a lit lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, allumée</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A screen reader&apos;s words for a dark lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, éteinte</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Ones digit of the seconds</source>
        <translation>Chiffre des unités des secondes</translation>
    </message>
    <message>
        <source>ones digit of the seconds</source>
        <translation>chiffre des unités des secondes</translation>
    </message>
    <message>
        <source>Tens digit of the seconds</source>
        <translation>Chiffre des dizaines des secondes</translation>
    </message>
    <message>
        <source>tens digit of the seconds</source>
        <translation>chiffre des dizaines des secondes</translation>
    </message>
    <message>
        <source>Ones digit of the minutes</source>
        <translation>Chiffre des unités des minutes</translation>
    </message>
    <message>
        <source>ones digit of the minutes</source>
        <translation>chiffre des unités des minutes</translation>
    </message>
    <message>
        <source>Tens digit of the minutes</source>
        <translation>Chiffre des dizaines des minutes</translation>
    </message>
    <message>
        <source>tens digit of the minutes</source>
        <translation>chiffre des dizaines des minutes</translation>
    </message>
    <message>
        <source>Ones digit of the hours</source>
        <translation>Chiffre des unités des heures</translation>
    </message>
    <message>
        <source>ones digit of the hours</source>
        <translation>chiffre des unités des heures</translation>
    </message>
    <message>
        <source>Tens digit of the hours</source>
        <translation>Chiffre des dizaines des heures</translation>
    </message>
    <message>
        <source>tens digit of the hours</source>
        <translation>chiffre des dizaines des heures</translation>
    </message>
    <message>
        <source>Twelves of seconds</source>
        <translation>Douzaines de secondes</translation>
    </message>
    <message>
        <source>twelves of seconds</source>
        <translation>douzaines de secondes</translation>
    </message>
    <message>
        <source>Seconds past the twelves</source>
        <translation>Secondes au-delà des douzaines</translation>
    </message>
    <message>
        <source>seconds past the twelves</source>
        <translation>secondes au-delà des douzaines</translation>
    </message>
    <message>
        <source>AM: before noon</source>
        <translation>AM&#xa0;: avant midi</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters AM.</extracomment>
        <translation>avant midi (AM)</translation>
    </message>
    <message>
        <source>PM: from noon on</source>
        <translation>PM&#xa0;: à partir de midi</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters PM.</extracomment>
        <translation>à partir de midi (PM)</translation>
    </message>
</context>
<context>
    <name>MemoryFigures</name>
    <message>
        <source>%1 KB</source>
        <extracomment>A memory figure in kilobytes; %1 is the number, its digits grouped.</extracomment>
        <translation>%1&#xa0;Ko</translation>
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
        <translation>&#x202f;; vous n&apos;avez rien écrit</translation>
    </message>
    <message>
        <source>; you wrote %1</source>
        <translation>&#x202f;; vous avez écrit %1</translation>
    </message>
    <message>
        <source>; what you set shows no value</source>
        <translation>&#x202f;; votre réglage ne donne aucune valeur</translation>
    </message>
    <message>
        <source>; you set %1</source>
        <translation>&#x202f;; vous avez réglé %1</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>wrong</source>
        <extracomment>A screen reader&apos;s description of an answer field whose value was wrong.</extracomment>
        <translation>faux</translation>
    </message>
    <message>
        <source>Practise reading the clock</source>
        <translation>S&apos;exercer à lire l&apos;horloge</translation>
    </message>
    <message>
        <source>Read the time from the panel</source>
        <translation>Lire l&apos;heure sur le panneau</translation>
    </message>
    <message>
        <source>Set the panel to a time</source>
        <translation>Régler le panneau sur une heure</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>Heures et minutes</translation>
    </message>
    <message>
        <source>With seconds</source>
        <translation>Avec les secondes</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Exercice&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notation&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>N&amp;iveau&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Heures&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Secondes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>What time does the panel show?</source>
        <translation>Quelle heure le panneau indique-t-il&#x202f;?</translation>
    </message>
    <message>
        <source>Write %1 in binary digits.</source>
        <extracomment>%1 is a time as &quot;14:07&quot; or &quot;14:07:33&quot;.</extracomment>
        <translation>Écrivez %1 en chiffres binaires.</translation>
    </message>
    <message>
        <source>Light the lamps that show %1.</source>
        <translation>Allumez les lampes qui indiquent %1.</translation>
    </message>
    <message>
        <source>Right! Here is the next one.</source>
        <translation>Juste&#x202f;! Voici la suivante.</translation>
    </message>
    <message>
        <source>Not quite. This is how it reads:</source>
        <translation>Pas tout à fait. Voici comment le lire&#xa0;:</translation>
    </message>
    <message>
        <source>Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.</source>
        <extracomment>%1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4: the right answers and all answers since the practice window opened.</extracomment>
        <translation>Bonnes réponses d&apos;affilée&#xa0;: %1. Meilleure série avec cette notation&#xa0;: %2. Bonnes réponses dans cet exercice&#xa0;: %3 sur %4.</translation>
    </message>
    <message>
        <source>&amp;AM or PM:</source>
        <extracomment>The label of the choice between AM and PM in the twelve-hour panel&apos;s answer.</extracomment>
        <translation>&amp;AM ou PM&#xa0;:</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>&amp;Question suivante</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid settings name [%1] %2</source>
        <translation>Nom de paramètre non valide [%1] %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1: the clock is already running but did not come to the front; close it, or end its process, and start it again</source>
        <extracomment>On standard error (on Windows in a message box) when the program is started while it runs already and the running one does not answer within seconds. %1 is the program&apos;s name.</extracomment>
        <translation>%1&#xa0;: l&apos;horloge est déjà lancée, mais n&apos;est pas passée au premier plan&#x202f;; fermez-la ou mettez fin à son processus, puis relancez-la</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a folder that only you can use, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the folder it would have used.</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un dossier qui vous est réservé&#x202f;; l&apos;horloge démarre donc sans vérifier si elle est déjà lancée</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be written, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the file it could not make.</extracomment>
        <translation>%1&#xa0;: impossible d&apos;écrire «&#xa0;%2&#xa0;»&#x202f;; l&apos;horloge démarre donc sans vérifier si elle est déjà lancée</translation>
    </message>
    <message>
        <source>%1: Windows could not check whether the clock is already running (error %2), so it starts without that check</source>
        <extracomment>On standard error (on Windows in a message box) when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 Windows&apos; error code.</extracomment>
        <translation>%1&#xa0;: Windows n&apos;a pas pu vérifier si l&apos;horloge est déjà lancée (erreur %2)&#x202f;; elle démarre donc sans cette vérification</translation>
    </message>
</context>
<context>
    <name>Style4Panel</name>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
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
        <translation>Style n°&#x202f;1</translation>
    </message>
    <message>
        <source>Style #2</source>
        <translation>Style n°&#x202f;2</translation>
    </message>
    <message>
        <source>Style #3</source>
        <translation>Style n°&#x202f;3</translation>
    </message>
    <message>
        <source>Style #4</source>
        <translation>Style n°&#x202f;4</translation>
    </message>
    <message>
        <source>Style #5</source>
        <translation>Style n°&#x202f;5</translation>
    </message>
    <message>
        <source>Style #6</source>
        <extracomment>A command that shows no notation; its menu item is hidden, but screen readers may list it.</extracomment>
        <translation>Style n°&#x202f;6</translation>
    </message>
    <message>
        <source>View all styles</source>
        <translation>Afficher tous les styles</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Binary-coded decimal: each digit of the time in binary on a column of lamps worth 8, 4, 2 and 1 from the top</source>
        <translation>Décimal codé en binaire&#xa0;: chaque chiffre de l&apos;heure en binaire sur une colonne de lampes valant 8, 4, 2 et 1 de haut en bas</translation>
    </message>
    <message>
        <source>Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left</source>
        <translation>Nombres binaires&#xa0;: l&apos;heure, la minute et la seconde, chacune sur une rangée de lampes, le bit de poids fort à gauche</translation>
    </message>
    <message>
        <source>Binary digits: hour, minute and second each as eight binary digits</source>
        <translation>Chiffres binaires&#xa0;: l&apos;heure, la minute et la seconde, chacune en huit chiffres binaires</translation>
    </message>
    <message>
        <source>Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds and a ring of the seconds past them</source>
        <translation>Affichage sur 12&#xa0;heures&#xa0;: l&apos;heure avec les marques AM et PM, la minute, les douzaines de secondes écoulées et un anneau pour les secondes au-delà</translation>
    </message>
    <message>
        <source>Symbol grid: the hour bits as rings, the minute bits as crosses and the second bits as squares, the highest bit at the left</source>
        <translation>Grille de symboles&#xa0;: les bits de l&apos;heure en anneaux, ceux de la minute en croix et ceux de la seconde en carrés, le bit de poids fort à gauche</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>software development</source>
        <translation>développement logiciel</translation>
    </message>
    <message>
        <source>Please Visit :</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Mémoire physique pour Windows&#xa0;:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Mémoire utilisée&#xa0;:</translation>
    </message>
    <message>
        <source>Application Memory:</source>
        <extracomment>The physical memory free for applications to use now, not the memory this program uses; the rows above give the total and the share in use.</extracomment>
        <translation>Mémoire pour les applications&#xa0;:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The dialog&apos;s own title, which the About command completes as &quot;About %1&quot;.</extracomment>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>TfrmDigitaleUhrForm</name>
    <message>
        <source>The time in binary notation ...</source>
        <translation>L&apos;heure en notation binaire…</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Zentiq</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window on top.</source>
        <translation>Cet environnement de bureau ne permet pas à un programme de garder sa fenêtre au premier plan.</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>How to read the clock</source>
        <translation>Comment lire l&apos;horloge</translation>
    </message>
    <message>
        <source>The clock goes on, but its style and place will not be remembered.</source>
        <translation>L&apos;horloge continue de fonctionner, mais son style et sa position ne seront pas mémorisés.</translation>
    </message>
    <message>
        <source>The clock starts in its default style and place.</source>
        <translation>L&apos;horloge démarre avec son style et sa position par défaut.</translation>
    </message>
    <message>
        <source>The clock goes on, but this choice will not be remembered.</source>
        <translation>L&apos;horloge continue de fonctionner, mais ce choix ne sera pas mémorisé.</translation>
    </message>
    <message>
        <source>Starting with the desktop is unchanged.</source>
        <extracomment>Follows the reason why turning &quot;Start with the desktop&quot; on or off failed: whether the clock starts when the user logs in stays as it was.</extracomment>
        <translation>Le lancement à l&apos;ouverture de session reste inchangé.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu bar</comment>
        <extracomment>Beside &quot;Style&quot; in the menu bar of a window that may be as narrow as 165 pixels: the shorter the better. The context menu&apos;s &quot;About&quot; has room for more.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show in the notification area</source>
        <translation>Afficher dans la zone de notification</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <extracomment>The title of the colour dialog that &quot;Custom…&quot; opens.</extracomment>
        <translation>Couleur des lampes</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Couleur d&apos;origine</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Opens the colour dialog.</extracomment>
        <translation>Personnalisée…</translation>
    </message>
    <message>
        <source>This desktop has no notification area.</source>
        <translation>Cet environnement de bureau n&apos;a pas de zone de notification.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>In the notification icon&apos;s menu: ends the clock as closing its window does.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The notification icon&apos;s tooltip: %1 the date in full (&quot;Wednesday, 16 December 2026&quot;), %2 the time (&quot;12:34&quot;), both as the user&apos;s locale writes them.</extracomment>
        <translation>%1 à %2</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>At this size the window would not fit on the screen.</source>
        <extracomment>The tooltip of a size that the menu offers disabled.</extracomment>
        <translation>À cette taille, la fenêtre ne tiendrait pas sur cet écran.</translation>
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
        <translation>Toujours à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window below others.</source>
        <translation>Cet environnement de bureau ne permet pas à un programme de garder sa fenêtre à l&apos;arrière-plan.</translation>
    </message>
    <message>
        <source>On all workspaces</source>
        <translation>Sur tous les espaces de travail</translation>
    </message>
    <message>
        <source>This desktop does not let a program show its window on every workspace.</source>
        <translation>Cet environnement de bureau ne permet pas à un programme d&apos;afficher sa fenêtre sur tous les espaces de travail.</translation>
    </message>
    <message>
        <source>Frameless</source>
        <translation>Sans cadre</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Laisser passer les clics</translation>
    </message>
    <message>
        <source>Only while the clock shows in the notification area, whose menu turns this off again.</source>
        <translation>Seulement quand l&apos;horloge s&apos;affiche dans la zone de notification, dont le menu permet de le désactiver.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Practise reading…</source>
        <translation>S&apos;exercer à la lecture…</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a settings file</source>
        <translation>il dépasse %1&#xa0;Mio, ce qui est trop pour un fichier de paramètres</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c&apos;est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>c&apos;est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>c&apos;est un fichier spécial, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Could not create directory &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
