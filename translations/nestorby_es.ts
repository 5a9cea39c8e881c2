<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Hello!</source>
        <extracomment>On the little wooden sign of the start-up picture: at most about six letters.</extracomment>
        <translation>¡Hola!</translation>
    </message>
</context>
<context>
    <name>DatDialog</name>
    <message>
        <source>New Pet</source>
        <translation>Nueva mascota</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No pet found in this directory</source>
        <translation>No se encontró ninguna mascota en esta carpeta</translation>
    </message>
    <message>
        <source>There is no pet in this directory.</source>
        <translation>No hay ninguna mascota en esta carpeta.</translation>
    </message>
    <message>
        <source>Create  Current  Pet</source>
        <translation>Crear  esta  mascota</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>A pet made from this folder could not be saved: its path holds both a double quote and a comma. Please rename the folder so that its path has no double quote, then choose it again.</source>
        <translation>Una mascota creada a partir de esta carpeta no se podría guardar: su ruta contiene a la vez comillas dobles y una coma. Cambia el nombre de la carpeta para que su ruta no tenga comillas dobles y vuelve a elegirla.</translation>
    </message>
    <message>
        <source>A pet made from this folder could not be saved: its path holds a line break. Please rename the folder so that its path has none, then choose it again.</source>
        <translation>Una mascota creada a partir de esta carpeta no se podría guardar: su ruta contiene un salto de línea. Cambia el nombre de la carpeta para que su ruta no lo tenga y vuelve a elegirla.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Nestorby</source>
        <extracomment>The program&apos;s name in the desktop&apos;s menus: the same in every language, unless the program is known by another name in yours.</extracomment>
        <translation>Nestorby</translation>
    </message>
    <message>
        <source>Virtual Pet</source>
        <extracomment>What kind of program it is, shown in the desktop&apos;s menus.</extracomment>
        <translation>Mascota virtual</translation>
    </message>
    <message>
        <source>Look after a little pet that lives on your desktop</source>
        <extracomment>One line under the program&apos;s name in the menus and the software centre.</extracomment>
        <translation>Cuida de una pequeña mascota que vive en tu escritorio</translation>
    </message>
    <message>
        <source>pet;creature;egg;care;mini-games;</source>
        <extracomment>Words by which a search in the desktop&apos;s menus finds the program, each followed by a semicolon, the last one too.</extracomment>
        <translation>mascota;criatura;huevo;cuidados;minijuegos;</translation>
    </message>
    <message>
        <source>Nestorby is a small window that stays above your other windows and holds a pet of your own. The pet hatches from an egg, grows one minute older with every minute that Nestorby runs, and gets hungry, tired, bored and poorly as the day goes by.</source>
        <extracomment>The software centre&apos;s description of the program: its first paragraph.</extracomment>
        <translation>Nestorby es una pequeña ventana que se queda por encima de las demás y en la que vive una mascota tuya. La mascota sale de un huevo, cumple un minuto más por cada minuto que Nestorby está en marcha y, a lo largo del día, tiene hambre, sueño, se aburre y se pone malita.</translation>
    </message>
    <message>
        <source>You look after it by putting it to bed and by playing little games with it:</source>
        <extracomment>The software centre&apos;s description: the line before the list of games.</extracomment>
        <translation>La cuidas acostándola y jugando con ella a pequeños juegos:</translation>
    </message>
    <message>
        <source>Gobbles, Pacpet and Whack-A-Meal feed it</source>
        <extracomment>The software centre&apos;s description: the games of the Food button. The games&apos; names stay as they are.</extracomment>
        <translation>Gobbles, Pacpet y Whack-A-Meal la alimentan</translation>
    </message>
    <message>
        <source>Dodge &apos;Em, Memory and Centipet cheer it up</source>
        <extracomment>The software centre&apos;s description: the games of the Happiness button.</extracomment>
        <translation>Dodge &apos;Em, Memory y Centipet la animan</translation>
    </message>
    <message>
        <source>Labyrinth, Dodge &apos;Em and Centipet keep it healthy</source>
        <extracomment>The software centre&apos;s description: the games of the Health button.</extracomment>
        <translation>Labyrinth, Dodge &apos;Em y Centipet la mantienen sana</translation>
    </message>
    <message>
        <source>Two characters come with Nestorby, a pond frog and a fox kit. A saved pet can be loaded again later, and anyone can draw a character of their own.</source>
        <extracomment>The software centre&apos;s description: its last paragraph.</extracomment>
        <translation>Con Nestorby vienen dos personajes, una rana de charca y un cachorro de zorro. Una mascota guardada puede volver a cargarse más tarde, y cualquiera puede dibujar su propio personaje.</translation>
    </message>
    <message>
        <source>The pet&apos;s window with its needs meters and care buttons</source>
        <extracomment>Under the screenshot in the software centre.</extracomment>
        <translation>La ventana de la mascota con sus indicadores y botones de cuidado</translation>
    </message>
</context>
<context>
    <name>DirListBox</name>
    <message>
        <source>Up to %1</source>
        <translation>Subir a %1</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help.html</source>
        <extracomment>The file name of the help document in this language, beside the program.</extracomment>
        <translation>help_es.html</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>NewName</name>
    <message>
        <source>Name Your Pet</source>
        <translation>Nombra a tu mascota</translation>
    </message>
    <message>
        <source>Enter A Name For Your New Pet:</source>
        <translation>Escribe un nombre para tu nueva mascota:</translation>
    </message>
    <message>
        <source>This name cannot be saved with the pet. Please leave out the double quotes.</source>
        <translation>Este nombre no se puede guardar con la mascota. Por favor, no uses comillas dobles.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>%1 is being neglected</source>
        <translation>Nadie cuida de %1</translation>
    </message>
    <message>
        <source>%1 has died</source>
        <translation>%1 ha muerto</translation>
    </message>
    <message>
        <source>It died of old age, aged %1.</source>
        <translation>Murió de vejez, a la edad de %1.</translation>
    </message>
    <message>
        <source>It died of neglect, aged %1.</source>
        <translation>Murió por falta de cuidados, a la edad de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more of its minutes like this and it dies. Food, rest, happiness and health are all almost empty.</source>
        <translation>
            <numerusform>%n minuto más así y morirá. Comida, descanso, felicidad y salud están casi vacíos.</numerusform>
            <numerusform>%n minutos más así y morirá. Comida, descanso, felicidad y salud están casi vacíos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PetFrm</name>
    <message>
        <source>&amp;New Pet</source>
        <translation>&amp;Nueva mascota</translation>
    </message>
    <message>
        <source>&amp;Load Pet</source>
        <translation>&amp;Cargar mascota</translation>
    </message>
    <message>
        <source>&amp;Save Pet</source>
        <translation>&amp;Guardar mascota</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Nestorby</translation>
    </message>
    <message>
        <source>About &amp;Pet</source>
        <translation>Acerca de la &amp;mascota</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Pet Files (*.pet)|*.pet</source>
        <extracomment>The file dialog&apos;s filter: its name, a bar, then the pattern, which stays as it is.</extracomment>
        <translation>Archivos de mascota (*.pet)|*.pet</translation>
    </message>
    <message>
        <source>Hunger</source>
        <translation>Hambre</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Felicidad</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Load, Save, or Create a New Pet</source>
        <translation>Cargar, guardar o crear una mascota</translation>
    </message>
    <message>
        <source>Edit Pet Preferences</source>
        <translation>Editar las preferencias de la mascota</translation>
    </message>
    <message>
        <source>Learn About the Current Pet and Nestorby</source>
        <translation>Información sobre la mascota y Nestorby</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>               Save current pet before closing?</source>
        <translation>               ¿Guardar la mascota antes de salir?</translation>
    </message>
    <message>
        <source>Save First?</source>
        <translation>¿Guardar primero?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Error Loading Help File</source>
        <translation>Error al cargar el archivo de ayuda</translation>
    </message>
    <message>
        <source>          Overwrite existing file?</source>
        <translation>          ¿Sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>      Save current pet before loading a new one?</source>
        <translation>      ¿Guardar la mascota antes de cargar otra?</translation>
    </message>
    <message>
        <source>Error loading character data. Please reinstall character&apos;s folder.</source>
        <translation>Error al cargar los datos del personaje. Vuelve a instalar la carpeta del personaje.</translation>
    </message>
    <message>
        <source>Fatigue (Wake Up)</source>
        <translation>Cansancio (Despertar)</translation>
    </message>
    <message>
        <source>Fatigue (Go To Sleep)</source>
        <translation>Cansancio (Ir a dormir)</translation>
    </message>
    <message>
        <source>Food meter</source>
        <translation>Indicador de comida</translation>
    </message>
    <message>
        <source>Rest meter</source>
        <translation>Indicador de descanso</translation>
    </message>
    <message>
        <source>Happiness meter</source>
        <translation>Indicador de felicidad</translation>
    </message>
    <message>
        <source>Health meter</source>
        <translation>Indicador de salud</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How full a needs meter is; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Mascota</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Dormir</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>You are not allowed to write in the folder %1.</source>
        <translation>No tienes permiso para escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 is on a disk that can only be read.</source>
        <translation>La carpeta %1 está en un disco que solo se puede leer.</translation>
    </message>
</context>
<context>
    <name>PrefFrm</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Play new sound every</source>
        <translation>Nuevo sonido cada</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seg.</translation>
    </message>
    <message>
        <source>Animate Pet Every</source>
        <translation>Animación cada</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Con sonido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewest seconds between sounds</source>
        <translation>Segundos entre sonidos, como mínimo</translation>
    </message>
    <message>
        <source>Most seconds between sounds</source>
        <translation>Segundos entre sonidos, como máximo</translation>
    </message>
    <message>
        <source>Fewest seconds between moves</source>
        <translation>Segundos entre movimientos, como mínimo</translation>
    </message>
    <message>
        <source>Most seconds between moves</source>
        <translation>Segundos entre movimientos, como máximo</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Error Loading Character Files. One or more of the required files for the specified character are missing. Please reinstall the character&apos;s files into the original directory and try again.</source>
        <translation>Error al cargar los archivos del personaje. Faltan uno o más de los archivos necesarios para el personaje elegido. Vuelve a instalar los archivos del personaje en su carpeta original e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Progreso de la carga</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How far the loading has come; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Nestorby</source>
        <translation>Acerca de Nestorby</translation>
    </message>
    <message>
        <source>Made with care by the Nestorby team</source>
        <translation>Hecho con cariño por el equipo de Nestorby</translation>
    </message>
</context>
<context>
    <name>frmAboutPet</name>
    <message>
        <source>About Pet</source>
        <translation>Acerca de la mascota</translation>
    </message>
    <message>
        <source>Pet Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Pet Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Creado el:</translation>
    </message>
    <message>
        <source>Maximum Age:</source>
        <translation>Edad máxima:</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show the pet</source>
        <translation>Mostrar la mascota</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
</TS>
