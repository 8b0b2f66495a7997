// Debian's headless chromium through puppeteer-core for the page tests: the browser and
// puppeteer-core checked first with the command that installs each, and a time limit on the
// whole run, so that a hang fails in seconds.
//   const browser = await launchChromium(() => import("puppeteer-core"), { name, install, seconds });
// loadPuppeteer is the caller's own import, so that puppeteer-core is found next to it;
// install names the npm command that puts it there. REAL10_CHROMIUM overrides
// /usr/bin/chromium.
import { existsSync } from "node:fs";
import process from "node:process";

export async function launchChromium(loadPuppeteer, { name, install, seconds }) {
    const chromium = process.env.REAL10_CHROMIUM ?? "/usr/bin/chromium";
    if (!existsSync(chromium)) {
        console.error(`no browser at ${chromium}: run scripts/need chromium`);
        process.exit(1);
    }
    let puppeteer;
    try {
        puppeteer = (await loadPuppeteer()).default;
    } catch {
        console.error(`no puppeteer-core: run ${install}`);
        process.exit(1);
    }
    setTimeout(() => {
        console.error(`${name}: gave up after ${seconds} s`);
        process.exit(1);
    }, seconds * 1000).unref();
    return puppeteer.launch({
        executablePath: chromium,
        headless: true,
        args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--hide-scrollbars"],
        timeout: 15000,
    });
}
