// What the command line needs of node's files (NODERAWFS) that emscripten does not do:
// - It takes its own handle on standard input by duplicating descriptor 0, which
//   emscripten does by opening the descriptor's path again; descriptor 0 has none.
//   Here it is given the system's name for it, and opening that name gives a handle on
//   the same descriptor, so that reading moves the position that the process shares
//   with whoever else reads the same standard input.
// - emscripten reads every named file at a position of its own, which a pipe or a FIFO
//   refuses: those are read where they are.
// - emscripten cuts every part of a name to 255 characters, and then opens another
//   file or none; the system refuses such a name as too long.
var StandardInputPath = '/dev/stdin';

Module['preRun'] = (Module['preRun'] || []).concat(function () {
    var createStandardStreams = FS.createStandardStreams;
    FS.createStandardStreams = function () {
        createStandardStreams.apply(this, arguments);
        FS.streams[0].path = StandardInputPath;
    };
    var open = FS.open;
    FS.open = function (path, flags, mode, fdStart) {
        if (path !== StandardInputPath) {
            if (path.split('/').some(function (part) { return Buffer.byteLength(part) > 255; }))
                throw new FS.ErrnoError(ERRNO_CODES.ENAMETOOLONG);
            var opened = open.apply(this, arguments);
            if (!FS.isFile(opened.node.mode))
                opened.seekable = false;
            return opened;
        }
        var fd = fdStart != null ? FS.nextfd(fdStart) : FS.nextfd();
        var stream = {
            fd: fd, nfd: 0, position: 0, path: path, flags: flags, seekable: false,
            node: { mode: FS.stat(path).mode, node_ops: FS, path: path },
        };
        FS.streams[fd] = stream;
        return stream;
    };
    var close = FS.close;
    FS.close = function (stream) {
        // Descriptor 0 stays the process's.
        if (stream.path === StandardInputPath && stream.nfd === 0) {
            FS.closeStream(stream.fd);
            return;
        }
        return close.apply(this, arguments);
    };
});
