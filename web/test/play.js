// Plays the browser build in headless Chromium at one phone size against a running
// idle-rpg-server --web: the login screen, touch to start, a minute of the field, the HUD and two
// screens opened by touch (a screenshot of each), the back gesture, the side menu's check-in and
// mailbox (a day and a mail claimed by touch), the settings screen's save,
// then a reload that must find the progress again. Prints one JSON line of figures.
//
//   node play.js URL BACKEND WIDTH HEIGHT DPR SHOTS
//     BACKEND  embedded (the save in IndexedDB) or server (the save on the server at URL, as a
//              device account the server issues at the first visit)
"use strict";
const fs = require("fs");
const path = require("path");
const {Browser, sleep} = require("./cdp.js");

const [url, backend, width, height, dpr, shots] = process.argv.slice(2);
const viewport = {width: Number(width), height: Number(height), dpr: Number(dpr)};
const tag = `${backend}-${width}x${height}`;
const FIELD_SECONDS = Number(process.env.FIELD_SECONDS || 60);

function fail(message) { throw new Error(`${tag}: ${message}`); }

// CSS pixels of a UI element's centre: the reference picture (922 x 2048) letterboxed into the page.
function centre(rect) {
  const scale = Math.min(viewport.width / 922, viewport.height / 2048);
  const ox = (viewport.width - 922 * scale) / 2, oy = (viewport.height - 2048 * scale) / 2;
  return {x: ox + (rect[0] + rect[2] / 2) * scale, y: oy + (rect[1] + rect[3] / 2) * scale};
}

async function element(page, name) {
  return page.waitFor(`(function () {
      const ui = window.idleRpgUi && idleRpgUi();
      if (!ui) return null;
      // A touch area may be drawn clear (the login screen's): visible ones first.
      const named = ui.filter(function (e) { return e.name === ${JSON.stringify(name)} && e.interactable; });
      const e = named.find(function (e) { return e.visible; }) || named[0];
      return e ? e.rect : null;
    })()`, `the element ${name}`);
}

async function touch(page, name) {
  const at = centre(await element(page, name));
  await page.tap(at.x, at.y);
}

const state = (pointer) => `(function () { const s = window.idleRpgState && idleRpgState(); return s ? ${pointer} : null; })()`;

async function progress(page) {
  return page.evaluate(state(`{stage: s.controllers.LevelController.Stage, level: s.records.DbUserLevel[0].Level,
      gold: s.records.DbUserCurrency[0].Gold, playSeconds: s.field.playSeconds, frame: s.frame,
      player: s.backend.playerId, sequence: s.backend.save.sequence, acknowledged: s.backend.save.acknowledged}`));
}

async function startToField(page, figures, first) {
  const t0 = Date.now();
  await page.waitFor(state(`s.ui.login === "ready"`), "the login screen ready", 60000);
  figures[first ? "loginReadyMs" : "reloadLoginReadyMs"] = Date.now() - t0;
  // From the start of the navigation (the page's own clock), within the 0.1 s the check waits.
  figures[first ? "loginReadySinceNavigationMs" : "reloadReadySinceNavigationMs"] =
      Math.round(await page.evaluate("performance.now()"));
  if (first) await page.screenshot(path.join(shots, `${tag}-login.png`));
  await touch(page, "TouchToStart");
  await page.waitFor(state(`s.scene === "Field"`), "the field after the touch", 20000);
}

async function main() {
  const browser = await Browser.launch();
  const figures = {tag, backend, viewport};
  try {
    const page = await browser.newPage(viewport);
    let bytes = 0;
    await page.send("Network.enable");
    browser.listeners.push((msg) => {
      if (msg.sessionId === page.sessionId && msg.method === "Network.loadingFinished") bytes += msg.params.encodedDataLength;
    });
    await page.goto(`${url}/?backend=${backend}&seed=7`);
    await startToField(page, figures, true);
    figures.firstVisitBytes = bytes;

    // A minute of fighting: frames presented, the page's CPU time per frame.
    await sleep(2000);
    const before = await progress(page);
    const cpu0 = await page.send("Performance.enable").then(() => page.send("Performance.getMetrics"));
    const wall0 = Date.now();
    await sleep(FIELD_SECONDS * 1000);
    const cpu1 = await page.send("Performance.getMetrics");
    const after = await progress(page);
    const metric = (m, name) => (m.metrics.find((x) => x.name === name) || {value: 0}).value;
    const frames = after.frame - before.frame;
    const seconds = (Date.now() - wall0) / 1000;
    figures.fieldFps = +(frames / seconds).toFixed(1);
    figures.cpuMsPerFrame = +((metric(cpu1, "TaskDuration") - metric(cpu0, "TaskDuration")) * 1000 / frames).toFixed(2);
    figures.scriptMsPerFrame = +((metric(cpu1, "ScriptDuration") - metric(cpu0, "ScriptDuration")) * 1000 / frames).toFixed(2);
    if (after.playSeconds < before.playSeconds + FIELD_SECONDS * 0.5) fail(`the field barely ran: ${JSON.stringify([before, after])}`);
    if (after.gold <= before.gold && after.level <= before.level) fail(`a minute of fighting earned nothing: ${JSON.stringify([before, after])}`);
    await page.screenshot(path.join(shots, `${tag}-field.png`));

    // Two screens of the bottom bar, each opened by a touch and closed by the back gesture.
    for (const [button, popup] of [["CharacterButton", "UI_Character"], ["InventoryButton", "UI_Inventory"]]) {
      await touch(page, button);
      await page.waitFor(state(`s.ui.popups.indexOf(${JSON.stringify(popup)}) >= 0`), `${popup} open`);
      await sleep(600);
      await page.screenshot(path.join(shots, `${tag}-${popup}.png`));
      await page.evaluate("history.back()");
      await page.waitFor(state(`s.ui.popups.length === 0`), `${popup} closed by the back gesture`);
    }

    // The side menu's check-in and mailbox, by touch: today's day claimed, and the mail claimed
    // where there is some (the embedded backend greets a new player with a welcome mail).
    const fromSideMenu = async (button) => {
      const shown = await page.evaluate(`(function () { const ui = window.idleRpgUi && idleRpgUi();
          return !!(ui && ui.find(function (e) { return e.name === ${JSON.stringify(button)} && e.visible; })); })()`);
      if (!shown) await touch(page, "MenuButton");
      await sleep(300);
      await touch(page, button);
    };
    const currency = (kind) => page.evaluate(state(`s.records.DbUserCurrency[0].${kind}`));
    await fromSideMenu("AttendButton");
    await page.waitFor(state(`s.ui.popups.indexOf("UI_Attendance") >= 0`), "UI_Attendance open");
    await sleep(600);
    await page.screenshot(path.join(shots, `${tag}-UI_Attendance.png`));
    await touch(page, "ClaimButton");
    await page.waitFor(state(`s.controllers.AttendanceController && s.controllers.AttendanceController.ClaimedDays >= 1`),
                       "a check-in claimed by touch");
    await page.evaluate("history.back()");
    await page.waitFor(state(`s.ui.popups.length === 0`), "UI_Attendance closed by the back gesture");
    const dia0 = await currency("Dia");
    await fromSideMenu("PostButton");
    await page.waitFor(state(`s.ui.popups.indexOf("UI_Post") >= 0`), "UI_Post open");
    await sleep(1000);
    await page.screenshot(path.join(shots, `${tag}-UI_Post.png`));
    if (backend === "embedded") {
      await touch(page, "ClaimAllButton");
      await page.waitFor(state(`s.records.DbUserCurrency[0].Dia > ${dia0}`), "the welcome mail's dia claimed by touch");
      await sleep(600);
      await page.screenshot(path.join(shots, `${tag}-UI_Post-claimed.png`));
    }
    await page.evaluate("history.back()");
    await page.waitFor(state(`s.ui.popups.length === 0`), "UI_Post closed by the back gesture");

    // Everything acknowledged is still there after a reload: progress as it stood before a save
    // that the backend then acknowledged, and the data folder copied to IndexedDB.
    const saves = () => page.evaluate(state(`s.backend.save`));
    const sent0 = (await saves()).sent;
    // The settings screen's save, by touch, as a player makes sure before leaving.
    await fromSideMenu("SettingButton");
    await page.waitFor(state(`s.ui.popups.indexOf("UI_Setting") >= 0`), "UI_Setting open");
    await sleep(600);
    await page.screenshot(path.join(shots, `${tag}-UI_Setting.png`));
    await touch(page, "SaveButton");
    await page.waitFor(state(`s.backend.save.sent > ${sent0} && s.backend.save.acked >= s.backend.save.sent`),
                       "the save acknowledged", 30000);
    await page.evaluate("history.back()");
    await page.waitFor(state(`s.ui.popups.length === 0`), "UI_Setting closed by the back gesture");
    figures.savesAcknowledged = (await saves()).acked;
    const saved = await progress(page);
    if (!await page.evaluate("idleRpgSyncNow()")) fail("the data folder was not copied to IndexedDB");
    await page.reload();
    await startToField(page, figures, false);
    await sleep(1000);
    const found = await progress(page);
    figures.before = saved;
    figures.after = found;
    // The same player, loaded from the last save the backend acknowledged (or a later one).
    if (found.player !== saved.player || found.sequence < saved.acknowledged || found.level < saved.level)
      fail(`progress lost over the reload: ${JSON.stringify({saved, found})}`);
    await page.screenshot(path.join(shots, `${tag}-reloaded.png`));
    figures.errors = page.console.filter((l) => /\[error\]|exception/i.test(l)).slice(0, 5);
    if (figures.errors.length) fail(`errors in the page: ${figures.errors.join(" | ")}`);
  } finally {
    await browser.close();
  }
  console.log(JSON.stringify(figures));
}

main().catch((e) => { console.error(e.message); process.exit(1); });
