// The vector cases of real10-vectors (docs/vectors.md), each run through the package's API
// and compared byte for byte: the same module in node and in the browser page.
//   checkCases(Real, text) -> { total, failed, byOperation, failures (the first 10) }
// Every case runs inside Real.try; a case that starts with g_error 0 must end with 1 exactly
// when the API reports the range error. A case that starts at 2 (the held state) ends at 2
// whatever happens, so there only the results are compared.

const UNIT = { 1: "deg", 2: "grad" }; // anything else reads as radians

function hexBytes(hex) {
    const b = new Uint8Array(hex.length / 2);
    for (let i = 0; i < b.length; i++) b[i] = parseInt(hex.substr(2 * i, 2), 16);
    return b;
}

function hex(real) {
    return Array.from(real.toBytes(), (v) => v.toString(16).padStart(2, "0")).join("");
}

function unit(text) {
    return { angle: UNIT[text] ?? "rad" };
}

// The operations of the vectors, by the API's calls. Each takes the argument fields and
// returns the result fields as the vectors write them.
function operations(Real) {
    const r = (text) => Real.fromBytes(hexBytes(text));
    const method = (name) => ([x]) => [hex(r(x)[name]())];
    const binary = (name) => ([a, b]) => [hex(r(a)[name](r(b)))];
    const circular = (name) => ([x, u]) => [hex(r(x)[name](unit(u)))];
    const table = {
        add: binary("add"), sub: binary("sub"), mul: binary("mul"), div: binary("div"),
        pow: binary("pow"), root: binary("root"), ncr: binary("ncr"), npr: binary("npr"),
        cmp: ([a, b]) => [String(r(a).cmp(r(b)))],
        to_uint16: ([x]) => [String(r(x).toUint16())],
        to_int16: ([x]) => [String(r(x).toInt16())],
        to_int32: ([x]) => [String(r(x).toInt32())],
        sqrt: method("sqrtClassic"), asin: method("asinClassic"), square_root: method("sqrt"),
        ln: method("lnClassic"), exp: method("expClassic"),
        arsinh: method("asinh"), arcosh: method("acosh"), artanh: method("atanh"),
        sin: circular("sin"), cos: circular("cos"), tan: circular("tan"),
        arcsin: circular("asin"), arccos: circular("acos"), arctan: circular("atan"),
        convert_angle: ([x, from, to]) => [hex(r(x).convertAngle(unit(from).angle, unit(to).angle))],
        to_polar: ([x, y, u]) => {
            const { r: radius, theta } = Real.toPolar(r(x), r(y), unit(u));
            return [hex(radius), hex(theta)];
        },
        to_rect: ([radius, theta, u]) => {
            const { x, y } = Real.toRect(r(radius), r(theta), unit(u));
            return [hex(x), hex(y)];
        },
        decimal_scale: ([x]) => {
            const { scaled, exponent } = r(x).decimalScale();
            return [hex(scaled), String(exponent)];
        },
        format: ([x, fix, ee, eng]) => {
            const places = Number(fix) < 128 ? Number(fix) : undefined;
            const notation = eng !== "0" ? "eng" : ee !== "0" ? "sci" : places === undefined ? "floating" : "fix";
            const options = notation === "floating" ? { pad: true } : { notation, places, pad: true };
            return [`"${r(x).toString(options)}"`];
        },
        parse: ([text]) => {
            const bytes = text === "-" ? new Uint8Array(0) : hexBytes(text);
            // The vectors are real_parse's: the classic reading.
            const classic = { method: "classic" };
            const { value, end } = Real.parsePrefix(bytes, classic);
            // The whole text a number: parse agrees; otherwise it refuses the text.
            let strict;
            try {
                strict = hex(Real.parse(bytes, classic));
            } catch (error) {
                if (!(error instanceof SyntaxError)) throw error;
                strict = null;
            }
            const whole = end > 0 && end === bytes.length;
            if (whole ? strict !== hex(value) : strict !== null) {
                return [`${hex(value)} but parse gave ${strict} (end ${end} of ${bytes.length})`];
            }
            return [hex(value)];
        },
    };
    for (const name of ["trunc", "floor", "neg", "double", "halve", "log10",
        "exp10", "ln1p", "expm1", "gamma", "lngamma", "factorial", "sinh", "cosh", "tanh"]) {
        table[name] = method(name);
    }
    for (const name of ["from_uint8", "from_uint16", "from_int16", "from_uint32", "from_int32"]) {
        table[name] = ([n]) => [hex(Real.fromNumber(Number(n)))];
    }
    return table;
}

// The fields of one line: op, e0, the arguments, the results (a display in quotes is one
// field) and e1.
function fields(line) {
    const arrow = line.indexOf(" -> ");
    const [op, e0, ...args] = line.slice(0, arrow).split(" ");
    let right = line.slice(arrow + 4);
    const results = [];
    if (right.startsWith('"')) {
        const close = right.indexOf('"', 1);
        results.push(right.slice(0, close + 1));
        right = right.slice(close + 2);
    }
    const rest = right.split(" ");
    const e1 = rest.pop();
    results.push(...rest);
    return { op, e0, args, results, e1 };
}

export function checkCases(Real, text, limit = 10) {
    const table = operations(Real);
    const byOperation = {};
    const failures = [];
    let total = 0, failed = 0;
    let number = 0;
    for (const line of text.split("\n")) {
        number++;
        if (line === "" || line.startsWith("#")) continue;
        const { op, e0, args, results, e1 } = fields(line);
        total++;
        byOperation[op] = (byOperation[op] ?? 0) + 1;
        let got;
        try {
            const run = table[op];
            if (!run) throw new Error(`no call for ${op}`);
            const { value, rangeError } = Real.try(() => run(args));
            got = [...value, e0 === "2" ? "2" : rangeError ? "1" : "0"];
        } catch (error) {
            got = [`threw ${error}`];
        }
        if (got.join(" ") !== [...results, e1].join(" ")) {
            failed++;
            if (failures.length < limit) failures.push(`line ${number}: ${line}\n    got: -> ${got.join(" ")}`);
        }
    }
    return { total, failed, byOperation, failures };
}

// The operations the vectors hold that the API runs: every one of docs/vectors.md.
export const OPERATIONS = Object.keys(operations({ fromBytes() {} }));
