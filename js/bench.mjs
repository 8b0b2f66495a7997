// Wall time per call of the package against the same operation on JavaScript numbers, in
// node: mul, div, sin and pow, one run each, ns per call and the ratio.
//   node js/bench.mjs [PACKAGE_FOLDER]     (build/wasm/js/package by default)
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import process from "node:process";

const folder = resolve(process.argv[2] ?? "build/wasm/js/package");
const { init, Real } = await import(pathToFileURL(`${folder}/index.js`).href);
await init();

const N = 200000;
const xs = Array.from({ length: 64 }, (_, i) => 1.25 + i / 7);
const reals = xs.map((x) => Real.fromNumber(x));

// ns per call of body(i) over N calls, after a warm-up of N/10.
function time(body) {
    for (let i = 0; i < N / 10; i++) body(i);
    const t0 = process.hrtime.bigint();
    for (let i = 0; i < N; i++) body(i);
    return Number(process.hrtime.bigint() - t0) / N;
}

let sink = 0;
const cases = [
    ["mul", (i) => reals[i & 63].mul(reals[(i + 1) & 63]), (i) => { sink += xs[i & 63] * xs[(i + 1) & 63]; }],
    ["div", (i) => reals[i & 63].div(reals[(i + 1) & 63]), (i) => { sink += xs[i & 63] / xs[(i + 1) & 63]; }],
    ["sin", (i) => reals[i & 63].sin(), (i) => { sink += Math.sin(xs[i & 63]); }],
    ["pow", (i) => reals[i & 63].pow(reals[(i + 1) & 63]), (i) => { sink += xs[i & 63] ** xs[(i + 1) & 63]; }],
];
console.log(`node ${process.version}, ${N} calls each`);
console.log("op      Real ns   number ns   ratio");
for (const [name, real, number] of cases) {
    const r = time(real), n = time(number);
    console.log(`${name.padEnd(5)} ${r.toFixed(0).padStart(9)} ${n.toFixed(1).padStart(11)} ${(r / n).toFixed(0).padStart(7)}`);
}
if (sink === 42) console.log(""); // keeps the number loops from being dropped
