<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Jumblore</source>
        <translation>Über Jumblore</translation>
    </message>
    <message>
        <source>Jumblore Generator %1</source>
        <translation>Jumblore-Generator %1</translation>
    </message>
    <message>
        <source>Writes parody text in which each next character follows the last few characters somewhere in a sample text.</source>
        <translation>Schreibt Parodietext, in dem jedes nächste Zeichen irgendwo in einem Beispieltext auf die letzten paar Zeichen folgt.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Jumblore developers</source>
        <translation>Copyright © 2026 The Jumblore developers</translation>
    </message>
    <message>
        <source>Licensed under the MIT licence: free to use, copy, change and share.</source>
        <translation>Lizenziert unter der MIT-Lizenz: frei zu nutzen, zu kopieren, zu ändern und weiterzugeben.</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Drücken Sie OK, um den Fehler zu übergehen und beschädigte Daten in Kauf zu nehmen.</translation>
    </message>
    <message>
        <source>Press Abort to kill the program.</source>
        <translation>Drücken Sie Abbrechen, um das Programm sofort zu beenden.</translation>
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
        <translation>Die Dissociated Press</translation>
    </message>
    <message>
        <source>parody generator</source>
        <translation>Parodiegenerator</translation>
    </message>
    <message>
        <source>This program takes in a source text file and scrambles it.</source>
        <translation>Dieses Programm liest eine Textdatei als Quelle ein und würfelt sie durcheinander.</translation>
    </message>
    <message>
        <source>The process for doing this produces similar results to a Markov chain algorithm, although it works differently.</source>
        <translation>Das Verfahren liefert ähnliche Ergebnisse wie ein Algorithmus mit Markow-Ketten, arbeitet aber anders.</translation>
    </message>
    <message>
        <source>The algorithm starts by printing any N consecutive words (or letters) in the text. Then at every step it searches for any random occurrence in the original text of the last N words (or letters) already printed and then prints the next word or letter.</source>
        <translation>Der Algorithmus gibt zuerst beliebige N aufeinanderfolgende Wörter (oder Buchstaben) des Textes aus. Dann sucht er bei jedem Schritt im Originaltext eine zufällige Stelle, an der die letzten N schon ausgegebenen Wörter (oder Buchstaben) stehen, und gibt das Wort oder den Buchstaben aus, der dort folgt.</translation>
    </message>
    <message>
        <source>Notes for use:</source>
        <translation>Hinweise zur Benutzung:</translation>
    </message>
    <message>
        <source>Pattern length</source>
        <translation>Musterlänge</translation>
    </message>
    <message>
        <source>2 - Produces gibberish</source>
        <translation>2 - ergibt Kauderwelsch</translation>
    </message>
    <message>
        <source>4 - is understandable</source>
        <translation>4 - ist verständlich</translation>
    </message>
    <message>
        <source>8 - is most like the input text</source>
        <translation>8 - ähnelt dem Eingabetext am meisten</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>Open existing file</source>
        <translation>Vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Invalid file handle</source>
        <translation>Ungültiges Datei-Handle</translation>
    </message>
    <message>
        <source>Invalid drive specified</source>
        <translation>Ungültiges Laufwerk angegeben</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Datei nicht geöffnet</translation>
    </message>
    <message>
        <source>Unknown Run-Time error : %1</source>
        <translation>Unbekannter Laufzeitfehler: %1</translation>
    </message>
    <message>
        <source>Characters read, plus wraparound = %1</source>
        <translation>Gelesene Zeichen samt Wiederholung des Anfangs = %1</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>Save Text As</source>
        <translation>Text speichern unter</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The text could not be saved as “%1”.

%2</source>
        <translation>Der Text konnte nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>There is not enough space on the disk.</source>
        <translation>Auf dem Datenträger ist nicht genügend Speicherplatz frei.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Der Datenträger oder der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>You do not have permission to save in this folder.</source>
        <translation>Sie haben keine Berechtigung, in diesem Ordner zu speichern.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>“%1” is a folder.</source>
        <translation>„%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>TJumbloreGenerator</name>
    <message>
        <source>Jumblore Generator</source>
        <translation>Jumblore-Generator</translation>
    </message>
    <message>
        <source>Generated text</source>
        <translation>Erzeugter Text</translation>
    </message>
    <message>
        <source>&amp;Load file</source>
        <translation>&amp;Datei laden</translation>
    </message>
    <message>
        <source>&amp;Generate text</source>
        <translation>Text &amp;erzeugen</translation>
    </message>
    <message>
        <source>Maximum &amp;Pattern length</source>
        <translation>Maximale &amp;Musterlänge</translation>
    </message>
    <message>
        <source>Number of &amp;Characters to output</source>
        <translation>Anzahl der &amp;Zeichen</translation>
    </message>
    <message>
        <source>&amp;Seed for the randomiser</source>
        <translation>&amp;Startwert für den Zufall</translation>
    </message>
    <message>
        <source>Text style</source>
        <translation>Textform</translation>
    </message>
    <message>
        <source>P&amp;rose</source>
        <translation>&amp;Prosa</translation>
    </message>
    <message>
        <source>&amp;Verse</source>
        <translation>&amp;Verse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Save Text As…</source>
        <translation>Text speichern unter…</translation>
    </message>
    <message>
        <source>About Jumblore</source>
        <translation>Über Jumblore</translation>
    </message>
    <message>
        <source>Text scroll bar</source>
        <translation>Bildlaufleiste des Textes</translation>
    </message>
    <message>
        <source>Text horizontal scroll bar</source>
        <translation>Waagrechte Bildlaufleiste des Textes</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Fenstergröße ändern</translation>
    </message>
</context>
</TS>
