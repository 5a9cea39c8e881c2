<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Hello!</source>
        <extracomment>On the little wooden sign of the start-up picture: at most about six letters.</extracomment>
        <translation>Hallo!</translation>
    </message>
</context>
<context>
    <name>DatDialog</name>
    <message>
        <source>New Pet</source>
        <translation>Neues Tier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No pet found in this directory</source>
        <translation>Kein Tier in diesem Ordner gefunden</translation>
    </message>
    <message>
        <source>There is no pet in this directory.</source>
        <translation>In diesem Ordner ist kein Tier.</translation>
    </message>
    <message>
        <source>Create  Current  Pet</source>
        <translation>Tier  erschaffen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>A pet made from this folder could not be saved: its path holds both a double quote and a comma. Please rename the folder so that its path has no double quote, then choose it again.</source>
        <translation>Ein Tier aus diesem Ordner könnte nicht gespeichert werden: Sein Pfad enthält sowohl ein doppeltes Anführungszeichen als auch ein Komma. Bitte benenne den Ordner so um, dass sein Pfad kein doppeltes Anführungszeichen enthält, und wähle ihn dann noch einmal.</translation>
    </message>
    <message>
        <source>A pet made from this folder could not be saved: its path holds a line break. Please rename the folder so that its path has none, then choose it again.</source>
        <translation>Ein Tier aus diesem Ordner könnte nicht gespeichert werden: Sein Pfad enthält einen Zeilenumbruch. Bitte benenne den Ordner so um, dass sein Pfad keinen enthält, und wähle ihn dann noch einmal.</translation>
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
        <translation>Virtuelles Haustier</translation>
    </message>
    <message>
        <source>Look after a little pet that lives on your desktop</source>
        <extracomment>One line under the program&apos;s name in the menus and the software centre.</extracomment>
        <translation>Kümmere dich um ein kleines Tier, das auf deinem Desktop wohnt</translation>
    </message>
    <message>
        <source>pet;creature;egg;care;mini-games;</source>
        <extracomment>Words by which a search in the desktop&apos;s menus finds the program, each followed by a semicolon, the last one too.</extracomment>
        <translation>Haustier;Tier;Ei;Pflege;Minispiele;</translation>
    </message>
    <message>
        <source>Nestorby is a small window that stays above your other windows and holds a pet of your own. The pet hatches from an egg, grows one minute older with every minute that Nestorby runs, and gets hungry, tired, bored and poorly as the day goes by.</source>
        <extracomment>The software centre&apos;s description of the program: its first paragraph.</extracomment>
        <translation>Nestorby ist ein kleines Fenster, das über deinen anderen Fenstern bleibt und ein Tier beherbergt, das dir gehört. Das Tier schlüpft aus einem Ei, wird mit jeder Minute, die Nestorby läuft, eine Minute älter und wird im Lauf des Tages hungrig, müde, gelangweilt und kränklich.</translation>
    </message>
    <message>
        <source>You look after it by putting it to bed and by playing little games with it:</source>
        <extracomment>The software centre&apos;s description: the line before the list of games.</extracomment>
        <translation>Du kümmerst dich darum, indem du es schlafen legst und kleine Spiele mit ihm spielst:</translation>
    </message>
    <message>
        <source>Gobbles, Pacpet and Whack-A-Meal feed it</source>
        <extracomment>The software centre&apos;s description: the games of the Food button. The games&apos; names stay as they are.</extracomment>
        <translation>Gobbles, Pacpet und Whack-A-Meal machen es satt</translation>
    </message>
    <message>
        <source>Dodge &apos;Em, Memory and Centipet cheer it up</source>
        <extracomment>The software centre&apos;s description: the games of the Happiness button.</extracomment>
        <translation>Dodge &apos;Em, Memory und Centipet muntern es auf</translation>
    </message>
    <message>
        <source>Labyrinth, Dodge &apos;Em and Centipet keep it healthy</source>
        <extracomment>The software centre&apos;s description: the games of the Health button.</extracomment>
        <translation>Labyrinth, Dodge &apos;Em und Centipet halten es gesund</translation>
    </message>
    <message>
        <source>Two characters come with Nestorby, a pond frog and a fox kit. A saved pet can be loaded again later, and anyone can draw a character of their own.</source>
        <extracomment>The software centre&apos;s description: its last paragraph.</extracomment>
        <translation>Zwei Figuren gehören zu Nestorby, ein Teichfrosch und ein Fuchsjunges. Ein gespeichertes Tier lässt sich später wieder laden, und jeder kann eine eigene Figur zeichnen.</translation>
    </message>
    <message>
        <source>The pet&apos;s window with its needs meters and care buttons</source>
        <extracomment>Under the screenshot in the software centre.</extracomment>
        <translation>Das Fenster des Tiers mit seinen Anzeigen und Pflegeknöpfen</translation>
    </message>
</context>
<context>
    <name>DirListBox</name>
    <message>
        <source>Up to %1</source>
        <translation>Hinauf nach %1</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help.html</source>
        <extracomment>The file name of the help document in this language, beside the program.</extracomment>
        <translation>help_de.html</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>NewName</name>
    <message>
        <source>Name Your Pet</source>
        <translation>Tier benennen</translation>
    </message>
    <message>
        <source>Enter A Name For Your New Pet:</source>
        <translation>Wie soll dein neues Tier heißen?</translation>
    </message>
    <message>
        <source>This name cannot be saved with the pet. Please leave out the double quotes.</source>
        <translation>Dieser Name kann nicht mit dem Tier gespeichert werden. Bitte lass die doppelten Anführungszeichen weg.</translation>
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
        <translation>%1 wird vernachlässigt</translation>
    </message>
    <message>
        <source>%1 has died</source>
        <translation>%1 ist gestorben</translation>
    </message>
    <message>
        <source>It died of old age, aged %1.</source>
        <translation>Es starb im Alter von %1 an Altersschwäche.</translation>
    </message>
    <message>
        <source>It died of neglect, aged %1.</source>
        <translation>Es starb im Alter von %1, weil niemand für es sorgte.</translation>
    </message>
    <message numerus="yes">
        <source>%n more of its minutes like this and it dies. Food, rest, happiness and health are all almost empty.</source>
        <translation>
            <numerusform>%n weitere Minute wie diese, und es stirbt. Futter, Ruhe, Glück und Gesundheit sind fast leer.</numerusform>
            <numerusform>%n weitere Minuten wie diese, und es stirbt. Futter, Ruhe, Glück und Gesundheit sind fast leer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PetFrm</name>
    <message>
        <source>&amp;New Pet</source>
        <translation>&amp;Neues Tier</translation>
    </message>
    <message>
        <source>&amp;Load Pet</source>
        <translation>Tier &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Pet</source>
        <translation>Tier &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Nestorby</translation>
    </message>
    <message>
        <source>About &amp;Pet</source>
        <translation>Über das &amp;Tier</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Pet Files (*.pet)|*.pet</source>
        <extracomment>The file dialog&apos;s filter: its name, a bar, then the pattern, which stays as it is.</extracomment>
        <translation>Tierdateien (*.pet)|*.pet</translation>
    </message>
    <message>
        <source>Hunger</source>
        <translation>Hunger</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Load, Save, or Create a New Pet</source>
        <translation>Tier laden, speichern oder neu erschaffen</translation>
    </message>
    <message>
        <source>Edit Pet Preferences</source>
        <translation>Einstellungen des Tiers ändern</translation>
    </message>
    <message>
        <source>Learn About the Current Pet and Nestorby</source>
        <translation>Mehr über das Tier und Nestorby erfahren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>               Save current pet before closing?</source>
        <translation>               Das Tier vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Save First?</source>
        <translation>Zuerst speichern?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Error Loading Help File</source>
        <translation>Fehler beim Laden der Hilfedatei</translation>
    </message>
    <message>
        <source>          Overwrite existing file?</source>
        <translation>          Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>      Save current pet before loading a new one?</source>
        <translation>      Das Tier speichern, bevor ein anderes geladen wird?</translation>
    </message>
    <message>
        <source>Error loading character data. Please reinstall character&apos;s folder.</source>
        <translation>Fehler beim Laden der Figurdaten. Bitte installiere den Ordner der Figur neu.</translation>
    </message>
    <message>
        <source>Fatigue (Wake Up)</source>
        <translation>Müdigkeit (Aufwecken)</translation>
    </message>
    <message>
        <source>Fatigue (Go To Sleep)</source>
        <translation>Müdigkeit (Schlafen gehen)</translation>
    </message>
    <message>
        <source>Food meter</source>
        <translation>Futteranzeige</translation>
    </message>
    <message>
        <source>Rest meter</source>
        <translation>Ruheanzeige</translation>
    </message>
    <message>
        <source>Happiness meter</source>
        <translation>Glücksanzeige</translation>
    </message>
    <message>
        <source>Health meter</source>
        <translation>Gesundheitsanzeige</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How full a needs meter is; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Tier</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Futter</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Schlafen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>You are not allowed to write in the folder %1.</source>
        <translation>Du darfst im Ordner %1 nicht schreiben.</translation>
    </message>
    <message>
        <source>The folder %1 is on a disk that can only be read.</source>
        <translation>Der Ordner %1 liegt auf einem Datenträger, der nur gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>PrefFrm</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Play new sound every</source>
        <translation>Neues Geräusch alle</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Animate Pet Every</source>
        <translation>Tier bewegt sich alle</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Mit Tönen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewest seconds between sounds</source>
        <translation>Sekunden zwischen Geräuschen, mindestens</translation>
    </message>
    <message>
        <source>Most seconds between sounds</source>
        <translation>Sekunden zwischen Geräuschen, höchstens</translation>
    </message>
    <message>
        <source>Fewest seconds between moves</source>
        <translation>Sekunden zwischen Bewegungen, mindestens</translation>
    </message>
    <message>
        <source>Most seconds between moves</source>
        <translation>Sekunden zwischen Bewegungen, höchstens</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Error Loading Character Files. One or more of the required files for the specified character are missing. Please reinstall the character&apos;s files into the original directory and try again.</source>
        <translation>Fehler beim Laden der Figurdateien. Eine oder mehrere der Dateien, die die gewählte Figur braucht, fehlen. Bitte installiere die Dateien der Figur wieder in ihren ursprünglichen Ordner und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Ladefortschritt</translation>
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
        <translation>Über Nestorby</translation>
    </message>
    <message>
        <source>Made with care by the Nestorby team</source>
        <translation>Mit Liebe gemacht vom Nestorby-Team</translation>
    </message>
</context>
<context>
    <name>frmAboutPet</name>
    <message>
        <source>About Pet</source>
        <translation>Über das Tier</translation>
    </message>
    <message>
        <source>Pet Name:</source>
        <translation>Tiername:</translation>
    </message>
    <message>
        <source>Pet Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Maximum Age:</source>
        <translation>Höchstalter:</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show the pet</source>
        <translation>Das Tier zeigen</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
</TS>
