// SPDX-License-Identifier: MIT
// The browser's game behind the scenario drivers' protocol, in Debian's
// Chromium: clicks and keys go in through Playwright, the view is read from
// the page. One command a line, one answer a line: reset, tick SLOT, press
// INDEX, key tab|space|enter, view (with what the live region was given
// during the last event).
// Usage: node web_driver.mjs BRODOLAN_HTML
import { createInterface } from "node:readline";
import { resolve } from "node:path";

import { launch, openGame } from "./browser.mjs";

const file = resolve(process.argv[2]);
const browser = await launch();
let page = await listen(await openGame(browser, file));

/* remembers each text written into the live region, as a screen reader hears it */
async function listen(opened) {
  await opened.evaluate(() => {
    const news = document.querySelector("[aria-live]");
    window.heard = [];
    new MutationObserver(() => window.heard.push(news.textContent))
      .observe(news, { childList: true, characterData: true, subtree: true });
  });
  return opened;
}

async function view() {
  return page.evaluate(() => {
    const boxes = [...Array(16).keys()].map((i) => document.querySelector(`#Check1_${i}`));
    const focus = document.activeElement && document.activeElement.closest("[id^=Check1_], [id^=Command1_], [id^=Text1_]");
    return JSON.stringify({
      captions: boxes.map((b) => b.textContent),
      ticks: boxes.map((b) => b.querySelector("input").checked),
      banks: [0, 1].map((i) => !document.querySelector(`#Frame1_${i}`).disabled),
      move: !document.querySelector("#Command1_0").disabled,
      log: document.querySelector("#Text1_0").value,
      focus: focus ? focus.id : "",
      heard: window.heard.join(" "),
    });
  });
}

async function run(verb, argument) {
  if (verb !== "view") await page.evaluate(() => { window.heard = []; });
  switch (verb) {
    case "reset":
      await page.context().close();
      page = await listen(await openGame(browser, file));
      return "ok";
    case "tick": // a click, as the player makes it; a disabled box takes none
      await page.click(`#Check1_${Number(argument)} input`, { force: true, timeout: 2000 });
      return "ok";
    case "press":
      await page.click(`#Command1_${Number(argument)}`, { force: true, timeout: 2000 });
      return "ok";
    case "key":
      await page.keyboard.press({ tab: "Tab", space: "Space", enter: "Enter" }[argument]);
      return "ok";
    case "view":
      if (page.outside.length || page.errors.length)
        return "error: the page asked the network or failed: " + [...page.outside, ...page.errors].join(" ");
      return view();
  }
  return "error: unknown command " + verb;
}

const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
  const [verb, argument] = line.trim().split(/\s+/);
  let answer;
  try {
    answer = await run(verb, argument);
  } catch (error) {
    answer = "error: " + error.message.split("\n")[0];
  }
  process.stdout.write(answer + "\n");
}
await browser.close();
