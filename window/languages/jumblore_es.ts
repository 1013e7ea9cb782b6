<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Jumblore</source>
        <translation>Acerca de Jumblore</translation>
    </message>
    <message>
        <source>Jumblore Generator %1</source>
        <translation>Generador Jumblore %1</translation>
    </message>
    <message>
        <source>Writes parody text in which each next character follows the last few characters somewhere in a sample text.</source>
        <translation>Escribe texto paródico en el que cada carácter sigue, en algún lugar de un texto de muestra, a los últimos caracteres escritos.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Jumblore developers</source>
        <translation>Copyright © 2026 The Jumblore developers</translation>
    </message>
    <message>
        <source>Licensed under the MIT licence: free to use, copy, change and share.</source>
        <translation>Con licencia MIT: libre de usar, copiar, modificar y compartir.</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Pulse Aceptar para pasarlo por alto, a riesgo de que se corrompan datos.</translation>
    </message>
    <message>
        <source>Press Abort to kill the program.</source>
        <translation>Pulse Interrumpir para terminar el programa de inmediato.</translation>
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
        <translation>generador de parodias</translation>
    </message>
    <message>
        <source>This program takes in a source text file and scrambles it.</source>
        <translation>Este programa toma un archivo de texto como fuente y lo revuelve.</translation>
    </message>
    <message>
        <source>The process for doing this produces similar results to a Markov chain algorithm, although it works differently.</source>
        <translation>El proceso da resultados parecidos a los de un algoritmo de cadenas de Márkov, aunque funciona de otra manera.</translation>
    </message>
    <message>
        <source>The algorithm starts by printing any N consecutive words (or letters) in the text. Then at every step it searches for any random occurrence in the original text of the last N words (or letters) already printed and then prints the next word or letter.</source>
        <translation>El algoritmo empieza escribiendo N palabras (o letras) consecutivas cualesquiera del texto. Luego, en cada paso, busca al azar en el texto original un lugar donde aparezcan las últimas N palabras (o letras) ya escritas y escribe la palabra o letra que sigue.</translation>
    </message>
    <message>
        <source>Notes for use:</source>
        <translation>Notas de uso:</translation>
    </message>
    <message>
        <source>Pattern length</source>
        <translation>Longitud del patrón</translation>
    </message>
    <message>
        <source>2 - Produces gibberish</source>
        <translation>2 - produce galimatías</translation>
    </message>
    <message>
        <source>4 - is understandable</source>
        <translation>4 - se entiende</translation>
    </message>
    <message>
        <source>8 - is most like the input text</source>
        <translation>8 - se parece más al texto de entrada</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>Open existing file</source>
        <translation>Abrir archivo existente</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Invalid file handle</source>
        <translation>Identificador de archivo no válido</translation>
    </message>
    <message>
        <source>Invalid drive specified</source>
        <translation>Unidad especificada no válida</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Archivo no abierto</translation>
    </message>
    <message>
        <source>Unknown Run-Time error : %1</source>
        <translation>Error de ejecución desconocido: %1</translation>
    </message>
    <message>
        <source>Characters read, plus wraparound = %1</source>
        <translation>Caracteres leídos, más la vuelta al inicio = %1</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>Save Text As</source>
        <translation>Guardar texto como</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The text could not be saved as “%1”.

%2</source>
        <translation>No se pudo guardar el texto como «%1».

%2</translation>
    </message>
    <message>
        <source>There is not enough space on the disk.</source>
        <translation>No hay espacio suficiente en el disco.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>El disco o la carpeta son de solo lectura.</translation>
    </message>
    <message>
        <source>You do not have permission to save in this folder.</source>
        <translation>No tiene permiso para guardar en esta carpeta.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>“%1” is a folder.</source>
        <translation>«%1» es una carpeta.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
</context>
<context>
    <name>TJumbloreGenerator</name>
    <message>
        <source>Jumblore Generator</source>
        <translation>Generador Jumblore</translation>
    </message>
    <message>
        <source>Generated text</source>
        <translation>Texto generado</translation>
    </message>
    <message>
        <source>&amp;Load file</source>
        <translation>&amp;Abrir archivo</translation>
    </message>
    <message>
        <source>&amp;Generate text</source>
        <translation>&amp;Generar texto</translation>
    </message>
    <message>
        <source>Maximum &amp;Pattern length</source>
        <translation>Longitud máxima del &amp;patrón</translation>
    </message>
    <message>
        <source>Number of &amp;Characters to output</source>
        <translation>Número de &amp;caracteres</translation>
    </message>
    <message>
        <source>&amp;Seed for the randomiser</source>
        <translation>&amp;Semilla del azar</translation>
    </message>
    <message>
        <source>Text style</source>
        <translation>Estilo del texto</translation>
    </message>
    <message>
        <source>P&amp;rose</source>
        <translation>P&amp;rosa</translation>
    </message>
    <message>
        <source>&amp;Verse</source>
        <translation>&amp;Verso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Save Text As…</source>
        <translation>Guardar texto como…</translation>
    </message>
    <message>
        <source>About Jumblore</source>
        <translation>Acerca de Jumblore</translation>
    </message>
    <message>
        <source>Text scroll bar</source>
        <translation>Barra de desplazamiento del texto</translation>
    </message>
    <message>
        <source>Text horizontal scroll bar</source>
        <translation>Barra de desplazamiento horizontal del texto</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Cambiar el tamaño de la ventana</translation>
    </message>
</context>
</TS>
