// SPDX-License-Identifier: MIT
// Time from navigation until the game is ready to play, in Debian's Chromium:
// the game page against a plain page with the same controls and no
// WebAssembly (the game's own page as it stands when ready, its scripts
// taken out). The two pages take turns, each in a fresh browser context.
// Usage: node bench/web_startup.mjs BRODOLAN_HTML [RUNS]   (from tests/web, for playwright-core)
import { mkdtempSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { launch, openGame } from "../tests/web/browser.mjs";

const game = resolve(process.argv[2]);
const runs = Number(process.argv[3] || 15);
const browser = await launch();

const model = await openGame(browser, game);
const plainHtml = await model.evaluate(() => {
  const copy = document.documentElement.cloneNode(true);
  copy.querySelectorAll("script, meta[http-equiv]").forEach((element) => element.remove());
  return "<!DOCTYPE html>\n" + copy.outerHTML.replace("</body>", "<script>document.body.dataset.ready = 'true';</script></body>");
});
const plain = join(mkdtempSync(join(tmpdir(), "brodolan-")), "plain.html");
writeFileSync(plain, plainHtml);
await model.context().close();

// The moment the page marks itself ready, taken in the page as it happens;
// and the moment the automation sees it, which adds its own round trips
function noteReady() {
  const observer = new MutationObserver(() => {
    if (document.body?.dataset.ready && window.readyAt === undefined) {
      window.readyAt = performance.now();
      observer.disconnect();
    }
  });
  observer.observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
}

async function readyAfter(file) {
  const context = await browser.newContext();
  await context.addInitScript(noteReady);
  const page = await context.newPage();
  await page.goto("file://" + file, { waitUntil: "commit" });
  await page.waitForSelector("body[data-ready]");
  const seen = await page.evaluate(() => [window.readyAt, performance.now()]);
  await context.close();
  return seen;
}

const times = { game: [], plain: [], gameSeen: [], plainSeen: [] };
await readyAfter(game);
await readyAfter(plain);
for (let i = 0; i < runs; ++i) {
  const [gameReady, gameSeen] = await readyAfter(game);
  const [plainReady, plainSeen] = await readyAfter(plain);
  times.game.push(gameReady);
  times.gameSeen.push(gameSeen);
  times.plain.push(plainReady);
  times.plainSeen.push(plainSeen);
}
await browser.close();

const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const row = (what, game, plain) =>
  console.log(`  ${what.padEnd(34)} ${median(game).toFixed(1).padStart(6)} ms ${median(plain).toFixed(1).padStart(6)} ms ${(median(game) / median(plain)).toFixed(2).padStart(6)} x`);
console.log(`brodolan.html: ${statSync(game).size} bytes`);
console.log(`From navigation until ready to play, in Chromium; medians of ${runs} runs:`);
console.log(`  ${"".padEnd(34)} ${"game".padStart(9)} ${"plain".padStart(9)} ${"ratio".padStart(8)}`);
row("ready, as the page marks it", times.game, times.plain);
row("ready, as the automation sees it", times.gameSeen, times.plainSeen);
