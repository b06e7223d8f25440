// SPDX-License-Identifier: MIT
// The browser's game, played in Debian's Chromium from the file on disk: the
// opening page, the log, the accessibility tree and the live region, the
// designed size and colours, what low vision needs, and a phone's narrow
// screen. (The game's behaviour, and what is heard after each event, are
// played by the shared scenarios.)
// Usage: BRODOLAN_HTML=/path/brodolan.html SHOTS=/dir node --test game_page.test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";

import { launch, openGame } from "./browser.mjs";

const file = process.env.BRODOLAN_HTML;
const shots = process.env.SHOTS || ".";
const NAMES = ["Полицай", "Затворник", "Баща", "Майка", "Дъщеря малка", "Дъщеря голяма", "Син нисък", "Син висок"];
const CONGRATULATION = "Поздравления! Всички са на отсрещния бряг.\n";
// brodolan-solve's shortest solution, as clicks: a slot number ticks its box, M presses Move
const SHORTEST = "2 6 M 10 M 2 3 M 11 M 0 1 M 10 M 2 3 M 11 M 3 4 M 10 M 2 5 M 10 M 2 7 M";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

async function game(options) {
  const page = await openGame(browser, file, options);
  return page;
}

/* what the page shows: captions, ticks, which boxes take input, Move, the log (LF line ends) */
async function view(page) {
  return page.evaluate(() => {
    const boxes = [...Array(16).keys()].map((i) => document.querySelector(`#Check1_${i}`));
    return {
      captions: boxes.map((b) => b.textContent),
      ticks: boxes.map((b) => b.querySelector("input").checked),
      input: boxes.map((b) => !b.querySelector("input").matches(":disabled")),
      move: !document.querySelector("#Command1_0").disabled,
      log: document.querySelector("#Text1_0").value,
    };
  });
}

async function play(page, events) {
  for (const event of events.split(" ")) {
    const target = event === "M" ? "#Command1_0" : event === "C" ? "#Command1_1" : `#Check1_${event} input`;
    await page.click(target);
  }
  return view(page);
}

test("opens with everyone on the left bank and the rules in the log", async () => {
  const page = await game();
  const v = await view(page);
  assert.deepEqual(v.captions, [...NAMES, ...Array(8).fill("")]);
  assert.deepEqual(v.input, [...Array(8).fill(true), ...Array(8).fill(false)]);
  assert.equal(v.move, true);
  assert.equal(v.log.split("\n").length, 15);
  assert.ok(v.log.startsWith("На един и същи бряг на река се събрала следната група:\n"));
  assert.equal(await page.title(), "Веслорид");
  assert.equal(await page.getAttribute("html", "lang"), "bg");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Text1_0");
  assert.deepEqual(page.outside, [], "the page asked the network for something");
  assert.deepEqual(page.errors, []);
  await page.screenshot({ path: `${shots}/web_start.png`, clip: { x: 0, y: 0, width: 487, height: 400 } });
});

test("after a long game the congratulation is in view, and the log takes no typing", async () => {
  const page = await game();
  let v = await play(page, SHORTEST);
  assert.ok(v.log.endsWith("13 Баща Син висок \n" + CONGRATULATION), v.log);
  const newest = await page.evaluate(() => {
    const log = document.querySelector("#Text1_0");
    return log.scrollTop + log.clientHeight >= log.scrollHeight - 1;
  });
  assert.ok(newest, "the congratulation is out of view");
  await page.focus("#Text1_0");
  await page.keyboard.type("abc");
  v = await view(page);
  assert.ok(v.log.endsWith(CONGRATULATION), v.log);
});

test("the browser's accessibility tree names every box, bank, button and the log", async () => {
  const page = await game();
  await play(page, "2 6 M");
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const named = (role) => nodes.filter((n) => !n.ignored && n.role?.value === role).map((n) => n.name?.value);
  const boxes = named("checkbox");
  assert.equal(boxes.length, 16);
  assert.deepEqual(boxes.slice(8), ["Празно място", "Празно място", "Баща", "Празно място", "Празно място",
                                    "Празно място", "Син нисък", "Празно място"]);
  assert.equal(boxes[2], "Празно място");
  assert.equal(boxes[0], "Полицай");
  assert.deepEqual(named("group"), ["Ляв бряг", "Десен бряг"]);
  assert.deepEqual(named("button"), ["Чисти", "Мести"]);
  assert.deepEqual(named("textbox"), ["Дневник на прекосяванията"]);
  const region = nodes.find((n) => !n.ignored && n.role?.value === "status"
                                  && n.properties?.some((p) => p.name === "live" && p.value.value === "polite"));
  assert.ok(region, "no polite status region");
  const said = nodes.filter((n) => region.childIds.includes(n.nodeId)).map((n) => n.name?.value);
  assert.deepEqual(said, ["1 Баща Син нисък"], "the live region does not hold the crossing");
});

test("the game stands 487 × 400 in the designed colours", async () => {
  const page = await game();
  const box = await page.locator("#game").boundingBox();
  assert.deepEqual([box.width, box.height], [487, 400]);
  const path = `${shots}/web_colours.png`;
  await page.screenshot({ path, clip: { x: 0, y: 0, width: 487, height: 400 } });
  const colour = (x, y) => execFileSync("convert", [path, "-format", "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]",
                                                   "-crop", `1x1+${x}+${y}`, "info:"]).toString();
  for (const [what, x, y, wanted] of [["window background", 5, 30, "192,192,255"], ["title", 45, 5, "255,192,128"],
                                      ["left bank", 28, 150, "128,255,128"], ["right bank", 316, 150, "128,255,255"],
                                      ["left person box", 160, 70, "0,192,0"], ["right person box", 448, 70, "0,192,192"],
                                      ["Move", 196, 60, "0,255,0"], ["Clear", 196, 212, "255,0,0"]])
    assert.equal(colour(x, y), wanted, `${what} at ${x},${y}`);
});

const contrast = (image, region) =>
  Number(execFileSync("python3", [new URL("../contrast.py", import.meta.url).pathname, image, region]).toString().split(" ")[0]);

test("the names on the bank without the boat read plainly, and every box's edge stands out", async () => {
  const page = await game();
  await play(page, "2 6 M");
  const path = `${shots}/web_contrast.png`;
  await page.screenshot({ path, clip: { x: 0, y: 0, width: 487, height: 400 } });
  const name = contrast(path, "100x18+50+62"); // the policeman, left behind
  assert.ok(name >= 4.5, `the policeman's name has a contrast of ${name}`);
  for (const [bank, x] of [["left", 32], ["right", 320]]) {
    const edge = contrast(path, `18x18+${x}+61`);
    assert.ok(edge >= 3, `a box's edge on the ${bank} bank has a contrast of ${edge}`);
  }
});

test("no name is cut off when the reader spaces the text out", async () => {
  const page = await game({ bypassCSP: true }); // the reader's own style sheet, which the page's policy does not govern
  await page.addStyleTag({ content: "* { line-height: 1.5 !important; letter-spacing: 0.12em !important;"
                                     + " word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }" });
  const clipped = await page.evaluate(() => {
    const cut = [];
    for (const caption of document.querySelectorAll("[id^=Check1_] span, legend, button, .label")) {
      const range = document.createRange();
      range.selectNodeContents(caption);
      const text = range.getBoundingClientRect();
      for (let box = caption.parentElement; box; box = box.parentElement) {
        if (getComputedStyle(box).overflow === "visible") continue;
        const edge = box.getBoundingClientRect();
        if (text.left < edge.left - 0.5 || text.right > edge.right + 0.5 || text.top < edge.top - 0.5
            || text.bottom > edge.bottom + 0.5)
          cut.push(caption.textContent + " by " + (box.id || box.tagName));
      }
    }
    return cut;
  });
  assert.deepEqual(clipped, []);
});

test("a strict Content-Security-Policy of its own lets the game play, and nothing else", async () => {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    window.violations = [];
    document.addEventListener("securitypolicyviolation", (e) => window.violations.push(e.violatedDirective + " " + e.blockedURI));
  });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("console", (message) => { if (message.type() === "error") problems.push(message.text()); });
  await page.goto("file://" + file);
  await page.waitForSelector("body[data-ready]");
  const policy = await page.getAttribute("meta[http-equiv=Content-Security-Policy]", "content");
  assert.match(policy, /^default-src 'none'; script-src ('sha256-[^']+' )+'wasm-unsafe-eval'; style-src 'sha256-[^']+'; img-src data:$/);
  for (const target of ["#Check1_0 input", "#Check1_1 input", "#Command1_0"]) await page.click(target);
  assert.equal(await page.inputValue("#Text1_0"), "1 Полицай Затворник \n");
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  assert.deepEqual(problems, []);
  await context.close();
});

test("without WebAssembly or JavaScript the page says so, in Bulgarian", async () => {
  const noWasm = await browser.newContext();
  await noWasm.addInitScript(() => { delete window.WebAssembly; });
  let page = await noWasm.newPage();
  await page.goto("file://" + file);
  await page.waitForSelector("#failure:not([hidden])", { timeout: 10000 });
  assert.match(await page.textContent("#failure"), /WebAssembly/);
  await noWasm.close();
  const noScript = await browser.newContext({ javaScriptEnabled: false });
  page = await noScript.newPage();
  await page.goto("file://" + file);
  assert.equal(await page.title(), "Веслорид");
  assert.ok(await page.isVisible("noscript p, .failure >> text=JavaScript"), "no word for a browser without JavaScript");
  await noScript.close();
});

test("a browser that will not compile WebAssembly synchronously still starts the game, asynchronously", async () => {
  // Chrome up to version 114 refuses a synchronous compile of more than 4 KB on a page
  const old = await browser.newContext();
  await old.addInitScript(() => {
    const Module = WebAssembly.Module;
    WebAssembly.Module = function (bytes) {
      if (bytes.byteLength > 4096) {
        window.refusedSyncCompile = true;
        throw new RangeError("WebAssembly.Compile is disallowed on the main thread");
      }
      return new Module(bytes);
    };
  });
  const page = await old.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto("file://" + file);
  await page.waitForSelector("body[data-ready]", { timeout: 10000 });
  await page.check("#Check1_0 input");
  await page.check("#Check1_1 input");
  await page.click("#Command1_0");
  assert.equal((await view(page)).log, "1 Полицай Затворник \n");
  assert.ok(await page.evaluate(() => window.refusedSyncCompile), "the synchronous compile was never tried");
  assert.deepEqual(errors, []);
  await old.close();
});

test("on a phone's narrow screen the controls flow down the width and play by touch", async () => {
  const page = await game({ viewport: { width: 320, height: 640 }, hasTouch: true, isMobile: true });
  const box = await page.locator("#game").boundingBox();
  assert.ok(box.width <= 320 && box.width > 300, `the game is ${box.width} wide`);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 320), "the page scrolls sideways");
  await page.tap("#Check1_2 input");
  await page.tap("#Check1_3 input");
  await page.tap("#Command1_0");
  assert.equal((await view(page)).log, "1 Баща Майка \n");
});

test("the reader's zoom is kept: at 200 % in an 800 px window the text is twice its size", async () => {
  // 200 % zoom of an 800 px window: a viewport 400 CSS pixels wide, two device pixels to each
  const page = await game({ viewport: { width: 400, height: 300 }, deviceScaleFactor: 2 });
  const sizes = await page.evaluate(() => ({
    caption: getComputedStyle(document.querySelector("#Check1_0 span")).fontSize,
    scale: document.querySelector("#Check1_0").getBoundingClientRect().height >= 20,
    transform: getComputedStyle(document.querySelector("#game")).transform,
    sideways: document.documentElement.scrollWidth > 400,
  }));
  assert.deepEqual(sizes, { caption: "16px", scale: true, transform: "none", sideways: false });
});

test("printed, the game shows both banks in their colours and the whole log", async () => {
  const page = await game();
  await play(page, SHORTEST);
  const pdf = `${shots}/web_print.pdf`;
  await page.pdf({ path: pdf, printBackground: true });
  const text = execFileSync("pdftotext", ["-layout", pdf, "-"]).toString();
  for (const line of ["1 Баща Син нисък", "7 Баща Майка", "13 Баща Син висок", "Поздравления! Всички са на отсрещния бряг."])
    assert.ok(text.includes(line), `the printed log lacks "${line}"`);
  execFileSync("pdftoppm", ["-png", "-r", "96", "-f", "1", "-l", "1", pdf, `${shots}/web_print`]);
  const png = `${shots}/web_print-1.png`;
  const colours = execFileSync("convert", [png, "-format", "%c", "histogram:info:"]).toString();
  for (const [bank, rgb] of [["left", "(128,255,128)"], ["right", "(128,255,255)"], ["left boxes", "(0,192,0)"]])
    assert.ok(colours.replace(/ /g, "").includes(rgb), `the ${bank} colour ${rgb} is not on paper`);
});

const axeSource = createRequire(import.meta.url).resolve("axe-core");

test("axe finds nothing to mend in the opening, mid-game, a broken rule and a won game", async () => {
  // target-size stays out: the boxes stand at the design's 20 px pitch, under the rule's 24 px
  for (const [state, events] of [["the opening", ""], ["mid-game", "2 6 M 10"], ["a broken rule", "0 M"],
                                 ["a won game", SHORTEST]]) {
    const page = await game({ bypassCSP: true }); // the audit's own script is not the page's
    if (events) await play(page, events);
    await page.addScriptTag({ path: axeSource });
    const found = await page.evaluate(async () => {
      const result = await axe.run(document, {
        runOnly: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"],
        rules: { "target-size": { enabled: false } },
      });
      return result.violations.map((v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", "));
    });
    assert.deepEqual(found, [], state);
    await page.context().close();
  }
});
