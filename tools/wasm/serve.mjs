// A static HTTP server for one folder on the loopback address, for pages that load
// WebAssembly (browsers fetch no .wasm from file:// pages). Only GET and HEAD, only files
// inside the folder; .wasm goes out as application/wasm.
//   node tools/wasm/serve.mjs build/wasm/calc-web [port]      (port 8000 by default, 0 any)
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";
import process from "node:process";

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
};

// Starts serving folder on 127.0.0.1; resolves to the server once it listens
// (server.address().port is the port).
export function serve(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        if (request.method !== "GET" && request.method !== "HEAD") {
            response.writeHead(405, { Allow: "GET, HEAD" }).end();
            return;
        }
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        } catch {
            response.writeHead(400).end();
            return;
        }
        if (path.endsWith("/")) path += "index.html";
        const file = resolve(join(root, path));
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, {
                "Content-Type": TYPES[extname(file)] ?? "application/octet-stream",
                "Content-Length": body.length,
                "Cache-Control": "no-cache",
            });
            response.end(request.method === "HEAD" ? undefined : body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((done, fail) => {
        server.once("error", fail);
        server.listen(port, "127.0.0.1", () => done(server));
    });
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
    const [folder, port = "8000"] = process.argv.slice(2);
    if (!folder) {
        process.stderr.write("usage: node tools/wasm/serve.mjs FOLDER [PORT]\n");
        process.exit(2);
    }
    const server = await serve(folder, Number(port));
    console.log(`serving ${resolve(folder)} at http://127.0.0.1:${server.address().port}/`);
}
