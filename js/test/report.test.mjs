// The report of tests/data/report.txt (REAL10_REPORT) from the installed package: the
// library's own check through report(), and the computed column rebuilt with the API's
// operations in the order init_constants takes, shown by toString.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import process from "node:process";
import { init, Real, report } from "real10";

await init();
const expected = await readFile(process.env.REAL10_REPORT, "utf8");
const R = (x) => Real.fromNumber(x);

test("report() is the report byte for byte", () => {
    assert.equal(report(), expected);
    assert.equal(report(), expected, "a second report is the same");
});

// The table as init_constants builds it, from ln 2 (its series has no call of its own) and
// the Stirling coefficients (quotients of texts inside the library).
function rebuilt() {
    const c = Real.constants;
    const ln2 = c.ln2;
    const ln10 = R(10).lnClassic();
    const halfPi = R(3).mul(R(0.5).asinClassic());
    const pi = halfPi.double();
    const twoPi = pi.double();
    const named = [ln2, R(1).div(ln2), ln10, R(1).div(ln10), ln2.div(ln10), Real.MAX.lnClassic(),
        Real.fromBytes([0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0]).lnClassic(), R(1).expClassic(), halfPi, pi, twoPi,
        twoPi.lnClassic().halve(), R(180).div(pi), pi.div(180), R(200).div(pi), pi.div(200)];
    const pow10 = new Array(29);
    pow10[14] = R(1);
    pow10[15] = R(10);
    pow10[13] = R(1).div(pow10[15]);
    for (let k = 16; k <= 28; k++) {
        pow10[k] = pow10[k - 1].mul(pow10[k - 1]);
        pow10[28 - k] = R(1).div(pow10[k]);
    }
    const round = [R(0.5)];
    for (let k = 1; k <= 20; k++) round.push(pow10[13].mul(round[k - 1]));
    return [...named, ...pow10, ...round, ...c.stirling];
}

test("the computed values, rebuilt with the API, are the report's first column", () => {
    const lines = expected.trimEnd().split("\n");
    const values = rebuilt();
    assert.equal(values.length, lines.length);
    values.forEach((value, i) => {
        assert.equal(`${value.toString({ pad: true })} /`, lines[i].slice(0, 23), `line ${i + 1}`);
    });
});

test("Real.constants holds the same bytes as the rebuilt table", () => {
    const c = Real.constants;
    const table = [c.ln2, c.invLn2, c.ln10, c.invLn10, c.log10Of2, c.expMax, c.expMin, c.e,
        c.halfPi, c.pi, c.twoPi, c.halfLnTwoPi, c.radToDeg, c.degToRad, c.radToGrad,
        c.gradToRad, ...c.pow10, ...c.round, ...c.stirling];
    assert.deepEqual(table.map((x) => x.toBytes()), rebuilt().map((x) => x.toBytes()));
});

test("report() after the calls that use the register g_x is still the report", () => {
    R(2).sqrtClassic();
    R(0.25).asinClassic();
    assert.equal(report(), expected);
});
