// The calculator page in headless chromium, pressed as a person would: keypad clicks, the
// keyboard and the word field; every check reads the display or the stack back from the
// page. Ends with a screenshot of the page (calculator.png in the artifact folder).
//   node tests/web/calc_page.mjs SITE_FOLDER ARTIFACT_FOLDER
// Needs Debian's chromium (REAL10_CHROMIUM overrides /usr/bin/chromium) and puppeteer-core
// from this folder's package-lock.json: scripts/need chromium; npm ci --prefix tests/web
import { mkdir } from "node:fs/promises";
import { join, relative, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import process from "node:process";
import { launchChromium } from "../../tools/wasm/chromium.mjs";
import { serve } from "../../tools/wasm/serve.mjs";

const [site, artifacts] = process.argv.slice(2).map((p) => p && resolve(p));
if (!site || !artifacts) {
    console.error("usage: node tests/web/calc_page.mjs SITE_FOLDER ARTIFACT_FOLDER");
    process.exit(2);
}
// A hang fails in seconds: every wait below has its own 5 s limit, and the whole run 50 s.
const browser = await launchChromium(() => import("puppeteer-core"),
    { name: "calc_page", install: "npm ci --prefix tests/web", seconds: 50 });
const server = await serve(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const page = await browser.newPage();
page.setDefaultTimeout(5000);
const problems = [];
page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
page.on("console", (m) => m.type() === "error" && problems.push(`console: ${m.text()}`));
page.on("requestfailed", (r) => problems.push(`request failed: ${r.url()}`));
await page.setViewport({ width: 1240, height: 800 });
await page.goto(url);
await page.waitForSelector("body[data-ready=yes]");

const text = (id) => page.$eval(`#${id}`, (e) => e.textContent);
const display = () => text("display");
const click = async (...words) => {
    for (const w of words) await page.click(`button[data-word=${JSON.stringify(w)}]`);
};
const type = (keys) => page.keyboard.type(keys);
const key = (name) => page.keyboard.press(name);
async function words(line) {
    await page.click("#line");
    await type(line);
    await key("Enter");
}
// The display's number: "1.5-3" is 1.5e-3, "6.02+23" is 6.02e23.
function value(shown) {
    const m = /^\s*(-?[0-9]*\.?[0-9]*)([+-][0-9]+)?\s*$/.exec(shown);
    if (!m || !/[0-9]/.test(m[1])) return NaN;
    return Number(m[1]) * 10 ** Number(m[2] ?? 0);
}

let passed = 0;
const failures = [];
async function check(name, body) {
    await click("clear", "all", "rad", "digits", "0", "0"); // each check starts afresh
    await page.click(".lcd");
    try {
        await body();
        passed++;
    } catch (error) {
        failures.push(`${name}: ${error.message}`);
    }
}
function expect(what, got, want) {
    if (got !== want) throw new Error(`${what}: got ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
}
function near(what, shown, want, relative) {
    const got = value(shown);
    if (!(Math.abs(got - want) <= relative * Math.abs(want)))
        throw new Error(`${what}: shows ${JSON.stringify(shown)}, want ${want} within ${relative}`);
}

await check("every key is a word of the engine", async () => {
    const unknown = await page.evaluate(async () => {
        const { Engine, UNKNOWN } = await import("./engine.js");
        const engine = await Engine.load("calc.wasm");
        const bad = [];
        for (const b of document.querySelectorAll("button[data-word]")) {
            const w = b.dataset.word;
            if (/^([0-9.]|eex|bksp)$/.test(w)) continue; // entry keys
            const word = b.title.endsWith(" n") ? `${w} 1` : w;
            if (engine.word(word) === UNKNOWN) bad.push(word);
        }
        return bad;
    });
    expect("words the engine does not know", unknown.join(", "), "");
});

await check("the display is 21 characters wide, right-aligned", async () => {
    await click("4", "2");
    expect("entry", await display(), "42".padStart(21));
    await click("enter");
    expect("X after ENTER", await display(), "42".padStart(21));
    expect("Y after ENTER", await text("reg-y"), "42".padStart(21));
});

await check("keypad: 2 ENTER 3 + is 5, LAST X 3", async () => {
    await click("2", "enter", "3", "+");
    expect("X", (await display()).trim(), "5");
    expect("LAST X", (await text("reg-lastx")).trim(), "3");
    expect("Y", (await text("reg-y")).trim(), "0");
});

await check("keyboard: 12 Enter 4 / is 3; Backspace edits the entry; Esc clears X", async () => {
    await page.click(".lcd");
    await type("12");
    await key("Enter");
    await type("4/");
    expect("12 / 4", (await display()).trim(), "3");
    await type("987");
    await key("Backspace");
    expect("entry after Backspace", (await display()).trim(), "98");
    await key("Escape");
    expect("after Esc", (await display()).trim(), "0");
    expect("Y kept", (await text("reg-y")).trim(), "3");
});

await check("keys and keyboard: 1 EEX 5 CHS, * - + ^", async () => {
    await click("1", "eex", "5", "chs", "enter");
    near("1 EEX 5 CHS", await display(), 1e-5, 1e-18);
    await type("3*2-2^");
    near("(1e-5 * 3 - 2)^2", await display(), (3e-5 - 2) ** 2, 1e-15);
    await type("2.5e3");
    await key("Enter");
    expect("e as EEX while typing", (await display()).trim(), "2500");
});

await check("degrees: 9 sin cos tan atan acos asin gives 9 back; radians differ", async () => {
    await click("deg");
    expect("annunciator", await text("angle"), "DEG");
    await click("9", "sin", "cos", "tan", "atan", "acos", "asin");
    near("round trip", await display(), 9, 1e-12);
    await click("digits", "1", "2");
    expect("round trip to 12 digits", (await display()).trim(), "9");
    await click("digits", "0", "0");
    await click("3", "0", "sin");
    near("sin 30 degrees", await display(), 0.5, 1e-18);
    await click("rad", "3", "0", "sin");
    expect("annunciator", await text("angle"), "RAD");
    near("sin 30 radians", await display(), Math.sin(30), 1e-14);
    await click("grad", "1", "0", "0", "sin");
    near("sin 100 grads", await display(), 1, 1e-18);
    await click("rad");
});

await check("a range error shows Error, keeps the stack, and the next key recovers", async () => {
    await click("6", "enter", "0", "1/x");
    expect("after 1/x of 0", (await display()).trim(), "Error");
    expect("Y unchanged", (await text("reg-y")).trim(), "6");
    await click("7");
    expect("next key", (await display()).trim(), "7");
    await words("0 ln");
    expect("ln 0 from the word field", (await display()).trim(), "Error");
    await click("pi");
    near("pi after Error", await display(), Math.PI, 1e-18);
});

await check("FIX, SCI, ALL and DIGITS prompt for their digits", async () => {
    await click("pi", "fix");
    expect("prompt", await text("prompt"), "FIX _");
    await click("4");
    expect("annunciator", await text("notation"), "FIX 4");
    expect("pi in fix 4", (await display()).trim(), Math.PI.toFixed(4));
    await click("sci", "3");
    expect("annunciator", await text("notation"), "SCI 3");
    expect("pi in sci 3", (await display()).trim(), "3.142+0");
    await click("fix", "enter");
    expect("ENTER cancels an empty prompt", await text("prompt"), "");
    expect("and keeps the mode", await text("notation"), "SCI 3");
    await click("digits", "1", "enter");
    expect("ENTER ends a prompt early", await text("digits"), "DIGITS 1");
    expect("pi to 1 digit in sci 3", (await display()).trim(), "3.000+0");
    await click("all", "digits", "0");
    expect("two-digit prompt", await text("prompt"), "DIGITS 0_");
    await click("5");
    expect("annunciator", await text("digits"), "DIGITS 5");
    expect("pi to 5 digits", (await display()).trim(), Math.PI.toPrecision(5));
    await click("digits", "0", "0");
    expect("annunciator cleared", await text("digits"), "");
    near("pi again", await display(), Math.PI, 1e-18);
});

await check("STO and RCL take a register digit; the memories are shown", async () => {
    await click("7", "sto", "3", "clx");
    expect("memory 3", await page.$eval("#memories li:nth-child(4) output", (e) => e.textContent), "7");
    await click("rcl", "3");
    expect("RCL 3", (await display()).trim(), "7");
    await click("sto+", "3", "rcl", "3");
    expect("STO+ 3", (await display()).trim(), "14");
});

await check("the stack: T Z Y X, roll down, x<>y, drop", async () => {
    await click("1", "enter", "2", "enter", "3", "enter", "4");
    const stack = async () => [
        ...(await Promise.all(["reg-t", "reg-z", "reg-y"].map(text))), await display(),
    ].map((s) => s.trim()).join(" ");
    expect("T Z Y X", await stack(), "1 2 3 4");
    await click("rdn");
    expect("after R↓", await stack(), "4 1 2 3");
    await click("x<>y");
    expect("after x⇄y", await stack(), "4 1 3 2");
    await click("drop");
    expect("after DROP", await stack(), "4 4 1 3");
});

await check("word field: a line of words; an unknown word stops it and is named", async () => {
    await words("2 3 * 1 +");
    expect("2 3 * 1 +", (await display()).trim(), "7");
    await words("5 frob 6");
    expect("the words before ran", (await display()).trim(), "5");
    const message = await text("message");
    if (!message.includes("frob")) throw new Error(`message ${JSON.stringify(message)} names no frob`);
});

await check("a letter typed at the keys starts a word in the word field", async () => {
    await page.click(".lcd"); // out of the field, back to the keys
    await type("16");
    await type("sqrt"); // a letter moves to the word field
    await key("Enter");
    expect("16 then the word sqrt", (await display()).trim(), "4");
    await key("ArrowUp"); // the field keeps its lines
    await key("Enter");
    expect("sqrt once more", (await display()).trim(), "2");
});

await check("the server: application/wasm, nothing outside its folder", async () => {
    const wasm = await fetch(`${url}calc.wasm`);
    expect("calc.wasm type", wasm.headers.get("content-type"), "application/wasm");
    const outside = relative(site, fileURLToPath(import.meta.url)); // this script, ../../..
    const escaped = outside.split(sep).map(encodeURIComponent).join("%2f");
    for (const path of [escaped, escaped.replaceAll(".", "%2e"), "missing.js"]) {
        const response = await fetch(url + path);
        if (response.ok) throw new Error(`${path}: served, status ${response.status}`);
    }
});

// The picture: the stack full, degrees, two memories, the 19 digits of sqrt 2.
await click("clear");
await words("deg 0 sto 3 pi sto 1 6.02e23 1.5 enter 2.25 * 30 sin 2 sqrt sto 2");
await mkdir(artifacts, { recursive: true });
const shot = join(artifacts, "calculator.png");
await page.screenshot({ path: shot, fullPage: true });

await browser.close();
server.close();
for (const p of problems) failures.push(p);
for (const f of failures) console.log(`FAIL ${f}`);
console.log(`screenshot: ${shot}`);
console.log(`calc_page: ${passed} passed, ${failures.length} failed`);
process.exitCode = failures.length ? 1 : 0;
