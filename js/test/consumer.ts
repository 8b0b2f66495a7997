// A TypeScript program using the package as its users do: checked by tsc --strict against
// the package's declarations with no DOM or node types, so they must stand on their own. The
// lines marked as expected errors must stay errors: they keep the declarations from going loose.
import { init, Real, RealError, report, type FormatOptions, type Outcome, type RealErrorReason } from "real10";

await init();
const two: Real = Real.parse("2");
const options: FormatOptions = { notation: "fix", places: 4 };
const shown: string = two.sqrt().toString(options);
const sum: Real = two.add(1).mul("1.5").div(Real.fromNumber(3));
const order: -1 | 0 | 1 = sum.cmp(two);
const near: number = Real.constants.pi.toNumber();
const bytes: Uint8Array = Real.fromBytes([0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40]).toBytes();
const { r, theta } = Real.toPolar(3, 4, { angle: "deg" });
const outcome: Outcome<Real> = Real.try(() => Real.fromNumber(0).ln());
const flagged: boolean = outcome.rangeError;
// The reason is there exactly when the range error is: rangeError narrows the outcome.
const why: RealErrorReason | null = outcome.reason;
if (outcome.rangeError) {
    const sure: RealErrorReason = outcome.reason;
    void sure;
} else {
    const none: null = outcome.reason;
    void none;
}
const { value, end } = Real.parsePrefix("1.5 rest", { method: "classic" });
const scaled: { scaled: Real; exponent: number } = Real.fromNumber(1234).decimalScale();
try {
    two.div(0);
} catch (error) {
    if (error instanceof RealError) {
        const reason: "domain" | "pole" | "overflow" | "argument" | "unfilled" = error.reason;
        const operation: string = error.operation;
        // @ts-expect-error: a reason is a text of the union, not anything
        const code: number = error.reason;
        void [reason, operation, code];
    }
}
const lines: string = report();
void [shown, order, near, bytes, r, theta, flagged, why, value, end, scaled, lines];

// @ts-expect-error: angle units are "rad", "deg" and "grad"
two.sin({ angle: "degrees" });
// @ts-expect-error: a Real is made by the static functions only
new Real();
// @ts-expect-error: no notation of that name
two.toString({ notation: "scientific" });
// @ts-expect-error: Reals are immutable
Real.constants.pi = two;
// @ts-expect-error: operands are Reals, numbers or texts
two.add(2n);
// @ts-expect-error: no reason of that name
const vague: RealErrorReason = "range";
// @ts-expect-error: the reason may be null until rangeError is tested
const early: RealErrorReason = outcome.reason;
void [vague, early];
