// The reader's errors as the window reports them: the same message for the cause, in
// the same dialog text, with OK carrying on and Abort ending the program; what was
// done before the error stays done. And a save that fails is reported, never silent.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    Answered, ErrorShown, Generate, Load, OpenPage, SetControls, Serve, Shown, Site,
    StartBrowser, TempFolder, WaitForAnswer,
} from './harness.mjs';

let server;
let browser;
let folder;

before(async () => {
    server = await Serve(Site);
    browser = await StartBrowser();
    folder = TempFolder();
});

after(async () => {
    await browser?.close();
    await server?.close();
    fs.rmSync(folder, { recursive: true, force: true });
});

const Cat = 'the cat sat on the mat';
const HelpStart = '         Jumblore\n         --------\n';

function Fixture(name, text) {
    const file = path.join(folder, name);
    fs.writeFileSync(file, text);
    return file;
}

function DialogText(message) {
    return `${message}\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.`;
}

// Something dropped on the text area: `names` files, each a folder when `folders` says
// so. A page cannot make a folder's entry itself; the browser's answer is given here.
async function Drop(page, names, folders = false) {
    await page.evaluate((asFolders) => {
        if (asFolders)
            DataTransferItem.prototype.webkitGetAsEntry = () => ({ isDirectory: true, isFile: false });
    }, folders);
    const transfer = await page.evaluateHandle((fileNames) => {
        const data = new DataTransfer();
        for (const name of fileNames)
            data.items.add(new File([], name));
        return data;
    }, names);
    await page.dispatchEvent('#OutputMemo', 'dragover', { dataTransfer: transfer });
    await page.dispatchEvent('#OutputMemo', 'drop', { dataTransfer: transfer });
}

async function Press(page, button) {
    await page.click(button);
    await page.waitForFunction(() => !document.getElementById('ErrorDialog').open);
}

describe('reading errors', () => {
    test('a file gone since it was chosen is "File not found"; OK carries on', async () => {
        const { context, page, errors } = await OpenPage(browser, server.origin);
        const file = Fixture('going.txt', Cat);
        await Load(page, file);
        fs.rmSync(file);
        await Generate(page);
        assert.deepEqual(await ErrorShown(page), {
            title: 'jumblore', text: DialogText('File not found.'),
        });
        // The dialog's default is OK, which has the focus.
        assert.equal(await page.evaluate(() => document.activeElement.id), 'ErrorOk');
        assert.equal(await page.textContent('#ErrorOk'), 'OK');
        assert.equal(await page.textContent('#ErrorAbort'), 'Abort');
        await Press(page, '#ErrorOk');
        // A failed Generate leaves the text area empty and the status line as it was.
        assert.deepEqual(await Shown(page), { text: '', status: 'going.txt' });
        assert.equal(await page.isEnabled('#btnGenerate'), true);
        // Still one step to undo: the help text comes back.
        await page.focus('#OutputMemo');
        await page.keyboard.press('Control+z');
        assert.ok((await page.inputValue('#OutputMemo')).startsWith(HelpStart));
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('a file changed since it was chosen is "Access denied"; Esc acts as OK', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        const file = Fixture('changing.txt', Cat);
        await Load(page, file);
        fs.writeFileSync(file, `${Cat} and the dog`);
        fs.utimesSync(file, new Date(2001, 1, 1), new Date(2001, 1, 1));
        await Generate(page);
        assert.deepEqual(await ErrorShown(page), {
            title: 'jumblore', text: DialogText('Access denied.'),
        });
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.getElementById('ErrorDialog').open);
        assert.deepEqual(await Shown(page), { text: '', status: 'changing.txt' });
        // Choosing the file again reads it as it is now.
        await Load(page, file);
        await SetControls(page, { patternSize: 8, outputTarget: 30 });
        await Generate(page);
        assert.deepEqual(await Shown(page), {
            text: '\nthe cat sat on the mat and the',
            status: 'Characters read, plus wraparound = 43',
        });
        await context.close();
    });

    test('a folder is "Access denied"; what was done before stays, and then no file is open', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        // At the start: the status line stays empty and Generate disabled.
        let before = await Answered(page);
        await Drop(page, ['a folder'], true);
        await WaitForAnswer(page, before);
        assert.deepEqual(await ErrorShown(page), {
            title: 'jumblore', text: DialogText('Access denied.'),
        });
        await Press(page, '#ErrorOk');
        assert.equal((await Shown(page)).status, '');
        assert.equal(await page.isEnabled('#btnGenerate'), false);

        await page.evaluate(() => delete DataTransferItem.prototype.webkitGetAsEntry);
        await Load(page, Fixture('cat.txt', Cat));
        before = await Answered(page);
        await Drop(page, ['another folder'], true);
        await WaitForAnswer(page, before);
        await Press(page, '#ErrorOk');
        assert.equal((await Shown(page)).status, 'cat.txt');
        assert.equal(await page.isEnabled('#btnGenerate'), true);
        await Generate(page);
        assert.deepEqual(await ErrorShown(page), {
            title: 'jumblore', text: DialogText('File not open.'),
        });
        await Press(page, '#ErrorOk');
        assert.deepEqual(await Shown(page), { text: '', status: 'cat.txt' });
        await context.close();
    });

    test('Abort ends the program: the page starts again with nothing kept', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        const file = Fixture('aborted.txt', Cat);
        await Load(page, file);
        await SetControls(page, { patternSize: 6 });
        fs.rmSync(file);
        await Generate(page);
        await Promise.all([page.waitForEvent('load'), page.click('#ErrorAbort')]);
        await page.waitForSelector('html[data-ready="true"]');
        const shown = await Shown(page);
        assert.ok(shown.text.startsWith(HelpStart));
        assert.equal(shown.status, '');
        assert.equal(await page.isEnabled('#btnGenerate'), false);
        assert.equal(await page.inputValue('#PatternLength'), '4');
        await context.close();
    });

    test('in German: the message and the dialog as the window words them', async () => {
        const { context, page } = await OpenPage(browser, server.origin, { locale: 'de-DE' });
        const file = Fixture('weg.txt', Cat);
        await Load(page, file);
        fs.rmSync(file);
        await Generate(page);
        assert.deepEqual(await ErrorShown(page), {
            title: 'jumblore',
            text: 'Datei nicht gefunden.\n\n'
                + 'Drücken Sie OK, um den Fehler zu übergehen und beschädigte Daten in Kauf zu nehmen.\n'
                + 'Drücken Sie Abbrechen, um das Programm sofort zu beenden.',
        });
        assert.equal(await page.textContent('#ErrorOk'), 'OK');
        assert.equal(await page.textContent('#ErrorAbort'), 'Abbrechen');
        await context.close();
    });

    test('two files dropped at once are refused, and nothing changes', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        await Load(page, Fixture('kept.txt', Cat));
        const before = await Answered(page);
        await Drop(page, ['one.txt', 'two.txt']);
        await page.waitForTimeout(300);
        assert.equal(await Answered(page), before);
        assert.equal((await Shown(page)).status, 'kept.txt');
        await context.close();
    });
});

describe('saving errors', () => {
    test('a download that cannot be made is reported, and the text stays', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        await page.evaluate(() => {
            URL.createObjectURL = () => {
                throw new Error('There is no room for the file');
            };
        });
        const shownBefore = await page.inputValue('#OutputMemo');
        await page.focus('#OutputMemo');
        await page.keyboard.press('Control+s');
        await page.waitForFunction(() => document.getElementById('Warning').open);
        assert.equal(await page.textContent('#WarningTitle'), 'Save Text As');
        assert.equal(await page.textContent('#WarningText'),
            'The text could not be saved as \u201Cjumblore.txt\u201D.\n\nThere is no room for the file.');
        assert.deepEqual(await page.$$eval('#Warning .buttons button', (buttons) =>
            buttons.map((button) => button.textContent)), ['OK']);
        await page.click('#WarningOk');
        assert.equal(await page.inputValue('#OutputMemo'), shownBefore);
        await context.close();
    });
});
