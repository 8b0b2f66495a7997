// The installed package in the browser, imported by its bare name through the page's import
// map: every level-1 vector case, and the report. The outcome goes to window.outcome.
import { init, Real, report } from "real10";
import { checkCases } from "./cases.mjs";

async function text(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
    return response.text();
}

try {
    await init();
    const cases = checkCases(Real, await text("/level1.txt"));
    const reportMatches = report() === await text("/report.txt");
    window.outcome = { ...cases, reportMatches, userAgent: navigator.userAgent };
} catch (error) {
    window.outcome = { error: String(error?.stack ?? error) };
}
document.getElementById("state").textContent = "done";
document.body.dataset.done = "yes";
