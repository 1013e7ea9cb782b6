<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Jumblore</source>
        <translation>À propos de Jumblore</translation>
    </message>
    <message>
        <source>Jumblore Generator %1</source>
        <translation>Générateur Jumblore %1</translation>
    </message>
    <message>
        <source>Writes parody text in which each next character follows the last few characters somewhere in a sample text.</source>
        <translation>Écrit un texte parodique dont chaque caractère suit, quelque part dans un texte modèle, les quelques caractères qui le précèdent.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Jumblore developers</source>
        <translation>Copyright © 2026 The Jumblore developers</translation>
    </message>
    <message>
        <source>Licensed under the MIT licence: free to use, copy, change and share.</source>
        <translation>Sous licence MIT&#xa0;: libre d’utiliser, de copier, de modifier et de partager.</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Appuyez sur OK pour ignorer l’erreur, au risque de corrompre des données.</translation>
    </message>
    <message>
        <source>Press Abort to kill the program.</source>
        <translation>Appuyez sur Abandonner pour arrêter le programme sur-le-champ.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Jumblore</source>
        <translation>Jumblore</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>The Dissociated Press</source>
        <translation>La Dissociated Press</translation>
    </message>
    <message>
        <source>parody generator</source>
        <translation>générateur de parodies</translation>
    </message>
    <message>
        <source>This program takes in a source text file and scrambles it.</source>
        <translation>Ce programme lit un fichier texte source et le brouille.</translation>
    </message>
    <message>
        <source>The process for doing this produces similar results to a Markov chain algorithm, although it works differently.</source>
        <translation>Le procédé donne des résultats semblables à ceux d’un algorithme de chaîne de Markov, mais il fonctionne autrement.</translation>
    </message>
    <message>
        <source>The algorithm starts by printing any N consecutive words (or letters) in the text. Then at every step it searches for any random occurrence in the original text of the last N words (or letters) already printed and then prints the next word or letter.</source>
        <translation>L’algorithme commence par écrire N mots (ou lettres) consécutifs quelconques du texte. Puis, à chaque étape, il cherche au hasard dans le texte d’origine un endroit où figurent les N derniers mots (ou lettres) déjà écrits, et écrit le mot ou la lettre qui suit.</translation>
    </message>
    <message>
        <source>Notes for use:</source>
        <translation>Conseils d’utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Pattern length</source>
        <translation>Longueur du motif</translation>
    </message>
    <message>
        <source>2 - Produces gibberish</source>
        <translation>2 - donne du charabia</translation>
    </message>
    <message>
        <source>4 - is understandable</source>
        <translation>4 - reste compréhensible</translation>
    </message>
    <message>
        <source>8 - is most like the input text</source>
        <translation>8 - ressemble le plus au texte d’entrée</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>Open existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Invalid file handle</source>
        <translation>Descripteur de fichier non valide</translation>
    </message>
    <message>
        <source>Invalid drive specified</source>
        <translation>Lecteur indiqué non valide</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Fichier non ouvert</translation>
    </message>
    <message>
        <source>Unknown Run-Time error : %1</source>
        <translation>Erreur d’exécution inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Characters read, plus wraparound = %1</source>
        <translation>Caractères lus, reprise du début comprise = %1</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>Save Text As</source>
        <translation>Enregistrer le texte sous</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The text could not be saved as “%1”.

%2</source>
        <translation>Le texte n’a pas pu être enregistré sous «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>There is not enough space on the disk.</source>
        <translation>Il n’y a pas assez d’espace sur le disque.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Le disque ou le dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>You do not have permission to save in this folder.</source>
        <translation>Vous n’avez pas l’autorisation d’enregistrer dans ce dossier.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>“%1” is a folder.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
</context>
<context>
    <name>TJumbloreGenerator</name>
    <message>
        <source>Jumblore Generator</source>
        <translation>Générateur Jumblore</translation>
    </message>
    <message>
        <source>Generated text</source>
        <translation>Texte généré</translation>
    </message>
    <message>
        <source>&amp;Load file</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;Generate text</source>
        <translation>&amp;Générer le texte</translation>
    </message>
    <message>
        <source>Maximum &amp;Pattern length</source>
        <translation>Longueur maximale du &amp;motif</translation>
    </message>
    <message>
        <source>Number of &amp;Characters to output</source>
        <translation>Nombre de &amp;caractères</translation>
    </message>
    <message>
        <source>&amp;Seed for the randomiser</source>
        <translation>Graine du &amp;hasard</translation>
    </message>
    <message>
        <source>Text style</source>
        <translation>Style du texte</translation>
    </message>
    <message>
        <source>P&amp;rose</source>
        <translation>&amp;Prose</translation>
    </message>
    <message>
        <source>&amp;Verse</source>
        <translation>&amp;Vers</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Save Text As…</source>
        <translation>Enregistrer le texte sous…</translation>
    </message>
    <message>
        <source>About Jumblore</source>
        <translation>À propos de Jumblore</translation>
    </message>
    <message>
        <source>Text scroll bar</source>
        <translation>Barre de défilement du texte</translation>
    </message>
    <message>
        <source>Text horizontal scroll bar</source>
        <translation>Barre de défilement horizontale du texte</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Redimensionner la fenêtre</translation>
    </message>
</context>
</TS>
