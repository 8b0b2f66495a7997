// The calculator engine in the browser: calc.wasm, a reactor module that exports the calc_
// calls of apps/calc/calc.h and its memory, and needs no imports. One page of memory grown
// past the module's own holds the Calc and the text passed in.
const CALC_SIZE = 8192; // layout.cpp checks that a Calc fits
const MODES = 184; // angle, notation, places, digits: offsetof(Calc, angle), checked there too
const TEXT_SIZE = 65536 - CALC_SIZE - 4;

export const OK = 0, RANGE = 1, UNKNOWN = 2, ARGUMENT = 3;
export class Engine {
    static async load(url) {
        const response = await fetch(url);
        if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
        const { instance } = await WebAssembly.instantiate(await response.arrayBuffer(), {});
        return new Engine(instance.exports);
    }

    constructor(exports) {
        this.x = exports;
        exports._initialize?.();
        this.calc = exports.memory.grow(1) * 65536;
        this.bad = this.calc + CALC_SIZE;
        this.text = this.bad + 4;
        this.x.calc_init(this.calc);
    }

    bytes() {
        return new Uint8Array(this.x.memory.buffer);
    }

    // Puts s into the text area as NUL-terminated UTF-8; returns its bytes.
    put(s) {
        const encoded = new TextEncoder().encode(s);
        if (encoded.length >= TEXT_SIZE) throw new RangeError("text too long for the engine");
        this.bytes().set(encoded, this.text);
        this.bytes()[this.text + encoded.length] = 0;
        return encoded;
    }

    string(at) {
        const m = this.bytes();
        let end = at;
        while (m[end]) end++;
        return new TextDecoder().decode(m.subarray(at, end));
    }

    word(w) {
        this.put(w);
        return this.x.calc_word(this.calc, this.text);
    }

    // Runs a line of words: { status, bad }, bad the character index of the word that
    // stopped it, or -1.
    line(s) {
        const encoded = this.put(s);
        const status = this.x.calc_line(this.calc, this.text, this.bad);
        if (status !== UNKNOWN && status !== ARGUMENT) return { status, bad: -1 };
        const at = new DataView(this.x.memory.buffer).getUint32(this.bad, true) - this.text;
        return { status, bad: new TextDecoder().decode(encoded.subarray(0, at)).length };
    }

    entry(key) {
        return this.x.calc_entry(this.calc, key.charCodeAt(0));
    }

    display() {
        return this.string(this.x.calc_display(this.calc));
    }

    // Why the last word, line or key failed ("Error: division by zero"), or "".
    message() {
        this.x.calc_message(this.calc, this.text, 128);
        return this.string(this.text);
    }

    // The user words as the lines that define them, ": NAME WORDS ;".
    definitions() {
        const lines = [];
        for (let k = 0; k < 255; k++) {
            if (!this.x.calc_definition(this.calc, k, this.text, 1024)) break;
            lines.push(this.string(this.text));
        }
        return lines;
    }

    // 0 X, 1 Y, 2 Z, 3 T, 4 LAST X, 10..19 the memories.
    register(level) {
        return this.string(this.x.calc_register(this.calc, level));
    }

    modes() {
        const [angle, notation, places, digits] = this.bytes().subarray(this.calc + MODES,
            this.calc + MODES + 4);
        return { angle, notation, places, digits };
    }
}
