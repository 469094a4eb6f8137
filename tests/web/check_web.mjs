// The browser build in headless Chromium, served on 127.0.0.1 and driven over the DevTools
// protocol, checked against the Linux game:
// - the page loads and reaches the title; its picture of the title is the Linux game's (the
//   frame-rate corner aside, which tells each machine's own clock);
// - the densest recorded replay plays to its verified end at the display's pace; its frame log
//   gives the drawn frames' 99th percentile; the run's own recording verifies on Linux;
// - a setting saved in the option screen, and the replay of the last battle, are found again
//   after the page is loaded anew (IndexedDB);
// - the sound starts at the first key a browser lets start it;
// - files go in through the page (a content zip, a replay; never a path out of the folder) and
//   out (the zip of everything reads back).
// Usage: node check_web.mjs WEB_DIR LINUX_TELUM SOURCE_DIR [REPLAY]
//   (REPLAY: a name in tests/replays, default seraph; TELUM_WEB_VERBOSE=1 echoes the page)
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { Browser } from "./chromium.mjs";
import { readPng } from "./png.mjs";
import { serveFolders } from "../../scripts/serve-web.mjs";

const [webDir, telum, source, replayName = "seraph"] = process.argv.slice(2);
if (!webDir || !telum || !source) {
  console.error("usage: node check_web.mjs WEB_DIR LINUX_TELUM SOURCE_DIR [REPLAY]");
  process.exit(2);
}
const work = fs.mkdtempSync(path.join(os.tmpdir(), "telum-web-"));
const failures = [];
const fail = (text) => {
  console.log("FAILED: " + text);
  failures.push(text);
};

// a fresh copy of the default game folder for the Linux game
function freshGame(name) {
  const folder = path.join(work, name);
  fs.cpSync(path.join(source, "game"), folder, { recursive: true });
  for (const file of ["system.ini", "check.ini", "window.ini"]) fs.rmSync(path.join(folder, file), { force: true });
  for (const folder_ of ["replays", "screenshots"]) fs.rmSync(path.join(folder, folder_), { recursive: true, force: true });
  return folder;
}
// the pass after a script's last numbered line
function passesOf(text) {
  let last = 0;
  for (const line of text.split("\n")) {
    const pass = /^([0-9]+) /.exec(line);
    if (pass) last = Math.max(last, Number(pass[1]));
  }
  return last + 1;
}

const server = await serveFolders({
  "/": webDir,
  "/replays/": path.join(source, "tests/replays"),
  "/web/": path.join(source, "tests/web"),
}, 0);
const site = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await Browser.launch(path.join(work, "profile"));
const page = await browser.newPage();

// Opens the page with `query`, waits for the game to end by itself; its exit status.
async function play(query, what, seconds) {
  page.console.length = 0;
  await page.open(`${site}?${query}`);
  await page.waitFor("typeof Module !== 'undefined' && Module.calledRun === true",
                     `the page to start the game (${what})`, 120);
  const status = await page.waitFor(
      "window.telumExitStatus === undefined ? null : String(window.telumExitStatus)",
      `${what} to end`, seconds);
  // what the game saved is in IndexedDB before the page goes
  await page.waitFor("!Module.telumKeeping.busy && !Module.telumKeeping.again",
                     "the files to be kept", 30);
  return Number(status);
}

async function dumpOf(query, what) {
  const status = await play(query + "&dump", what, 120);
  if (status !== 0) fail(`${what}: exit status ${status}`);
  const bytes = await page.readFile("/tmp/state.json");
  if (bytes === null) {
    fail(`${what}: no state dump`);
    return null;
  }
  return JSON.parse(bytes.toString());
}

try {
  // 1. the title, as on Linux
  const titleShot = 120;
  const dump = await dumpOf(`seed=1&frames=${titleShot + 10}&shot=${titleShot}`, "the title");
  if (dump !== null && dump.scene !== 0) fail(`the page is on scene ${dump.scene}, not the title`);
  const webShot = await page.readFile("/tmp/shot.png");
  const linuxGame = freshGame("title");
  const linuxShot = path.join(work, "title-linux.png");
  execFileSync(telum, ["--game-dir", linuxGame, "--headless", "--seed", "1", "--frames",
                       String(titleShot + 10), "--screenshot", `${titleShot}:${linuxShot}`]);
  if (webShot === null) {
    fail("the page saved no picture of the title");
  } else {
    fs.writeFileSync(path.join(work, "title-web.png"), webShot);
    const a = readPng(webShot);
    const b = readPng(fs.readFileSync(linuxShot));
    let differing = 0;
    for (let y = 0; y < a.height; y++) {
      for (let x = 0; x < a.width; x++) {
        if (x < 100 && y < 40) continue;  // the frame-rate corner: each machine's own clock
        const at = (y * a.width + x) * 3;
        if (a.pixels.compare(b.pixels, at, at + 3, at, at + 3) !== 0) differing++;
      }
    }
    if (a.width !== b.width || a.height !== b.height || differing > 0) {
      fail(`the title differs from Linux's in ${differing} pixels (pictures in ${work})`);
    } else {
      console.log("web: the title is the Linux game's, pixel for pixel");
    }
  }

  // 2. the densest replay to its verified end, with its frame log and its own recording
  const replayText = fs.readFileSync(path.join(source, "tests/replays", replayName + ".txt"), "utf8");
  const passes = passesOf(replayText);
  const started = Date.now();
  const status = await play(`replay=/replays/${replayName}.txt&frames=${passes}&framelog&record`,
                            `the ${replayName} replay`, passes / 60 * 3 + 60);
  const seconds = (Date.now() - started) / 1000;
  if (status !== 0) {
    fail(`the ${replayName} replay ended with status ${status}` +
         (status === 3 ? " (it differs from its recording)" : "") + ":\n  " +
         page.console.slice(-8).join("\n  "));
  } else {
    console.log(`web: the ${replayName} replay verified (${passes} passes in ${seconds.toFixed(1)} s)`);
  }
  const log = await page.readFile("/tmp/frames.log");
  if (log === null) {
    fail("no frame log");
  } else {
    fs.writeFileSync(path.join(work, "frames.log"), log);
    const drawn = log.toString().trim().split("\n").filter((line) => /^[0-9]/.test(line))
        .map((line) => line.split(" ").map(Number)).map(([, update, draw, present]) =>
          (update + draw + present) / 1000).sort((x, y) => x - y);
    const percentile = (share) => drawn[Math.min(drawn.length - 1, Math.floor(drawn.length * share))];
    console.log(`web: drawn frames (update + draw + present) of ${drawn.length} passes: ` +
                `p50 ${percentile(0.5).toFixed(1)} ms, p99 ${percentile(0.99).toFixed(1)} ms, ` +
                `max ${drawn[drawn.length - 1].toFixed(1)} ms`);
    const budget = Number(process.env.TELUM_WEB_P99_MS ?? 16.7);
    if (percentile(0.99) > budget) fail(`the drawn frames' p99 is over ${budget} ms`);
  }
  const recording = await page.readFile("/tmp/record.txt");
  if (recording === null) {
    fail("the page wrote no recording");
  } else {
    const recorded = path.join(work, "recorded-in-browser.txt");
    fs.writeFileSync(recorded, recording);
    const run = spawnSync(telum, ["--game-dir", freshGame("recorded"), "--headless", "--no-draw",
                                  "--input", recorded, "--frames", String(passesOf(recording.toString()))],
                          { encoding: "utf8" });
    if (run.status !== 0) fail(`the browser's recording does not verify on Linux: ${run.stderr}`);
    else console.log("web: the browser's recording verifies on Linux");
  }
  const lastReplay = "/home/web_user/.local/share/telum/replays/last.txt";
  if ((await page.readFile(lastReplay)) === null) fail("the battle wrote no replays/last.txt");

  // 3. a setting saved in the option screen (from the title, even where the last battle
  // was a test battle the game would go back to)
  const saving = await play("replay=/web/save_setting.txt&frames=300&seed=1&title", "saving a setting", 90);
  if (saving !== 0) fail(`saving a setting: exit status ${saving}`);
  // 4. the page loaded anew: the setting and the last battle's replay are there
  const again = await dumpOf("frames=5&seed=1", "the page loaded anew");
  if (again !== null) {
    if (again.settings?.file?.stock !== 5) {
      fail(`after loading the page anew system.ini has stock ${again.settings?.file?.stock}, not 5`);
    } else {
      console.log("web: the saved setting is there after loading the page anew");
    }
    if ((await page.readFile(lastReplay)) === null) {
      fail("replays/last.txt is gone after loading the page anew");
    } else {
      console.log("web: the last battle's replay is there after loading the page anew");
    }
  }

  // 5. files put in through the page, and taken out: a content zip goes over the game folder, a
  // replay goes to shared/, a zip with a path out of the folder goes in not at all, and the zip
  // of everything reads back as it was written
  const putIn = await page.evaluate(`(async () => {
    const zip = (entries) => new File([makeZip(entries.map(([name, text]) => (
      { name, bytes: new TextEncoder().encode(text) })))], "content.zip");
    await putFiles([zip([["mine/data/enemy/guest/note.txt", "hello"]])]);
    const replay = new File([new TextEncoder().encode("# telum input recording\\nseed 1\\n")], "r.txt");
    await putFiles([replay]);
    await putFiles([zip([["data/ok.txt", "1"], ["../escaped.txt", "2"]])]);
    const refused = document.getElementById("files-message").textContent;
    const read = (path) => { try { return new TextDecoder().decode(Module.FS.readFile(path)); }
                             catch (error) { return null; } };
    const all = walk(kPlayerFolder, "", []).map((path) => (
      { name: path, bytes: Module.FS.readFile(kPlayerFolder + "/" + path) }));
    const back = await readZip(new Uint8Array(await makeZip(all).arrayBuffer()));
    return { note: read(kPlayerFolder + "/data/enemy/guest/note.txt"),
             replay: read(kPlayerFolder + "/shared/r.txt") !== null,
             ok: read(kPlayerFolder + "/data/ok.txt"),
             escaped: read(kPlayerFolder + "/../escaped.txt") ?? read("/home/web_user/.local/share/escaped.txt"),
             refused,
             roundTrip: back.length === all.length && back.every((entry, i) =>
               entry.name === all[i].name && entry.bytes.length === all[i].bytes.length &&
               entry.bytes.every((byte, j) => byte === all[i].bytes[j])) };
  })()`);
  if (putIn.note !== "hello") fail(`a content zip's file was not put in: ${JSON.stringify(putIn)}`);
  if (!putIn.replay) fail("a replay put in is not in shared/");
  if (putIn.ok !== null || putIn.escaped !== null || !putIn.refused.includes("../escaped.txt")) {
    fail(`a zip with a path out of the folder was put in: ${JSON.stringify(putIn)}`);
  }
  if (!putIn.roundTrip) fail("the zip of everything does not read back as written");
  if (failures.length === 0) console.log("web: files go in and out through the page");
} catch (error) {
  fail(String(error.stack ?? error));
} finally {
  await browser.close();
}

// 6. the sound starts with the player's first key that a browser lets start it: not the Shift
// that answers the title's prompt, but the next key
const player = await Browser.launch(path.join(work, "profile-sound"), { autoplay: false });
try {
  const page = await player.newPage();
  await page.open(`${site}?seed=1`);
  await page.waitFor("typeof Module !== 'undefined' && Module.calledRun === true", "the game", 120);
  const sound = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'";
  await page.waitFor(`(${sound}) === "suspended"`, "the sound to wait for a key", 30);
  await page.press("Shift", "ShiftLeft", 16);
  await page.press("ArrowDown", "ArrowDown", 40);
  await page.waitFor(`(${sound}) === "running"`, "the sound to start after a key", 10);
  console.log("web: the sound starts at the player's first key");
} catch (error) {
  fail(String(error.message ?? error));
} finally {
  await player.close();
  server.close();
}
if (failures.length > 0) {
  console.log(`web: ${failures.length} check(s) failed; the files are in ${work}`);
  process.exit(1);
}
fs.rmSync(work, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
console.log("web: every check passed");
