// real10: 10-byte software floating point (sign, 16-bit exponent, 64-bit significand),
// bit-exact on every platform, computed by the library's WebAssembly module.

/** A fetch Response or anything shaped like one. */
export interface ResponseLike {
    readonly ok: boolean;
    readonly status: number;
    arrayBuffer(): Promise<ArrayBuffer>;
}

/**
 * What init() takes: the module's bytes, a Response (or its promise, as fetch returns it),
 * or the module's URL (a URL object or a text, relative to the package's index.js).
 */
export type ModuleSource =
    | ArrayBuffer
    | ArrayBufferView
    | ResponseLike
    | PromiseLike<ResponseLike>
    | { readonly href: string }
    | string;

/** Loads the module (by default real10.wasm next to the package's index.js); needed once before anything else. */
export function init(source?: ModuleSource): Promise<void>;

/** The library's check of its constant table: 78 lines of text, each ending in "\n". */
export function report(): string;

/** An operand: a Real, a number (exact, as Real.fromNumber) or a text (as Real.parse). */
export type RealLike = Real | number | string;

export type AngleUnit = "rad" | "deg" | "grad";

export interface AngleOptions {
    /** The unit of the angle argument or result; radians by default. */
    angle?: AngleUnit;
}

export interface ParseOptions {
    /**
     * "nearest": the correctly rounded reading (the default), the Real nearest the text's
     * exact value, ties away from zero, however many digits; "classic": the calculator's
     * digit-by-digit reading, which can land ulps away on long texts.
     */
    method?: "nearest" | "classic";
}

export interface FormatOptions {
    /** "floating" (the default): as many digits as fit; "fix": places decimals; "sci", "eng": an exponent field. */
    notation?: "floating" | "fix" | "sci" | "eng";
    /** Decimals, 0 to 127: needed by "fix", optional for "sci" and "eng", not taken by "floating". */
    places?: number;
    /** Significant digits, 1 to 18; 0 (the default) or 19 shows all. */
    digits?: number;
    /** true keeps the display's 21 right-aligned characters; by default the leading spaces go. */
    pad?: boolean;
}

/**
 * Why an operation set the library's range error:
 * - "domain": an argument outside the function's domain: sqrt, ln or log10 of a negative,
 *   ln1p below -1, asin or acos beyond +-1, acosh below 1, atanh beyond +-1, a negative to a
 *   non-integer power, a root of a negative of even or non-integer order, a root of order 0.
 * - "pole": a division by zero (0/0 too) or a pole: ln and log10 of 0, ln1p of -1, tan at 90
 *   or 270 degrees (100 or 300 grads), gamma, factorial and lngamma at their poles, atanh of
 *   +-1, 0 to a negative power, a root of 0 of negative order.
 * - "overflow": a result beyond the largest magnitude (then the value stored, with its sign):
 *   the arithmetic, cmp (its subtraction), exp and the functions rounded from extra precision
 *   (exp10, expm1, pow, root, gamma, factorial, lngamma, ncr, npr, sinh, cosh), and a text
 *   whose value lies beyond it.
 * - "argument": an argument of the wrong kind: ncr and npr of a negative or non-integer
 *   operand.
 * - "unfilled": the constant table was not built yet; init() builds it, so the package never
 *   shows this one.
 * Underflow gives zero silently and has no reason.
 */
export type RealErrorReason = "domain" | "pole" | "overflow" | "argument" | "unfilled";

/**
 * What Real.try returns: value what fn returned; rangeError true when an operation inside
 * set the library's range error, and reason then that of the first one (null when none did).
 */
export type Outcome<T> =
    | { value: T; rangeError: false; reason: null }
    | { value: T; rangeError: true; reason: RealErrorReason };

/** Thrown when an operation sets the library's range error. */
export class RealError extends RangeError {
    readonly name: "RealError";
    /** The JavaScript name of the operation: "ln", "div", "parse", ... */
    readonly operation: string;
    readonly rangeError: true;
    /** Why, as the library tells it. */
    readonly reason: RealErrorReason;
    /** What the library stored: the largest magnitude on overflow, the documented value outside a domain. */
    readonly value: unknown;
}

/** The constant table init_constants builds; the values of the report's first column. */
export interface Constants {
    readonly ln2: Real;
    readonly invLn2: Real;
    readonly ln10: Real;
    readonly invLn10: Real;
    /** log10 2 */
    readonly log10Of2: Real;
    /** ln of the largest magnitude: the largest argument of exp */
    readonly expMax: Real;
    /** ln of the smallest positive value */
    readonly expMin: Real;
    readonly e: Real;
    readonly halfPi: Real;
    readonly pi: Real;
    readonly twoPi: Real;
    /** ln(2 pi) / 2 */
    readonly halfLnTwoPi: Real;
    readonly radToDeg: Real;
    readonly degToRad: Real;
    readonly radToGrad: Real;
    readonly gradToRad: Real;
    /** pow10[14 + j] = 10^(2^(j-1)), pow10[14 - j] its reciprocal, j = 1..14; pow10[14] = 1 */
    readonly pow10: readonly Real[];
    /** round[k] = 0.5 * 10^-k, k = 0..20 */
    readonly round: readonly Real[];
    /** the coefficients a0..a11 of the gamma function's continued fraction */
    readonly stirling: readonly Real[];
}

/**
 * An immutable real10 number: ten bytes, byte 0 first. Every operation returns a new Real
 * and throws RealError when the library sets its range error (Real.try collects it instead).
 */
export class Real {
    private constructor();

    static fromBytes(bytes: ArrayLike<number>): Real;
    /** Exact for every finite double (subnormals too); RangeError for NaN and the infinities. */
    static fromNumber(x: number): Real;
    /** The whole text as a number ("1.5", "-2e10", "1.5-3"); SyntaxError otherwise. */
    static parse(text: string | Uint8Array, options?: ParseOptions): Real;
    /** The number at the start of the text; end is the index after it, 0 when there is none. */
    static parsePrefix(text: string | Uint8Array, options?: ParseOptions): { value: Real; end: number };
    /** (x, y) to polar coordinates, theta in (-180, 180] degrees or the same in options.angle. */
    static toPolar(x: RealLike, y: RealLike, options?: AngleOptions): { r: Real; theta: Real };
    /** Polar coordinates to (x, y), theta in options.angle. */
    static toRect(r: RealLike, theta: RealLike, options?: AngleOptions): { x: Real; y: Real };
    /** Runs fn with range errors collected, not thrown. */
    static try<T>(fn: () => T): Outcome<T>;
    static readonly constants: Constants;
    /** The largest magnitude, FF FF FF FF FF FF FF FF FF 7F. */
    static readonly MAX: Real;

    toBytes(): Uint8Array;
    /** The sign bit, 0 or 1. */
    readonly sign: 0 | 1;
    /** The biased exponent: 0 for zero, 0x8000 for 1 <= |x| < 2. */
    readonly exponent: number;
    isZero(): boolean;
    /** The nearest double, halfway to even; Infinity beyond the doubles. */
    toNumber(): number;
    /** The calculator's display of the value. */
    toString(options?: FormatOptions): string;

    add(b: RealLike): Real;
    sub(b: RealLike): Real;
    mul(b: RealLike): Real;
    div(b: RealLike): Real;
    /** -1, 0 or 1 by the sign of this - b. */
    cmp(b: RealLike): -1 | 0 | 1;
    neg(): Real;
    abs(): Real;
    double(): Real;
    halve(): Real;
    trunc(): Real;
    floor(): Real;
    /** The integer part toward zero, saturated to -2^31..2^31 - 1. */
    toInt32(): number;
    /** The integer part toward zero, saturated to -32768..32767. */
    toInt16(): number;
    /** The integer part, 0 for negative values and 65535 from 65536 up. */
    toUint16(): number;

    /** ln x, correctly rounded (the Real nearest, halfway away from zero), also next to 1 */
    ln(): Real;
    /** e^x, correctly rounded (the Real nearest, halfway away from zero) */
    exp(): Real;
    /** The calculator's classic ln, on which the constant table is built: a few ulps off, and it loses digits just below 1. */
    lnClassic(): Real;
    /** The calculator's classic e^x, on which the constant table is built: its error grows with |x|. */
    expClassic(): Real;
    log10(): Real;
    exp10(): Real;
    /** ln(1 + x), exact for tiny x */
    ln1p(): Real;
    /** e^x - 1, exact for tiny x */
    expm1(): Real;
    /** The correctly rounded square root (of |x|, with the range error for x < 0). */
    sqrt(): Real;
    /** The calculator's square root, exp(ln(x) / 2), on which the constant table is built. */
    sqrtClassic(): Real;
    /** this^x */
    pow(x: RealLike): Real;
    /** The x-th root of this. */
    root(x: RealLike): Real;
    gamma(): Real;
    /** ln |gamma(x)| */
    lngamma(): Real;
    factorial(): Real;
    /** Combinations of r out of this. */
    ncr(r: RealLike): Real;
    /** Permutations of r out of this. */
    npr(r: RealLike): Real;

    sin(options?: AngleOptions): Real;
    cos(options?: AngleOptions): Real;
    tan(options?: AngleOptions): Real;
    asin(options?: AngleOptions): Real;
    acos(options?: AngleOptions): Real;
    atan(options?: AngleOptions): Real;
    /** The calculator's arcsine in radians by its series, with which pi is built; asin is the accurate one. */
    asinClassic(): Real;
    convertAngle(from: AngleUnit, to: AngleUnit): Real;

    sinh(): Real;
    cosh(): Real;
    tanh(): Real;
    asinh(): Real;
    acosh(): Real;
    atanh(): Real;

    /** For this > 0: this = scaled * 10^exponent with 1 <= scaled < 10. */
    decimalScale(): { scaled: Real; exponent: number };
}
