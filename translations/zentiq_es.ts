<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Autostart</name>
    <message>
        <source>Could not change &quot;%1&quot;: access denied</source>
        <translation>No se pudo cambiar «%1»: acceso denegado</translation>
    </message>
    <message>
        <source>No folder for autostart entries: neither XDG_CONFIG_HOME nor HOME is an absolute path.</source>
        <translation>No hay ninguna carpeta para las entradas de inicio automático: ni XDG_CONFIG_HOME ni HOME son rutas absolutas.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;: %2</source>
        <translation>No se pudo eliminar «%1»: %2</translation>
    </message>
    <message>
        <source>Show the time of day in binary notation</source>
        <translation>Mostrar la hora en notación binaria</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Pruebe «%1 --help».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message numerus="yes">
        <source>A desktop binary clock: shows the local time in one of %n binary notations.
Without options it opens its window. Qt&apos;s own options, such as -platform and
-style, are passed on to Qt.</source>
        <extracomment>Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.</extracomment>
        <translation>
            <numerusform>Reloj binario de escritorio: muestra la hora local en %n notación binaria.
Sin opciones, abre su ventana. Las opciones propias de Qt, como -platform y
-style, se pasan a Qt.</numerusform>
            <numerusform>Reloj binario de escritorio: muestra la hora local en una de %n notaciones
binarias. Sin opciones, abre su ventana. Las opciones propias de Qt, como
-platform y -style, se pasan a Qt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>no se puede acceder a la pantalla X «%1»</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <translation>no se puede acceder a la pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a running X display</source>
        <extracomment>%1 is the program&apos;s name, %2 the reasons, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>%1: no se encontró ninguna pantalla (%2); ejecútelo desde una sesión de escritorio o con DISPLAY definida para una pantalla X en ejecución</translation>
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
        <translation>Decenas de %1: %2, unidades: %3</translation>
    </message>
    <message>
        <source>0 (none lit)</source>
        <translation>0 (ninguna encendida)</translation>
    </message>
    <message>
        <source>Style #1, decimal digits in binary: each column of round lamps is one digit of the time, the sum of its lit lamps, worth 8, 4, 2 and 1 from the top. From the left the columns are the tens and ones of the hours, minutes and seconds.</source>
        <translation>Estilo 1, dígitos decimales en binario: cada columna de luces redondas es un dígito de la hora, la suma de sus luces encendidas, que valen 8, 4, 2 y 1 de arriba abajo. De izquierda a derecha, las columnas son las decenas y las unidades de las horas, los minutos y los segundos.</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>Completes &quot;Tens of %1: ...&quot;</extracomment>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Style #2, plain binary: each row of small lamps is one number, the sum of its lit lamps. The hours row has five lamps, worth 16, 8, 4, 2 and 1 from the left; the minutes and seconds rows have six, worth 32, 16, 8, 4, 2 and 1. The number at the end of a row is the same in decimal.</source>
        <translation>Estilo 2, binario puro: cada fila de luces pequeñas es un número, la suma de sus luces encendidas. La fila de las horas tiene cinco luces, que valen 16, 8, 4, 2 y 1 de izquierda a derecha; las de los minutos y los segundos tienen seis, que valen 32, 16, 8, 4, 2 y 1. El número al final de cada fila es el mismo en decimal.</translation>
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
        <translation>Estilo 3, texto binario: cada campo muestra un número con ocho dígitos binarios, que valen 128, 64, 32, 16, 8, 4, 2 y 1 de izquierda a derecha; cada 1 suma su valor. Los campos son las horas, los minutos y los segundos, cada uno con su valor decimal.</translation>
    </message>
    <message>
        <source>Style #4, twelve hours: the lamps beside Hour give the hour from 1 to 12, worth 8, 4, 2 and 1 from the top, and AM or PM the half of the day. The lamps above Minute give the minutes, worth 32 to 1 from the left. The seconds count in twelves: the lamps 4, 2 and 1 tell how many twelves have passed, and the ring lights one lamp for every second beyond them.</source>
        <extracomment>Hour, Minute, AM and PM are words drawn on the panel, the same in every language.</extracomment>
        <translation>Estilo 4, formato de 12&#xa0;horas: las luces junto a «Hour», que valen 8, 4, 2 y 1 de arriba abajo, dan la hora de 1 a 12, y «AM» o «PM» indican si es antes del mediodía o a partir de él. Las luces sobre «Minute», que valen de 32 a 1 de izquierda a derecha, dan los minutos. Los segundos se cuentan por docenas: las luces 4, 2 y 1 indican cuántas docenas han pasado, y el anillo enciende una luz por cada segundo adicional.</translation>
    </message>
    <message>
        <source>Hours: %1, %2</source>
        <translation>Horas: %1, %2</translation>
    </message>
    <message>
        <source>Style #5, symbols: each row is one number in binary, its columns worth 32, 16, 8, 4, 2 and 1 from the left, a lit symbol counting its worth. Rings stand for the hours, crosses for the minutes and squares for the seconds.</source>
        <translation>Estilo 5, símbolos: cada fila es un número en binario, cuyas columnas valen 32, 16, 8, 4, 2 y 1 de izquierda a derecha; cada símbolo encendido suma su valor. Los anillos representan las horas, las cruces los minutos y los cuadrados los segundos.</translation>
    </message>
    <message>
        <source>Hours (rings)</source>
        <translation>Horas (anillos)</translation>
    </message>
    <message>
        <source>Minutes (crosses)</source>
        <translation>Minutos (cruces)</translation>
    </message>
    <message>
        <source>Seconds (squares)</source>
        <translation>Segundos (cuadrados)</translation>
    </message>
    <message>
        <source>The clock shows no notation now: choose one in the Style menu.</source>
        <translation>El reloj no muestra ahora ninguna notación: elija una en el menú «Estilo».</translation>
    </message>
    <message numerus="yes">
        <source>Seconds: twelves %1, so %2 × 12 = %3; ring: %n lit; %3 + %n = %4</source>
        <extracomment>%n is the number of lit ring lamps, 0 to 12.</extracomment>
        <translation>
            <numerusform>Segundos: docenas %1, por tanto %2 × 12 = %3; anillo: %n&#xa0;luz encendida; %3 + %n = %4</numerusform>
            <numerusform>Segundos: docenas %1, por tanto %2 × 12 = %3; anillo: %n&#xa0;luces encendidas; %3 + %n = %4</numerusform>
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
        <translation>Cómo leer el reloj</translation>
    </message>
</context>
<context>
    <name>LampButton</name>
    <message>
        <source>%1, on</source>
        <extracomment>A screen reader&apos;s words for a lit lamp; %1 is its field and weight, as &quot;minutes, 32&quot;.</extracomment>
        <translation>%1, encendida</translation>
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
        <translation>Dígito de las unidades de los segundos</translation>
    </message>
    <message>
        <source>ones digit of the seconds</source>
        <translation>dígito de las unidades de los segundos</translation>
    </message>
    <message>
        <source>Tens digit of the seconds</source>
        <translation>Dígito de las decenas de los segundos</translation>
    </message>
    <message>
        <source>tens digit of the seconds</source>
        <translation>dígito de las decenas de los segundos</translation>
    </message>
    <message>
        <source>Ones digit of the minutes</source>
        <translation>Dígito de las unidades de los minutos</translation>
    </message>
    <message>
        <source>ones digit of the minutes</source>
        <translation>dígito de las unidades de los minutos</translation>
    </message>
    <message>
        <source>Tens digit of the minutes</source>
        <translation>Dígito de las decenas de los minutos</translation>
    </message>
    <message>
        <source>tens digit of the minutes</source>
        <translation>dígito de las decenas de los minutos</translation>
    </message>
    <message>
        <source>Ones digit of the hours</source>
        <translation>Dígito de las unidades de las horas</translation>
    </message>
    <message>
        <source>ones digit of the hours</source>
        <translation>dígito de las unidades de las horas</translation>
    </message>
    <message>
        <source>Tens digit of the hours</source>
        <translation>Dígito de las decenas de las horas</translation>
    </message>
    <message>
        <source>tens digit of the hours</source>
        <translation>dígito de las decenas de las horas</translation>
    </message>
    <message>
        <source>Twelves of seconds</source>
        <translation>Docenas de segundos</translation>
    </message>
    <message>
        <source>twelves of seconds</source>
        <translation>docenas de segundos</translation>
    </message>
    <message>
        <source>Seconds past the twelves</source>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source>seconds past the twelves</source>
        <translation>segundos restantes</translation>
    </message>
    <message>
        <source>AM: before noon</source>
        <translation>AM: antes del mediodía</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters AM.</extracomment>
        <translation>a. m.</translation>
    </message>
    <message>
        <source>PM: from noon on</source>
        <translation>PM: a partir del mediodía</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>A screen reader&apos;s name of the lamp drawn as the letters PM.</extracomment>
        <translation>p. m.</translation>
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
        <translation>; no escribió nada</translation>
    </message>
    <message>
        <source>; you wrote %1</source>
        <translation>; escribió %1</translation>
    </message>
    <message>
        <source>; what you set shows no value</source>
        <translation>; lo que marcó no da ningún valor</translation>
    </message>
    <message>
        <source>; you set %1</source>
        <translation>; marcó %1</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>wrong</source>
        <extracomment>A screen reader&apos;s description of an answer field whose value was wrong.</extracomment>
        <translation>incorrecto</translation>
    </message>
    <message>
        <source>Practise reading the clock</source>
        <translation>Practicar la lectura del reloj</translation>
    </message>
    <message>
        <source>Read the time from the panel</source>
        <translation>Leer la hora en el panel</translation>
    </message>
    <message>
        <source>Set the panel to a time</source>
        <translation>Poner una hora en el panel</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>Horas y minutos</translation>
    </message>
    <message>
        <source>With seconds</source>
        <translation>Con segundos</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Ejercicio:</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notación:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Ni&amp;vel:</translation>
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
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>What time does the panel show?</source>
        <translation>¿Qué hora muestra el panel?</translation>
    </message>
    <message>
        <source>Write %1 in binary digits.</source>
        <extracomment>%1 is a time as &quot;14:07&quot; or &quot;14:07:33&quot;.</extracomment>
        <translation>Escriba %1 en dígitos binarios.</translation>
    </message>
    <message>
        <source>Light the lamps that show %1.</source>
        <translation>Encienda las luces que muestran %1.</translation>
    </message>
    <message>
        <source>Right! Here is the next one.</source>
        <translation>¡Correcto! Aquí va la siguiente.</translation>
    </message>
    <message>
        <source>Not quite. This is how it reads:</source>
        <translation>No exactamente. Así se lee:</translation>
    </message>
    <message>
        <source>Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.</source>
        <extracomment>%1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4: the right answers and all answers since the practice window opened.</extracomment>
        <translation>Aciertos seguidos: %1. Mejor racha con esta notación: %2. Aciertos en esta práctica: %3 de %4.</translation>
    </message>
    <message>
        <source>&amp;AM or PM:</source>
        <extracomment>The label of the choice between AM and PM in the twelve-hour panel&apos;s answer.</extracomment>
        <translation>&amp;AM o PM:</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>Si&amp;guiente pregunta</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Invalid settings name [%1] %2</source>
        <translation>Clave de configuración no válida [%1] %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1: the clock is already running but did not come to the front; close it, or end its process, and start it again</source>
        <extracomment>On standard error (on Windows in a message box) when the program is started while it runs already and the running one does not answer within seconds. %1 is the program&apos;s name.</extracomment>
        <translation>%1: el reloj ya se está ejecutando, pero no ha pasado a primer plano; ciérrelo o finalice su proceso y vuelva a iniciarlo</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a folder that only you can use, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the folder it would have used.</extracomment>
        <translation>%1: «%2» no es una carpeta a la que solo usted tenga acceso, por lo que el reloj se inicia sin comprobar si ya se está ejecutando</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be written, so the clock starts without checking whether it is already running</source>
        <extracomment>On standard error when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 the file it could not make.</extracomment>
        <translation>%1: no se puede escribir «%2», por lo que el reloj se inicia sin comprobar si ya se está ejecutando</translation>
    </message>
    <message>
        <source>%1: Windows could not check whether the clock is already running (error %2), so it starts without that check</source>
        <extracomment>On standard error (on Windows in a message box) when the clock cannot check for one already running and starts anyway. %1 is the program&apos;s name, %2 Windows&apos; error code.</extracomment>
        <translation>%1: Windows no ha podido comprobar si el reloj ya se está ejecutando (error %2), por lo que se inicia sin esa comprobación</translation>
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
        <translation>Ver todos los estilos</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Binary-coded decimal: each digit of the time in binary on a column of lamps worth 8, 4, 2 and 1 from the top</source>
        <translation>Decimal codificado en binario: cada dígito de la hora en binario en una columna de luces que valen 8, 4, 2 y 1 de arriba abajo</translation>
    </message>
    <message>
        <source>Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left</source>
        <translation>Números binarios: hora, minuto y segundo, cada uno en una fila de luces, con el bit más significativo a la izquierda</translation>
    </message>
    <message>
        <source>Binary digits: hour, minute and second each as eight binary digits</source>
        <translation>Dígitos binarios: hora, minuto y segundo, cada uno como ocho dígitos binarios</translation>
    </message>
    <message>
        <source>Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds and a ring of the seconds past them</source>
        <translation>Formato de 12&#xa0;horas: la hora con las marcas AM y PM, el minuto, las docenas de segundos completas y un anillo con los segundos restantes</translation>
    </message>
    <message>
        <source>Symbol grid: the hour bits as rings, the minute bits as crosses and the second bits as squares, the highest bit at the left</source>
        <translation>Cuadrícula de símbolos: los bits de la hora como anillos, los del minuto como cruces y los del segundo como cuadrados, con el bit más significativo a la izquierda</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>software development</source>
        <translation>desarrollo de software</translation>
    </message>
    <message>
        <source>Please Visit :</source>
        <translation>Visite:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Memoria física para Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Memoria en uso:</translation>
    </message>
    <message>
        <source>Application Memory:</source>
        <extracomment>The physical memory free for applications to use now, not the memory this program uses; the rows above give the total and the share in use.</extracomment>
        <translation>Memoria para aplicaciones:</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The dialog&apos;s own title, which the About command completes as &quot;About %1&quot;.</extracomment>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>TfrmDigitaleUhrForm</name>
    <message>
        <source>The time in binary notation ...</source>
        <translation>La hora en notación binaria…</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Zentiq</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window on top.</source>
        <translation>Este entorno de escritorio no permite que un programa mantenga su ventana siempre visible.</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Iniciar con el escritorio</translation>
    </message>
    <message>
        <source>How to read the clock</source>
        <translation>Cómo leer el reloj</translation>
    </message>
    <message>
        <source>The clock goes on, but its style and place will not be remembered.</source>
        <translation>El reloj sigue funcionando, pero no se recordarán su estilo ni su posición.</translation>
    </message>
    <message>
        <source>The clock starts in its default style and place.</source>
        <translation>El reloj se inicia con su estilo y su posición predeterminados.</translation>
    </message>
    <message>
        <source>The clock goes on, but this choice will not be remembered.</source>
        <translation>El reloj sigue funcionando, pero no se recordará esta elección.</translation>
    </message>
    <message>
        <source>Starting with the desktop is unchanged.</source>
        <extracomment>Follows the reason why turning &quot;Start with the desktop&quot; on or off failed: whether the clock starts when the user logs in stays as it was.</extracomment>
        <translation>El inicio automático del reloj queda como estaba.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu bar</comment>
        <extracomment>Beside &quot;Style&quot; in the menu bar of a window that may be as narrow as 165 pixels: the shorter the better. The context menu&apos;s &quot;About&quot; has room for more.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Show in the notification area</source>
        <translation>Mostrar en el área de notificación</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <extracomment>The title of the colour dialog that &quot;Custom…&quot; opens.</extracomment>
        <translation>Color de las luces</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Color original</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Opens the colour dialog.</extracomment>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>This desktop has no notification area.</source>
        <translation>Este entorno de escritorio no tiene área de notificación.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>In the notification icon&apos;s menu: ends the clock as closing its window does.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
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
        <translation>Blanco</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>At this size the window would not fit on the screen.</source>
        <extracomment>The tooltip of a size that the menu offers disabled.</extracomment>
        <translation>Con este tamaño, la ventana no cabría en la pantalla.</translation>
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
        <translation>Siempre detrás de las demás ventanas</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window below others.</source>
        <translation>Este entorno de escritorio no permite que un programa mantenga su ventana detrás de las demás.</translation>
    </message>
    <message>
        <source>On all workspaces</source>
        <translation>En todos los espacios de trabajo</translation>
    </message>
    <message>
        <source>This desktop does not let a program show its window on every workspace.</source>
        <translation>Este entorno de escritorio no permite que un programa muestre su ventana en todos los espacios de trabajo.</translation>
    </message>
    <message>
        <source>Frameless</source>
        <translation>Sin marco</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Dejar pasar los clics</translation>
    </message>
    <message>
        <source>Only while the clock shows in the notification area, whose menu turns this off again.</source>
        <translation>Solo mientras el reloj se muestra en el área de notificación, cuyo menú permite desactivarlo.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Practise reading…</source>
        <translation>Practicar la lectura…</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>No se pudo leer «%1»: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, as &quot;it is a folder, not a regular file&quot;.</extracomment>
        <translation>No se pudo escribir «%1»: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a settings file</source>
        <translation>ocupa más de %1&#xa0;MiB, demasiado para un archivo de configuración</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>es un archivo especial, no un archivo normal</translation>
    </message>
    <message>
        <source>Could not create directory &quot;%1&quot;</source>
        <translation>No se pudo crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
</TS>
