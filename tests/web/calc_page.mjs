// The calculator page in headless chromium, pressed as a person would: keypad clicks, the
// keyboard and the word field; every check reads the display or the stack back from the
// page. Then the layout at a desktop and four phone sizes: what is on the first screen, text
// that does not fit, scrolling while keys are tapped, the phone's three layers of keys.
// Leaves a screenshot of each size in the artifact folder (calculator-web*.png, the pictures of
// docs/).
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
const DESKTOP = { width: 1280, height: 800 };
await page.setViewport(DESKTOP);
await page.goto(url);
await page.waitForSelector("body[data-ready=yes]");

const text = (id) => page.$eval(`#${id}`, (e) => e.textContent);
// An LCD line as it reads: the mantissa, and "e" and the exponent when one is shown apart
// ("1.5e-20"; "1e" while the exponent is being typed).
const reading = (selector) => page.$eval(selector, (o) => {
    const mantissa = o.querySelector(".mantissa").textContent;
    const exponent = o.querySelector(".exponent");
    return exponent.classList.contains("none") ? mantissa
        : `${mantissa}e${exponent.querySelector(".power").textContent}`;
});
const lcd = (id) => reading(`#${id}`);
const display = () => lcd("display");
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
// The number an LCD line shows.
function value(shown) {
    const m = /^\s*(-?[0-9]*\.?[0-9]*)(?:e([+-]?[0-9]+))?\s*$/.exec(shown);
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
            if (/^([0-9.]|eex|bksp|:|words)$/.test(w)) continue; // entry keys, the page's words
            const word = b.title.endsWith(" n") ? `${w} 1` : w;
            if (engine.word(word) === UNKNOWN) bad.push(word);
        }
        return bad;
    });
    expect("words the engine does not know", unknown.join(", "), "");
});

// Where the mantissa and the exponent of the X line sit on the page.
const xLine = () => page.$eval("#display", (o) => {
    const box = (e) => e.getBoundingClientRect();
    const m = box(o.querySelector(".mantissa")), p = box(o.querySelector(".power"));
    return { right: m.right, powerLeft: p.left, powerBottom: p.bottom, bottom: m.bottom,
        lcd: box(o.closest(".lcd")).right };
});

await check("the LCD shows the exponent apart from the mantissa, as typed and as computed", async () => {
    // [what is done, X as it reads, Y as it reads]
    const cases = [
        [() => click("4", "2"), "42", "0"],
        [() => click("enter"), "42", "42"],
        [() => click("clear", "1", "eex"), "1e", "0"],
        [() => click("2", "0", "chs"), "1e-20", "0"],
        [() => click("enter"), "1e-20", "1e-20"],
        [() => words("-6.02e23"), "-6.02e23", "1e-20"],
        [() => words("-2.5e-30 sqrt"), "Error", "-6.02e23"],
        [() => words("sci 3 pi"), "3.142e0", "-2.500e-30"],
        [() => words("-6.02e23 abs"), "6.020e23", "3.142e0"],
    ];
    for (const [act, x, y] of cases) {
        await act();
        const got = `${await display()}, ${await lcd("reg-y")}`;
        expect("X, Y", got, `${x}, ${y}`);
    }
});

await check("the X line's digits stay put when an exponent comes, and it stays apart", async () => {
    await click("4", "2");
    const plain = await xLine();
    await click("eex", "3", "0", "0", "chs");
    const power = await xLine();
    expect("mantissa's right edge after EEX", power.right, plain.right);
    if (!(power.powerLeft >= power.right && power.powerBottom < power.bottom && power.lcd > power.right))
        throw new Error(`exponent not apart and raised: ${JSON.stringify(power)}`);
});

await check("keypad: 2 ENTER 3 + is 5, LAST X 3", async () => {
    await click("2", "enter", "3", "+");
    expect("X", (await display()).trim(), "5");
    expect("LAST X", (await lcd("reg-lastx")).trim(), "3");
    expect("Y", (await lcd("reg-y")).trim(), "0");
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
    expect("Y kept", (await lcd("reg-y")).trim(), "3");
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
    const says = async (what, start) => {
        const message = await text("message");
        if (!message.startsWith(start)) throw new Error(`${what}: message ${JSON.stringify(message)}`);
    };
    await click("6", "enter", "0", "1/x");
    expect("after 1/x of 0", (await display()).trim(), "Error");
    expect("the reason", await text("message"), "Error: division by zero");
    expect("Y unchanged", (await lcd("reg-y")).trim(), "6");
    await click("7");
    expect("next key", (await display()).trim(), "7");
    expect("the message gone", await text("message"), "");
    await words("0 ln");
    expect("ln 0 from the word field", (await display()).trim(), "Error");
    expect("its reason", await text("message"), "Error: ln of zero");
    await words("1e9999");
    expect("a number out of range", await text("message"),
        "Error: overflow: 1e9999 is too large; the words before it ran");
    await click("pi");
    near("pi after Error", await display(), Math.PI, 1e-18);
    await words("1 eex 5000 enter *");
    await says("overflow from the word field", "Error");
});

await check("FIX, SCI, ALL and DIGITS prompt for their digits", async () => {
    await click("pi", "fix");
    expect("prompt", await text("prompt"), "FIX _");
    await click("4");
    expect("annunciator", await text("notation"), "FIX 4");
    expect("pi in fix 4", (await display()).trim(), Math.PI.toFixed(4));
    await click("sci", "3");
    expect("annunciator", await text("notation"), "SCI 3");
    expect("pi in sci 3", (await display()).trim(), "3.142e0");
    await click("fix", "enter");
    expect("ENTER cancels an empty prompt", await text("prompt"), "");
    expect("and keeps the mode", await text("notation"), "SCI 3");
    await click("digits", "1", "enter");
    expect("ENTER ends a prompt early", await text("digits"), "DIGITS 1");
    expect("digits is the floating display", await text("notation"), "");
    expect("pi to 1 digit", (await display()).trim(), "3");
    await click("all");
    expect("annunciator", await text("notation"), "ALL");
    expect("pi, every digit", (await display()).trim(), "3.141592653589793239");
    await click("digits", "0");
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
    expect("memory 3", await reading("#memories li:nth-child(4) output"), "7");
    await click("rcl", "3");
    expect("RCL 3", (await display()).trim(), "7");
    await click("sto+", "3", "rcl", "3");
    expect("STO+ 3", (await display()).trim(), "14");
});

await check("the stack: T Z Y X, roll down, x<>y, drop", async () => {
    await click("1", "enter", "2", "enter", "3", "enter", "4");
    const stack = async () => [
        ...(await Promise.all(["reg-t", "reg-z", "reg-y"].map(lcd))), await display(),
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

await check("user words, solve, integrate and statistics in the word field; words kept across a reload", async () => {
    await words("digits 16 : g x cos x - ; 0 1 g solve");
    expect("g solve", (await display()).trim(), "0.7390851332151606");
    await words(": q x x * chs e^x ; -10 10 q integrate");
    expect("q integrate", (await display()).trim(), "1.772453850905516");
    await words("sclr 1e9 1 + s+ 1e9 2 + s+ 1e9 3 + s+ sdev");
    expect("sdev", (await display()).trim(), "1");
    await words("200 enter 15 % 1.5 >hms undo");
    expect("undo", (await display()).trim(), "1");
    await page.reload();
    await page.waitForSelector("body[data-ready=yes]");
    await words("digits 16 0 1 g solve");
    expect("g after the reload", (await display()).trim(), "0.7390851332151606");
    await words("words");
    expect("words", await text("message"), ": g x cos x - ; · : q x x * chs e^x ;");
    await words("forget g forget q");
});

// The X, Y, Z, T, LAST X, memory 3 and the message, as the page shows them.
const state = async () => ({
    stack: (await Promise.all(["display", "reg-y", "reg-z", "reg-t", "reg-lastx"].map(lcd)))
        .map((s) => s.trim()).join(" "),
    memory3: (await reading("#memories li:nth-child(4) output")).trim(),
    message: await text("message"),
});
// The keys for a line of words: a number as its digits (a minus as CHS after them, an
// exponent after EEX), a word with an argument and the digits after it, every other word its
// key.
async function press(line) {
    for (const word of line.split(" ")) {
        const number = /^(-?)([0-9.]+)(?:e(-?)([0-9]+))?$/.exec(word);
        if (!number) {
            await click(word);
            continue;
        }
        const [, minus, digits, negative, power] = number;
        await click(...digits);
        if (minus) await click("chs");
        if (power !== undefined) await click("eex", ...power, ...(negative ? ["chs"] : []));
    }
}
// A line run in the word field, put there whole rather than typed key by key.
async function enterLine(line) {
    await page.$eval("#line", (e, v) => { e.value = v; e.focus(); }, line);
    await key("Enter");
}
const RESET = "clear clreg sclr all rad digits 0";

await check("the more keys show what the same words show in the word field", async () => {
    // Sequences of [line of words, X wanted]: the keys press each line's words, the field runs
    // each line, and after each line the stacks, memory 3 and the messages must agree.
    const cases = [
        [["200 enter 15 %", "30"], ["clx 50 enter 60 %ch", "20"], ["clx 50 enter 20 %t", "40"]],
        [["-7 enter 3 mod", "2"], ["7 enter -3 mod", "-2"], ["fix 2 2 enter 3 / rnd all", "0.67"]],
        [["180 d>r", "3.141592653589793239"], ["1 r>d", "57.29577951308232088"]],
        [["1.5 >hms", "1.3"], ["hms>", "1.5"], ["3 1/x >hms", "0.2"],
            ["1.3 enter 2.45 hms+", "4.15"], ["2.45 hms-", "1.3"]],
        [["1 enter 2 enter 3 enter 4 r^", "1"], ["8 sto 3 5 x<> 3", "8"]],
        [["2 enter 3", "3"], ["+", "5"], ["undo", "3"], ["undo", "5"]],
        [["3 enter 1 s+ 5 enter 2 s+", "2"], ["n", "2"], ["mean", "1.5"],
            ["sdev", "0.7071067811865475244"], ["pdev", "0.5"], ["lr", "1"], ["corr", "1"],
            ["10 yhat", "21"], ["21 xhat", "10"], ["5 enter 2 s-", "1"], ["sclr mean", "Error"]],
    ];
    for (const steps of cases) {
        const keyed = [], typed = [];
        await enterLine(RESET);
        for (const [line] of steps) {
            await press(line);
            keyed.push(await state());
        }
        await enterLine(RESET);
        for (const [line] of steps) {
            await enterLine(line);
            typed.push(await state());
        }
        steps.forEach(([line, x], i) => {
            expect(`${line}: keys and field`, JSON.stringify(keyed[i]), JSON.stringify(typed[i]));
            expect(`${line}: X`, keyed[i].stack.split(" ")[0], x);
        });
    }
    expect("x<> 3: memory 3", (await reading("#memories li:nth-child(4) output")).trim(), "0");
    await enterLine("8 sto 3 5");
    await click("x<>", "3");
    expect("x<> 3: memory 3", (await reading("#memories li:nth-child(4) output")).trim(), "5");
    await click("sclr", "mean");
    expect("the reason", await text("message"), "Error: mean needs data (s+)");
});

await check("DEF, SOLVE, ∫, FORGET and WORDS: the user words from keys and the LCD's menu", async () => {
    const menu = () => page.$$eval("#menu:not([hidden]) .menu-key", (bs) => bs.map((b) => b.textContent).join(" "));
    const lastxShown = () => page.$eval(".level.lastx", (e) => e.getClientRects().length > 0);
    await click(":");
    expect("DEF starts a definition", await page.$eval("#line", (e) => e.value), ": ");
    expect("in the field", await page.evaluate(() => document.activeElement.id), "line");
    await type("g x cos x - ;");
    await key("Enter");
    await words(": q x x * chs e^x ;");
    await words("digits 16");

    await click("0", "enter", "1", "solve");
    expect("the prompt", await text("prompt"), "SOLVE _");
    expect("the menu", await menu(), "g q");
    expect("LAST X gives the menu its place", await lastxShown(), false);
    await page.click("#menu .menu-key[data-name=g]");
    const keyed = await state();
    expect("g solve from the menu", keyed.stack.split(" ")[0], "0.7390851332151606");
    expect("the menu gone", `${await menu()}|${await text("prompt")}|${await lastxShown()}`, "||true");
    await words("clear 0 1 g solve");
    expect("as the word field solves", JSON.stringify(await state()), JSON.stringify(keyed));

    await click("clear", "1", "0", "chs", "enter", "1", "0");
    await page.type("#line", "q"); // the name typed, not run
    await click("integrate");
    expect("q integrate, the name typed", (await display()).trim(), "1.772453850905516");
    expect("the field emptied", await page.$eval("#line", (e) => e.value), "");

    await click("clear", "5", "integrate");
    await click("enter"); // closes the menu and does nothing else
    expect("ENTER closes the menu", `${await menu()}|${await text("prompt")}`, "|");
    expect("and runs nothing", (await state()).stack, "5 0 0 0 0");
    await click("solve", "7");
    expect("another key closes it and does its work", `${await menu()}|${(await display()).trim()}`, "|57");

    await click("clx", "words");
    expect("WORDS lists them", await text("message"), ": g x cos x - ; · : q x x * chs e^x ;");
    await page.click("#menu .menu-key[data-name=q]");
    expect("WORDS runs one: q of 0", (await display()).trim(), "1");

    await click("forget");
    await page.click("#menu .menu-key[data-name=g]");
    await click("words");
    expect("FORGET g", await text("message"), ": q x x * chs e^x ;");
    expect("kept so", await page.evaluate(() => localStorage.getItem("real10-calc words")), ": q x x * chs e^x ;");
    await words("forget q");
    await click("solve");
    expect("no words", `${await menu()}|${await text("message")}`,
        "|no words of yours yet: DEF defines one, : NAME WORDS ;");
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

await check("after a line runs in the word field, the keyboard is the calculator's again", async () => {
    for (const submit of [() => key("Enter"), () => page.click("#words button")]) {
        await page.click("#line");
        await type("2 3 *");
        await submit();
        await type("4+");
        expect("6 then 4 +", (await display()).trim(), "10");
        expect("the field", await page.$eval("#line", (e) => e.value), "");
        await click("clear");
    }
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

// The layout, at a desktop, four phone and three tablet sizes; each size starts from a fresh
// page.
const SIZES = [
    { ...DESKTOP, phone: false, shot: "calculator-web.png" },
    { width: 390, height: 844, phone: true, shot: "calculator-web-390.png" },
    { width: 360, height: 740, phone: true },
    { width: 360, height: 640, phone: true },
    { width: 320, height: 640, phone: true, shot: "calculator-web-320.png" },
    { width: 768, height: 1024, phone: false, touch: true, shot: "calculator-web-768.png" },
    { width: 920, height: 1200, phone: false, touch: true },
    { width: 1024, height: 768, phone: false, touch: true },
];
// Labels wider than their box or broken over two lines, boxes their text runs out of, and a
// page wider than the screen.
const misfits = () => page.evaluate(() => {
    const lines = (e) => {
        const range = document.createRange();
        range.selectNodeContents(e);
        const rects = [...range.getClientRects()].filter((r) => r.width);
        return new Set(rects.map((r) => Math.round(r.top))).size;
    };
    const name = (e) => `${e.dataset.word ?? (e.id || e.className)} "${e.textContent.trim()}"`;
    const bad = [];
    for (const e of document.querySelectorAll(".key, .tag, .brand span, .annunciators span, .words button")) {
        if (!e.getClientRects().length) continue; // not on this layer
        if (e.scrollWidth > e.clientWidth || lines(e) > 1) bad.push(name(e));
    }
    for (const e of document.querySelectorAll(".brand, .lcd, .level, .words, .memories li, .calculator"))
        if (e.scrollWidth > e.clientWidth) bad.push(name(e));
    if (document.documentElement.scrollWidth > innerWidth) bad.push("the page");
    return bad;
});
// The keys shown and the LCD that are not wholly on the first screen.
const offScreen = () => page.$$eval(".lcd, .pads button", (es) => es.filter((e) => {
    const r = e.getBoundingClientRect();
    if (!e.getClientRects().length) return false; // not on this layer
    return !(r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth);
}).map((e) => e.dataset.word ?? e.className).join(" "));
const shownKeys = () => page.$$eval("#functions button[data-word], #more button[data-word]", (bs) =>
    bs.filter((b) => b.getClientRects().length).map((b) => b.dataset.word));
const scrollY = () => page.evaluate(() => window.scrollY);
const box = (selector) => page.$eval(selector, (e) => e.getBoundingClientRect().toJSON());

async function atSize(size, name, body) {
    try {
        await page.setViewport({ width: size.width, height: size.height,
            isMobile: size.phone, hasTouch: size.phone || !!size.touch });
        await page.goto(url);
        await page.waitForSelector("body[data-ready=yes]");
        await body();
        passed++;
    } catch (error) {
        failures.push(`${size.width} x ${size.height}: ${name}: ${error.message}`);
    }
}

for (const size of SIZES) {
    await atSize(size, "every label fits, with the longest numbers and modes shown", async () => {
        await words("2 sqrt chs sto 1 enter enter 1e-4000 * enter lastx 1e4000 * chs sto 9");
        expect("too wide or wrapped", (await misfits()).join(", "), "");
        await words("grad eng 9 digits 12 888888888 enter 7");
        expect("too wide or wrapped in modes", (await misfits()).join(", "), "");
    });
}

await atSize(SIZES[0], "the desktop layout: functions beside the numbers, more below, memories beside", async () => {
    const [functions, numbers, more, calculator, memories] = await Promise.all(
        ["#functions", "#numbers", "#more", ".calculator", ".memories"].map(box));
    if (!(numbers.left > functions.right && memories.left > calculator.right))
        throw new Error(`pads or memories not side by side: ${JSON.stringify({ functions, numbers })}`);
    if (!(more.top > functions.bottom && more.top > numbers.bottom && more.left <= functions.left
        && more.right >= numbers.right))
        throw new Error(`the more pad not across below: ${JSON.stringify({ more, functions, numbers })}`);
    expect("keys off the first screen", await offScreen(), "");
    expect("the layer keys", await page.$$eval(".key.layer", (es) => es.filter((e) => e.getClientRects().length).length), 0);
    await words(": g x cos x - ; 0 1");
    await click("solve");
    expect("too wide or wrapped with the menu", (await misfits()).join(", "), "");
    expect("the LCD's height with the menu", (await box(".lcd")).height, await page.evaluate(() => {
        document.querySelector("#menu").hidden = true;
        document.querySelector(".level.lastx").hidden = false;
        return document.querySelector(".lcd").getBoundingClientRect().height;
    }));
    await words("forget g");
});

for (const size of SIZES.filter((s) => s.touch)) {
    await atSize(size, "a tablet: the pads side by side, every key and the LCD on the first screen", async () => {
        const [functions, numbers] = await Promise.all(["#functions", "#numbers"].map(box));
        if (!(numbers.left > functions.right && numbers.top < functions.bottom))
            throw new Error(`pads not side by side: ${JSON.stringify({ functions, numbers })}`);
        expect("off the first screen", await offScreen(), "");
        expect("the layer keys", await page.$$eval(".key.layer", (es) => es.filter((e) => e.getClientRects().length).length), 0);
    });
}

for (const size of SIZES.filter((s) => s.phone)) {
    await atSize(size, "the LCD and every key on the first screen; taps scroll nothing", async () => {
        expect("off the first screen", await offScreen(), "");
        for (const w of ["7", "8", ".", "5", "enter", "sqrt", "2", "x^2", "+"]) {
            await page.tap(`button[data-word="${w}"]`);
            expect(`scrollY after ${w}`, await scrollY(), 0);
        }
        near("78.5 sqrt 2 x^2 +", await display(), Math.sqrt(78.5) + 4, 1e-15);
    });

    await atSize(size, "fn and more show the other keys for one key", async () => {
        const first = await shownKeys();
        await page.tap("button[data-word='2']");
        await page.tap("#more-layer");
        expect("more lit", await page.$eval("#more-layer", (e) => e.getAttribute("aria-pressed")), "true");
        const third = await shownKeys();
        expect("third layer off the first screen", await offScreen(), "");
        expect("too wide or wrapped on the third layer", (await misfits()).join(", "), "");
        await page.tap("#fn"); // from the third layer straight to the second
        expect("fn lit", await page.$eval("#fn", (e) => e.getAttribute("aria-pressed")), "true");
        expect("more no longer", await page.$eval("#more-layer", (e) => e.getAttribute("aria-pressed")), "false");
        const second = await shownKeys();
        const layers = [first, second, third];
        const all = await page.$$eval("#functions button[data-word], #more button[data-word]",
            (bs) => bs.map((b) => b.dataset.word));
        expect("keys on no layer or on two", all.filter((w) =>
            layers.filter((l) => l.includes(w)).length !== 1).join(" "), "");
        expect("second layer off the first screen", await offScreen(), "");
        expect("too wide or wrapped on the second layer", (await misfits()).join(", "), "");
        expect("the digits on the second layer", await page.$eval("#numbers", (e) => e.getClientRects().length), 0);
        await page.tap("button[data-word='sinh']");
        near("2 sinh", await display(), Math.sinh(2), 1e-15);
        expect("back to the first layer", (await shownKeys()).join(" "), first.join(" "));
        await page.tap("#fn");
        await page.tap("button[data-word='fix']");
        await page.tap("button[data-word='3']");
        expect("FIX takes its digit from the first layer", (await display()).trim(), Math.sinh(2).toFixed(3));
        await page.tap("#more-layer");
        await page.tap("button[data-word='x<>']");
        expect("x<> back on the first layer", (await shownKeys()).join(" "), first.join(" "));
        await page.tap("button[data-word='4']");
        expect("x<> takes its digit there", await reading("#memories li:nth-child(5) output"), Math.sinh(2).toFixed(3));
        await page.tap("#more-layer");
        await page.tap("button[data-word='undo']");
        expect("UNDO from the third layer", await reading("#memories li:nth-child(5) output"), "0.000");
        expect("scrollY", await scrollY(), 0);
    });
}

// The pictures: the stack full, degrees, two memories, an exponent in X; on the smallest phone
// SOLVE's menu of two user words, and at 390 x 844 the third layer.
await mkdir(artifacts, { recursive: true });
const shots = [];
const picture = async (name) => {
    shots.push(join(artifacts, name));
    await page.screenshot({ path: shots.at(-1) });
};
for (const size of SIZES.filter((s) => s.shot)) {
    await atSize(size, "the picture", async () => {
        await words("deg pi sto 1 2 sqrt sto 2 2.25 enter 1.5 * 6.02214076e23 enter 1.5 / 1.602176634e-19");
        if (size.width === 320) {
            await words(": g x cos x - ; : f x x * 2 - ; 0 enter 1");
            await page.tap("#more-layer");
            await page.tap("button[data-word=solve]");
        }
        await picture(size.shot);
        if (size.width === 390) {
            await page.tap("#more-layer");
            await picture("calculator-web-390-more.png");
        }
        await page.evaluate(() => localStorage.clear());
    });
}

await browser.close();
server.close();
for (const p of problems) failures.push(p);
for (const f of failures) console.log(`FAIL ${f}`);
for (const shot of shots) console.log(`screenshot: ${shot}`);
console.log(`calc_page: ${passed} passed, ${failures.length} failed`);
process.exitCode = failures.length ? 1 : 0;
