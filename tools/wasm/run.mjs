// Runs a WASI command module (wasm32-wasi) under node as if it were a host program: its
// stdout and stderr are node's, and node exits with the module's exit status. The module
// gets no arguments beyond its name, no environment and no file system.
//   node tools/wasm/run.mjs program.wasm
import { readFile } from "node:fs/promises";
import { basename } from "node:path";
import process from "node:process";

// node prints an ExperimentalWarning for node:wasi; the report's stderr must stay empty.
process.removeAllListeners("warning");
const { WASI } = await import("node:wasi");

const file = process.argv[2];
if (!file) {
    process.stderr.write("usage: node tools/wasm/run.mjs program.wasm\n");
    process.exit(2);
}
const wasi = new WASI({ version: "preview1", args: [basename(file)], env: {}, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(file));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
