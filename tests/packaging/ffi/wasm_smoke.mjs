// The library's WebAssembly module from JavaScript, as a web page or node program uses it:
// every call by its plain C name. Parses two numbers, multiplies them, formats the product,
// and checks the text, the end of the parse and the error state.
//   node wasm_smoke.mjs real10.wasm
import { readFile } from "node:fs/promises";
import process from "node:process";

process.removeAllListeners("warning");
const { WASI } = await import("node:wasi");

const wasi = new WASI({ version: "preview1", args: [], env: {}, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(process.argv[2]));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
wasi.initialize(instance);
const lib = instance.exports;

// Scratch space of our own: one fresh page past everything the module uses.
const base = lib.memory.grow(1) * 65536;
const bytes = () => new Uint8Array(lib.memory.buffer);
function text(at, s) {
    bytes().set(new TextEncoder().encode(s + "\0"), at);
    return at;
}
const a = base, b = base + 16, product = base + 32, input = base + 64, other = base + 96;
const hex = (at, n) => Array.from(bytes().subarray(at, at + n), (v) => v.toString(16).padStart(2, "0")).join(" ");
function cString(at) {
    const m = bytes();
    let end = at;
    while (m[end]) end++;
    return new TextDecoder().decode(m.subarray(at, end));
}

lib.init_constants();
bytes()[lib.g_fix.value] = 0xff;
const end = lib.real_parse(text(input, "1.5 rest"), a);
lib.real_parse(text(other, "-2.25e1"), b);
lib.real_mul(a, b, product);
lib.real_format(product);

const checks = [
    ["parse consumed", end - input, 3],
    ["1.5 as bytes", hex(a, 10), "00 00 00 00 00 00 00 40 00 40"],
    ["display of 1.5 * -22.5", cString(lib.g_display.value), "               -33.75"],
    ["g_error", bytes()[lib.g_error.value], 0],
];
let failed = 0;
for (const [name, got, want] of checks) {
    if (got !== want) {
        console.log(`${name}: got ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
        failed++;
    }
}
process.exitCode = failed ? 1 : 0;
