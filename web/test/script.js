// Runs one of the site's automation scripts (index.html?script=NAME) in headless Chromium and
// checks that it ended with exit code 0, as `idle-rpg --script` would.
//
//   node script.js URL NAME
"use strict";
const {Browser} = require("./cdp.js");

async function main() {
  const [url, name] = process.argv.slice(2);
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage({width: 412, height: 915, dpr: 2.625});
    await page.goto(`${url}/?script=${encodeURIComponent(name)}&backend=embedded&seed=7`);
    const code = await page.waitFor("window.idleRpgExit !== undefined ? String(window.idleRpgExit) : null",
                                    `the end of ${name}`, 90000);
    if (code !== "0") throw new Error(`${name} ended with ${code}:\n` + page.console.slice(-15).join("\n"));
    console.log(JSON.stringify({script: name, exit: 0}));
  } finally {
    await browser.close();
  }
}

main().catch((e) => { console.error(e.message); process.exit(1); });
