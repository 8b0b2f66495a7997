// real10 for JavaScript: the library's WebAssembly module (real10.wasm, the C names as its
// exports) behind an immutable Real class. One module instance per JavaScript realm holds
// the library's global state (g_error, g_x, the display settings, the angle unit, the
// constant table); every call sets what it needs, runs synchronously and puts it back, so no
// state is visible from outside. Calls never interleave within a thread; a worker that
// imports the package gets an instance of its own.

const KEY = Symbol("real10");
const UNITS = { rad: 0, deg: 1, grad: 2 };
const NOTATIONS = ["floating", "fix", "sci", "eng"];
// The library's error reasons by their codes (REAL_REASON_DOMAIN = 1 and on); every range
// error of the library comes with one.
const REASONS = [null, "domain", "pole", "overflow", "argument", "unfilled"];
const SIZE = 10;
// Scratch space: four Reals, then the text of a parse.
const A = 0, B = 16, C = 32, TEXT = 64;

let lib = null; // the module's exports once init() has finished
let loading = null;
let heap; // a view of the module's memory, renewed when the memory grows
let scratch = 0; // address of the scratch space, a page of its own
let textRoom = 0;
let out = []; // bytes written to standard output (the report)
let quiet = 0; // depth of Real.try calls: no throwing, the reason is collected instead
let collected = null; // the reason of the first range error inside the outermost Real.try
let constants = null;
let bytesOf; // Real -> its bytes, from inside the class

const addr = (name) => lib[name].value;

function memory() {
    if (heap.buffer !== lib.memory.buffer) heap = new Uint8Array(lib.memory.buffer);
    return heap;
}

// The four WASI calls the module imports, for the report's printf: standard output is a
// line-buffered character device whose bytes are kept in out.
function wasiImports() {
    const view = () => new DataView(lib.memory.buffer);
    return {
        fd_write(fd, iovs, count, written) {
            const v = view();
            let total = 0;
            for (let i = 0; i < count; i++) {
                const at = v.getUint32(iovs + 8 * i, true);
                const length = v.getUint32(iovs + 8 * i + 4, true);
                if (fd === 1) out.push(memory().slice(at, at + length));
                total += length;
            }
            v.setUint32(written, total, true);
            return 0;
        },
        fd_fdstat_get(fd, stat) {
            const v = view();
            for (let i = 0; i < 24; i++) v.setUint8(stat + i, 0);
            v.setUint8(stat, 2); // character device: no seeking, so line-buffered
            return 0;
        },
        fd_seek: () => 70, // ESPIPE
        fd_close: () => 0,
    };
}

async function moduleBytes(source) {
    source = await source;
    if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) return source;
    if (typeof source?.arrayBuffer === "function") { // a Response
        if (!source.ok) throw new Error(`real10: ${source.url ?? "the module"}: HTTP ${source.status}`);
        return source.arrayBuffer();
    }
    const url = new URL(source?.href ?? String(source), import.meta.url);
    if (url.protocol === "file:") { // node: fetch reads no files
        const fs = "node:fs/promises";
        const { readFile } = await import(/* webpackIgnore: true */ /* @vite-ignore */ fs);
        return readFile(url);
    }
    return moduleBytes(fetch(url));
}

/**
 * Loads and starts the module; every other call needs it to have finished. source is the
 * module's bytes, a Response (or a promise of one) or its URL; by default real10.wasm next
 * to this file. Later calls return the first call's promise.
 */
export function init(source = new URL("./real10.wasm", import.meta.url)) {
    loading ??= (async () => {
        const code = await moduleBytes(source);
        const imports = { wasi_snapshot_preview1: wasiImports() };
        const { instance } = await WebAssembly.instantiate(code, imports);
        lib = instance.exports;
        lib._initialize?.();
        scratch = lib.memory.grow(1) * 65536;
        textRoom = 65536 - TEXT;
        heap = new Uint8Array(lib.memory.buffer);
        lib.init_constants();
        constants = readConstants();
        memory()[addr("g_error")] = 0;
    })().catch((error) => {
        loading = null;
        throw error;
    });
    return loading;
}

function ready() {
    if (!lib) throw new Error("real10: await init() before using Real");
}

/**
 * Thrown by an operation that set the library's range error: reason is why, as the library
 * tells it ("domain", "pole", "overflow", "argument", "unfilled"), value what it stored.
 */
export class RealError extends RangeError {
    constructor(operation, value, reason) {
        super(`real10: range error in ${operation}: ${reason}`);
        this.name = "RealError";
        this.operation = operation;
        this.rangeError = true;
        this.reason = reason;
        this.value = value;
    }
}

function put(at, x) {
    memory().set(bytesOf(x), scratch + at);
}

function take(at) {
    const m = memory();
    return new Real(KEY, m.slice(scratch + at, scratch + at + SIZE));
}

// Before a call: the range error and its reason cleared. After it: throws, or keeps the
// reason for Real.try.
function start() {
    ready();
    memory()[addr("g_error")] = 0;
    lib.real_clear_error_reason();
}

function finish(operation, value) {
    const m = memory();
    const at = addr("g_error");
    if (m[at] !== 0) {
        m[at] = 0;
        const reason = REASONS[lib.real_error_reason()];
        lib.real_clear_error_reason();
        if (!quiet) throw new RealError(operation, value, reason);
        collected ??= reason;
    }
    return value;
}

function real(x) {
    if (x instanceof Real) return x;
    if (typeof x === "number") return Real.fromNumber(x);
    if (typeof x === "string") return Real.parse(x);
    throw new TypeError(`real10: ${typeof x} is not a Real, a number or a text`);
}

function unit(options, key = "angle") {
    const name = options?.[key] ?? "rad";
    const u = UNITS[name];
    if (u === undefined) throw new TypeError(`real10: unknown angle unit ${String(name)}`);
    return u;
}

function inPlace(operation, c, x) {
    start();
    put(A, x);
    lib[c](scratch + A);
    return finish(operation, take(A));
}

function circular(operation, c, x, options) {
    const u = unit(options);
    start();
    put(A, x);
    const angle = addr("g_angle");
    memory()[angle] = u;
    lib[c](scratch + A);
    memory()[angle] = 0;
    return finish(operation, take(A));
}

function binary(operation, c, a, b) {
    const y = real(b);
    start();
    put(A, a);
    put(B, y);
    lib[c](scratch + A, scratch + B, scratch + C);
    return finish(operation, take(C));
}

// real_sqrt and real_asin work on the register g_x, which init_constants leaves holding
// pi/2 and the report reads back: it is put back afterwards.
function onRegister(operation, c, x) {
    start();
    const m = memory();
    const gx = addr("g_x");
    m.set(bytesOf(x), gx);
    lib[c]();
    const value = new Real(KEY, memory().slice(gx, gx + SIZE));
    memory().set(bytesOf(constants.halfPi), gx);
    return finish(operation, value);
}

function pair(operation, c, p, q, options) {
    const u = unit(options);
    const second = real(q);
    start();
    put(A, real(p));
    put(B, second);
    const angle = addr("g_angle");
    memory()[angle] = u;
    lib[c](scratch + A, scratch + B);
    memory()[angle] = 0;
    return finish(operation, [take(A), take(B)]);
}

// Puts bytes and a NUL into the text area (growing it as needed); returns their length.
function setText(bytes) {
    if (bytes.length + 1 > textRoom) {
        const pages = Math.ceil((bytes.length + 1 - textRoom) / 65536);
        // The scratch page is the last one, so that new pages extend the text area.
        if (lib.memory.grow(pages) * 65536 !== scratch + TEXT + textRoom) {
            throw new Error("real10: the module's memory grew elsewhere");
        }
        textRoom += pages * 65536;
    }
    const m = memory();
    m.set(bytes, scratch + TEXT);
    m[scratch + TEXT + bytes.length] = 0;
    return bytes.length;
}

function cText(at) {
    const m = memory();
    let end = at;
    while (m[end]) end++;
    return new TextDecoder().decode(m.subarray(at, end));
}

// Display settings for one call of real_format, from the options of toString.
function displaySettings(options = {}) {
    const notation = options.notation ?? "floating";
    if (!NOTATIONS.includes(notation)) {
        throw new TypeError(`real10: unknown notation ${String(notation)}`);
    }
    const places = options.places;
    if (places !== undefined && !(Number.isInteger(places) && places >= 0 && places <= 127)) {
        throw new RangeError("real10: places must be an integer from 0 to 127");
    }
    if (notation === "floating" && places !== undefined) {
        throw new TypeError("real10: floating display takes no places");
    }
    if (notation === "fix" && places === undefined) {
        throw new TypeError("real10: fix needs places");
    }
    const digits = options.digits ?? 0;
    if (!(Number.isInteger(digits) && digits >= 0 && digits <= 19)) {
        throw new RangeError("real10: digits must be an integer from 0 (all) to 19");
    }
    return {
        g_fix: places ?? 0xff,
        g_ee: notation === "sci" ? 1 : 0,
        g_eng: notation === "eng" ? 1 : 0,
        g_digits: digits,
    };
}

/** An immutable 10-byte real10 number. */
export class Real {
    #b;

    constructor(key, bytes) {
        if (key !== KEY) throw new TypeError("real10: make a Real with Real.parse, fromNumber or fromBytes");
        this.#b = bytes;
        Object.freeze(this);
    }

    static {
        bytesOf = (x) => x.#b;
    }

    /** The Real of ten bytes, byte 0 first (a copy is kept). */
    static fromBytes(bytes) {
        const b = bytes instanceof Uint8Array ? bytes : Uint8Array.from(bytes);
        if (b.length !== SIZE) throw new RangeError("real10: a Real is exactly 10 bytes");
        return new Real(KEY, b.slice());
    }

    /**
     * The Real equal to the number x: exact for every finite double, subnormals included (a
     * Real has 64 significant bits and exponents down to 2^-32767). -0 gives zero. NaN and
     * the infinities have no Real: RangeError.
     */
    static fromNumber(x) {
        if (typeof x !== "number") throw new TypeError("real10: fromNumber takes a number");
        if (!Number.isFinite(x)) throw new RangeError(`real10: ${x} has no Real`);
        const b = new Uint8Array(SIZE);
        if (x === 0) return new Real(KEY, b);
        const v = new DataView(new ArrayBuffer(8));
        v.setFloat64(0, x);
        const bits = v.getBigUint64(0);
        const biased = Number((bits >> 52n) & 0x7ffn);
        let m = bits & 0xfffffffffffffn;
        let e; // the power of two of the leading bit
        if (biased === 0) { // subnormal: f * 2^-1074
            const length = m.toString(2).length;
            m <<= BigInt(64 - length);
            e = length - 1075;
        } else {
            m = (m | 0x10000000000000n) << 11n;
            e = biased - 1023;
        }
        const exponent = e + 0x8000;
        const low = (m & 0x7fffffffffffffffn) | (BigInt(exponent & 1) << 63n);
        const d = new DataView(b.buffer);
        d.setBigUint64(0, low, true);
        d.setUint16(8, (exponent >> 1) | (x < 0 ? 0x8000 : 0), true);
        return new Real(KEY, b);
    }

    /**
     * The text as the library reads it; the whole text must be a number ("1.5", "-2e10",
     * "1.5-3" as on the display), else SyntaxError. options.method: "nearest" (the default)
     * is the correctly rounded reading (real_parse_nearest: the Real nearest the text's exact
     * value, ties away from zero, however many digits) and "classic" the calculator's
     * digit-by-digit one (real_parse, which can land ulps away on long texts).
     */
    static parse(text, options) {
        const { value, end, length } = parseText(text, options);
        if (end === 0 || end !== length) {
            throw new SyntaxError(`real10: not a number: ${JSON.stringify(String(text))}`);
        }
        return value;
    }

    /**
     * The number at the start of the text, as strtod reads one: { value, end }, end the
     * index after the last character read (0 when there was no number, the value then 0).
     */
    static parsePrefix(text, options) {
        const { value, end } = parseText(text, options);
        return { value, end };
    }

    /** (x, y) to polar coordinates { r, theta }, theta in options.angle. */
    static toPolar(x, y, options) {
        const [r, theta] = pair("toPolar", "real_to_polar", x, y, options);
        return { r, theta };
    }

    /** (r, theta), theta in options.angle, to { x, y }. */
    static toRect(r, theta, options) {
        const [x, y] = pair("toRect", "real_to_rect", r, theta, options);
        return { x, y };
    }

    /**
     * Runs fn with range errors collected instead of thrown: { value, rangeError, reason },
     * value what fn returned, rangeError true when any operation inside set the range error,
     * reason that of the first one (later ones mostly follow from the value it stored), null
     * when there was none. An inner Real.try tells its own; the outer one sees them too.
     */
    static try(fn) {
        const outer = collected;
        collected = null;
        quiet++;
        try {
            const value = fn();
            const reason = collected;
            return { value, rangeError: reason !== null, reason };
        } finally {
            quiet--;
            collected = outer ?? collected;
            if (!quiet) collected = null;
        }
    }

    /** The constant table the library built at init (the report's computed values). */
    static get constants() {
        ready();
        return constants;
    }

    static get MAX() {
        return Real.fromBytes([255, 255, 255, 255, 255, 255, 255, 255, 255, 127]);
    }

    /** The ten bytes, byte 0 first (a fresh copy). */
    toBytes() {
        return this.#b.slice();
    }

    /** The sign bit, 0 or 1 (also of a zero). */
    get sign() {
        return this.#b[9] >> 7;
    }

    /** The biased exponent, 0 for zero, 0x8000 for 1 <= |x| < 2. */
    get exponent() {
        return ((this.#b[8] | (this.#b[9] << 8)) & 0x7fff) * 2 + (this.#b[7] >> 7);
    }

    isZero() {
        return this.exponent === 0;
    }

    /** The nearest double, halfway cases to even; beyond the doubles Infinity, zero 0. */
    toNumber() {
        const e = this.exponent;
        if (e === 0) return 0;
        const d = new DataView(this.#b.buffer, this.#b.byteOffset, SIZE);
        const m = d.getBigUint64(0, true) | 0x8000000000000000n;
        const power = e - 0x8000; // of the leading bit
        if (power > 1023) return this.sign ? -Infinity : Infinity;
        // Bits kept: 53, fewer for a subnormal result, none at all far below.
        const kept = Math.min(53, power + 1074 + 1);
        let q = 0n;
        if (kept >= 0) {
            const drop = BigInt(64 - kept);
            q = m >> drop;
            const rest = m & ((1n << drop) - 1n);
            const half = 1n << (drop - 1n);
            if (rest > half || (rest === half && (q & 1n))) q++;
        }
        const magnitude = Number(q) * 2 ** (power - kept + 1);
        return this.sign ? -magnitude : magnitude;
    }

    /**
     * The calculator's display of the value: options.notation "floating" (the default),
     * "fix", "sci" or "eng"; options.places decimals (0 to 127; fix needs them, sci and eng
     * float without); options.digits significant digits (1 to 18; 0 or 19 all); options.pad
     * true keeps the display's 21 right-aligned characters.
     */
    toString(options = {}) {
        const settings = displaySettings(options);
        start();
        const m = memory();
        const saved = {};
        for (const [name, value] of Object.entries(settings)) {
            saved[name] = m[addr(name)];
            m[addr(name)] = value;
        }
        put(A, this);
        lib.real_format(scratch + A);
        const text = cText(addr("g_display"));
        for (const [name, value] of Object.entries(saved)) memory()[addr(name)] = value;
        memory()[addr("g_error")] = 0;
        return options.pad ? text : text.trimStart();
    }

    // How node's console shows a Real: its display, or its bytes before init.
    [Symbol.for("nodejs.util.inspect.custom")]() {
        return lib ? `Real(${this.toString()})` : `Real(${Array.from(this.#b).join(", ")})`;
    }

    /** -1, 0 or 1 by the sign of this - b (may set the range error, as the subtraction). */
    cmp(b) {
        const y = real(b);
        start();
        put(A, this);
        put(B, y);
        return finish("cmp", lib.real_cmp(scratch + A, scratch + B));
    }

    /** The integer part toward zero, saturated to the 32-bit integers. */
    toInt32() {
        ready();
        put(A, this);
        return lib.real_to_int32(scratch + A);
    }

    toInt16() {
        ready();
        put(A, this);
        return lib.real_to_int16(scratch + A);
    }

    toUint16() {
        ready();
        put(A, this);
        return lib.real_to_uint16(scratch + A);
    }

    /** For a positive x: { scaled, exponent }, x = scaled * 10^exponent, 1 <= scaled < 10. */
    decimalScale() {
        if (this.isZero() || this.sign) throw new RangeError("real10: decimalScale needs x > 0");
        start();
        put(A, this);
        const exponent = lib.real_decimal_scale(scratch + A);
        return finish("decimalScale", { scaled: take(A), exponent });
    }

    /** The value converted from one angle unit to another. */
    convertAngle(from, to) {
        const f = unit({ angle: from }), t = unit({ angle: to });
        start();
        put(A, this);
        lib.real_convert_angle(scratch + A, f, t);
        return finish("convertAngle", take(A));
    }
}

// The operations by their JavaScript names, each on the C function of the library.
const IN_PLACE = {
    neg: "real_neg", abs: "real_abs", double: "real_double", halve: "real_halve",
    trunc: "real_trunc", floor: "real_floor",
    ln: "real_ln_nearest", exp: "real_exp_nearest", lnClassic: "real_ln", expClassic: "real_exp",
    log10: "real_log10", exp10: "real_exp10",
    ln1p: "real_ln1p", expm1: "real_expm1", sqrt: "real_square_root",
    gamma: "real_gamma", lngamma: "real_lngamma", factorial: "real_factorial",
    sinh: "real_sinh", cosh: "real_cosh", tanh: "real_tanh",
    asinh: "real_arsinh", acosh: "real_arcosh", atanh: "real_artanh",
};
const CIRCULAR = {
    sin: "real_sin", cos: "real_cos", tan: "real_tan",
    asin: "real_arcsin", acos: "real_arccos", atan: "real_arctan",
};
const BINARY = {
    add: "real_add", sub: "real_sub", mul: "real_mul", div: "real_div",
    pow: "real_pow", root: "real_root", ncr: "real_ncr", npr: "real_npr",
};
const REGISTER = { sqrtClassic: "real_sqrt", asinClassic: "real_asin" };

function method(name, body) {
    Object.defineProperty(Real.prototype, name, { value: body, writable: true, configurable: true });
}
for (const [name, c] of Object.entries(IN_PLACE)) method(name, function () { return inPlace(name, c, this); });
for (const [name, c] of Object.entries(CIRCULAR)) method(name, function (options) { return circular(name, c, this, options); });
for (const [name, c] of Object.entries(BINARY)) method(name, function (b) { return binary(name, c, this, b); });
for (const [name, c] of Object.entries(REGISTER)) method(name, function () { return onRegister(name, c, this); });

function parseText(text, options) {
    const method = options?.method ?? "nearest";
    if (method !== "nearest" && method !== "classic") {
        throw new TypeError(`real10: unknown parse method ${String(method)}`);
    }
    let bytes;
    if (typeof text === "string") bytes = new TextEncoder().encode(text);
    else if (text instanceof Uint8Array) bytes = text;
    else throw new TypeError("real10: parse takes a string or a Uint8Array");
    start();
    const length = setText(bytes);
    const read = method === "nearest" ? lib.real_parse_nearest : lib.real_parse;
    const end = read(scratch + TEXT, scratch + A) - (scratch + TEXT);
    // The characters read are ASCII, so a byte index is a string index.
    return { value: finish("parse", take(A)), end, length: typeof text === "string" ? text.length : length };
}

const NAMED = [
    ["ln2", "c_ln2"], ["invLn2", "c_inv_ln2"], ["ln10", "c_ln10"], ["invLn10", "c_inv_ln10"],
    ["log10Of2", "c_log2"], ["expMax", "c_exp_max"], ["expMin", "c_exp_min"], ["e", "c_e"],
    ["halfPi", "g_x"], ["pi", "c_pi"], ["twoPi", "c_two_pi"], ["halfLnTwoPi", "c_half_ln_two_pi"],
    ["radToDeg", "c_rad_to_deg"], ["degToRad", "c_deg_to_rad"],
    ["radToGrad", "c_rad_to_grad"], ["gradToRad", "c_grad_to_rad"],
];

function readConstants() {
    const at = (a) => new Real(KEY, memory().slice(a, a + SIZE));
    const table = (name, n) => Object.freeze(Array.from({ length: n }, (_, i) => at(addr(name) + SIZE * i)));
    const named = Object.fromEntries(NAMED.map(([js, c]) => [js, at(addr(c))]));
    return Object.freeze({
        ...named,
        pow10: table("c_pow10", 29),
        round: table("c_round", 21),
        stirling: table("c_stirling", 12),
    });
}

/**
 * The library's check of its constant table: 78 lines, one per constant, the computed value
 * and the nearest Real to the exact one as displayed, and the verdict (OK, or ERR and the
 * digits short of 19).
 */
export function report() {
    ready();
    const m = memory();
    const saved = ["g_fix", "g_ee", "g_eng", "g_digits"].map((n) => [n, m[addr(n)]]);
    m[addr("g_fix")] = 0xff;
    m[addr("g_ee")] = m[addr("g_eng")] = m[addr("g_digits")] = 0;
    out = [];
    // A NamedReference: the address of the computed slot, 12 bytes of name, the reference.
    const named = addr("ref_named");
    const v = new DataView(lib.memory.buffer);
    for (let i = 0; i < 16; i++) {
        const entry = named + 28 * i;
        lib.check_constant(v.getUint32(entry, true), entry + 4, entry + 16);
    }
    const text = scratch + TEXT; // the three names, each NUL-terminated
    memory().set(new TextEncoder().encode("exp\0round\0fact\0"), text);
    const tables = [["c_pow10", "ref_pow10", 29, text], ["c_round", "ref_round", 21, text + 4],
        ["c_stirling", "ref_stirling", 12, text + 10]];
    for (const [computed, reference, n, name] of tables) {
        for (let i = 0; i < n; i++) {
            lib.check_constant(addr(computed) + SIZE * i, name, addr(reference) + SIZE * i);
        }
    }
    for (const [n, value] of saved) memory()[addr(n)] = value;
    memory()[addr("g_error")] = 0;
    const all = new Uint8Array(out.reduce((n, b) => n + b.length, 0));
    let at = 0;
    for (const b of out) {
        all.set(b, at);
        at += b.length;
    }
    out = [];
    return new TextDecoder().decode(all);
}
