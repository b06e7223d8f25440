// SPDX-License-Identifier: MIT
// Debian's Chromium under Playwright, with the game page opened from disk and
// every request that would leave the disk refused and remembered.
import { chromium } from "playwright-core";

const options = {
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
         "--no-first-run", "--disable-sync"],
};

export async function launch() {
  return chromium.launch(options);
}

/* a browser with a profile of its own in `folder`, as a person's is (not incognito) */
export async function launchWithProfile(folder) {
  return chromium.launchPersistentContext(folder, options);
}

/* a page with the game loaded and ready; page.outside lists refused requests */
export async function openGame(browser, file, options = {}) {
  const context = await browser.newContext({ viewport: { width: 640, height: 480 }, ...options });
  const page = await context.newPage();
  page.outside = [];
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  await context.route("**/*", (route) => {
    const url = route.request().url();
    if (/^(file|data|blob):/.test(url)) return route.continue();
    page.outside.push(url);
    return route.abort();
  });
  await page.goto("file://" + file);
  await page.waitForSelector("body[data-ready]");
  return page;
}
