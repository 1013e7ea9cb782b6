// The texts that the page has in place of those the window's toolkit brings: its
// dialogs' buttons and the text area's menu, with the names of the keys. They are
// translated in the .ts files beside this one, which lupdate keeps up to date with
// this list (it reads plain scripts only, hence a script of its own). The page takes
// a text from here by its English, as the window takes its own.
function QT_TRANSLATE_NOOP(context, text) {
    return text;
}

var ToolkitTexts = [
    QT_TRANSLATE_NOOP("WebPage", "OK"),
    QT_TRANSLATE_NOOP("WebPage", "Abort"),
    QT_TRANSLATE_NOOP("WebPage", "Close"),
    QT_TRANSLATE_NOOP("WebPage", "&Undo"),
    QT_TRANSLATE_NOOP("WebPage", "&Redo"),
    QT_TRANSLATE_NOOP("WebPage", "Cu&t"),
    QT_TRANSLATE_NOOP("WebPage", "&Copy"),
    QT_TRANSLATE_NOOP("WebPage", "&Paste"),
    QT_TRANSLATE_NOOP("WebPage", "Delete"),
    QT_TRANSLATE_NOOP("WebPage", "Select All"),
    QT_TRANSLATE_NOOP("WebPage", "Ctrl+Z"),
    QT_TRANSLATE_NOOP("WebPage", "Ctrl+Shift+Z"),
    QT_TRANSLATE_NOOP("WebPage", "Ctrl+X"),
    QT_TRANSLATE_NOOP("WebPage", "Ctrl+C"),
    QT_TRANSLATE_NOOP("WebPage", "Ctrl+V"),
    QT_TRANSLATE_NOOP("WebPage", "Ctrl+A"),
    QT_TRANSLATE_NOOP("WebPage", "Ctrl+S"),
    QT_TRANSLATE_NOOP("WebPage", "The text could not be put into a file to download."),
    QT_TRANSLATE_NOOP("WebPage", "The browser did not let the page read the clipboard."),
];
