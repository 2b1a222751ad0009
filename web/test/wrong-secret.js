// A device account's secret that is not the one the server issued: the game's sign-in is refused
// (the login screen offers its retry) and the server never signs that device in.
//
//   node wrong-secret.js URL
"use strict";
const {Browser} = require("./cdp.js");

async function newDevice(url) {
  const res = await fetch(`${url}/v1/devices`, {method: "POST", body: "{}", headers: {"Content-Type": "application/json"}});
  if (res.status !== 200) throw new Error(`POST /v1/devices answered ${res.status}`);
  return res.json();
}

async function main() {
  const [url] = process.argv.slice(2);
  const device = await newDevice(url);
  // The same length and alphabet as a real secret, one character off.
  const last = device.deviceSecret.slice(-1);
  const wrong = device.deviceSecret.slice(0, -1) + (last === "0" ? "1" : "0");
  const kept = JSON.stringify({deviceId: device.deviceId, deviceSecret: wrong});

  const browser = await Browser.launch();
  try {
    const page = await browser.newPage({width: 390, height: 844, dpr: 3});
    await page.send("Page.addScriptToEvaluateOnNewDocument",
                    {source: `window.idleRpgSeedFiles = {"device.json": ${JSON.stringify(kept)}};`});
    await page.goto(`${url}/?backend=server&seed=7`);
    const login = await page.waitFor(
        `(function () { const s = window.idleRpgState && idleRpgState();
                        return s && (s.ui.login === "failed" || s.ui.login === "ready") ? s.ui.login : null; })()`,
        "the sign-in's outcome", 60000);
    if (login !== "failed") throw new Error(`a wrong device secret reached the login screen as "${login}"`);
    const state = await page.evaluate("idleRpgState().backend");
    if (state.signedIn || state.playerId) throw new Error(`signed in with a wrong secret: ${JSON.stringify(state)}`);
    // The right secret still signs that device in: the refusal was the secret's, not the device's.
    const res = await fetch(`${url}/v1/login`, {method: "POST", headers: {"Content-Type": "application/json"},
      body: JSON.stringify({titleId: "IDLERPG01", deviceId: device.deviceId, deviceSecret: device.deviceSecret,
                            createAccount: true})});
    if (res.status !== 200) throw new Error(`the right secret answered ${res.status}`);
    console.log(JSON.stringify({wrongSecret: "refused", rightSecret: res.status}));
  } finally {
    await browser.close();
  }
}

main().catch((e) => { console.error(e.message); process.exit(1); });
