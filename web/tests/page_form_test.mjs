// The page's form is the window's: its captions, names, ranges, defaults and help
// text in each language, its layout at 96 dpi and at 200 % or in a narrow window,
// its keys (access keys for the mnemonics, Ctrl+Enter, the tab order), the undo of a
// Generate, the text zoom, the spin boxes' clamping, what a screen reader is told, and
// that nothing is kept.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    Answered, Generate, Load, OpenPage, PressAccessKey, SetControls, Serve, Shown, Site,
    StartBrowser, TempFolder,
} from './harness.mjs';

let server;
let browser;
let folder;
let cat;

before(async () => {
    server = await Serve(Site);
    browser = await StartBrowser();
    folder = TempFolder();
    cat = path.join(folder, 'cat.txt');
    fs.writeFileSync(cat, 'the cat sat on the mat');
});

after(async () => {
    await browser?.close();
    await server?.close();
    fs.rmSync(folder, { recursive: true, force: true });
});

const CatPattern2 = '\nthe cat the cat the mat the cat on the cat the cat \non the ca';

const HelpText = [
    '         Jumblore',
    '         --------',
    '   The Dissociated Press',
    '      parody generator',
    '',
    'This program takes in a source text file and scrambles it.',
    'The process for doing this produces similar results to a Markov chain algorithm, although it works differently.',
    'The algorithm starts by printing any N consecutive words (or letters) in the text. Then at every step it searches for any random occurrence in the original text of the last N words (or letters) already printed and then prints the next word or letter.',
    '',
    'Notes for use:',
    'Pattern length',
    '2 - Produces gibberish',
    '4 - is understandable',
    '8 - is most like the input text',
].join('\n');

describe('the form in English', () => {
    test('every control with its caption as its name, the status line a status region', async () => {
        const { context, page, errors } = await OpenPage(browser, server.origin);
        assert.equal(await page.title(), 'Jumblore Generator');
        const tree = await page.locator('main').ariaSnapshot();
        assert.equal(tree.replace(/(textbox "Generated text"): ".*"/, '$1'), [
            '- main "Jumblore Generator":',
            '  - heading "Jumblore Generator" [level=1]',
            '  - textbox "Generated text"',
            '  - button "Load file"',
            '  - button "Generate text" [disabled]',
            '  - text: Maximum Pattern length',
            '  - spinbutton "Maximum Pattern length": "4"',
            '  - text: Number of Characters to output',
            '  - spinbutton "Number of Characters to output": "300"',
            '  - text: Seed for the randomiser',
            '  - spinbutton "Seed for the randomiser": "1000"',
            '  - group "Text style":',
            '    - text: Text style',
            '    - radio "Prose" [checked]',
            '    - text: Prose',
            '    - radio "Verse"',
            '    - text: Verse',
            '  - status "Status"',
        ].join('\n'));
        assert.equal(await page.getAttribute('#ScreenReaderNotice', 'aria-live'), 'polite');
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('the ranges and defaults of the spin boxes, the help text, and the start', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        const boxes = await page.$$eval('.spin', (inputs) => inputs.map((input) => ({
            id: input.id, min: input.min, max: input.max, step: input.step, value: input.value,
        })));
        assert.deepEqual(boxes, [
            { id: 'PatternLength', min: '2', max: '8', step: '1', value: '4' },
            { id: 'CharacterLength', min: '20', max: '1000', step: '1', value: '300' },
            { id: 'SeedValue', min: '1', max: '1000', step: '1', value: '1000' },
        ]);
        assert.equal(await page.isChecked('#RadioProse'), true);
        assert.equal(await page.isChecked('#RadioVerse'), false);
        assert.deepEqual(await Shown(page), { text: HelpText, status: '' });
        assert.equal(await page.isEnabled('#btnGenerate'), false);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'OutputMemo');
        await context.close();
    });

    test('the mnemonics: underlined, and their access keys reach the controls', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        const keys = await page.$$eval('[accesskey]', (elements) =>
            elements.map((element) => `${element.id}:${element.accessKey}`));
        assert.deepEqual(keys, ['btnLoad:l', 'btnGenerate:g', 'PatternLength:p',
            'CharacterLength:c', 'SeedValue:s', 'RadioProse:r', 'RadioVerse:v']);
        const underlined = await page.$$eval('.client .mnemonic', (letters) =>
            letters.map((letter) => letter.textContent));
        assert.deepEqual(underlined, ['L', 'G', 'P', 'C', 'S', 'r', 'V']);

        await Load(page, cat);
        await PressAccessKey(context, page, 'p');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'PatternLength');
        await page.keyboard.press('Control+a');
        await page.keyboard.type('2');
        await PressAccessKey(context, page, 'c');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'CharacterLength');
        await page.keyboard.press('Control+a');
        await page.keyboard.type('60');
        await PressAccessKey(context, page, 's');
        await page.keyboard.press('Control+a');
        await page.keyboard.type('1');
        await PressAccessKey(context, page, 'v');
        assert.equal(await page.isChecked('#RadioVerse'), true);
        await PressAccessKey(context, page, 'r');
        assert.equal(await page.isChecked('#RadioProse'), true);
        const before = await Answered(page);
        await PressAccessKey(context, page, 'g');
        await page.waitForFunction((count) =>
            Number(document.documentElement.dataset.answered) > count, before);
        assert.equal((await Shown(page)).text, CatPattern2);
        await context.close();
    });

    test('the tab order: the text, Load, Generate once enabled, the spin boxes, the style', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        const order = async (count) => {
            const ids = [await page.evaluate(() => document.activeElement.id)];
            for (let i = 0; i < count; ++i) {
                await page.keyboard.press('Tab');
                ids.push(await page.evaluate(() => document.activeElement.id));
            }
            return ids;
        };
        assert.deepEqual(await order(5),
            ['OutputMemo', 'btnLoad', 'PatternLength', 'CharacterLength', 'SeedValue', 'RadioProse']);
        await Load(page, cat);
        await page.click('#RadioVerse');
        await page.focus('#OutputMemo');
        assert.deepEqual(await order(6), ['OutputMemo', 'btnLoad', 'btnGenerate', 'PatternLength',
            'CharacterLength', 'SeedValue', 'RadioVerse']);
        await context.close();
    });

    test('Ctrl+Enter and Ctrl+G generate, only once Generate is enabled', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        await page.keyboard.press('Control+Enter');
        await page.keyboard.press('Control+g');
        await page.waitForTimeout(200);
        assert.deepEqual(await Shown(page), { text: HelpText, status: '' });
        await Load(page, cat);
        await SetControls(page, { patternSize: 2, outputTarget: 60, startSeed: 1 });
        for (const keys of ['Control+Enter', 'Control+g']) {
            await Load(page, cat);
            await page.focus('#SeedValue');
            const before = await Answered(page);
            await page.keyboard.press(keys);
            await page.waitForFunction((count) =>
                Number(document.documentElement.dataset.answered) > count, before);
            assert.deepEqual(await Shown(page),
                { text: CatPattern2, status: 'Characters read, plus wraparound = 25' });
            // The focus stays where it was.
            assert.equal(await page.evaluate(() => document.activeElement.id), 'SeedValue');
        }
        await context.close();
    });

    test('Ctrl+O opens the file picker, as Load does', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        await page.click('#SeedValue');
        const chooser = page.waitForEvent('filechooser');
        await page.keyboard.press('Control+o');
        const before = await Answered(page);
        await (await chooser).setFiles(cat);
        await page.waitForFunction((count) =>
            Number(document.documentElement.dataset.answered) > count, before);
        assert.equal((await Shown(page)).status, 'cat.txt');
        assert.equal(await page.isEnabled('#btnGenerate'), true);
        await context.close();
    });

    test('the text area\'s menu: About Jumblore, in the window\'s words', async () => {
        const { context, page } = await OpenPage(browser, server.origin, { locale: 'fr-FR' });
        await page.click('#OutputMemo', { button: 'right' });
        assert.deepEqual(await page.$$eval('#OutputMemoMenu button', (items) =>
            items.map((item) => item.textContent)), [
            'AnnulerCtrl+Z', 'RétablirCtrl+Maj+Z', 'CouperCtrl+X', 'CopierCtrl+C', 'CollerCtrl+V',
            'Supprimer', 'Tout sélectionnerCtrl+A', 'Enregistrer le texte sous…Ctrl+S',
            'À propos de Jumblore',
        ]);
        await page.click('#OutputMemoMenu [data-action="about"]');
        assert.equal(await page.textContent('#AboutTitle'), 'À propos de Jumblore');
        assert.equal(await page.textContent('#AboutText'),
            'Générateur Jumblore 1.0.0\n\n'
            + 'Écrit un texte parodique dont chaque caractère suit, quelque part dans un texte '
            + 'modèle, les quelques caractères qui le précèdent.\n\n'
            + 'Copyright © 2026 The Jumblore developers\n'
            + 'Sous licence MIT\u00A0: libre d’utiliser, de copier, de modifier et de partager.');
        await page.keyboard.press('Escape');
        assert.equal(await page.evaluate(() => document.getElementById('AboutBox').open), false);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'OutputMemo');
        await context.close();
    });

    test('one Generate is one step of the text\'s undo, the user\'s edits kept', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        await page.focus('#OutputMemo');
        await page.keyboard.press('Control+End');
        await page.keyboard.type(' and mine');
        await Load(page, cat);
        await SetControls(page, { patternSize: 2, outputTarget: 60, startSeed: 1 });
        await Generate(page);
        assert.equal((await Shown(page)).text, CatPattern2);
        await page.focus('#OutputMemo');
        await page.keyboard.press('Control+z');
        assert.equal(await page.inputValue('#OutputMemo'), `${HelpText} and mine`);
        await page.keyboard.press('Control+Shift+z');
        assert.equal(await page.inputValue('#OutputMemo'), CatPattern2);
        // The status line is not the text area's, and stays.
        assert.equal((await Shown(page)).status, 'Characters read, plus wraparound = 25');
        await context.close();
    });

    test('the text zoom: Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel in the text area', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        const size = () => page.$eval('#OutputMemo', (memo) => getComputedStyle(memo).fontSize);
        const zoomed = async (...keys) => {
            for (const key of keys)
                await page.keyboard.press(key);
            return size();
        };
        await page.focus('#OutputMemo');
        assert.equal(await size(), '12px');
        assert.equal(await zoomed('Control+Equal'), '13.2px');
        assert.equal(await zoomed('Control+Equal', 'Control+Equal'), '18px');
        assert.equal(await zoomed('Control+0'), '12px');
        assert.equal(await zoomed('Control+Minus', 'Control+Minus', 'Control+Minus'), '8.04px');
        assert.equal(await zoomed('Control+Minus', 'Control+Minus'), '6px');
        await page.keyboard.press('Control+0');
        await page.mouse.move(100, 200);
        await page.keyboard.down('Control');
        await page.mouse.wheel(0, -100);
        await page.keyboard.up('Control');
        await page.waitForFunction(() => getComputedStyle(document.getElementById('OutputMemo')).fontSize === '13.2px');
        // Nothing else changes size.
        assert.equal(await page.$eval('#btnLoad', (button) => getComputedStyle(button).fontSize), '12px');
        await context.close();
    });

    test('a spin box clamps what is typed, rounds half to even, and keeps the last number', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        await Load(page, cat);
        const Cases = [
            { typed: '12', inForce: '8' },
            { typed: '1', inForce: '2' },
            { typed: '2.5', inForce: '2' },
            { typed: '3.5', inForce: '4' },
            { typed: '', inForce: '4' },
            { typed: '-7', inForce: '2' },
        ];
        for (const { typed, inForce } of Cases) {
            await page.click('#PatternLength', { clickCount: 3 });
            await page.keyboard.press('Delete');
            if (typed !== '')
                await page.keyboard.type(typed);
            assert.equal(await page.getAttribute('#PatternLength', 'aria-valuenow'), inForce, typed);
            await page.keyboard.press('Tab');
            assert.equal(await page.inputValue('#PatternLength'), inForce, typed);
        }
        // The arrows step by one within the range.
        await page.focus('#PatternLength');
        await page.keyboard.press('ArrowDown');
        assert.equal(await page.inputValue('#PatternLength'), '2');
        await page.keyboard.press('ArrowUp');
        await page.keyboard.press('ArrowUp');
        assert.equal(await page.inputValue('#PatternLength'), '4');
        // The value in force is what the run takes: 2 from "12" clamped to 8 would differ.
        await page.fill('#PatternLength', '1');
        await SetControls(page, { outputTarget: 60, startSeed: 1 });
        await Generate(page);
        assert.equal((await Shown(page)).text, CatPattern2);
        await context.close();
    });

    test('the status line and the new text are told to a screen reader', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        await Load(page, cat);
        assert.equal(await page.textContent('[role="status"]'), 'cat.txt');
        await SetControls(page, { patternSize: 2, outputTarget: 60, startSeed: 1 });
        await Generate(page);
        await page.waitForFunction(() => document.getElementById('ScreenReaderNotice').textContent !== '');
        assert.equal(await page.textContent('#ScreenReaderNotice'), CatPattern2.trim());
        assert.equal(await page.textContent('[role="status"]'), 'Characters read, plus wraparound = 25');
        await context.close();
    });
});

describe('the layout', () => {
    // Left, top, width and height in the form's pixels at 96 dpi, from its client area's
    // corner; a label or a button may be wider than drawn, for its text.
    const Design = [
        { id: 'OutputMemo', box: [7, 56, 457, 368] },
        { id: 'btnLoad', box: [8, 8, 75, 25], grows: true },
        { id: 'btnGenerate', box: [312, 8, 96, 25], grows: true },
        { id: 'lblPattern', box: [480, 56, 133, 15], grows: true },
        { id: 'PatternLength', box: [480, 80, 40, 23] },
        { id: 'lblOutput', box: [480, 128, 170, 15], grows: true },
        { id: 'CharacterLength', box: [480, 152, 58, 23] },
        { id: 'lblSeed', box: [480, 200, 126, 15], grows: true },
        { id: 'SeedValue', box: [480, 224, 58, 23] },
        { id: 'RadioGroup1', box: [487, 280, 185, 105] },
        // The group's client area is 181 x 85 inside its frame, below its title.
        { id: 'RowProse', box: [487 + 2 + 6, 280 + 18, 169, 43] },
        { id: 'RowVerse', box: [487 + 2 + 6, 280 + 18 + 43, 169, 42] },
        { id: 'StatusBar1', box: [0, 433, 685, 23] },
    ];

    async function Boxes(page) {
        return page.evaluate((ids) => {
            const client = document.getElementById('ClientArea').getBoundingClientRect();
            return ids.map((id) => {
                const box = document.getElementById(id).getBoundingClientRect();
                return [box.left - client.left, box.top - client.top, box.width, box.height]
                    .map((value) => Math.round(value * 100) / 100);
            });
        }, Design.map(({ id }) => id));
    }

    for (const { name, fontScale } of [
        { name: 'at 96 dpi, as drawn', fontScale: 1 },
        { name: 'with a text size of 150 %, scaled as a whole', fontScale: 1.5 },
    ]) {
        test(name, async () => {
            const { context, page } = await OpenPage(browser, server.origin,
                { viewport: { width: 1200, height: 900 } });
            await page.evaluate((scale) => {
                document.documentElement.style.fontSize = `${scale * 100}%`;
            }, fontScale);
            const boxes = await Boxes(page);
            Design.forEach(({ id, box, grows }, at) => {
                const [left, top, width, height] = boxes[at];
                const [x, y, w, h] = box.map((value) => value * fontScale);
                // Fractions of a pixel round as the browser rounds them.
                const slack = fontScale === 1 ? 0 : 1;
                assert.ok(Math.abs(left - x) <= slack, `${id} left ${left}, drawn at ${x}`);
                assert.ok(Math.abs(top - y) <= slack, `${id} top ${top}, drawn at ${y}`);
                if (grows)
                    assert.ok(width >= w, `${id} width ${width}, drawn ${w}`);
                else
                    assert.ok(Math.abs(width - w) <= slack, `${id} width ${width}, drawn ${w}`);
                assert.ok(Math.abs(height - h) <= slack, `${id} height ${height}, drawn ${h}`);
            });
            await context.close();
        });
    }

    // Nothing cut off: the page no wider than the window, and every caption within its
    // control.
    async function NothingCutOff(page) {
        return page.evaluate(() => {
            const problems = [];
            const width = document.documentElement.clientWidth;
            if (document.documentElement.scrollWidth > width)
                problems.push(`the page is ${document.documentElement.scrollWidth} wide in ${width}`);
            for (const element of document.querySelectorAll(
                '.client > *, .row, legend, .status, #SimpleText span')) {
                const box = element.getBoundingClientRect();
                if (box.right > width + 0.5 || box.left < -0.5)
                    problems.push(`${element.id || element.className} sticks out: ${box.left}..${box.right}`);
                if (element.scrollWidth > element.clientWidth + 1 && element.tagName !== 'TEXTAREA'
                    && !element.classList.contains('start'))
                    problems.push(`${element.id || element.className} cuts its text`);
            }
            return problems;
        });
    }

    for (const { name, locale, viewport, scale } of [
        { name: 'zoomed to 200 % in a window 1280 pixels wide', locale: 'en-US', viewport: { width: 640, height: 400 }, scale: 2 },
        { name: 'zoomed to 200 %, in French', locale: 'fr-FR', viewport: { width: 640, height: 400 }, scale: 2 },
        { name: 'in a window 320 pixels wide', locale: 'en-US', viewport: { width: 320, height: 640 }, scale: 1 },
        { name: 'in a window 320 pixels wide, in Spanish', locale: 'es-ES', viewport: { width: 320, height: 640 }, scale: 1 },
        { name: 'at 96 dpi, in German', locale: 'de-DE', viewport: { width: 800, height: 600 }, scale: 1 },
    ]) {
        test(`nothing is cut off ${name}`, async () => {
            const { context, page } = await OpenPage(browser, server.origin, { locale, viewport, scale });
            await Load(page, cat);
            assert.deepEqual(await NothingCutOff(page), []);
            // Every control can still be reached and used.
            await SetControls(page, { patternSize: 2, outputTarget: 60, startSeed: 1 });
            await Generate(page);
            assert.equal((await Shown(page)).text, CatPattern2);
            assert.deepEqual(await NothingCutOff(page), []);
            await context.close();
        });
    }
});

describe('the languages', () => {
    const Cases = [
        {
            locale: 'de-DE', title: 'Jumblore-Generator', load: 'Datei laden', keys: 'd e m z s p v',
            help: '   Die Dissociated Press', summary: 'Gelesene Zeichen samt Wiederholung des Anfangs = 25',
        },
        {
            locale: 'fr-CA', title: 'Générateur Jumblore', load: 'Ouvrir un fichier', keys: 'o g m c h p v',
            help: '   La Dissociated Press', summary: 'Caractères lus, reprise du début comprise = 25',
        },
        {
            locale: 'es-419', title: 'Generador Jumblore', load: 'Abrir archivo', keys: 'a g p c s r v',
            help: '   La Dissociated Press', summary: 'Caracteres leídos, más la vuelta al inicio = 25',
        },
        {
            locale: 'it-IT', title: 'Jumblore Generator', load: 'Load file', keys: 'l g p c s r v',
            help: '   The Dissociated Press', summary: 'Characters read, plus wraparound = 25',
        },
    ];
    for (const { locale, title, load, keys, help, summary } of Cases) {
        test(`a browser in ${locale}`, async () => {
            const { context, page } = await OpenPage(browser, server.origin, { locale });
            assert.equal(await page.title(), title);
            assert.equal(await page.textContent('#btnLoad'), load);
            assert.equal(await page.$$eval('[accesskey]', (elements) =>
                elements.map((element) => element.accessKey).join(' ')), keys);
            assert.equal((await page.inputValue('#OutputMemo')).split('\n')[2], help);
            await Load(page, cat);
            await SetControls(page, { patternSize: 2, outputTarget: 60, startSeed: 1 });
            await Generate(page);
            assert.deepEqual(await Shown(page), { text: CatPattern2, status: summary });
            await context.close();
        });
    }
});

describe('opened from disk', () => {
    test('file:// runs no script, and the page says so and what to do', async () => {
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.goto(`file://${path.join(Site, 'index.html')}`);
        await page.waitForSelector('#NotStarted', { state: 'visible', timeout: 10000 });
        assert.match(await page.textContent('#NotStarted'), /^Jumblore could not start here\. Opened from disk \(file:\/\/\)/);
        await context.close();
    });

    test('served, the page starts and the note is gone', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        assert.equal(await page.$('#NotStarted'), null);
        await context.close();
    });
});

describe('nothing is kept', () => {
    test('no cookie, no storage, and nothing asked of any other place', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        const elsewhere = [];
        page.on('request', (request) => {
            const url = request.url();
            if (!url.startsWith(`${server.origin}/`) && !url.startsWith('blob:') && !url.startsWith('data:'))
                elsewhere.push(url);
        });
        await Load(page, cat);
        await Generate(page);
        const download = page.waitForEvent('download');
        await page.focus('#OutputMemo');
        await page.keyboard.press('Control+s');
        await download;
        await page.reload();
        await page.waitForSelector('html[data-ready="true"]');
        const kept = await page.evaluate(async () => ({
            cookie: document.cookie,
            localStorage: localStorage.length,
            sessionStorage: sessionStorage.length,
            databases: (await indexedDB.databases()).length,
            caches: (await caches.keys()).length,
        }));
        assert.deepEqual(kept, { cookie: '', localStorage: 0, sessionStorage: 0, databases: 0, caches: 0 });
        const state = await context.storageState();
        assert.deepEqual(state, { cookies: [], origins: [] });
        assert.deepEqual(elsewhere, []);
        // After the reload the page is as at the start.
        assert.deepEqual(await Shown(page), { text: HelpText, status: '' });
        await context.close();
    });
});
