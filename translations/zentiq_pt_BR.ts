<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Autostart</name>
    <message>
        <source>Show the time of day in binary notation</source>
        <translation>Mostrar a hora em notação binária</translation>
    </message>
    <message>
        <source>Could not change &quot;%1&quot;: access denied</source>
        <translation>Não foi possível alterar “%1”: acesso negado</translation>
    </message>
    <message>
        <source>No folder for autostart entries: neither XDG_CONFIG_HOME nor HOME is an absolute path.</source>
        <translation>Não há pasta para as entradas de inicialização automática: nem XDG_CONFIG_HOME nem HOME é um caminho absoluto.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>Não foi possível remover “%1”: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Tente “%1 --help”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>A desktop binary clock: shows the local time in one of %n binary notations.
Without options it opens its window. Qt&apos;s own options, such as -platform and
-style, are passed on to Qt.</source>
        <extracomment>Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.</extracomment>
        <translation>
            <numerusform>Relógio binário para a área de trabalho: mostra a hora local em
%n notação binária. Sem opções, abre a janela. As opções do próprio Qt,
como -platform e -style, são repassadas ao Qt.</numerusform>
            <numerusform>Relógio binário para a área de trabalho: mostra a hora local em uma de
%n notações binárias. Sem opções, abre a janela. As opções do próprio Qt,
como -platform e -style, são repassadas ao Qt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>a variável DISPLAY não está definida</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>não é possível acessar o display X “%1”</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>a variável XDG_RUNTIME_DIR não está definida</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <translation>não é possível acessar o display Wayland “%1”</translation>
    </message>
    <message>
        <source>%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a running X display</source>
        <extracomment>%1 is the program&apos;s name, %2 the reasons, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>%1: nenhum display encontrado (%2); execute-o a partir de uma sessão da área de trabalho ou com a variável DISPLAY apontando para um display X em execução</translation>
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
        <translation>Dezenas %1: %2, unidades: %3</translation>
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
        <translation>0 (tudo apagado)</translation>
    </message>
    <message>
        <source>Style #1, decimal digits in binary: each column of round lamps is one digit of the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From the left the columns are the tens and ones of the hours, minutes and seconds.</source>
        <translation>Estilo 1, dígitos decimais em binário: cada coluna de lâmpadas redondas é um dígito da hora, a soma das suas lâmpadas acesas, que valem 8, 4, 2 e 1 de cima para baixo. Da esquerda para a direita, as colunas são as dezenas e as unidades das horas, dos minutos e dos segundos.</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>das horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>dos minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>dos segundos</translation>
    </message>
    <message>
        <source>Style #2, plain binary: each row of small lamps is one number, the sum of its lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at the end of a row is the same in decimal.</source>
        <translation>Estilo 2, binário puro: cada linha de lâmpadas pequenas é um número, a soma das suas lâmpadas acesas. A linha das horas tem cinco lâmpadas, que valem 16, 8, 4, 2 e 1 da esquerda para a direita; as dos minutos e dos segundos têm seis, que valem 32, 16, 8, 4, 2 e 1. O número no fim de cada linha é o mesmo valor em decimal.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Style #3, binary text: each field writes one number in eight binary digits, worth 128, 64, 32, 16, 8, 4, 2 and 1 from the left, a 1 counting its worth. The fields are the hours, minutes and seconds, each with its decimal value.</source>
        <translation>Estilo 3, texto binário: cada campo mostra um número em oito dígitos binários, que valem 128, 64, 32, 16, 8, 4, 2 e 1 da esquerda para a direita; cada dígito 1 soma o seu valor. Os campos são as horas, os minutos e os segundos, cada um com o seu valor decimal.</translation>
    </message>
    <message>
        <source>Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, 4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above Minute give the minutes, worth 32 to 1 from the left. The seconds count in twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring lights one lamp for every second beyond them.</source>
        <extracomment>Hour, Minute, AM and PM are words drawn on the panel, the same in every language.</extracomment>
        <translation>Estilo 4, formato de 12&#xa0;horas: as lâmpadas ao lado de “Hour”, que valem 8, 4, 2 e 1 de cima para baixo, mostram a hora de 1 a 12, e “AM” ou “PM” indica a metade do dia: antes do meio-dia ou a partir dele. As lâmpadas acima de “Minute”, que valem de 32 a 1 da esquerda para a direita, mostram os minutos. Os segundos são contados em dúzias: as lâmpadas 4, 2 e 1 indicam quantas dúzias já se passaram, e o anel acende uma lâmpada para cada segundo além delas.</translation>
    </message>
    <message>
        <source>Hours: %1, %2</source>
        <translation>Horas: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4</source>
        <extracomment>%n is the number of lit ring lamps, 0 to 12.</extracomment>
        <translation>
            <numerusform>Segundos: dúzias %1, portanto %2 × 12 = %3; lâmpadas acesas no anel: %n; %3 + %n = %4</numerusform>
            <numerusform>Segundos: dúzias %1, portanto %2 × 12 = %3; lâmpadas acesas no anel: %n; %3 + %n = %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Style #5, symbols: each row is one number in binary, its columns worth 32, 16, 8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for the hours, crosses for the minutes and squares for the seconds.</source>
        <translation>Estilo 5, símbolos: cada linha é um número em binário, com colunas que valem 32, 16, 8, 4, 2 e 1 da esquerda para a direita; cada símbolo aceso soma o seu valor. Os anéis representam as horas, as cruzes os minutos e os quadrados os segundos.</translation>
    </message>
    <message>
        <source>Hours (rings)</source>
        <translation>Horas (anéis)</translation>
    </message>
    <message>
        <source>Minutes (crosses)</source>
        <translation>Minutos (cruzes)</translation>
    </message>
    <message>
        <source>Seconds (squares)</source>
        <translation>Segundos (quadrados)</translation>
    </message>
    <message>
        <source>The clock shows no notation now: choose one in the Style menu.</source>
        <translation>No momento, o relógio não mostra nenhuma notação: escolha uma no menu “Estilo”.</translation>
    </message>
</context>
<context>
    <name>HowToReadWindow</name>
    <message>
        <source>How to read the clock</source>
        <translation>Como ler o relógio</translation>
    </message>
</context>
<context>
    <name>LampButton</name>
    <message>
        <source>%1, on</source>
        <extracomment>A screen reader&apos;s words for a lit lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, acesa</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A screen reader&apos;s words for a dark lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, apagada</translation>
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
        <translation>Hora</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Ones digit of the seconds</source>
        <translation>Unidades dos segundos</translation>
    </message>
    <message>
        <source>ones digit of the seconds</source>
        <translation>unidades dos segundos</translation>
    </message>
    <message>
        <source>Tens digit of the seconds</source>
        <translation>Dezenas dos segundos</translation>
    </message>
    <message>
        <source>tens digit of the seconds</source>
        <translation>dezenas dos segundos</translation>
    </message>
    <message>
        <source>Ones digit of the minutes</source>
        <translation>Unidades dos minutos</translation>
    </message>
    <message>
        <source>ones digit of the minutes</source>
        <translation>unidades dos minutos</translation>
    </message>
    <message>
        <source>Tens digit of the minutes</source>
        <translation>Dezenas dos minutos</translation>
    </message>
    <message>
        <source>tens digit of the minutes</source>
        <translation>dezenas dos minutos</translation>
    </message>
    <message>
        <source>Ones digit of the hours</source>
        <translation>Unidades das horas</translation>
    </message>
    <message>
        <source>ones digit of the hours</source>
        <translation>unidades das horas</translation>
    </message>
    <message>
        <source>Tens digit of the hours</source>
        <translation>Dezenas das horas</translation>
    </message>
    <message>
        <source>tens digit of the hours</source>
        <translation>dezenas das horas</translation>
    </message>
    <message>
        <source>Twelves of seconds</source>
        <translation>Dúzias de segundos</translation>
    </message>
    <message>
        <source>twelves of seconds</source>
        <translation>dúzias de segundos</translation>
    </message>
    <message>
        <source>Seconds past the twelves</source>
        <translation>Segundos além das dúzias</translation>
    </message>
    <message>
        <source>seconds past the twelves</source>
        <translation>segundos além das dúzias</translation>
    </message>
    <message>
        <source>AM: before noon</source>
        <translation>AM: antes do meio-dia</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters AM.</extracomment>
        <translation>AM (antes do meio-dia)</translation>
    </message>
    <message>
        <source>PM: from noon on</source>
        <translation>PM: a partir do meio-dia</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters PM.</extracomment>
        <translation>PM (a partir do meio-dia)</translation>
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
        <translation>; você não escreveu nada</translation>
    </message>
    <message>
        <source>; you wrote %1</source>
        <translation>; você escreveu %1</translation>
    </message>
    <message>
        <source>; what you set shows no value</source>
        <translation>; o que você marcou não dá nenhum valor</translation>
    </message>
    <message>
        <source>; you set %1</source>
        <translation>; você marcou %1</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>wrong</source>
        <extracomment>A screen reader&apos;s description of an answer field whose value was wrong.</extracomment>
        <translation>incorreto</translation>
    </message>
    <message>
        <source>Practise reading the clock</source>
        <translation>Praticar a leitura do relógio</translation>
    </message>
    <message>
        <source>Read the time from the panel</source>
        <translation>Ler a hora no painel</translation>
    </message>
    <message>
        <source>Set the panel to a time</source>
        <translation>Marcar uma hora no painel</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>Horas e minutos</translation>
    </message>
    <message>
        <source>With seconds</source>
        <translation>Com segundos</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Exercício:</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notação:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Ní&amp;vel:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Horas:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutos:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Segundos:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Conferir</translation>
    </message>
    <message>
        <source>What time does the panel show?</source>
        <translation>Que horas o painel mostra?</translation>
    </message>
    <message>
        <source>Write %1 in binary digits.</source>
        <extracomment>%1 is a time as &quot;14:07&quot; or &quot;14:07:33&quot;.</extracomment>
        <translation>Escreva %1 em dígitos binários.</translation>
    </message>
    <message>
        <source>Light the lamps that show %1.</source>
        <translation>Acenda as lâmpadas que mostram %1.</translation>
    </message>
    <message>
        <source>Right! Here is the next one.</source>
        <translation>Certo! Aqui vai a próxima.</translation>
    </message>
    <message>
        <source>Not quite. This is how it reads:</source>
        <translation>Não exatamente. Veja como se lê:</translation>
    </message>
    <message>
        <source>Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.</source>
        <extracomment>%1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4: the right answers and all answers since the practice window opened.</extracomment>
        <translation>Acertos seguidos: %1. Melhor sequência nesta notação: %2. Acertos nesta prática: %3 de %4.</translation>
    </message>
    <message>
        <source>&amp;AM or PM:</source>
        <extracomment>The label of the choice between AM and PM in the twelve-hour panel&apos;s answer.</extracomment>
        <translation>&amp;AM ou PM:</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>&amp;Próxima pergunta</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid settings name [%1] %2</source>
        <translation>Nome de configuração inválido [%1] %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1: the clock is already running but did not come to the front; close it, or end its process, and start it again</source>
        <extracomment>On standard error (on Windows in a message box) when the program is started while it runs already and the running one does not answer within seconds. %1 is the program&apos;s name.</extracomment>
        <translation>%1: o relógio já está em execução, mas não passou para o primeiro plano; feche-o ou finalize o processo dele e inicie-o novamente</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a folder that only you can use, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the folder it would have used.</extracomment>
        <translation>%1: “%2” não é uma pasta à qual só você tem acesso, por isso o relógio será iniciado sem verificar se já está em execução</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be written, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the file it could not make.</extracomment>
        <translation>%1: não é possível gravar “%2”, por isso o relógio será iniciado sem verificar se já está em execução</translation>
    </message>
    <message>
        <source>%1: Windows could not check whether the clock is already running (error %2), so it starts without that check</source>
        <extracomment>On standard error (on Windows in a message box) when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 Windows&apos; error code.</extracomment>
        <translation>%1: o Windows não conseguiu verificar se o relógio já está em execução (erro %2), por isso ele será iniciado sem essa verificação</translation>
    </message>
</context>
<context>
    <name>Style4Panel</name>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
</context>
<context>
    <name>StyleCommand</name>
    <message>
        <source>Style #1</source>
        <translation>Estilo 1</translation>
    </message>
    <message>
        <source>Style #2</source>
        <translation>Estilo 2</translation>
    </message>
    <message>
        <source>Style #3</source>
        <translation>Estilo 3</translation>
    </message>
    <message>
        <source>Style #4</source>
        <translation>Estilo 4</translation>
    </message>
    <message>
        <source>Style #5</source>
        <translation>Estilo 5</translation>
    </message>
    <message>
        <source>Style #6</source>
        <extracomment>A command that shows no notation; its menu item is hidden, but screen readers may list it.</extracomment>
        <translation>Estilo 6</translation>
    </message>
    <message>
        <source>View all styles</source>
        <translation>Mostrar todos os estilos</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Binary-coded decimal: each digit of the time in binary on a column of lamps worth 8, 4, 2 and 1 from the top</source>
        <translation>Decimal codificado em binário: cada dígito da hora em binário em uma coluna de lâmpadas que valem 8, 4, 2 e 1 de cima para baixo</translation>
    </message>
    <message>
        <source>Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left</source>
        <translation>Números binários: hora, minuto e segundo, cada um em uma linha de lâmpadas, com o bit mais significativo à esquerda</translation>
    </message>
    <message>
        <source>Binary digits: hour, minute and second each as eight binary digits</source>
        <translation>Dígitos binários: hora, minuto e segundo, cada um com oito dígitos binários</translation>
    </message>
    <message>
        <source>Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds and a ring of the seconds past them</source>
        <translation>Formato de 12&#xa0;horas: a hora com as marcas AM e PM, o minuto, as dúzias de segundos completas e um anel com os segundos além delas</translation>
    </message>
    <message>
        <source>Symbol grid: the hour bits as rings, the minute bits as crosses and the second bits as squares, the highest bit at the left</source>
        <translation>Grade de símbolos: os bits da hora como anéis, os do minuto como cruzes e os do segundo como quadrados, com o bit mais significativo à esquerda</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>software development</source>
        <translation>desenvolvimento de software</translation>
    </message>
    <message>
        <source>Please Visit :</source>
        <translation>Visite:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Memória física para o Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Memória em uso:</translation>
    </message>
    <message>
        <source>Application Memory:</source>
        <extracomment>The physical memory free for applications to use now, not the memory this program uses; the rows above give the total and the share in use.</extracomment>
        <translation>Memória para aplicativos:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The dialog&apos;s own title, which the About command completes as &quot;About %1&quot;.</extracomment>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>TfrmDigitaleUhrForm</name>
    <message>
        <source>The time in binary notation ...</source>
        <translation>A hora em notação binária…</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre o Zentiq</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window on top.</source>
        <translation>Este ambiente gráfico não permite que um programa mantenha a sua janela sempre visível.</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Iniciar com a sessão</translation>
    </message>
    <message>
        <source>How to read the clock</source>
        <translation>Como ler o relógio</translation>
    </message>
    <message>
        <source>The clock goes on, but its style and place will not be remembered.</source>
        <translation>O relógio continua funcionando, mas o seu estilo e a sua posição não serão salvos.</translation>
    </message>
    <message>
        <source>The clock starts in its default style and place.</source>
        <translation>O relógio será iniciado no estilo e na posição padrão.</translation>
    </message>
    <message>
        <source>The clock goes on, but this choice will not be remembered.</source>
        <translation>O relógio continua funcionando, mas esta escolha não será salva.</translation>
    </message>
    <message>
        <source>Starting with the desktop is unchanged.</source>
        <extracomment>Follows the reason why turning &quot;Start with the desktop&quot; on or off failed: whether the clock starts when the user logs in stays as it was.</extracomment>
        <translation>O início automático do relógio continua como estava.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu bar</comment>
        <extracomment>Beside &quot;Style&quot; in the menu bar of a window that may be as narrow as 165 pixels: the shorter the better. The context menu&apos;s &quot;About&quot; has room for more.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Show in the notification area</source>
        <translation>Mostrar na área de notificação</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <extracomment>The title of the colour dialog that &quot;Custom…&quot; opens.</extracomment>
        <translation>Cor das lâmpadas</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Cor original</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Opens the colour dialog.</extracomment>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <source>This desktop has no notification area.</source>
        <translation>Este ambiente gráfico não tem área de notificação.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>In the notification icon&apos;s menu: ends the clock as closing its window does.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Âmbar</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>At this size the window would not fit on the screen.</source>
        <extracomment>The tooltip of a size that the menu offers disabled.</extracomment>
        <translation>Neste tamanho, a janela não caberia na tela.</translation>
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
        <translation>Sempre atrás das outras janelas</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window below others.</source>
        <translation>Este ambiente gráfico não permite que um programa mantenha a sua janela atrás das outras.</translation>
    </message>
    <message>
        <source>On all workspaces</source>
        <translation>Em todos os espaços de trabalho</translation>
    </message>
    <message>
        <source>This desktop does not let a program show its window on every workspace.</source>
        <translation>Este ambiente gráfico não permite que um programa mostre a sua janela em todos os espaços de trabalho.</translation>
    </message>
    <message>
        <source>Frameless</source>
        <translation>Sem moldura</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Deixar os cliques passarem</translation>
    </message>
    <message>
        <source>Only while the clock shows in the notification area, whose menu turns this off again.</source>
        <translation>Só enquanto o relógio aparece na área de notificação, cujo menu permite desativar isto.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Practise reading…</source>
        <translation>Praticar a leitura…</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Não foi possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>Não foi possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a settings file</source>
        <translation>é maior que %1&#xa0;MiB, grande demais para um arquivo de configurações</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>é uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>é um pipe nomeado, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>é um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>é um arquivo especial, não um arquivo comum</translation>
    </message>
    <message>
        <source>Could not create directory &quot;%1&quot;</source>
        <translation>Não foi possível criar a pasta “%1”</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
</TS>
