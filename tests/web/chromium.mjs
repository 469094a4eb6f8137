// Headless Chromium driven over the DevTools protocol on a pipe (no port, no extra packages):
// open a page, wait for what it says, press keys, take pictures.
import { spawn } from "node:child_process";

export class Browser {
  // profile: the user-data folder (IndexedDB lives there: reloads and new launches share it);
  // autoplay: sound may start without the player's key or click (as a browser's rule would not)
  static async launch(profile, { autoplay = true } = {}) {
    const binary = process.env.CHROMIUM ?? "chromium";
    const child = spawn(binary, [
      "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
      "--disable-background-networking", "--disable-sync", "--disable-extensions",
      "--disable-component-update", "--disable-default-apps", "--disable-breakpad",
      "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
      "--disable-backgrounding-occluded-windows",
      ...(autoplay ? ["--autoplay-policy=no-user-gesture-required"] : []),
      "--window-size=1280,960", `--user-data-dir=${profile}`, "--remote-debugging-pipe",
      "about:blank",
    ], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"], detached: true });
    const browser = new Browser(child);
    await browser.send("Target.setDiscoverTargets", { discover: true });
    return browser;
  }

  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.stderr = "";
    let pending = Buffer.alloc(0);
    child.stderr.on("data", (chunk) => {
      this.stderr = (this.stderr + chunk.toString()).slice(-20000);
    });
    child.stdio[4].on("data", (chunk) => {
      pending = Buffer.concat([pending, chunk]);
      for (let end = pending.indexOf(0); end >= 0; end = pending.indexOf(0)) {
        const message = JSON.parse(pending.subarray(0, end).toString());
        pending = pending.subarray(end + 1);
        this.receive(message);
      }
    });
    this.closed = new Promise((resolve) => child.on("exit", resolve));
  }

  receive(message) {
    if (message.id !== undefined && this.waiting.has(message.id)) {
      const { resolve, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + "\0");
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }

  async newPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    return page;
  }

  // Closes the browser and every process it started (its own process group).
  async close() {
    const waited = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    try {
      this.send("Browser.close").catch(() => {});
      await Promise.race([this.closed, waited(5000)]);
    } finally {
      try {
        process.kill(-this.child.pid, "SIGKILL");
      } catch (error) {
        // every one of them has gone already
      }
      await this.closed;
      await waited(200);
    }
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];
    this.answers = [];  // what the page's text boxes are answered with, in turn
    this.dialogs = [];  // the questions they asked
    browser.listeners.push((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === "Runtime.consoleAPICalled") {
        const text = message.params.args.map((arg) => arg.value ?? arg.description ?? "").join(" ");
        this.console.push(text);
        if (process.env.TELUM_WEB_VERBOSE) console.log("  page: " + text);
      } else if (message.method === "Runtime.exceptionThrown") {
        const details = message.params.exceptionDetails;
        this.console.push("exception: " + (details.exception?.description ?? details.text));
      } else if (message.method === "Page.javascriptDialogOpening") {
        // the text box answers with `answers`' next text; with none it is cancelled, as a text
        // entry the headless runner has nothing for
        this.dialogs.push(message.params.message);
        const answer = this.answers.shift();
        this.send("Page.handleJavaScriptDialog",
                  answer === undefined ? { accept: false } : { accept: true, promptText: answer });
      }
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  async evaluate(expression) {
    const result = await this.send("Runtime.evaluate", {
      expression, awaitPromise: true, returnByValue: true });
    if (result.exceptionDetails) {
      throw new Error(`${expression}: ${result.exceptionDetails.exception?.description ??
                      result.exceptionDetails.text}`);
    }
    return result.result.value;
  }

  async open(url) {
    const loaded = this.waitForEvent("Page.loadEventFired");
    await this.send("Page.navigate", { url });
    await loaded;
  }

  waitForEvent(method) {
    return new Promise((resolve) => {
      const listener = (message) => {
        if (message.sessionId !== this.sessionId || message.method !== method) return;
        this.browser.listeners.splice(this.browser.listeners.indexOf(listener), 1);
        resolve(message.params);
      };
      this.browser.listeners.push(listener);
    });
  }

  // Polls `expression` until it is truthy; its value, or an error naming `what` after `seconds`.
  async waitFor(expression, what, seconds) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > until) {
        throw new Error(`timed out after ${seconds} s waiting for ${what}; the page said:\n  ` +
                        this.console.slice(-15).join("\n  "));
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // A key held for about 100 ms, as a player presses it (the game reads the keyboard once a pass).
  async press(key, code, keyCode) {
    const common = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    await this.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...common });
    await new Promise((resolve) => setTimeout(resolve, 100));
    await this.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
  }

  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }

  // A file of the page's file system, as bytes (null when it is not there).
  async readFile(path) {
    const base64 = await this.evaluate(`(() => {
      try {
        const bytes = Module.FS.readFile(${JSON.stringify(path)});
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000) {
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        }
        return btoa(text);
      } catch (error) { return null; }
    })()`);
    return base64 === null ? null : Buffer.from(base64, "base64");
  }
}
