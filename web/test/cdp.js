// A small client of Chromium's DevTools protocol over Debian's node-ws: starts the system's
// Chromium headless with a fresh profile, opens pages with a phone's viewport and touch, and
// drives them (evaluate, touch, screenshot, reload).
"use strict";
const {spawn} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const WebSocket = require("ws");

class Browser {
  static async launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "idle-rpg-chromium-"));
    const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--remote-debugging-port=0", `--user-data-dir=${profile}`,
                   "--autoplay-policy=user-gesture-required", "about:blank"];
    if (process.getuid && process.getuid() === 0) flags.unshift("--no-sandbox");
    const proc = spawn(process.env.CHROMIUM || "chromium", flags, {stdio: ["ignore", "ignore", "pipe"]});
    const url = await new Promise((resolve, reject) => {
      let seen = "";
      const timer = setTimeout(() => reject(new Error("chromium did not start:\n" + seen)), 30000);
      proc.stderr.on("data", (chunk) => {
        seen += chunk;
        const m = /DevTools listening on (ws:\/\/\S+)/.exec(seen);
        if (m) { clearTimeout(timer); resolve(m[1]); }
      });
      proc.on("exit", (code) => reject(new Error(`chromium exited (${code}):\n${seen}`)));
    });
    const browser = new Browser(proc, profile, new WebSocket(url, {perMessageDeflate: false, maxPayload: 1 << 30}));
    await new Promise((resolve, reject) => { browser.ws.once("open", resolve); browser.ws.once("error", reject); });
    return browser;
  }

  constructor(proc, profile, ws) {
    this.proc = proc;
    this.profile = profile;
    this.ws = ws;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    ws.on("message", (data) => {
      const msg = JSON.parse(data);
      if (msg.id && this.pending.has(msg.id)) {
        const {resolve, reject, method} = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        if (msg.error) reject(new Error(`${method}: ${msg.error.message}`));
        else resolve(msg.result);
      } else if (msg.method) {
        for (const l of this.listeners) l(msg);
      }
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const msg = {id, method, params};
    if (sessionId) msg.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, {resolve, reject, method});
      this.ws.send(JSON.stringify(msg));
    });
  }

  // A page of the given phone size (CSS pixels and device pixel ratio), with touch.
  async newPage({width, height, dpr}) {
    const {targetId} = await this.send("Target.createTarget", {url: "about:blank"});
    const {sessionId} = await this.send("Target.attachToTarget", {targetId, flatten: true});
    const page = new Page(this, sessionId, {width, height, dpr});
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    await page.send("Emulation.setDeviceMetricsOverride",
                    {width, height, deviceScaleFactor: dpr, mobile: true, screenOrientation: {type: "portraitPrimary", angle: 0}});
    await page.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 5});
    return page;
  }

  async close() {
    try { await this.send("Browser.close"); } catch (e) { /* already gone */ }
    await new Promise((resolve) => {
      if (this.proc.exitCode !== null) return resolve();
      const timer = setTimeout(() => { this.proc.kill("SIGKILL"); resolve(); }, 5000);
      this.proc.on("exit", () => { clearTimeout(timer); resolve(); });
    });
    fs.rmSync(this.profile, {recursive: true, force: true});
  }
}

class Page {
  constructor(browser, sessionId, viewport) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.viewport = viewport;
    this.console = [];
    browser.listeners.push((msg) => {
      if (msg.sessionId !== sessionId) return;
      if (msg.method === "Runtime.consoleAPICalled")
        this.console.push(msg.params.args.map((a) => a.value !== undefined ? a.value : a.description).join(" "));
      if (msg.method === "Runtime.exceptionThrown")
        this.console.push("exception: " + (msg.params.exceptionDetails.exception || {}).description);
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  async evaluate(expression) {
    const r = await this.send("Runtime.evaluate", {expression, awaitPromise: true, returnByValue: true});
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text} ${(r.exceptionDetails.exception || {}).description || ""}`);
    return r.result.value;
  }

  async goto(url) {
    const loaded = new Promise((resolve) => {
      const l = (msg) => { if (msg.sessionId === this.sessionId && msg.method === "Page.loadEventFired") resolve(); };
      this.browser.listeners.push(l);
    });
    await this.send("Page.navigate", {url});
    await loaded;
  }

  async reload() {
    const loaded = new Promise((resolve) => {
      const l = (msg) => { if (msg.sessionId === this.sessionId && msg.method === "Page.loadEventFired") resolve(); };
      this.browser.listeners.push(l);
    });
    await this.send("Page.reload", {ignoreCache: false});
    await loaded;
  }

  // Waits until `expression` is truthy; returns its value. Throws with `what` after timeoutMs.
  async waitFor(expression, what, timeoutMs = 30000) {
    const end = Date.now() + timeoutMs;
    let last;
    while (Date.now() < end) {
      try {
        last = await this.evaluate(expression);
        if (last) return last;
      } catch (e) { last = e.message; }
      await sleep(100);
    }
    throw new Error(`timed out waiting for ${what} (last: ${JSON.stringify(last)})\n` + this.console.slice(-20).join("\n"));
  }

  // One finger down and up at CSS pixels (x, y).
  async tap(x, y) {
    const point = [{x, y, radiusX: 4, radiusY: 4, force: 1, id: 1}];
    await this.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: point});
    await sleep(80);
    await this.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  }

  async screenshot(file) {
    const {data} = await this.send("Page.captureScreenshot", {format: "png"});
    fs.mkdirSync(path.dirname(file), {recursive: true});
    fs.writeFileSync(file, Buffer.from(data, "base64"));
  }
}

function sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

module.exports = {Browser, sleep};
