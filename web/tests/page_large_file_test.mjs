// A sample of several gigabytes, almost all of it a hole of zeros (which read as
// blanks, merged into one): the page reads it through to its end in one Generate, a
// slice at a time (no browser holds 5 GiB in one piece), and the next Generate finds
// its end.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { Generate, Load, OpenPage, SetControls, Serve, Shown, Site, StartBrowser, TempFolder }
    from './harness.mjs';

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

// Past 4 GiB, so that no position of the file fits in 32 bits.
const HoleEnd = 5 * 1024 ** 3;

test('a sparse file of 5 GiB is read through, a slice at a time', async () => {
    const file = path.join(folder, 'sparse sample.txt');
    const descriptor = fs.openSync(file, 'w');
    fs.writeSync(descriptor, 'the cat sat on the mat');
    fs.writeSync(descriptor, 'END OF THE SPARSE FILE', HoleEnd);
    fs.closeSync(descriptor);
    assert.equal(fs.statSync(file).size, HoleEnd + 22);

    const { context, page, errors } = await OpenPage(browser, server.origin);
    await Load(page, file);
    await SetControls(page, { patternSize: 4, outputTarget: 40, startSeed: 1000 });
    await Generate(page, 240000);
    assert.deepEqual(await Shown(page), {
        text: '\nthe mat END OF THE SPARSE FILE the mat E',
        status: 'Characters read, plus wraparound = 50',
    });
    await Generate(page);
    assert.deepEqual(await Shown(page), {
        text: `\n${' '.repeat(40)}`,
        status: 'Characters read, plus wraparound = 5',
    });
    assert.deepEqual(errors, []);
    await context.close();
});
