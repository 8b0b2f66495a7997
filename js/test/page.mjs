// The installed package in Debian's headless chromium: the consumer project made by
// install.sh served on the loopback address, its test page loading "real10" through an import
// map with no bundler; every level-1 vector case (REAL10_VECTORS) and the report
// (REAL10_REPORT) must match.
//   node js/test/page.mjs PROJECT_FOLDER
// Needs Debian's chromium (REAL10_CHROMIUM overrides /usr/bin/chromium) and puppeteer-core
// from js/package-lock.json: scripts/need chromium; npm ci --prefix js
import { rm, symlink } from "node:fs/promises";
import { join, resolve } from "node:path";
import process from "node:process";
import { launchChromium } from "../../tools/wasm/chromium.mjs";
import { serve } from "../../tools/wasm/serve.mjs";

const project = process.argv[2] && resolve(process.argv[2]);
const { REAL10_VECTORS: vectors, REAL10_REPORT: report } = process.env;
if (!project || !vectors || !report) {
    console.error("usage: REAL10_VECTORS=FILE REAL10_REPORT=FILE node js/test/page.mjs PROJECT_FOLDER");
    process.exit(2);
}
for (const [name, file] of [["level1.txt", vectors], ["report.txt", report]]) {
    await rm(join(project, name), { force: true });
    await symlink(resolve(file), join(project, name));
}
const browser = await launchChromium(() => import("puppeteer-core"),
    { name: "page", install: "npm ci --prefix js", seconds: 80 });
const server = await serve(project, 0);
const problems = [];
let outcome;
try {
    const page = await browser.newPage();
    page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
    page.on("console", (m) => m.type() === "error" && problems.push(`console: ${m.text()}`));
    page.on("requestfailed", (r) => problems.push(`request failed: ${r.url()}`));
    await page.goto(`http://127.0.0.1:${server.address().port}/test/page.html`, { timeout: 10000 });
    await page.waitForSelector("body[data-done=yes]", { timeout: 60000 });
    outcome = await page.evaluate(() => window.outcome);
} finally {
    await browser.close();
    server.close();
}

if (outcome.error) problems.push(`the page threw: ${outcome.error}`);
else {
    console.log(`${outcome.userAgent}: ${outcome.total} cases, ${outcome.failed} differ`);
    if (!(outcome.total > 0)) problems.push("no vector case ran");
    if (outcome.failed) problems.push(`${outcome.failed} cases differ:\n${outcome.failures.join("\n")}`);
    if (!outcome.reportMatches) problems.push("report() differs from the report");
}
for (const p of problems) console.log(`FAIL ${p}`);
process.exitCode = problems.length ? 1 : 0;
