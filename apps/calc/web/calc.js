// The calculator page: a keypad, the keyboard and a line of words, all driving one engine.
// Digits, the point, EEX and backspace go to calc_entry key by key, every other key to
// calc_word. Keys that take an argument (FIX, STO, DIGITS, ...) prompt for its digits on the
// display, as a calculator does.
import { Engine } from "./engine.js";

// [label, word, class, argument digits]. Labels are HTML. The entry keys are the digits, the
// point, "eex" and "bksp" (ENTRY below); every other word goes to calc_word as it is.
const FUNCTIONS = [
    ["DEG", "deg", "mode"], ["RAD", "rad", "mode"], ["GRAD", "grad", "mode"],
    ["ALL", "all", "mode"], ["FIX", "fix", "mode", 1], ["SCI", "sci", "mode", 1],
    ["ENG", "eng", "mode", 1], ["DIGITS", "digits", "mode", 2],

    ["SIN", "sin"], ["COS", "cos"], ["TAN", "tan"], ["R→P", "r>p"],
    ["x²", "x^2"], ["√x", "sqrt"], ["1/x", "1/x"], ["yˣ", "y^x"],

    ["ASIN", "asin"], ["ACOS", "acos"], ["ATAN", "atan"], ["P→R", "p>r"],
    ["LN", "ln"], ["eˣ", "exp"], ["LOG", "log"], ["10ˣ", "10^x"],

    ["SINH", "sinh"], ["COSH", "cosh"], ["TANH", "tanh"], ["ˣ√y", "xroot"],
    ["ln(1+x)", "ln1p", "function small"], ["eˣ−1", "expm1", "function small"], ["x!", "x!"], ["Γ", "gamma"],

    ["ASINH", "asinh"], ["ACOSH", "acosh"], ["ATANH", "atanh"], ["ABS", "abs"],
    ["nCr", "ncr"], ["nPr", "npr"], ["IP", "ip"], ["FP", "fp"],

    ["STO", "sto", "memory", 1], ["RCL", "rcl", "memory", 1], ["STO+", "sto+", "memory", 1],
    ["STO−", "sto-", "memory", 1], ["STO×", "sto*", "memory", 1], ["STO÷", "sto/", "memory", 1],
    ["π", "pi"], ["e", "e"],

    ["x⇄y", "x<>y", "stack"], ["R↓", "rdn", "stack"], ["DROP", "drop", "stack"],
    ["LAST X", "lastx", "stack"], ["CLx", "clx", "stack"], ["CLREG", "clreg", "clear"],
    ["CLEAR", "clear", "clear wide"],
];
const NUMBERS = [
    ["ENTER", "enter", "enter wide"], ["CHS", "chs", "edit"], ["EEX", "eex", "edit"],
    ["7", "7", "digit"], ["8", "8", "digit"], ["9", "9", "digit"], ["÷", "/", "operator"],
    ["4", "4", "digit"], ["5", "5", "digit"], ["6", "6", "digit"], ["×", "*", "operator"],
    ["1", "1", "digit"], ["2", "2", "digit"], ["3", "3", "digit"], ["−", "-", "operator"],
    ["0", "0", "digit"], [".", ".", "digit"], ["⌫", "bksp", "edit"], ["+", "+", "operator"],
];
const ENTRY = { eex: "e", bksp: "b", ".": "." };
for (let d = 0; d < 10; d++) ENTRY[d] = String(d);
const isDigit = (word) => /^[0-9]$/.test(word);
const ANGLES = ["RAD", "DEG", "GRAD"];
const NOTATIONS = ["ALL", "FIX", "SCI", "ENG"];

const $ = (id) => document.getElementById(id);
let engine;
try {
    engine = await Engine.load(new URL("calc.wasm", import.meta.url));
} catch (error) {
    $("message").textContent = `calc.wasm did not load (${error.message}). Serve this folder ` +
        "over HTTP, for example: node tools/wasm/serve.mjs build/wasm/calc-web";
    throw error;
}
const buttons = new Map(); // word -> button
let typing = false; // the last key went to calc_entry: e and n belong to the number
let prompt = null; // { word, label, need, digits } while a key waits for its argument

function build(pad, keys) {
    for (const [label, word, kind = "function", argument = 0] of keys) {
        const b = document.createElement("button");
        b.type = "button";
        b.className = `key ${kind}`;
        b.innerHTML = label;
        b.dataset.word = word;
        b.title = argument ? `${word} n` : word;
        b.addEventListener("click", () => press(word, label, argument));
        pad.append(b);
        buttons.set(word, b);
    }
}

function press(word, label, argument) {
    say("");
    if (prompt) {
        if (isDigit(word)) {
            prompt.digits += word;
            if (prompt.digits.length < prompt.need) return show();
            return finishPrompt();
        }
        const waiting = prompt;
        prompt = null;
        if (word === "enter" && waiting.digits) return run(`${waiting.word} ${waiting.digits}`);
        if (word === "enter" || word === "bksp" || word === "clx") return show();
    }
    if (argument) {
        prompt = { word, label: label.replace(/<[^>]*>/g, ""), need: argument, digits: "" };
        return show();
    }
    if (word in ENTRY) return key(ENTRY[word]);
    run(word);
}

function finishPrompt() {
    const { word, digits } = prompt;
    prompt = null;
    run(`${word} ${Number(digits)}`);
}

function key(k) {
    typing = k !== "b" || typing;
    engine.entry(k);
    say(engine.message());
    show();
}

function run(word) {
    typing = word === "chs" && typing;
    engine.word(word);
    say(engine.message());
    show();
}

function runLine(text) {
    typing = false;
    prompt = null;
    const { bad } = engine.line(text);
    say(bad >= 0 ? `${engine.message()}; the words before it ran` : engine.message());
    show();
}

function say(text) {
    $("message").textContent = text;
}

function show() {
    $("display").textContent = engine.display();
    $("reg-y").textContent = engine.register(1);
    $("reg-z").textContent = engine.register(2);
    $("reg-t").textContent = engine.register(3);
    $("reg-lastx").textContent = engine.register(4);
    const items = $("memories").children;
    for (let i = 0; i < 10; i++) items[i].lastChild.textContent = engine.register(10 + i).trim();

    const { angle, notation, places, digits } = engine.modes();
    $("angle").textContent = ANGLES[angle] ?? "RAD";
    $("notation").textContent = notation ? `${NOTATIONS[notation]} ${places}` : digits >= 19 ? "ALL" : "";
    $("digits").textContent = !notation && digits < 19 ? `DIGITS ${digits}` : "";
    $("prompt").textContent = prompt
        ? `${prompt.label} ${prompt.digits.padEnd(prompt.need, "_")}`
        : "";
}

function flash(word) {
    const b = buttons.get(word);
    if (!b) return;
    b.classList.add("pressed");
    setTimeout(() => b.classList.remove("pressed"), 120);
}

// The keyboard outside the word field: digits and operators as keys; a letter moves to the
// word field and starts a word there.
const KEYBOARD = { Enter: "enter", Backspace: "bksp", Escape: "clx", Delete: "clx",
    "+": "+", "-": "-", "*": "*", "/": "/", "^": "y^x", ".": "." };
document.addEventListener("keydown", (event) => {
    if (event.target === $("line") || event.ctrlKey || event.metaKey || event.altKey) return;
    let word = KEYBOARD[event.key];
    if (/^[0-9]$/.test(event.key)) word = event.key;
    else if (typing && event.key === "e") word = "eex";
    else if (typing && event.key === "n") word = "chs";
    else if (!word && /^[a-zA-Z]$/.test(event.key)) {
        $("line").focus();
        return; // the letter lands in the field
    }
    if (!word) return;
    event.preventDefault();
    flash(word);
    const b = buttons.get(word);
    press(word, b ? b.textContent : word, FUNCTIONS.find((k) => k[1] === word)?.[3] ?? 0);
});

// The word field keeps the lines run in it: arrow up and down bring them back.
const history = [];
let recalled = 0;
$("words").addEventListener("submit", (event) => {
    event.preventDefault();
    const text = $("line").value;
    if (text.trim()) {
        runLine(text);
        if (history.at(-1) !== text) history.push(text);
    }
    recalled = history.length;
    $("line").value = "";
});
$("line").addEventListener("keydown", (event) => {
    if (event.key === "Escape") $("line").blur();
    if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
    event.preventDefault();
    recalled = Math.max(0, Math.min(history.length, recalled + (event.key === "ArrowUp" ? -1 : 1)));
    $("line").value = history[recalled] ?? "";
});

build($("functions"), FUNCTIONS);
build($("numbers"), NUMBERS);
for (let i = 0; i < 10; i++) {
    const item = document.createElement("li");
    item.innerHTML = `<span class="tag">R${i}</span><output></output>`;
    $("memories").append(item);
}
show();
document.body.dataset.ready = "yes";
