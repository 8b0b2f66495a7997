// The calculator page: a keypad, the keyboard and a line of words, all driving one engine.
// Digits, the point, EEX and backspace go to calc_entry key by key, every other key to
// calc_word. Keys that take an argument (FIX, STO, DIGITS, ...) prompt for its digits on the
// display, as a calculator does; keys that take the name of a user word (SOLVE, ∫, FORGET)
// offer the user words as a menu on the LCD's bottom line. On a phone the function keys are
// three layers: the first shows the keys of everyday work above the digits, the fn key shows
// the other function keys in their place for one key, as a shift key does, and the more key
// the keys of the more pad (percent, time, statistics, user words) the same way.
import { Engine } from "./engine.js";

// [label, word, class, argument]: the argument's digits, or NAME for the name of a user word.
// Labels are HTML. The entry keys are the digits, the point, "eex" and "bksp" (ENTRY below);
// ":" and "words" are the page's own (PAGE_WORDS); every other word goes to calc_word as it is.
const NAME = "name";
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
// The more pad: a row of statistics, a row of percent, rounding, angle and time keys, a row
// of the stack's last keys and the user words.
const MORE = [
    ["Σ+", "s+", "stat"], ["Σ−", "s-", "stat"], ["n", "n", "stat"], ["x̄", "mean", "stat"],
    ["s", "sdev", "stat"], ["σ", "pdev", "stat"], ["L.R.", "lr", "stat"], ["r", "corr", "stat"],
    ["ŷ", "yhat", "stat"], ["x̂", "xhat", "stat"], ["CLΣ", "sclr", "clear"],

    ["%", "%"], ["Δ%", "%ch"], ["%T", "%t"], ["MOD", "mod"], ["RND", "rnd"],
    ["→RAD", "d>r"], ["→DEG", "r>d"], ["→H.MS", ">hms"], ["H.MS→", "hms>"],
    ["H.MS+", "hms+"], ["H.MS−", "hms-"],

    ["R↑", "r^", "stack"], ["x⇄R", "x<>", "memory", 1], ["UNDO", "undo", "stack wide"],
    ["DEF", ":", "program"], ["WORDS", "words", "program"], ["FORGET", "forget", "program", NAME],
    ["SOLVE", "solve", "program wide", NAME], ["∫", "integrate", "program wide sign", NAME],
];
// The more pad's order on a phone's third layer, six keys a row.
const MORE_LAYER = ["%", "%ch", "%t", "mod", "rnd", "r^",
    "d>r", "r>d", ">hms", "hms>", "hms+", "hms-",
    "s+", "s-", "n", "mean", "sdev", "pdev",
    "lr", "corr", "yhat", "xhat", "sclr", "undo",
    "x<>", ":", "words", "forget", "solve", "integrate"];
const PAGE_WORDS = [":", "words"];
const NUMBERS = [
    ["ENTER", "enter", "enter wide"], ["CHS", "chs", "edit"], ["EEX", "eex", "edit"],
    ["7", "7", "digit"], ["8", "8", "digit"], ["9", "9", "digit"], ["÷", "/", "operator"],
    ["4", "4", "digit"], ["5", "5", "digit"], ["6", "6", "digit"], ["×", "*", "operator"],
    ["1", "1", "digit"], ["2", "2", "digit"], ["3", "3", "digit"], ["−", "-", "operator"],
    ["0", "0", "digit"], [".", ".", "digit"], ["⌫", "bksp", "edit"], ["+", "+", "operator"],
];
// The first layer of the function keys on a phone, in its order, after the fn key and before
// the more key (CLx is on the second: ⌫ clears X too).
const FIRST_LAYER = ["x<>y", "rdn", "lastx", "sto", "rcl",
    "sin", "cos", "tan", "pi", "sqrt", "x^2",
    "ln", "exp", "log", "y^x", "1/x"];
const ENTRY = { eex: "e", bksp: "b", ".": "." };
for (let d = 0; d < 10; d++) ENTRY[d] = String(d);
const isDigit = (word) => /^[0-9]$/.test(word);
const ANGLES = ["RAD", "DEG", "GRAD"];
const NOTATIONS = ["ALL", "FIX", "SCI", "ENG"];

const $ = (id) => document.getElementById(id);
// The inside of every LCD line and memory: the mantissa's cells and the exponent's.
const NUMBER = '<span class="mantissa"></span><span class="exponent none">' +
    '<span class="ten">×10</span><span class="power"></span></span>';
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
let menu = null; // { word, label } while the LCD's menu offers the user words for a key

function build(pad, keys) {
    for (const [label, word, kind = "function", argument = 0] of keys) {
        const b = document.createElement("button");
        b.type = "button";
        b.className = `key ${kind}`;
        b.innerHTML = label;
        b.dataset.word = word;
        b.title = argument === NAME ? `NAME ${word}` : argument ? `${word} n` : word;
        const first = FIRST_LAYER.indexOf(word);
        if (first >= 0) {
            b.classList.add("first");
            b.style.setProperty("--first", first + 1);
        }
        const third = MORE_LAYER.indexOf(word);
        if (third >= 0) b.style.setProperty("--third", third);
        b.addEventListener("click", () => {
            press(word, label, argument);
            layer(1);
        });
        pad.append(b);
        buttons.set(word, b);
    }
}

// The fn and more keys of a phone: show the second or third layer of keys, 1 the first.
function layer(n) {
    $("pads").classList.toggle("second", n === 2);
    $("pads").classList.toggle("third", n === 3);
    $("fn").setAttribute("aria-pressed", String(n === 2));
    $("more-layer").setAttribute("aria-pressed", String(n === 3));
}
const shown = () => $("pads").classList.contains("second") ? 2
    : $("pads").classList.contains("third") ? 3 : 1;

const plain = (label) => label.replace(/<[^>]*>/g, "");

function press(word, label, argument) {
    say("");
    if (menu) { // any key but one of the menu's closes it; ENTER, ⌫ and CLx only that
        closeMenu();
        if (word === "enter" || word === "bksp" || word === "clx") return show();
    }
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
    if (argument === NAME) return named(word, plain(label));
    if (argument) {
        prompt = { word, label: plain(label), need: argument, digits: "" };
        return show();
    }
    if (word in ENTRY) return key(ENTRY[word]);
    if (word === ":") return define();
    if (word === "words") return listWords();
    run(word);
}

// A key that takes a user word's name: the one word in the word field, or the menu's choice.
function named(word, label) {
    const typed = $("line").value.trim();
    if (/^\S+$/.test(typed)) {
        $("line").value = "";
        return runNamed(word, typed);
    }
    if (!engine.definitions().length) {
        say("no words of yours yet: DEF defines one, : NAME WORDS ;");
        return show();
    }
    openMenu(word, label);
}

function runNamed(word, name) {
    run(word === "forget" ? `forget ${name}` : `${name} ${word}`);
    if (word === "forget") keepWords();
}

// DEF: the word field with ": " in it, for the rest of a definition.
function define() {
    $("line").value = ": ";
    $("line").focus();
    say("define a word: : NAME WORDS ; (x in WORDS is its argument), Enter keeps it");
    show();
}

// WORDS: the definitions on the message line, and the words on the menu to run them.
function listWords() {
    const lines = engine.definitions();
    say(lines.join(" · ") || "no words of yours yet: : NAME WORDS ;");
    if (lines.length) openMenu("", "WORDS");
    show();
}

// The user words' names, from the lines that define them (": NAME WORDS ;").
const names = () => engine.definitions().map((line) => line.split(/\s+/)[1]);

function openMenu(word, label) {
    menu = { word, label };
    typing = false;
    $("menu-tag").textContent = label;
    const keys = $("menu-keys");
    keys.replaceChildren();
    for (const name of names()) {
        const b = document.createElement("button");
        b.type = "button";
        b.className = "menu-key";
        b.textContent = name;
        b.dataset.name = name;
        b.title = word ? (word === "forget" ? `forget ${name}` : `${name} ${word}`) : name;
        b.addEventListener("click", () => {
            closeMenu();
            say("");
            if (word) runNamed(word, name);
            else run(name);
        });
        keys.append(b);
    }
    show();
}

function closeMenu() {
    menu = null;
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
    closeMenu();
    if (/^\s*words\s*$/i.test(text)) return listWords(); // as the terminal lists them
    const { bad } = engine.line(text);
    say(bad >= 0 ? `${engine.message()}; the words before it ran` : engine.message());
    keepWords();
    show();
}

// The user words live in the browser's storage, a definition a line, and come back with the
// page.
const WORDS_KEY = "real10-calc words";
function keepWords() {
    try {
        const lines = engine.definitions();
        if (lines.length) localStorage.setItem(WORDS_KEY, lines.join("\n"));
        else localStorage.removeItem(WORDS_KEY);
    } catch { /* no storage: the words last as long as the page */ }
}
function restoreWords() {
    try {
        for (const line of (localStorage.getItem(WORDS_KEY) ?? "").split("\n"))
            if (line.trim()) engine.line(line);
    } catch { /* no storage */ }
}

function say(text) {
    $("message").textContent = text;
}

// A display text split as an LCD shows it: the mantissa in the digit cells and the exponent
// apart, without a plus sign. Takes "1.5e-20" and "1.5-20" alike; an exponent being typed
// ("1e") is "", a number without one null, and any other text ("Error") all mantissa.
function split(text) {
    const t = text.trim();
    const m = /^(-?[0-9]*\.?[0-9]*)(?:e([+-]?[0-9]*)|([+-][0-9]+))?$/.exec(t);
    if (!m || !/[0-9.]/.test(m[1])) return { mantissa: t, exponent: null };
    const exponent = m[2] ?? m[3];
    return { mantissa: m[1], exponent: exponent === undefined ? null : exponent.replace(/^\+/, "") };
}

// Writes a display text into an LCD line: <output> holding .mantissa and .exponent.
function lcd(output, text) {
    const { mantissa, exponent } = split(text);
    output.querySelector(".mantissa").textContent = mantissa;
    output.querySelector(".power").textContent = exponent ?? "";
    output.querySelector(".exponent").classList.toggle("none", exponent === null);
}

function show() {
    lcd($("display"), engine.display());
    lcd($("reg-y"), engine.register(1));
    lcd($("reg-z"), engine.register(2));
    lcd($("reg-t"), engine.register(3));
    lcd($("reg-lastx"), engine.register(4));
    const items = $("memories").children;
    for (let i = 0; i < 10; i++) lcd(items[i].lastChild, engine.register(10 + i));

    const { angle, notation, places, digits } = engine.modes();
    $("angle").textContent = ANGLES[angle] ?? "RAD";
    $("notation").textContent = notation ? `${NOTATIONS[notation]} ${places}` : digits >= 19 ? "ALL" : "";
    $("digits").textContent = !notation && digits < 19 ? `DIGITS ${digits}` : "";
    $("prompt").textContent = prompt
        ? `${prompt.label} ${prompt.digits.padEnd(prompt.need, "_")}`
        : menu && menu.word ? `${menu.label} _` : "";
    $("menu").hidden = !menu;
    document.querySelector(".level.lastx").hidden = Boolean(menu);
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
    } else if (event.key === "ArrowUp" && history.length) {
        event.preventDefault();
        $("line").focus();
        recall(-1);
        return;
    }
    if (!word) return;
    event.preventDefault();
    flash(word);
    const b = buttons.get(word);
    press(word, b ? b.textContent : word, FUNCTIONS.find((k) => k[1] === word)?.[3] ?? 0);
});

// The word field keeps the lines run in it: arrow up and down bring them back, arrow up at
// the keys too. A line run gives the keyboard back to the keys (and closes a phone's
// on-screen keyboard), so the next + is the calculator's.
const history = [];
let recalled = 0;
function recall(step) {
    recalled = Math.max(0, Math.min(history.length, recalled + step));
    $("line").value = history[recalled] ?? "";
}
$("words").addEventListener("submit", (event) => {
    event.preventDefault();
    const text = $("line").value;
    if (text.trim()) {
        runLine(text);
        if (history.at(-1) !== text) history.push(text);
    }
    recalled = history.length;
    $("line").value = "";
    document.activeElement.blur(); // the field, or the Run button when it was clicked
});
$("line").addEventListener("keydown", (event) => {
    if (event.key === "Escape") $("line").blur();
    if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
    event.preventDefault();
    recall(event.key === "ArrowUp" ? -1 : 1);
});
$("fn").addEventListener("click", () => layer(shown() === 2 ? 1 : 2));
$("more-layer").addEventListener("click", () => layer(shown() === 3 ? 1 : 3));

for (const output of document.querySelectorAll(".lcd output")) output.innerHTML = NUMBER;
if (matchMedia("(max-width: 600px)").matches) $("line").placeholder = "words: 9 sin · fix 4";
restoreWords();
build($("functions"), FUNCTIONS);
build($("numbers"), NUMBERS);
build($("more"), MORE);
$("more-layer").style.setProperty("--first", FIRST_LAYER.length + 1);
for (let i = 0; i < 10; i++) {
    const item = document.createElement("li");
    item.innerHTML = `<span class="tag">R${i}</span><output>${NUMBER}</output>`;
    $("memories").append(item);
}
show();
document.body.dataset.ready = "yes";
