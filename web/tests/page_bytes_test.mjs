// The page's text and status line, byte for byte the window's: the worked examples,
// the samples, reading on and starting afresh, text that is not UTF-8, a dropped file
// and Save Text As, each set through the page's own controls.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { Samples as SampleRuns } from './expected_samples.mjs';
import {
    Answered, Generate, Load, OpenPage, Samples, SetControls, Serve, Shown, Site, StartBrowser,
    TempFolder, WaitForAnswer,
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

function Fixture(name, bytes) {
    const file = path.join(folder, name);
    fs.writeFileSync(file, Buffer.from(bytes, 'latin1'));
    return file;
}

const Cat = 'the cat sat on the mat';
const Blanks50 = ' '.repeat(50);

// Each case: the sample's bytes (as Latin-1 characters, one per byte), the controls,
// and what the text area and the status line then show.
const WorkedExamples = [
    {
        name: 'prose, pattern 2, 60 characters, seed 1',
        bytes: Cat, patternSize: 2, outputTarget: 60, startSeed: 1, verse: false,
        text: '\nthe cat the cat the mat the cat on the cat the cat \non the ca',
        status: 'Characters read, plus wraparound = 25',
    },
    {
        name: 'verse, pattern 4, 120 characters, seed 1000',
        bytes: Cat, patternSize: 4, outputTarget: 120, startSeed: 1000, verse: true,
        text: '\n the mat the mat the cat sat on the mat the mat the \n'
            + '     mat the cat sat on the mat the mat the cat sat on \n'
            + '     the cat sat on the ',
        status: 'Characters read, plus wraparound = 27',
    },
    {
        name: 'verse with line marks',
        bytes: 'a|b|c|d|a|b|c|e|', patternSize: 2, outputTarget: 70, startSeed: 7, verse: true,
        text: `\n${[' a|b', 'c', 'e', ' a', 'b', 'c', 'e', ' a', 'b', 'c', 'd', 'a', 'b', 'c', 'e',
            ' a', 'b', 'c', 'd', 'a', 'b', 'c', 'e', ' ', '     a', 'b', 'c', 'd', 'a', 'b', 'c', 'd',
            'a'].join('\n')}\n`,
        status: 'Characters read, plus wraparound = 19',
    },
    {
        name: 'the defaults: pattern 4, 300 characters, seed 1000, prose',
        bytes: Cat,
        text: '\nthe mat the mat the cat sat on the mat the mat the \n'
            + 'mat the cat sat on the mat the mat the cat sat on \n'
            + 'the cat sat on the cat sat on the cat sat on the \n'
            + 'cat sat on the mat the mat the cat sat on the cat \n'
            + 'sat on the cat sat on the mat the cat sat on the mat \n'
            + 'the mat the cat sat on the mat the mat the cat \n',
        status: 'Characters read, plus wraparound = 27',
    },
    {
        name: 'pattern 8 and 20 characters: twelve chosen',
        bytes: Cat, patternSize: 8, outputTarget: 20,
        text: '\nthe cat sat on the m',
        status: 'Characters read, plus wraparound = 31',
    },
    {
        name: 'every pattern with one occurrence',
        bytes: 'abac', patternSize: 2, outputTarget: 30, startSeed: 5,
        text: '\nabac abac abac abac abac abac ',
        status: 'Characters read, plus wraparound = 7',
    },
    {
        name: 'a pattern with two followers',
        bytes: 'abab', patternSize: 2, outputTarget: 20, startSeed: 1000,
        text: '\nababab abab ababab a',
        status: 'Characters read, plus wraparound = 7',
    },
    {
        name: 'an empty file',
        bytes: '',
        text: `\n${`${Blanks50}\n`.repeat(6)}`,
        status: 'Characters read, plus wraparound = 5',
    },
    {
        name: 'tabs, runs of blanks and CR LF line ends read as single blanks',
        bytes: 'the\t cat\r\nsat\r\non\tthe  mat\r\n', patternSize: 2, outputTarget: 60, startSeed: 3,
        verse: true,
        text: '\n the cat sat on the mat sat on the mat on the mat on \n     the cat ',
        status: 'Characters read, plus wraparound = 25',
    },
    {
        name: 'Windows-1252 bytes shown as their characters, UTF-8 as its own',
        bytes: 'caf\xe9 cr\xe8me \x93br\xfbl\xe9e\x94 \x80 5, na\xc3\xafve',
        patternSize: 3, outputTarget: 120, startSeed: 9,
        text: '\ncafé crème “brûlée” € 5, naïve café crème “brûlée” \n'
            + '€ 5, naïve café crème “brûlée” € 5, naïve café \n'
            + 'crème “brûlée” € 5,',
        status: 'Characters read, plus wraparound = 35',
    },
];

describe('the worked examples', () => {
    for (const example of WorkedExamples) {
        test(example.name, async () => {
            const { context, page, errors } = await OpenPage(browser, server.origin);
            const file = Fixture(`example ${WorkedExamples.indexOf(example)}.txt`, example.bytes);
            await Load(page, file);
            await SetControls(page, example);
            await Generate(page);
            assert.deepEqual(await Shown(page), { text: example.text, status: example.status });
            assert.deepEqual(errors, []);
            await context.close();
        });
    }
});

describe('the samples', () => {
    for (const run of SampleRuns) {
        const style = run.verse ? 'verse' : 'prose';
        test(`${run.file}, pattern ${run.patternSize}, ${run.outputTarget} characters, seed ${run.startSeed}, ${style}`, async () => {
            const { context, page, errors } = await OpenPage(browser, server.origin);
            await Load(page, path.join(Samples, run.file));
            assert.equal((await Shown(page)).status, run.file);
            await SetControls(page, run);
            await Generate(page);
            assert.deepEqual(await Shown(page), { text: run.text, status: run.status });
            assert.deepEqual(errors, []);
            await context.close();
        });
    }
});

describe('reading through the file', () => {
    test('each Generate reads on; a new Load of the same file starts afresh', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        await Load(page, path.join(Samples, 'genesis-chapter-1.txt'));
        await SetControls(page, { patternSize: 5, outputTarget: 60, startSeed: 42 });
        const first = {
            text: '\nThe First day. And God called Genesis. Chapter 1. \n(King Jame',
            status: 'Characters read, plus wraparound = 2997',
        };
        await Generate(page);
        assert.deepEqual(await Shown(page), first);
        await Generate(page);
        assert.deepEqual(await Shown(page), {
            text: '\non the earth, and to every beast of all the image \nof God saw',
            status: 'Characters read, plus wraparound = 1181',
        });
        // At the end: a blank and the wraparound of blanks, and only blanks produced.
        await Generate(page);
        assert.deepEqual(await Shown(page), {
            text: `\n${Blanks50}\n${' '.repeat(10)}`,
            status: 'Characters read, plus wraparound = 6',
        });
        await Load(page, path.join(Samples, 'genesis-chapter-1.txt'));
        assert.equal((await Shown(page)).status, 'genesis-chapter-1.txt');
        await Generate(page);
        assert.deepEqual(await Shown(page), first);
        await context.close();
    });

    test('nothing after a Ctrl-Z is ever read', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        await Load(page, Fixture('ctrl-z.txt', 'the cat\x1asat on the mat'));
        await SetControls(page, { patternSize: 2, outputTarget: 40, startSeed: 5 });
        await Generate(page);
        assert.deepEqual(await Shown(page), {
            text: '\nthe cat the cat the cat the cat the cat ',
            status: 'Characters read, plus wraparound = 10',
        });
        await Generate(page);
        assert.deepEqual(await Shown(page), {
            text: `\n${' '.repeat(40)}`,
            status: 'Characters read, plus wraparound = 3',
        });
        await context.close();
    });
});

// A file dragged onto the page, as the browser hands it over.
async function Drop(page, name, bytes, target = '#OutputMemo') {
    const before = await Answered(page);
    const transfer = await page.evaluateHandle(({ name: fileName, bytes: latin1 }) => {
        const data = new DataTransfer();
        const octets = Uint8Array.from(latin1, (c) => c.charCodeAt(0));
        data.items.add(new File([octets], fileName, { type: 'text/plain' }));
        return data;
    }, { name, bytes });
    await page.dispatchEvent(target, 'dragenter', { dataTransfer: transfer });
    await page.dispatchEvent(target, 'dragover', { dataTransfer: transfer });
    await page.dispatchEvent(target, 'drop', { dataTransfer: transfer });
    await WaitForAnswer(page, before);
}

describe('a file dropped on the page', () => {
    for (const target of ['#OutputMemo', '#RadioGroup1', '#StatusBar1']) {
        test(`is loaded as if chosen, dropped on ${target}`, async () => {
            const { context, page } = await OpenPage(browser, server.origin);
            await Drop(page, 'dropped cat.txt', Cat, target);
            assert.equal((await Shown(page)).status, 'dropped cat.txt');
            await SetControls(page, { patternSize: 2, outputTarget: 60, startSeed: 1 });
            await Generate(page);
            assert.deepEqual(await Shown(page), {
                text: '\nthe cat the cat the mat the cat on the cat the cat \non the ca',
                status: 'Characters read, plus wraparound = 25',
            });
            await context.close();
        });
    }
});

describe('Save Text As', () => {
    // What the text area shows, as UTF-8, with the line ends of the browser's system.
    const Cases = [
        { name: 'on Linux, LF line ends', platform: 'Linux x86_64', lineEnd: '\n' },
        { name: 'on Windows, CR LF line ends', platform: 'Win32', lineEnd: '\r\n' },
        { name: 'on macOS, LF line ends', platform: 'MacIntel', lineEnd: '\n' },
    ];
    for (const { name, platform, lineEnd } of Cases) {
        test(name, async () => {
            const { context, page, errors } = await OpenPage(browser, server.origin, { platform });
            await Load(page, Fixture('latin for saving.txt', 'caf\xe9 cr\xe8me \x93br\xfbl\xe9e\x94 \x80 5, na\xc3\xafve'));
            await SetControls(page, { patternSize: 3, outputTarget: 120, startSeed: 9 });
            await Generate(page);
            // The user's own edit is saved too.
            await page.focus('#OutputMemo');
            await page.keyboard.press('Control+End');
            await page.keyboard.type(' ok');
            const download = page.waitForEvent('download');
            await page.keyboard.press('Control+s');
            const saved = await download;
            assert.equal(saved.suggestedFilename(), 'jumblore.txt');
            const bytes = fs.readFileSync(await saved.path());
            const expected = ['', 'café crème “brûlée” € 5, naïve café crème “brûlée” ',
                '€ 5, naïve café crème “brûlée” € 5, naïve café ', 'crème “brûlée” € 5, ok']
                .join(lineEnd);
            assert.equal(bytes.toString('hex'), Buffer.from(expected, 'utf8').toString('hex'));
            assert.deepEqual(errors, []);
            await context.close();
        });
    }

    test('from the text area\'s menu, the help text as it is shown', async () => {
        const { context, page } = await OpenPage(browser, server.origin);
        await page.click('#OutputMemo', { button: 'right' });
        const download = page.waitForEvent('download');
        await page.click('#OutputMemoMenu [data-action="save"]');
        const saved = await download;
        assert.equal(saved.suggestedFilename(), 'jumblore.txt');
        const text = fs.readFileSync(await saved.path(), 'utf8');
        assert.equal(text.length, 627 - 13);
        assert.ok(text.startsWith('         Jumblore\n         --------\n   The Dissociated Press\n'));
        assert.ok(text.endsWith('\n4 - is understandable\n8 - is most like the input text'));
        await context.close();
    });
});
