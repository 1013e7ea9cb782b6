// What every test of the page needs: the site served on 127.0.0.1 by a server of the
// test's own, Debian's Chromium driven by playwright-core (no browser of its own), and
// the page's controls worked as a user works them.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(path.join(process.env.JUMBLORE_NODE_MODULES ?? '.', 'tests.js'));
const { chromium } = require('playwright-core');

export const Site = process.env.JUMBLORE_SITE;
export const Samples = process.env.JUMBLORE_SAMPLES;

const Types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
};

// Serves the site as any static host would; `requests` keeps every path asked for.
export function Serve(folder) {
    const requests = [];
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        requests.push(url.pathname);
        const name = url.pathname === '/' ? 'index.html' : url.pathname.slice(1);
        const file = path.join(folder, name);
        if (request.method !== 'GET' || name.includes('..') || !fs.existsSync(file)
            || !fs.statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {
            'Content-Type': Types[path.extname(file)] ?? 'application/octet-stream',
            'Cache-Control': 'no-store',
        });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            resolve({
                origin: `http://127.0.0.1:${server.address().port}`,
                requests,
                close: () => new Promise((done) => server.close(done)),
            });
        });
    });
}

// Debian's Chromium, or the one named by JUMBLORE_CHROMIUM, found on PATH otherwise.
function ChromiumPath() {
    if (process.env.JUMBLORE_CHROMIUM)
        return process.env.JUMBLORE_CHROMIUM;
    for (const folder of (process.env.PATH ?? '').split(':')) {
        const candidate = path.join(folder, 'chromium');
        if (fs.existsSync(candidate))
            return candidate;
    }
    throw new Error('chromium is not on PATH (apt-get install chromium)');
}

// A browser with nothing of its own: playwright starts it on a fresh, empty profile
// of its own (--user-data-dir) and removes it after; no network of its own; the
// sandbox off only for root, whom Chromium refuses it.
export async function StartBrowser() {
    return chromium.launch({
        executablePath: ChromiumPath(),
        headless: true,
        chromiumSandbox: process.getuid?.() !== 0,
        args: ['--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
}

// Opens the page as a new user would: in `locale`, at `viewport` CSS pixels and
// `scale` device pixels to each, on `platform` when given (navigator.platform), in a
// context of its own. The page's script errors are collected in `errors`.
export async function OpenPage(browser, origin, {
    locale = 'en-US', viewport = { width: 800, height: 600 }, scale = 1, platform = null,
} = {}) {
    const context = await browser.newContext({
        locale, viewport, deviceScaleFactor: scale, acceptDownloads: true,
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error')
            errors.push(message.text());
    });
    if (platform !== null) {
        await page.addInitScript((value) => {
            Object.defineProperty(Navigator.prototype, 'platform', { get: () => value });
            Object.defineProperty(Navigator.prototype, 'userAgentData', { get: () => undefined });
        }, platform);
    }
    await page.goto(`${origin}/`);
    await page.waitForSelector('html[data-ready="true"]');
    return { context, page, errors };
}

// An access key, as a keyboard sends it (Alt and the letter on Linux and Windows);
// playwright's own key presses leave out the letter's text that the browser matches.
export async function PressAccessKey(context, page, letter) {
    const session = await context.newCDPSession(page);
    const key = {
        modifiers: 1, key: letter, code: `Key${letter.toUpperCase()}`,
        windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0),
    };
    await session.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key, text: letter, unmodifiedText: letter });
    await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    await session.detach();
}

export async function Answered(page) {
    return Number(await page.getAttribute('html', 'data-answered'));
}

// Waits until the page has carried out one more command than `before`.
export async function WaitForAnswer(page, before, timeout = 30000) {
    await page.waitForFunction((count) => Number(document.documentElement.dataset.answered) > count,
        before, { timeout });
}

// Load: the file chosen in the file picker, as a user chooses it.
export async function Load(page, file) {
    const before = await Answered(page);
    const chooser = page.waitForEvent('filechooser');
    await page.click('#btnLoad');
    await (await chooser).setFiles(file);
    await WaitForAnswer(page, before);
}

// The four controls, set as a user sets them: typed into the spin boxes, the style
// clicked.
export async function SetControls(page, { patternSize, outputTarget, startSeed, verse }) {
    for (const [id, value] of [['PatternLength', patternSize], ['CharacterLength', outputTarget],
        ['SeedValue', startSeed]]) {
        if (value === undefined)
            continue;
        await page.click(`#${id}`, { clickCount: 3 });
        await page.keyboard.type(String(value));
        await page.keyboard.press('Tab');
    }
    if (verse !== undefined)
        await page.click(verse ? '#RadioVerse' : '#RadioProse');
}

export async function Generate(page, timeout = 30000) {
    const before = await Answered(page);
    await page.click('#btnGenerate');
    await WaitForAnswer(page, before, timeout);
}

export async function Shown(page) {
    return {
        text: await page.inputValue('#OutputMemo'),
        status: await page.textContent('#SimpleText'),
    };
}

// The error dialog on the screen: its caption and its text.
export async function ErrorShown(page) {
    const open = await page.evaluate(() => document.getElementById('ErrorDialog').open);
    if (!open)
        return null;
    return {
        title: await page.textContent('#ErrorTitle'),
        text: await page.textContent('#ErrorText'),
    };
}

export function TempFolder() {
    // A space in the path, as a user's folder may have.
    return fs.mkdtempSync(path.join(os.tmpdir(), 'jumblore web '));
}
