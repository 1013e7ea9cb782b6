// The window as a page: the same form, the same two commands and the same texts, with
// the generator in a worker (worker.js). The page keeps nothing: no cookie, no storage;
// everything is gone with the tab.
import { HelpText, sources, translations } from './translations.js';
import { version } from './version.js';

// ---------------------------------------------------------------------------------
// Languages: the first of the browser's that the window has, English being its own.

const Languages = ['en', ...Object.keys(translations)];

function ChosenLanguage() {
    const wanted = navigator.languages && navigator.languages.length
        ? navigator.languages : [navigator.language || 'en'];
    for (const tag of wanted) {
        const primary = String(tag).toLowerCase().split('-')[0];
        if (Languages.includes(primary))
            return primary;
    }
    return 'en';
}

const language = ChosenLanguage();
const texts = translations[language] || {};

function tr(context, source) {
    // A text of the page's own that is not in its list would never be translated.
    if (context === 'WebPage' && !globalThis.ToolkitTexts.includes(source))
        throw new Error(`"${source}" is not among the page's own texts (toolkit_texts.js)`);
    return texts[`${context}\u0004${source}`] ?? source;
}

// "Context|source", as the page's markup names its texts.
function trKey(key) {
    const bar = key.indexOf('|');
    return tr(key.slice(0, bar), key.slice(bar + 1));
}

// Qt's "%1" placeholders, filled in one pass, so that a value holding "%2" stays as it is.
function arg(text, ...values) {
    return text.replace(/%(\d)/g, (whole, n) => (Number(n) >= 1 && Number(n) <= values.length
        ? String(values[Number(n) - 1]) : whole));
}

// A caption with its mnemonic: "&Load file" shows "Load file" with the L underlined,
// and the L is the access key; "&&" is an ampersand.
function SplitMnemonic(caption) {
    let plain = '';
    let key = null;
    let at = -1;
    for (let i = 0; i < caption.length; ++i) {
        if (caption[i] === '&' && i + 1 < caption.length) {
            ++i;
            if (caption[i] !== '&' && key === null) {
                key = caption[i];
                at = plain.length;
            }
        }
        plain += caption[i];
    }
    return { plain, key, at };
}

function ShowCaption(element, caption) {
    const { plain, key, at } = SplitMnemonic(caption);
    element.replaceChildren();
    if (key === null) {
        element.textContent = plain;
        return { plain, key };
    }
    const letter = document.createElement('span');
    letter.className = 'mnemonic';
    letter.textContent = plain.slice(at, at + 1);
    element.append(plain.slice(0, at), letter, plain.slice(at + 1));
    return { plain, key };
}

// ---------------------------------------------------------------------------------
// The form.

const $ = (id) => document.getElementById(id);
const ui = {
    OutputMemo: $('OutputMemo'),
    btnLoad: $('btnLoad'),
    btnGenerate: $('btnGenerate'),
    PatternLength: $('PatternLength'),
    CharacterLength: $('CharacterLength'),
    SeedValue: $('SeedValue'),
    RadioProse: $('RadioProse'),
    RadioVerse: $('RadioVerse'),
    StatusBar1: $('StatusBar1'),
    SimpleText: $('SimpleText'),
    OpenDialog1: $('OpenDialog1'),
    notice: $('ScreenReaderNotice'),
    menu: $('OutputMemoMenu'),
};

// The control that each label's mnemonic reaches, as its buddy in the form.
const Buddies = { lblPattern: 'PatternLength', lblOutput: 'CharacterLength', lblSeed: 'SeedValue' };

function ShowTexts() {
    document.documentElement.lang = language;
    document.title = tr('TJumbloreGenerator', 'Jumblore Generator');
    for (const element of document.querySelectorAll('[data-tr]'))
        element.textContent = trKey(element.dataset.tr);
    for (const element of document.querySelectorAll('[data-label]'))
        element.setAttribute('aria-label', trKey(element.dataset.label));
    for (const element of document.querySelectorAll('[data-caption]')) {
        if (element.closest('.menu')) {
            // A menu item: its caption, then its keys at the right.
            const label = document.createElement('span');
            ShowCaption(label, trKey(element.dataset.caption));
            element.replaceChildren(label);
            continue;
        }
        const { key } = ShowCaption(element, trKey(element.dataset.caption));
        if (key === null)
            continue;
        // The key goes on the control: a label's to its buddy, a radio button's row to
        // its button.
        const target = Buddies[element.id] ? $(Buddies[element.id])
            : element.closest('.row') ? element.closest('.row').querySelector('input') : element;
        target.accessKey = key.toLowerCase();
    }
    for (const element of document.querySelectorAll('.menu [data-keys]')) {
        const keys = document.createElement('span');
        keys.className = 'keys';
        keys.textContent = trKey(element.dataset.keys);
        element.append(keys);
    }
}

// The help text (the window's, HelpText), each line translated on its own and indented
// as in English.
function ShownHelpText() {
    return HelpText.split('\r\n').map((line) => {
        if (line === '')
            return line;
        const indent = line.length - line.trimStart().length;
        return line.slice(0, indent) + tr('HelpText', line.slice(indent));
    }).join('\n');
}

// ---------------------------------------------------------------------------------
// Spin boxes: always a whole number in range. What is typed stays as typed while the
// value in force is the typed number clamped into the range; what is no number leaves
// the last valid value in force; a fraction is rounded half to even. Leaving the box,
// or Return, writes the value in force back.

const SpinBoxes = [ui.PatternLength, ui.CharacterLength, ui.SeedValue];
const valueInForce = new Map();

function RoundHalfToEven(x) {
    const floor = Math.floor(x);
    const fraction = x - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    return floor % 2 === 0 ? floor : floor + 1;
}

function TypedValue(box) {
    const text = box.value.trim();
    if (!/^[+-]?(\d+(\.\d*)?|\.\d+)$/.test(text))
        return null;
    const clamped = Math.min(Math.max(Number(text), Number(box.min)), Number(box.max));
    return RoundHalfToEven(clamped);
}

function SetUpSpinBox(box) {
    valueInForce.set(box, Number(box.value));
    box.setAttribute('aria-valuenow', box.value);
    box.addEventListener('input', () => {
        const typed = TypedValue(box);
        if (typed !== null)
            valueInForce.set(box, typed);
        box.setAttribute('aria-valuenow', String(valueInForce.get(box)));
    });
    const writeBack = () => {
        if (box.value !== String(valueInForce.get(box)))
            box.value = String(valueInForce.get(box));
    };
    box.addEventListener('change', writeBack);
    box.addEventListener('blur', writeBack);
}

function SpinValue(box) {
    return valueInForce.get(box);
}

// ---------------------------------------------------------------------------------
// The text area: one Generate is one step of its undo, as the window's is. The browser
// keeps an edit in its undo only when it is made as an edit of the focused text area,
// so the new text replaces the old that way, and the focus goes back where it was.

function ReplaceText(text) {
    const memo = ui.OutputMemo;
    const focused = document.activeElement;
    memo.focus({ preventScroll: true });
    memo.select();
    const replaced = text === '' ? (memo.value === '' || document.execCommand('delete'))
        : document.execCommand('insertText', false, text);
    // Without the command (a browser that has none), the text is set all the same.
    if (!replaced || memo.value !== text)
        memo.value = text;
    memo.setSelectionRange(0, 0);
    memo.scrollTop = 0;
    if (focused && focused !== memo && focused !== document.body)
        focused.focus({ preventScroll: true });
    TextChanged();
}

function TextChanged() {
    ui.menu.querySelector('[data-action="save"]').disabled = ui.OutputMemo.value === '';
}

// Ctrl+plus, Ctrl+minus and Ctrl+0 in the text area, and Ctrl+wheel over it, make its
// text larger, smaller and as it was, in the window's steps; only the text area's
// text changes, and only until the page is closed. Elsewhere the keys are the
// browser's, which zoom the whole page.
const ZoomSteps = [0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0];
const Unzoomed = 4;
let zoomStep = Unzoomed;
let wheelAngle = 0;

function ZoomBy(steps) {
    zoomStep = Math.min(Math.max(zoomStep + steps, 0), ZoomSteps.length - 1);
    document.documentElement.style.setProperty('--zoom', String(ZoomSteps[zoomStep]));
}

function ResetZoom() {
    ZoomBy(Unzoomed - zoomStep);
}

function SetUpTextZoom() {
    ui.OutputMemo.addEventListener('keydown', (event) => {
        if (!event.ctrlKey || event.altKey || event.metaKey)
            return;
        if (event.key === '+' || event.key === '=')
            ZoomBy(1);
        else if (event.key === '-')
            ZoomBy(-1);
        else if (event.key === '0')
            ResetZoom();
        else
            return;
        event.preventDefault();
    });
    ui.OutputMemo.addEventListener('wheel', (event) => {
        if (!event.ctrlKey) {
            wheelAngle = 0;
            return;
        }
        event.preventDefault();
        // One notch of an ordinary wheel is 120 in the window's terms, 100 pixels here.
        wheelAngle -= event.deltaMode === 0 ? event.deltaY * 1.2 : event.deltaY * 40;
        const steps = Math.trunc(wheelAngle / 120);
        wheelAngle -= steps * 120;
        if (steps !== 0)
            ZoomBy(steps);
    }, { passive: false });
}

// ---------------------------------------------------------------------------------
// The status line, and what a screen reader is told.

function SetStatus(text) {
    const bar = ui.SimpleText;
    bar.title = text;
    // The start may be elided, the end (a file's name) stays in view.
    const keep = Math.min(text.length, 24);
    const start = document.createElement('span');
    start.className = 'start';
    start.textContent = text.slice(0, text.length - keep);
    const end = document.createElement('span');
    end.className = 'end';
    end.textContent = text.slice(text.length - keep);
    bar.replaceChildren(start, end);
}

function Announce(text) {
    // A notice is spoken when it appears, so each one is put in anew.
    ui.notice.textContent = '';
    requestAnimationFrame(() => {
        ui.notice.textContent = text;
    });
}

// ---------------------------------------------------------------------------------
// The reader's messages, in the user's language, as the window shows them.

// The generator's fixed messages, as the window's translations have them, and the two
// that end in a number.
const FixedMessages = sources.ReaderMessages.filter((message) => !message.includes('%1'));
const UnknownError = 'Unknown Run-Time error : %1';
const ReadSummary = 'Characters read, plus wraparound = %1';
const ReadSummaryPrefix = ReadSummary.replace('%1', '');

function ShownErrorMessage(message, code) {
    if (FixedMessages.includes(message))
        return tr('ReaderMessages', message);
    // The code as the generator writes it, at least three digits.
    const digits = String(Math.abs(code)).padStart(3, '0');
    if (message === UnknownError.replace('%1', `${code < 0 ? '-' : ''}${digits}`))
        return arg(tr('ReaderMessages', UnknownError), message.slice(message.lastIndexOf(' ') + 1));
    return message;
}

function ShownReadSummary(summary) {
    if (!summary.startsWith(ReadSummaryPrefix))
        return summary;
    return arg(tr('ReaderMessages', ReadSummary), summary.slice(ReadSummaryPrefix.length));
}

// ---------------------------------------------------------------------------------
// Dialogs: modal, Esc answers as the window's do, and the focus goes back where it was.

function ShowModal(dialog, focus) {
    return new Promise((resolve) => {
        const before = document.activeElement;
        const done = (answer) => {
            dialog.close();
            if (before && before !== document.body)
                before.focus({ preventScroll: true });
            resolve(answer);
        };
        dialog.oncancel = (event) => {
            event.preventDefault();
            done('escape');
        };
        for (const button of dialog.querySelectorAll('.buttons button'))
            button.onclick = () => done(button.id);
        dialog.showModal();
        focus.focus();
    });
}

function ErrorDialogText(message) {
    let text = message;
    if (!text.endsWith('.'))
        text += '.';
    return `${text}\n\n${tr('ErrorDialog', 'Press OK to ignore and risk data corruption.')}\n`
        + tr('ErrorDialog', 'Press Abort to kill the program.');
}

// The reader's error, as the window's error dialog gives it. OK carries on; Abort ends
// the program, which for a page is its end: the generator is stopped and the page
// starts again, as the program would, with nothing kept.
async function ShowErrorDialog(message) {
    $('ErrorText').textContent = ErrorDialogText(message);
    const shown = ShowModal($('ErrorDialog'), $('ErrorOk'));
    Answered();
    const answer = await shown;
    if (answer === 'ErrorAbort') {
        worker.terminate();
        location.reload();
    }
}

// A warning with OK only: nothing was lost.
async function ShowWarning(title, text) {
    $('WarningTitle').textContent = title;
    $('WarningText').textContent = text;
    await ShowModal($('Warning'), $('WarningOk'));
}

function SaveFailureText(name, message) {
    let cause = message;
    if (!cause.endsWith('.'))
        cause += '.';
    return arg(tr('SaveText', 'The text could not be saved as \u201C%1\u201D.\n\n%2'), name, cause);
}

async function ShowSaveFailure(name, message) {
    await ShowWarning(tr('SaveText', 'Save Text As'), SaveFailureText(name, message));
}

function AboutText() {
    return `${arg(tr('AboutBox', 'Jumblore Generator %1'), version)}\n\n`
        + `${tr('AboutBox', 'Writes parody text in which each next character follows the last few '
            + 'characters somewhere in a sample text.')}\n\n`
        + `${tr('AboutBox', 'Copyright \u00A9 2026 The Jumblore developers')}\n`
        + tr('AboutBox', 'Licensed under the MIT licence: free to use, copy, change and share.');
}

async function ShowAboutBox() {
    $('AboutText').textContent = AboutText();
    await ShowModal($('AboutBox'), $('AboutClose'));
}

// ---------------------------------------------------------------------------------
// The generator, in its worker. Requests are answered in the order they were made,
// as the window's handlers run one after another.

const worker = new Worker('worker.js');
const pending = new Map();
let requests = 0;

worker.onmessage = (event) => {
    const answer = event.data;
    const handle = pending.get(answer.request);
    pending.delete(answer.request);
    handle(answer);
};

// How many commands the page has carried out to the end, or to their error dialog:
// what a test waits for.
let answered = 0;
function Answered() {
    answered += 1;
    document.documentElement.dataset.answered = String(answered);
}

function Ask(message) {
    requests += 1;
    const request = requests;
    worker.postMessage({ ...message, request });
    return new Promise((resolve) => pending.set(request, resolve));
}

// ---------------------------------------------------------------------------------
// Load and Generate.

// What the status line shows after a Load: the file's name, as the browser gives it;
// a page is never told the folder a file came from.
async function LoadSource(file, folder = false) {
    const answer = await Ask({ command: 'open', file: folder ? null : file, name: file.name, folder });
    if (answer.failed) {
        await ShowErrorDialog(ShownErrorMessage(answer.message, answer.code));
        return;
    }
    SetStatus(file.name);
    ui.btnGenerate.disabled = false;
    Answered();
}

function btnLoadClick() {
    // Choosing the same file again is a Load of its own, which starts it afresh.
    ui.OpenDialog1.value = '';
    ui.OpenDialog1.click();
}

async function btnGenerateClick() {
    if (ui.btnGenerate.disabled)
        return;
    const settings = {
        startSeed: SpinValue(ui.SeedValue),
        outputTarget: SpinValue(ui.CharacterLength),
        patternSize: SpinValue(ui.PatternLength),
        verse: !ui.RadioProse.checked,
    };
    const answer = await Ask({ command: 'generate', ...settings });
    if (answer.failed) {
        // The text area is left empty, and still one step to undo.
        ReplaceText('');
        await ShowErrorDialog(ShownErrorMessage(answer.message, answer.code));
        return;
    }
    ReplaceText(answer.text);
    SetStatus(ShownReadSummary(answer.summary));
    Announce(ui.OutputMemo.value.trim());
    Answered();
}

// ---------------------------------------------------------------------------------
// Save Text As: what the text area shows, as UTF-8 with the line ends of the system the
// browser runs on, as a download named as the window suggests.

const SuggestedTextFileName = 'jumblore.txt';

function OnWindows() {
    const platform = (navigator.userAgentData && navigator.userAgentData.platform)
        || navigator.platform || '';
    return /^win/i.test(platform);
}

function TextFileBytes(text) {
    return new TextEncoder().encode(OnWindows() ? text.replaceAll('\n', '\r\n') : text);
}

async function SaveTextAs() {
    const text = ui.OutputMemo.value;
    if (text === '')
        return;
    let link = null;
    try {
        const blob = new Blob([TextFileBytes(text)], { type: 'text/plain;charset=utf-8' });
        link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = SuggestedTextFileName;
        link.hidden = true;
        document.body.append(link);
        link.click();
    } catch (error) {
        await ShowSaveFailure(SuggestedTextFileName,
            (error && error.message) || tr('WebPage', 'The text could not be put into a file to download.'));
        return;
    } finally {
        if (link !== null) {
            link.remove();
            const url = link.href;
            // The browser has the file once the download has started.
            setTimeout(() => URL.revokeObjectURL(url), 60000);
        }
    }
}

// ---------------------------------------------------------------------------------
// The text area's menu: the editing commands, then Save Text As… and About Jumblore.

function OpenMenu(x, y) {
    const memo = ui.OutputMemo;
    const hasSelection = memo.selectionStart !== memo.selectionEnd;
    for (const item of ui.menu.querySelectorAll('[data-action]')) {
        const action = item.dataset.action;
        if (action === 'cut' || action === 'copy' || action === 'delete')
            item.disabled = !hasSelection;
        else if (action === 'selectAll')
            item.disabled = memo.value === '';
    }
    TextChanged();
    ui.menu.hidden = false;
    const room = ui.menu.getBoundingClientRect();
    ui.menu.style.left = `${Math.max(0, Math.min(x, innerWidth - room.width))}px`;
    ui.menu.style.top = `${Math.max(0, Math.min(y, innerHeight - room.height))}px`;
    const first = ui.menu.querySelector('button:enabled');
    if (first)
        first.focus();
}

function CloseMenu(refocus = true) {
    if (ui.menu.hidden)
        return;
    ui.menu.hidden = true;
    if (refocus)
        ui.OutputMemo.focus({ preventScroll: true });
}

async function MenuAction(action) {
    CloseMenu();
    switch (action) {
    case 'undo': case 'redo': case 'cut': case 'copy': case 'delete': case 'selectAll':
        document.execCommand(action);
        break;
    case 'paste':
        try {
            const text = await navigator.clipboard.readText();
            document.execCommand('insertText', false, text);
        } catch {
            await ShowWarning(tr('TJumbloreGenerator', 'Jumblore Generator'),
                tr('WebPage', 'The browser did not let the page read the clipboard.'));
        }
        break;
    case 'save':
        await SaveTextAs();
        break;
    case 'about':
        await ShowAboutBox();
        break;
    default:
        break;
    }
    TextChanged();
}

function SetUpMenu() {
    ui.OutputMemo.addEventListener('contextmenu', (event) => {
        event.preventDefault();
        if (event.button === 2 || event.clientX || event.clientY) {
            OpenMenu(event.clientX, event.clientY);
        } else {
            const box = ui.OutputMemo.getBoundingClientRect();
            OpenMenu(box.left + 8, box.top + 8);
        }
    });
    for (const item of ui.menu.querySelectorAll('[data-action]'))
        item.addEventListener('click', () => MenuAction(item.dataset.action));
    ui.menu.addEventListener('keydown', (event) => {
        const items = [...ui.menu.querySelectorAll('button:enabled')];
        const at = items.indexOf(document.activeElement);
        if (event.key === 'Escape' || event.key === 'Tab') {
            CloseMenu();
        } else if (event.key === 'ArrowDown') {
            items[(at + 1) % items.length].focus();
        } else if (event.key === 'ArrowUp') {
            items[(at - 1 + items.length) % items.length].focus();
        } else if (event.key === 'Home') {
            items[0].focus();
        } else if (event.key === 'End') {
            items[items.length - 1].focus();
        } else if (event.key.length === 1 && !event.ctrlKey && !event.altKey) {
            const item = items.find((candidate) => {
                const { key } = SplitMnemonic(trKey(candidate.dataset.caption));
                return key !== null && key.toLowerCase() === event.key.toLowerCase();
            });
            if (item)
                item.click();
            else
                return;
        } else {
            return;
        }
        event.preventDefault();
    });
    document.addEventListener('pointerdown', (event) => {
        if (!ui.menu.hidden && !ui.menu.contains(event.target))
            CloseMenu(false);
    });
    addEventListener('blur', () => CloseMenu(false));
}

// ---------------------------------------------------------------------------------
// Keys that work anywhere on the page, as the window's shortcuts do: they press the
// buttons, so that they do exactly what a click does, and only while the button does.

function SetUpShortcuts() {
    document.addEventListener('keydown', (event) => {
        if (!event.ctrlKey || event.altKey || event.metaKey || document.querySelector('dialog[open]'))
            return;
        const key = event.key.toLowerCase();
        if (key === 'o' && !event.shiftKey) {
            ui.btnLoad.click();
        } else if ((key === 'g' && !event.shiftKey) || key === 'enter') {
            ui.btnGenerate.click();
        } else if (key === 's' && !event.shiftKey) {
            SaveTextAs();
        } else {
            return;
        }
        event.preventDefault();
    });
}

// A file dropped anywhere on the page is loaded as if chosen with Load; a folder as
// well, which the reader refuses. More than one, or no file at all, is refused at once.
function DroppedFile(transfer) {
    if (!transfer || !Array.from(transfer.types).includes('Files'))
        return null;
    const items = Array.from(transfer.items || []).filter((item) => item.kind === 'file');
    if (items.length !== 1)
        return { refused: true };
    const file = transfer.files[0];
    const entry = items[0].webkitGetAsEntry ? items[0].webkitGetAsEntry() : null;
    return { file, folder: entry !== null && entry.isDirectory };
}

function SetUpDrops() {
    const over = (event) => {
        if (!event.dataTransfer || !Array.from(event.dataTransfer.types).includes('Files'))
            return; // text and the like: the text area's own business
        event.preventDefault();
        const many = event.dataTransfer.items && Array.from(event.dataTransfer.items)
            .filter((item) => item.kind === 'file').length !== 1;
        event.dataTransfer.dropEffect = many ? 'none' : 'copy';
    };
    document.addEventListener('dragenter', over);
    document.addEventListener('dragover', over);
    document.addEventListener('drop', (event) => {
        const dropped = DroppedFile(event.dataTransfer);
        if (dropped === null)
            return;
        event.preventDefault();
        if (dropped.refused || !dropped.file)
            return;
        LoadSource(dropped.file, dropped.folder);
    });
}

// ---------------------------------------------------------------------------------
// Start-up: the texts, then FormCreate.

function FormCreate() {
    $('NotStarted').remove();
    ui.btnGenerate.disabled = true;
    ui.OutputMemo.value = ShownHelpText();
    ui.OutputMemo.setSelectionRange(0, 0);
    ui.OutputMemo.focus();
    TextChanged();
}

ShowTexts();
SpinBoxes.forEach(SetUpSpinBox);
SetUpTextZoom();
SetUpMenu();
SetUpShortcuts();
SetUpDrops();
ui.btnLoad.addEventListener('click', btnLoadClick);
ui.btnGenerate.addEventListener('click', btnGenerateClick);
ui.OpenDialog1.addEventListener('change', () => {
    const file = ui.OpenDialog1.files[0];
    if (file)
        LoadSource(file);
});
ui.OutputMemo.addEventListener('input', TextChanged);
FormCreate();
// What the tests read: the page is ready once the form is made.
document.documentElement.dataset.answered = '0';
document.documentElement.dataset.ready = 'true';
