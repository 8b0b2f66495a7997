// A TypeScript program using the package as its users do: checked by tsc --strict against
// the package's declarations with no DOM or node types, so they must stand on their own. The
// lines marked as expected errors must stay errors: they keep the declarations from going loose.
import { init, Real, RealError, report, type FormatOptions, type Outcome } from "real10";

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
const { value, end } = Real.parsePrefix("1.5 rest", { method: "classic" });
const scaled: { scaled: Real; exponent: number } = Real.fromNumber(1234).decimalScale();
try {
    two.div(0);
} catch (error) {
    if (error instanceof RealError) {
        const reason: "range" = error.reason;
        const operation: string = error.operation;
        void [reason, operation];
    }
}
const lines: string = report();
void [shown, order, near, bytes, r, theta, flagged, value, end, scaled, lines];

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
