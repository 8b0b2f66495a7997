// The package's own JavaScript: conversions to and from doubles, errors, options, texts,
// loading, and instances in workers.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { Worker } from "node:worker_threads";
import process from "node:process";
import { init, Real, RealError, report } from "real10";

await init();
const R = (x) => Real.fromNumber(x);
const hex = (x) => Array.from(x.toBytes(), (v) => v.toString(16).padStart(2, "0")).join("");
const packageFile = (name) => join(process.cwd(), "node_modules", "real10", name);

// The Real m * 2^(power - 63) for a 64-bit m with its top bit set.
function make(m, power, negative = false) {
    const b = new Uint8Array(10);
    const v = new DataView(b.buffer);
    const e = power + 0x8000;
    v.setBigUint64(0, (m & 0x7fffffffffffffffn) | (BigInt(e & 1) << 63n), true);
    v.setUint16(8, (e >> 1) | (negative ? 0x8000 : 0), true);
    return Real.fromBytes(b);
}

// The nearest double by two other roads: BigInt to Number rounds m once, exact scaling
// follows where the result is normal; below, the exact decimal text read by Number().
function nearest(m, power) {
    const k = power - 63;
    const half = Math.trunc(k / 2);
    if (power >= -1022) return Number(m) * 2 ** half * 2 ** (k - half);
    const digits = (m * 5n ** BigInt(-k)).toString();
    return Number(`${digits}e${k}`);
}

let seed = 12345;
function random64() {
    let x = 0n;
    for (let i = 0; i < 4; i++) {
        seed = (seed * 1103515245 + 12345) >>> 0;
        x = (x << 16n) | BigInt(seed >>> 16);
    }
    return x;
}

test("toNumber: the nearest double, halfway to even, over and under the doubles", () => {
    const top = 1n << 63n;
    const cases = [
        [top, 0, 1], [top | (1n << 10n), 0, 1], [top | (3n << 10n), 0, 1 + 2 ** -51],
        [top | (1n << 11n) | 1n, 0, 1 + 2 ** -52], [(1n << 64n) - 1n, 0, 2],
        [(1n << 64n) - 1n, 1023, Infinity], [top, 1023, 2 ** 1023], [top, 1024, Infinity],
        [top, -1074, 5e-324], [top, -1075, 0], [top | 1n, -1075, 5e-324], [top, -1076, 0],
        [top | (1n << 62n), -1075, 5e-324], [top | (1n << 62n), -1074, 1e-323],
        [top, -1022, 2 ** -1022], [(1n << 64n) - 1n, -1023, 2 ** -1022], [top, -32767, 0],
    ];
    for (const [m, power, want] of cases) {
        assert.equal(make(m, power).toNumber(), want, `m ${m.toString(16)} power ${power}`);
        assert.equal(make(m, power, true).toNumber(), -want);
    }
    assert.equal(Real.constants.pi.toNumber(), Math.PI);
    assert.equal(R(1).div(10).toNumber(), 0.1);
    assert.equal(Real.MAX.toNumber(), Infinity);
    assert.equal(Real.fromBytes([1, 2, 3, 4, 5, 6, 7, 0x7f, 0, 0x80]).toNumber(), 0);
    for (let i = 0; i < 4000; i++) {
        const m = random64() | top;
        const power = (i % 8 === 0 ? -1090 : -1100) + Number(random64() % 2200n);
        assert.equal(make(m, power).toNumber(), nearest(m, power), `m ${m.toString(16)} power ${power}`);
    }
});

test("fromNumber: exact for every finite double; NaN and the infinities throw", () => {
    assert.equal(hex(R(1.5)), "00000000000000400040");
    assert.equal(hex(R(-0)), "00000000000000000000");
    assert.deepEqual(R(2 ** -1074).toBytes(), R(2).pow(-1074).toBytes());
    assert.deepEqual(R(-(2 ** -1060) * 3).toBytes(), R(-3).mul(R(2).pow(-1060)).toBytes());
    assert.deepEqual(R(Number.MAX_VALUE).toBytes(), R(2).sub(R(2).pow(-52)).mul(R(2).pow(1023)).toBytes());
    const v = new DataView(new ArrayBuffer(8));
    for (let i = 0; i < 4000; i++) {
        v.setBigUint64(0, random64());
        if (i % 4 === 0) v.setUint16(0, v.getUint16(0) & 0x800f); // subnormals and zeros
        const x = v.getFloat64(0);
        if (!Number.isFinite(x)) continue;
        assert.equal(R(x).toNumber(), x === 0 ? 0 : x, `${x}`);
    }
    for (const bad of [NaN, Infinity, -Infinity]) assert.throws(() => R(bad), RangeError);
    assert.throws(() => Real.fromNumber("1"), TypeError);
});

test("a range error throws RealError with what the library stored", () => {
    assert.throws(() => R(5).div(0), (e) => {
        assert.ok(e instanceof RealError && e instanceof RangeError);
        assert.equal(e.operation, "div");
        assert.equal(e.reason, "pole");
        assert.equal(e.rangeError, true);
        assert.equal(e.message, "real10: range error in div: pole");
        assert.equal(hex(e.value), "ffffffffffffffffff7f");
        return true;
    });
    assert.equal(R(5).div(2).toString(), "2.5", "the next call starts clean");
    assert.throws(() => Real.MAX.cmp(Real.MAX.neg()), RealError);
    assert.throws(() => Real.parse("9e9999"), (e) => e instanceof RealError && e.operation === "parse");
});

test("each kind of range error has its reason, thrown and collected alike", () => {
    const cases = [
        ["ln", -1, [], "domain"],
        ["sqrt", -1, [], "domain"],
        ["sqrtClassic", -4, [], "domain"],
        ["asin", 2, [], "domain"],
        ["pow", -8, [0.5], "domain"],
        ["root", 4, [0], "domain"],
        ["ln", 0, [], "pole"],
        ["div", 5, [0], "pole"],
        ["div", 0, [0], "pole"],
        ["tan", 90, [{ angle: "deg" }], "pole"],
        ["gamma", -2, [], "pole"],
        ["atanh", 1, [], "pole"],
        ["pow", 0, [-1], "pole"],
        ["mul", Real.MAX, [2], "overflow"],
        ["add", Real.MAX, [Real.MAX], "overflow"],
        ["double", Real.MAX, [], "overflow"],
        ["cmp", Real.MAX, [Real.MAX.neg()], "overflow"],
        ["exp", 30000, [], "overflow"],
        ["factorial", 4000, [], "overflow"],
        ["ncr", 5.5, [2], "argument"],
        ["ncr", 5, [2.5], "argument"],
        ["npr", 5, [-1], "argument"],
    ];
    for (const [operation, x, args, reason] of cases) {
        const run = () => (x instanceof Real ? x : R(x))[operation](...args);
        const label = `${operation} ${x} ${args.map((a) => JSON.stringify(a)).join(" ")}`;
        assert.throws(run, (e) => e instanceof RealError && e.operation === operation && e.reason === reason, label);
        const { rangeError, reason: collected } = Real.try(run);
        assert.deepEqual([rangeError, collected], [true, reason], label);
    }
    assert.throws(() => Real.parse("9e9999"), (e) => e.reason === "overflow");
    assert.deepEqual(Real.try(() => R(2).pow(-40000).toNumber()), { value: 0, rangeError: false, reason: null },
        "underflow is silent");
});

test("Real.try collects the reason over a whole computation, nested too, and leaks none", () => {
    const { value, rangeError, reason } = Real.try(() => R(0).ln().add(1).exp());
    assert.equal(rangeError, true);
    assert.equal(reason, "pole");
    assert.equal(hex(value), hex(Real.try(() => R(0).ln()).value.add(1).exp()));
    assert.deepEqual(Real.try(() => R(4).sqrt().toString()), { value: "2", rangeError: false, reason: null });
    assert.equal(Real.try(() => { R(-1).ln(); return R(1).div(0); }).reason, "domain", "the first reason");
    const outer = Real.try(() => {
        assert.equal(Real.try(() => R(1).div(0)).reason, "pole");
        const inner = Real.try(() => R(-1).sqrt());
        assert.equal(inner.reason, "domain", "an inner try tells its own");
        return Real.try(() => R(1).add(1));
    });
    assert.deepEqual([outer.rangeError, outer.reason], [true, "pole"], "the outer try sees the inner ones");
    assert.deepEqual([outer.value.rangeError, outer.value.reason, hex(outer.value.value)], [false, null, hex(R(2))]);
    assert.throws(() => Real.try(() => { R(0).ln(); throw new TypeError("inside"); }), TypeError);
    assert.deepEqual(Real.try(() => 1), { value: 1, rangeError: false, reason: null }, "nothing left over from the throw");
    assert.throws(() => R(0).ln(), (e) => e.reason === "pole", "throwing again outside");
});

test("the angle unit is an option of each call, never left behind", () => {
    assert.equal(R(30).sin({ angle: "deg" }).toString(), "0.5");
    assert.equal(R(100).sin({ angle: "grad" }).toString(), "1");
    assert.equal(hex(R(30).sin()), hex(R(30).sin({ angle: "rad" })));
    assert.notEqual(hex(R(30).sin()), hex(R(0.5)));
    assert.equal(R(1).atan({ angle: "deg" }).toString(), "45");
    assert.equal(R(180).convertAngle("deg", "rad").toString(), Real.constants.pi.toString());
    const { r, theta } = Real.toPolar(-3, 4, { angle: "deg" });
    assert.equal(r.toString(), "5");
    assert.equal(theta.toNumber(), 180 - (Math.atan(4 / 3) * 180) / Math.PI);
    const { x, y } = Real.toRect(2, 90, { angle: "deg" });
    assert.deepEqual([x.toString(), y.toString()], ["0", "2"]);
    assert.throws(() => R(1).sin({ angle: "degrees" }), TypeError);
    assert.throws(() => R(1).convertAngle("deg", 1), TypeError);
});

test("toString: the display's notations, places and digits, each for one call", () => {
    const a = Real.parse("1234.5");
    const cases = [
        [a.div(7), undefined, "176.3571428571428571"],
        [a.div(7), { notation: "fix", places: 4 }, "176.3571"],
        [a.div(7), { notation: "sci" }, "1.7635714285714286+2"],
        [a.div(7), { notation: "sci", places: 2 }, "1.76+2"],
        [a.mul(7), { notation: "eng", places: 4 }, "8.6415+3"],
        [Real.constants.pi, { digits: 5 }, "3.1416"],
        [R(-0.25), { notation: "fix", places: 0 }, "-0."],
        [R(10).pow(-30), undefined, "1-30"],
    ];
    for (const [x, options, want] of cases) assert.equal(x.toString(options), want, JSON.stringify(options));
    assert.equal(a.toString({ pad: true }), "               1234.5");
    assert.equal(String(a), "1234.5");
    assert.equal(a.div(7).toString(), "176.3571428571428571", "settings put back");
    for (const bad of [{ notation: "fix" }, { places: 2 }, { notation: "fix", places: 128 },
        { digits: 20 }, { notation: "hex" }]) {
        assert.throws(() => a.toString(bad), /real10/, JSON.stringify(bad));
    }
});

test("parse: nearest is correctly rounded where classic lands ulps away", () => {
    // 0.999999999999: the nearest Real (by MPFR) and the digit-by-digit reading, 2 ulps above.
    assert.equal(hex(Real.parse("0.999999999999")), "6886e6feffffffffff3f");
    assert.equal(hex(Real.parse("0.999999999999", { method: "nearest" })), "6886e6feffffffffff3f");
    assert.equal(hex(Real.parse("0.999999999999", { method: "classic" })), "6a86e6feffffffffff3f");
    // 2^64 + 1, halfway between two Reals, goes away from zero; so does its negative.
    assert.equal(hex(Real.parse("-18446744073709551617")), "0100000000000000" + "20c0");
    assert.equal(Real.parsePrefix("0.999999999999e0xyz").end, 16);
});

test("parse: the whole text a number; parsePrefix reads a number's start", () => {
    assert.equal(hex(Real.parse("1.5-3")), hex(Real.parse("1.5e-3")));
    assert.equal(hex(Real.parse("1.5-3", { method: "classic" })), hex(R(1.5).mul(Real.parse("1e-3", { method: "classic" }))));
    assert.equal(Real.parse("  -2.5E+2").toString(), "-250");
    for (const bad of ["", "abc", "1e", "1.5 ", "-", "1,5"]) {
        assert.throws(() => Real.parse(bad), SyntaxError, JSON.stringify(bad));
    }
    assert.deepEqual(Real.parsePrefix("12.5xyz").end, 4);
    assert.deepEqual(Real.parsePrefix("abc").end, 0);
    assert.equal(Real.parsePrefix("1e5x").value.toString(), "100000");
    assert.throws(() => Real.parse("1", { method: "exact" }), TypeError);
    const long = "0".repeat(200000) + "5"; // past the first page of text
    assert.equal(Real.parse(long).toString(), "5");
    assert.equal(Real.parse(new TextEncoder().encode("2.5")).toString(), "2.5");
});

test("Reals are immutable; bytes go in and out as copies", () => {
    const bytes = new Uint8Array([0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40]);
    const one = Real.fromBytes(bytes);
    bytes[9] = 0xc0;
    one.toBytes()[9] = 0xc0;
    assert.equal(one.toString(), "1");
    assert.ok(Object.isFrozen(one));
    assert.throws(() => Real.fromBytes([1, 2, 3]), RangeError);
    assert.equal(R(-3).sign, 1);
    assert.equal(R(1).exponent, 0x8000);
    assert.equal(R(-7.9).toInt32(), -7);
    assert.equal(R(70000).toUint16(), 65535);
    assert.equal(R(-40000).toInt16(), -32768);
    const { scaled, exponent } = R(1234).decimalScale();
    assert.deepEqual([scaled.toString(), exponent], ["1.234", 3]);
    assert.throws(() => R(-1).decimalScale(), RangeError);
});

test("init takes bytes, a Response, its promise or a URL; nothing runs before it", async () => {
    const bytes = await readFile(packageFile("real10.wasm"));
    const fresh = (tag) => import(`${pathToFileURL(packageFile("index.js")).href}?${tag}`);
    const early = await fresh("early");
    assert.throws(() => early.Real.fromNumber(1).add(1), /init/);
    const sources = {
        bytes, response: new Response(bytes), promise: Promise.resolve(new Response(bytes)),
        url: pathToFileURL(packageFile("real10.wasm")), text: "./real10.wasm",
    };
    for (const [tag, source] of Object.entries(sources)) {
        const m = await fresh(tag);
        await m.init(source);
        assert.equal(m.Real.parse("2").sqrt().toString(), "1.414213562373095049", tag);
    }
    const retry = await fresh("retry");
    await assert.rejects(retry.init(new Response("", { status: 404 })), /404/);
    await retry.init(bytes);
    assert.equal(retry.report(), report());
});

test("each worker has an instance of its own", async () => {
    const code = `
        import { parentPort } from "node:worker_threads";
        import { init, Real, report } from "real10";
        await init();
        parentPort.postMessage([Real.fromNumber(30).sin({ angle: "deg" }).toString(), report()]);`;
    const file = join(process.cwd(), "test", "worker.tmp.mjs");
    await import("node:fs/promises").then((fs) => fs.writeFile(file, code));
    const runs = Array.from({ length: 3 }, () => new Promise((done, fail) => {
        const worker = new Worker(file);
        worker.once("message", done);
        worker.once("error", fail);
    }));
    for (const [sin, text] of await Promise.all(runs)) {
        assert.equal(sin, "0.5");
        assert.equal(text, report());
    }
});
