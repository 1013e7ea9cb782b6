// The generator's side of the page, in a worker of its own: it holds the one
// GeneratorState for the life of the page and reads the chosen file through WORKERFS,
// which hands the reader a slice of the file at a time as it asks for it, so that a
// file of any size is never loaded whole. The page sends the window's two commands;
// each answer says what the generator returned or raised.
'use strict';

importScripts('engine.js');

// Each chosen file gets a folder of its own, so that choosing the same name again
// never meets the file before it.
const Samples = '/samples';
let engine = null;
let loads = 0;
let current = null;
const queue = [];

JumbloreEngine().then((module) => {
    engine = module;
    engine.FS.mkdir(Samples);
    TranslateBrowserErrors(engine);
    for (const message of queue.splice(0))
        Handle(message);
});

// The reader asks for a block at a time; the browser answers each read of a slice
// through its file service, which costs far more than the copy. So the slices are
// larger than the blocks, and the blocks are served from the last one.
const SliceSize = 32 * 1024 * 1024;

// What the browser throws where a system read would fail: a file gone since it was
// chosen, or one changed or no longer readable. The reader words these as it words
// the system's own errors.
function TranslateBrowserErrors(module) {
    const streamOps = module.WORKERFS.stream_ops;
    // emscripten's own numbers for them (its errno.h).
    const Errno = { ENOENT: 44, EACCES: 2, EIO: 29 };
    const reader = new FileReaderSync();
    let slice = { contents: null, start: 0, bytes: new Uint8Array(0) };
    streamOps.read = function (stream, buffer, offset, length, position) {
        const node = stream.node;
        if (position >= node.size)
            return 0;
        const wanted = Math.min(length, node.size - position);
        if (slice.contents !== node.contents || position < slice.start
            || position + wanted > slice.start + slice.bytes.length) {
            let bytes;
            try {
                const end = Math.min(node.size, position + Math.max(length, SliceSize));
                bytes = new Uint8Array(reader.readAsArrayBuffer(node.contents.slice(position, end)));
            } catch (error) {
                const errno = error && error.name === 'NotFoundError' ? Errno.ENOENT
                    : error && (error.name === 'NotReadableError' || error.name === 'SecurityError')
                        ? Errno.EACCES
                        : Errno.EIO;
                throw new module.FS.ErrnoError(errno);
            }
            slice = { contents: node.contents, start: position, bytes };
        }
        const from = position - slice.start;
        const count = Math.min(wanted, slice.bytes.length - from);
        buffer.set(slice.bytes.subarray(from, from + count), offset);
        return count;
    };
}

self.onmessage = (event) => {
    if (engine === null)
        queue.push(event.data);
    else
        Handle(event.data);
};

function Handle(message) {
    if (message.command === 'open')
        Open(message);
    else if (message.command === 'generate')
        Generate(message);
}

function Failure(request) {
    return {
        request,
        failed: true,
        message: engine.UTF8ToString(engine._jumblore_message()),
        code: engine._jumblore_code(),
    };
}

// A folder that was dropped is opened as a folder, which the reader refuses as the
// window's does.
function Open({ request, file, name, folder }) {
    const FS = engine.FS;
    loads += 1;
    const place = { folder: `${Samples}/${loads}`, mounted: !folder, inner: null };
    FS.mkdir(place.folder);
    let path;
    if (folder) {
        place.inner = path = `${place.folder}/${name}`;
        FS.mkdir(path);
    } else {
        FS.mount(engine.WORKERFS, { files: [file] }, place.folder);
        path = `${place.folder}/${file.name}`;
    }
    const failed = engine.ccall('jumblore_open', 'number', ['string'], [path]) !== 0;
    // Opening has closed the stream on the file before, whether it failed or not.
    if (current !== null)
        Remove(current);
    current = place;
    self.postMessage(failed ? Failure(request) : { request, failed: false });
}

function Remove(place) {
    const FS = engine.FS;
    if (place.mounted)
        FS.unmount(place.folder);
    if (place.inner !== null)
        FS.rmdir(place.inner);
    FS.rmdir(place.folder);
}

function Generate({ request, patternSize, outputTarget, startSeed, verse }) {
    const failed =
        engine._jumblore_generate(patternSize, outputTarget, startSeed, verse ? 1 : 0) !== 0;
    if (failed) {
        self.postMessage(Failure(request));
        return;
    }
    const start = engine._jumblore_text();
    const length = engine._jumblore_text_length();
    const units = new Uint16Array(engine.HEAPU8.buffer, start, length);
    let text = '';
    for (let at = 0; at < units.length; at += 4096)
        text += String.fromCharCode(...units.subarray(at, at + 4096));
    self.postMessage({
        request,
        failed: false,
        // The text area shows every CR LF as one line break.
        text: text.replaceAll('\r\n', '\n'),
        summary: engine.UTF8ToString(engine._jumblore_summary()),
    });
}
