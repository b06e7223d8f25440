// SPDX-License-Identifier: MIT
// The installable site, served on 127.0.0.1 by a small server of the test's
// own: Chromium finds it installable, its service worker takes the page, and
// with the server stopped the page still loads and plays.
// Usage: SITE=/path/dist/web/site node --test site.test.mjs
import assert from "node:assert/strict";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { after, before, test } from "node:test";

import { launchWithProfile } from "./browser.mjs";

const site = process.env.SITE;
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };
let profile, context;
before(async () => {
  profile = await mkdtemp(join(tmpdir(), "brodolan-profile-"));
  context = await launchWithProfile(profile);
});
after(async () => {
  await context.close();
  await rm(profile, { recursive: true, force: true });
});

function serve() {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    try {
      const body = await readFile(join(site, path.endsWith("/") ? path + "index.html" : path));
      response.writeHead(200, { "Content-Type": types[extname(path) || ".html"] || "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

test("the site installs, and plays on with the server gone", async () => {
  const server = await serve();
  const address = `http://127.0.0.1:${server.address().port}/`;
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  try {
    await page.goto(address);
    await page.waitForSelector("body[data-ready]");
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), "no service worker took the page");
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    assert.equal(await page.getAttribute("html", "lang"), "bg");
  } finally {
    await new Promise((resolve) => server.close(resolve));
  }
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  for (const target of ["#Check1_2 input", "#Check1_3 input", "#Command1_0"]) await page.click(target);
  assert.equal(await page.inputValue("#Text1_0"), "1 Баща Майка \n");
  assert.deepEqual(problems, []);
});
