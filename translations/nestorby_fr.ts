<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Hello!</source>
        <extracomment>On the little wooden sign of the start-up picture: at most about six letters.</extracomment>
        <translation>Salut !</translation>
    </message>
</context>
<context>
    <name>DatDialog</name>
    <message>
        <source>New Pet</source>
        <translation>Nouvel animal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No pet found in this directory</source>
        <translation>Aucun animal trouvé dans ce dossier</translation>
    </message>
    <message>
        <source>There is no pet in this directory.</source>
        <translation>Il n&apos;y a pas d&apos;animal dans ce dossier.</translation>
    </message>
    <message>
        <source>Create  Current  Pet</source>
        <translation>Créer  cet  animal</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>A pet made from this folder could not be saved: its path holds both a double quote and a comma. Please rename the folder so that its path has no double quote, then choose it again.</source>
        <translation>Un animal créé à partir de ce dossier ne pourrait pas être enregistré : son chemin contient à la fois un guillemet double et une virgule. Veuillez renommer le dossier pour que son chemin ne contienne aucun guillemet double, puis le choisir à nouveau.</translation>
    </message>
    <message>
        <source>A pet made from this folder could not be saved: its path holds a line break. Please rename the folder so that its path has none, then choose it again.</source>
        <translation>Un animal créé à partir de ce dossier ne pourrait pas être enregistré : son chemin contient un saut de ligne. Veuillez renommer le dossier pour que son chemin n&apos;en contienne aucun, puis le choisir à nouveau.</translation>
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
        <translation>Animal virtuel</translation>
    </message>
    <message>
        <source>Look after a little pet that lives on your desktop</source>
        <extracomment>One line under the program&apos;s name in the menus and the software centre.</extracomment>
        <translation>Prenez soin d&apos;un petit animal qui vit sur votre bureau</translation>
    </message>
    <message>
        <source>pet;creature;egg;care;mini-games;</source>
        <extracomment>Words by which a search in the desktop&apos;s menus finds the program, each followed by a semicolon, the last one too.</extracomment>
        <translation>animal;créature;œuf;soins;mini-jeux;</translation>
    </message>
    <message>
        <source>Nestorby is a small window that stays above your other windows and holds a pet of your own. The pet hatches from an egg, grows one minute older with every minute that Nestorby runs, and gets hungry, tired, bored and poorly as the day goes by.</source>
        <extracomment>The software centre&apos;s description of the program: its first paragraph.</extracomment>
        <translation>Nestorby est une petite fenêtre qui reste au-dessus de vos autres fenêtres et abrite un animal bien à vous. L&apos;animal sort d&apos;un œuf, vieillit d&apos;une minute à chaque minute où Nestorby tourne, et au fil de la journée il a faim, sommeil, s&apos;ennuie et tombe malade.</translation>
    </message>
    <message>
        <source>You look after it by putting it to bed and by playing little games with it:</source>
        <extracomment>The software centre&apos;s description: the line before the list of games.</extracomment>
        <translation>Vous vous en occupez en le mettant au lit et en jouant avec lui à de petits jeux :</translation>
    </message>
    <message>
        <source>Gobbles, Pacpet and Whack-A-Meal feed it</source>
        <extracomment>The software centre&apos;s description: the games of the Food button. The games&apos; names stay as they are.</extracomment>
        <translation>Gobbles, Pacpet et Whack-A-Meal le nourrissent</translation>
    </message>
    <message>
        <source>Dodge &apos;Em, Memory and Centipet cheer it up</source>
        <extracomment>The software centre&apos;s description: the games of the Happiness button.</extracomment>
        <translation>Dodge &apos;Em, Memory et Centipet lui remontent le moral</translation>
    </message>
    <message>
        <source>Labyrinth, Dodge &apos;Em and Centipet keep it healthy</source>
        <extracomment>The software centre&apos;s description: the games of the Health button.</extracomment>
        <translation>Labyrinth, Dodge &apos;Em et Centipet le gardent en bonne santé</translation>
    </message>
    <message>
        <source>Two characters come with Nestorby, a pond frog and a fox kit. A saved pet can be loaded again later, and anyone can draw a character of their own.</source>
        <extracomment>The software centre&apos;s description: its last paragraph.</extracomment>
        <translation>Deux personnages accompagnent Nestorby, une grenouille de mare et un renardeau. Un animal enregistré peut être rechargé plus tard, et chacun peut dessiner son propre personnage.</translation>
    </message>
    <message>
        <source>The pet&apos;s window with its needs meters and care buttons</source>
        <extracomment>Under the screenshot in the software centre.</extracomment>
        <translation>La fenêtre de l&apos;animal avec ses jauges et ses boutons de soin</translation>
    </message>
</context>
<context>
    <name>DirListBox</name>
    <message>
        <source>Up to %1</source>
        <translation>Remonter à %1</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help.html</source>
        <extracomment>The file name of the help document in this language, beside the program.</extracomment>
        <translation>help_fr.html</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>NewName</name>
    <message>
        <source>Name Your Pet</source>
        <translation>Nommer votre animal</translation>
    </message>
    <message>
        <source>Enter A Name For Your New Pet:</source>
        <translation>Donnez un nom à votre nouvel animal :</translation>
    </message>
    <message>
        <source>This name cannot be saved with the pet. Please leave out the double quotes.</source>
        <translation>Ce nom ne peut pas être enregistré avec l&apos;animal. Veuillez ne pas utiliser de guillemets doubles.</translation>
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
        <translation>Personne ne s&apos;occupe de %1</translation>
    </message>
    <message>
        <source>%1 has died</source>
        <translation>%1 n&apos;est plus</translation>
    </message>
    <message>
        <source>It died of old age, aged %1.</source>
        <translation>Décès de vieillesse, à l&apos;âge de %1.</translation>
    </message>
    <message>
        <source>It died of neglect, aged %1.</source>
        <translation>Décès faute de soins, à l&apos;âge de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more of its minutes like this and it dies. Food, rest, happiness and health are all almost empty.</source>
        <translation>
            <numerusform>%n minute de plus comme celle-ci et c&apos;est la fin. Nourriture, repos, bonheur et santé sont presque vides.</numerusform>
            <numerusform>%n minutes de plus comme celles-ci et c&apos;est la fin. Nourriture, repos, bonheur et santé sont presque vides.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PetFrm</name>
    <message>
        <source>&amp;New Pet</source>
        <translation>&amp;Nouvel animal</translation>
    </message>
    <message>
        <source>&amp;Load Pet</source>
        <translation>&amp;Charger un animal</translation>
    </message>
    <message>
        <source>&amp;Save Pet</source>
        <translation>&amp;Enregistrer l&apos;animal</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Nestorby</translation>
    </message>
    <message>
        <source>About &amp;Pet</source>
        <translation>À propos de l&apos;&amp;animal</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Pet Files (*.pet)|*.pet</source>
        <extracomment>The file dialog&apos;s filter: its name, a bar, then the pattern, which stays as it is.</extracomment>
        <translation>Fichiers d&apos;animal (*.pet)|*.pet</translation>
    </message>
    <message>
        <source>Hunger</source>
        <translation>Faim</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Bonheur</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Load, Save, or Create a New Pet</source>
        <translation>Charger, enregistrer ou créer un animal</translation>
    </message>
    <message>
        <source>Edit Pet Preferences</source>
        <translation>Modifier les préférences de l&apos;animal</translation>
    </message>
    <message>
        <source>Learn About the Current Pet and Nestorby</source>
        <translation>En savoir plus sur l&apos;animal et sur Nestorby</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>               Save current pet before closing?</source>
        <translation>               Enregistrer l&apos;animal avant de quitter ?</translation>
    </message>
    <message>
        <source>Save First?</source>
        <translation>Enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Error Loading Help File</source>
        <translation>Erreur lors du chargement du fichier d&apos;aide</translation>
    </message>
    <message>
        <source>          Overwrite existing file?</source>
        <translation>          Remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Remplacer ?</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>      Save current pet before loading a new one?</source>
        <translation>      Enregistrer l&apos;animal avant d&apos;en charger un autre ?</translation>
    </message>
    <message>
        <source>Error loading character data. Please reinstall character&apos;s folder.</source>
        <translation>Erreur lors du chargement des données du personnage. Veuillez réinstaller le dossier du personnage.</translation>
    </message>
    <message>
        <source>Fatigue (Wake Up)</source>
        <translation>Fatigue (Réveiller)</translation>
    </message>
    <message>
        <source>Fatigue (Go To Sleep)</source>
        <translation>Fatigue (Aller dormir)</translation>
    </message>
    <message>
        <source>Food meter</source>
        <translation>Jauge de nourriture</translation>
    </message>
    <message>
        <source>Rest meter</source>
        <translation>Jauge de repos</translation>
    </message>
    <message>
        <source>Happiness meter</source>
        <translation>Jauge de bonheur</translation>
    </message>
    <message>
        <source>Health meter</source>
        <translation>Jauge de santé</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How full a needs meter is; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nourriture</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sommeil</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>You are not allowed to write in the folder %1.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>The folder %1 is on a disk that can only be read.</source>
        <translation>Le dossier %1 se trouve sur un disque accessible en lecture seule.</translation>
    </message>
</context>
<context>
    <name>PrefFrm</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Play new sound every</source>
        <translation>Un son toutes les</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Animate Pet Every</source>
        <translation>Animation toutes les</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Sons activés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewest seconds between sounds</source>
        <translation>Secondes entre deux sons, au moins</translation>
    </message>
    <message>
        <source>Most seconds between sounds</source>
        <translation>Secondes entre deux sons, au plus</translation>
    </message>
    <message>
        <source>Fewest seconds between moves</source>
        <translation>Secondes entre deux mouvements, au moins</translation>
    </message>
    <message>
        <source>Most seconds between moves</source>
        <translation>Secondes entre deux mouvements, au plus</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Error Loading Character Files. One or more of the required files for the specified character are missing. Please reinstall the character&apos;s files into the original directory and try again.</source>
        <translation>Erreur lors du chargement des fichiers du personnage. Un ou plusieurs des fichiers nécessaires au personnage choisi sont manquants. Veuillez réinstaller les fichiers du personnage dans leur dossier d&apos;origine et réessayer.</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Progression du chargement</translation>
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
        <translation>À propos de Nestorby</translation>
    </message>
    <message>
        <source>Made with care by the Nestorby team</source>
        <translation>Conçu avec soin par l&apos;équipe Nestorby</translation>
    </message>
</context>
<context>
    <name>frmAboutPet</name>
    <message>
        <source>About Pet</source>
        <translation>À propos de l&apos;animal</translation>
    </message>
    <message>
        <source>Pet Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Pet Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Créé le :</translation>
    </message>
    <message>
        <source>Maximum Age:</source>
        <translation>Âge maximal :</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show the pet</source>
        <translation>Montrer l&apos;animal</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
</TS>
