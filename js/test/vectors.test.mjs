// Every level-1 vector case (REAL10_VECTORS, written by real10-vectors gen all) through the
// installed package: the results byte for byte and the range error.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import process from "node:process";
import { init, Real } from "real10";
import { checkCases, OPERATIONS } from "./cases.mjs";

test("every level-1 vector case matches", { timeout: 60000 }, async () => {
    await init();
    const file = process.env.REAL10_VECTORS;
    assert.ok(file, "REAL10_VECTORS names the level-1 vector file");
    const { total, failed, byOperation, failures } = checkCases(Real, await readFile(file, "utf8"));
    assert.deepEqual(OPERATIONS.filter((op) => !byOperation[op]), [], "operations without a case");
    assert.ok(total > 0);
    assert.equal(failed, 0, `${failed} of ${total} cases differ:\n${failures.join("\n")}`);
});
