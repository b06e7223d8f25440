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

async function readyAfter(file) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto("file://" + file, { waitUntil: "commit" });
  await page.waitForSelector("body[data-ready]");
  const ms = await page.evaluate(() => performance.now());
  await context.close();
  return ms;
}

const times = { game: [], plain: [] };
await readyAfter(game);
await readyAfter(plain);
for (let i = 0; i < runs; ++i) {
  times.game.push(await readyAfter(game));
  times.plain.push(await readyAfter(plain));
}
await browser.close();

const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
console.log(`brodolan.html: ${statSync(game).size} bytes`);
console.log(`From navigation until ready to play, in Chromium; medians of ${runs} runs:`);
console.log(`  game page                   ${median(times.game).toFixed(1)} ms`);
console.log(`  plain page, no WebAssembly ${median(times.plain).toFixed(1)} ms`);
console.log(`  game / plain                ${(median(times.game) / median(times.plain)).toFixed(2)} x`);
