// The page around the game: loading, the player's folder kept in IndexedDB, the end of a game,
// and the files panel (take files out, put files in). Loaded before telum-data.js and telum.js,
// which read the Module set up here.
"use strict";

// Where the game finds its folders (the game's own layout: an installed game's folder is copied
// into the player's folder once and played there).
const kPlayerFolder = "/home/web_user/.local/share/telum";
const kSharedFolder = "shared";  // replays and files put in through the page
const kLargestFileBytes = 64 * 1024 * 1024;

// ---- what the address may ask for -------------------------------------------------------------
// Only these, so a link can choose a replay and how long to play, but never a path the game
// writes to:
//   replay=URL   plays the replay (an input script) at that address of this site
//   play=PATH    plays a replay in the player's folder (shared/NAME.txt, replays/last.txt)
//   frames=N     ends the game after N passes;  seed=N  seeds it;  title  opens the title first
//   record       writes this run's input as a replay, /tmp/record.txt (the Files panel lists it)
//   framelog     writes the frame log, /tmp/frames.log;  dump  writes the state at the end,
//                /tmp/state.json;  shot=N  saves pass N's picture, /tmp/shot.png (for tests)
const query = new URLSearchParams(location.search);
const gameArguments = [];
for (const name of ["frames", "seed"]) {
  const value = query.get(name);
  if (value !== null && /^[0-9]{1,9}$/.test(value)) gameArguments.push("--" + name, value);
}
if (/^[0-9]{1,9}$/.test(query.get("shot") ?? "")) {
  gameArguments.push("--screenshot", query.get("shot") + ":/tmp/shot.png");
}
if (query.has("title")) gameArguments.push("--title");
if (query.has("record")) gameArguments.push("--record", "/tmp/record.txt");
if (query.has("framelog")) gameArguments.push("--frame-log", "/tmp/frames.log");
if (query.has("dump")) gameArguments.push("--dump-state", "/tmp/state.json");

// A path inside the player's folder, or null: relative, '/' separated, no '..', no empty part.
function safeRelativePath(path) {
  const parts = path.replace(/\\/g, "/").split("/");
  if (parts.length === 0 || parts[0] === "" || /^[A-Za-z]:$/.test(parts[0])) return null;
  for (const part of parts) {
    if (part === "" || part === "." || part === ".." || /[\u0000-\u001f]/.test(part)) return null;
  }
  return parts.join("/");
}

function showStatus(text) { document.getElementById("status").textContent = text; }

// ---- the player's folder in IndexedDB ----------------------------------------------------------
// Read back before the game starts; written after each pass that saved something (the game asks
// through telumKeepFiles), one IndexedDB transaction for all that changed. One sync at a time: a
// request during a sync runs once more after it.
const keeping = { busy: false, again: false, done: 0, failure: "" };

function keepFiles() {
  if (keeping.busy) {
    keeping.again = true;
    return;
  }
  keeping.busy = true;
  Module.FS.syncfs(false, (error) => {
    keeping.busy = false;
    keeping.done++;
    keeping.failure = error ? String(error) : "";
    if (error) {
      console.error("telum: the browser could not keep your files: " + error);
      filesMessage("The browser could not keep your files: " + error);
    }
    if (keeping.again) {
      keeping.again = false;
      keepFiles();
    }
  });
}

function openPlayerFolder() {
  // asks the browser not to clear the player's files when it runs short of room
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  const FS = Module.FS;
  FS.mkdirTree(kPlayerFolder);
  FS.mount(Module.IDBFS, {}, kPlayerFolder);
  Module.addRunDependency("player-folder");
  FS.syncfs(true, (error) => {
    if (error) console.error("telum: your kept files could not be read: " + error);
    Module.removeRunDependency("player-folder");
  });
}

// The replay to play: fetched from this site, or found in the player's folder.
function chooseReplay() {
  const FS = Module.FS;
  const url = query.get("replay");
  const kept = query.get("play");
  if (url !== null) {
    const address = new URL(url, location.href);
    if (address.origin !== location.origin) {
      console.error("telum: a replay is played from this site only: " + url);
      return;
    }
    Module.addRunDependency("replay");
    fetch(address).then((response) => {
      if (!response.ok) throw new Error(response.status + " " + response.statusText);
      return response.arrayBuffer();
    }).then((bytes) => {
      FS.writeFile("/tmp/replay.txt", new Uint8Array(bytes));
      Module.arguments.push("--input", "/tmp/replay.txt");
    }).catch((error) => {
      console.error("telum: cannot fetch the replay " + url + ": " + error);
    }).finally(() => Module.removeRunDependency("replay"));
  } else if (kept !== null) {
    const path = safeRelativePath(kept);
    if (path === null) {
      console.error("telum: not a replay in your folder: " + kept);
      return;
    }
    Module.arguments.push("--input", kPlayerFolder + "/" + path);
  }
}

// ---- the game's module -------------------------------------------------------------------------
var Module = {
  canvas: document.getElementById("canvas"),
  arguments: gameArguments,
  preRun: [openPlayerFolder, chooseReplay],
  // main has returned: at once when the game could not start (its messages are on the console)
  postRun: [() => {
    if (!Module.telumRunning) Module.telumEnded(1, "The game could not start.");
  }],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  setStatus: (text) => {
    // "Downloading data... (done/total)" while the game folder comes
    const figures = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (figures) {
      const share = Number(figures[1]) / Math.max(Number(figures[2]), 1);
      document.getElementById("progress").style.width = Math.round(share * 100) + "%";
      showStatus(Math.round(share * 100) + "%");
    }
  },
  onRuntimeInitialized: () => {
    document.getElementById("loading").hidden = true;
    Module.canvas.focus();
  },
  telumKeepFiles: keepFiles,
  telumEnded: (status, text) => {
    window.telumExitStatus = status;
    document.getElementById("loading").hidden = true;
    document.getElementById("ended-text").textContent = text ??
        (status === 0 ? "The game has ended." : "The game has ended (status " + status + ").");
    document.getElementById("ended").hidden = false;
  },
  // what the page's tests read
  telumKeeping: keeping,
};
window.addEventListener("error", (event) => {
  showStatus("The game could not start: " + event.message);
});

// ---- the picture -----------------------------------------------------------------------------------
// The canvas stays 640x480; the page scales it to the window, as the desktop's window scales the
// picture: the largest whole number of device pixels a game pixel (F9: or as large as fits,
// 4:3), centred on black. Alt+Enter asks for full screen.
const picture = { fill: false };

function placeCanvas() {
  const canvas = document.getElementById("canvas");
  const ratio = window.devicePixelRatio || 1;
  let scale = Math.min(window.innerWidth * ratio / 640, window.innerHeight * ratio / 480);
  if (!picture.fill && scale >= 1) scale = Math.floor(scale);
  const width = 640 * scale / ratio;
  const height = 480 * scale / ratio;
  canvas.style.width = width + "px";
  canvas.style.height = height + "px";
  canvas.style.left = (window.innerWidth - width) / 2 + "px";
  canvas.style.top = (window.innerHeight - height) / 2 + "px";
}
window.addEventListener("resize", placeCanvas);
document.addEventListener("fullscreenchange", placeCanvas);
placeCanvas();

Module.telumScalePicture = (fill) => {
  picture.fill = fill !== 0;
  placeCanvas();
};
Module.telumFullScreen = (on) => {
  if (on && !document.fullscreenElement) {
    document.documentElement.requestFullscreen().catch(() => {});
  } else if (!on && document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  }
};

// ---- sound ----------------------------------------------------------------------------------------
// Browsers let a page's sound start only after a key or a click of the player's, and Shift,
// Ctrl, Alt or Escape do not count: emscripten's own listener tries once, at the first key
// (often the Shift that answers the title's prompt), then gives up. This one tries at every key
// and click until the sound runs.
function startSound() {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === "suspended") context.resume().catch(() => {});
}
for (const type of ["keydown", "keyup", "mousedown", "pointerup", "touchend"]) {
  window.addEventListener(type, startSound, true);
}

// ---- the files panel ---------------------------------------------------------------------------
function filesMessage(text) { document.getElementById("files-message").textContent = text; }

function walk(folder, prefix, into) {
  const FS = Module.FS;
  for (const name of FS.readdir(folder)) {
    if (name === "." || name === "..") continue;
    const path = folder + "/" + name;
    const relative = prefix === "" ? name : prefix + "/" + name;
    const mode = FS.stat(path).mode;
    if (FS.isDir(mode)) {
      walk(path, relative, into);
    } else if (FS.isFile(mode)) {
      into.push(relative);
    }
  }
  return into;
}

// The groups the panel shows; the default game's images, sounds and data stay out of the lists
// (they are in the zip of everything).
function groupOf(path) {
  if (/(^|\/)(replays|[^/]*-replays)\//.test(path) || path.startsWith(kSharedFolder + "/")) {
    return path.endsWith(".txt") ? "Replays" : null;
  }
  if (/^data\/jiki\/[^/]+\.txt$/.test(path)) return "Fighters";
  if (path.startsWith("screenshots/")) return "Screenshots";
  if (/(^|\/)(score\.txt|system\.ini|window\.ini|check\.ini)$/.test(path)) return "Settings and rankings";
  return null;
}

function download(name, bytes, type) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: type }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

function listFiles() {
  const list = document.getElementById("files-list");
  list.textContent = "";
  if (!Module.FS) return;
  const groups = new Map();
  for (const group of ["Replays", "Fighters", "Screenshots", "Settings and rankings"]) {
    groups.set(group, []);
  }
  for (const path of walk(kPlayerFolder, "", []).sort()) {
    const group = groupOf(path);
    if (group !== null) groups.get(group).push(path);
  }
  try {
    if (Module.FS.stat("/tmp/record.txt")) groups.get("Replays").push("/tmp/record.txt");
  } catch (error) {
    // nothing recorded
  }
  for (const [group, paths] of groups) {
    const heading = document.createElement("h3");
    heading.textContent = group + (paths.length === 0 ? " (none yet)" : "");
    list.appendChild(heading);
    const items = document.createElement("ul");
    for (const path of paths) {
      const item = document.createElement("li");
      const label = document.createElement("span");
      label.textContent = path;
      item.appendChild(label);
      const full = path.startsWith("/") ? path : kPlayerFolder + "/" + path;
      if (group === "Replays" && !path.startsWith("/")) {
        const watch = document.createElement("button");
        watch.textContent = "Watch";
        watch.onclick = () => { location.search = "?play=" + encodeURIComponent(path); };
        item.appendChild(watch);
      }
      const take = document.createElement("button");
      take.textContent = "Download";
      take.onclick = () => download(path.split("/").pop(), Module.FS.readFile(full), "");
      item.appendChild(take);
      items.appendChild(item);
    }
    list.appendChild(items);
  }
}

// ---- zip files: written without compression, read stored or deflated ----------------------------
const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let crc = 0xffffffff;
  for (let i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function makeZip(entries) {
  const encoder = new TextEncoder();
  const parts = [];
  const directory = [];
  let offset = 0;
  for (const entry of entries) {
    const name = encoder.encode(entry.name);
    const crc = crc32(entry.bytes);
    const local = new DataView(new ArrayBuffer(30));
    local.setUint32(0, 0x04034b50, true);
    local.setUint16(4, 20, true);
    local.setUint16(6, 0x0800, true);  // names in UTF-8
    local.setUint32(14, crc, true);
    local.setUint32(18, entry.bytes.length, true);
    local.setUint32(22, entry.bytes.length, true);
    local.setUint16(26, name.length, true);
    parts.push(new Uint8Array(local.buffer), name, entry.bytes);
    const central = new DataView(new ArrayBuffer(46));
    central.setUint32(0, 0x02014b50, true);
    central.setUint16(4, 20, true);
    central.setUint16(6, 20, true);
    central.setUint16(8, 0x0800, true);
    central.setUint32(16, crc, true);
    central.setUint32(20, entry.bytes.length, true);
    central.setUint32(24, entry.bytes.length, true);
    central.setUint16(28, name.length, true);
    central.setUint32(42, offset, true);
    directory.push(new Uint8Array(central.buffer), name);
    offset += 30 + name.length + entry.bytes.length;
  }
  const size = directory.reduce((sum, part) => sum + part.length, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true);
  end.setUint16(8, entries.length, true);
  end.setUint16(10, entries.length, true);
  end.setUint32(12, size, true);
  end.setUint32(16, offset, true);
  return new Blob([...parts, ...directory, new Uint8Array(end.buffer)], { type: "application/zip" });
}

async function readZip(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let end = -1;
  for (let at = bytes.length - 22; at >= Math.max(0, bytes.length - 22 - 65535); at--) {
    if (view.getUint32(at, true) === 0x06054b50) {
      end = at;
      break;
    }
  }
  if (end < 0) throw new Error("not a zip file");
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const entries = [];
  for (let i = 0; i < count; i++) {
    if (at + 46 > bytes.length || view.getUint32(at, true) !== 0x02014b50) {
      throw new Error("a broken zip file");
    }
    const flags = view.getUint16(at + 8, true);
    const method = view.getUint16(at + 10, true);
    const packed = view.getUint32(at + 20, true);
    const size = view.getUint32(at + 24, true);
    const nameLength = view.getUint16(at + 28, true);
    const skip = view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
    const local = view.getUint32(at + 42, true);
    const rawName = bytes.subarray(at + 46, at + 46 + nameLength);
    at += 46 + nameLength + skip;
    // names are UTF-8 when the flag says so; Japanese Windows writes Shift-JIS
    let name;
    try {
      name = new TextDecoder("utf-8", { fatal: true }).decode(rawName);
    } catch (error) {
      name = new TextDecoder(flags & 0x0800 ? "utf-8" : "shift_jis").decode(rawName);
    }
    if (name.endsWith("/") || name.endsWith("\\")) continue;
    if (size > kLargestFileBytes || local + 30 > bytes.length) throw new Error(name + " is too large");
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    const data = bytes.subarray(start, start + packed);
    let content;
    if (method === 0) {
      content = data.slice();
    } else if (method === 8) {
      const stream = new Blob([data]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
      content = new Uint8Array(await new Response(stream).arrayBuffer());
    } else {
      throw new Error(name + " is packed in a way the page cannot read");
    }
    entries.push({ name: name, bytes: content });
  }
  return entries;
}

// ---- putting files in ----------------------------------------------------------------------------
function writeInto(relative, bytes) {
  const FS = Module.FS;
  const path = kPlayerFolder + "/" + relative;
  FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
  FS.writeFile(path, bytes);
}

// A zip of a content folder or of everything: its files go into the player's folder at the same
// paths (a zip of a folder that holds data/ goes in from that folder).
function putZip(entries) {
  const paths = entries.map((entry) => safeRelativePath(entry.name));
  const refused = entries.filter((entry, i) => paths[i] === null).map((entry) => entry.name);
  if (refused.length > 0) throw new Error("paths outside the game folder: " + refused.join(", "));
  const firsts = new Set(paths.map((path) => path.split("/")[0]));
  let strip = "";
  if (firsts.size === 1 && !firsts.has("data") && paths.every((path) => path.includes("/"))) {
    strip = [...firsts][0] + "/";
  }
  entries.forEach((entry, i) => writeInto(paths[i].substring(strip.length), entry.bytes));
  return entries.length;
}

// A single text file: a replay goes to shared/, a fighter to data/jiki/ and onto the fighter list.
function putText(name, bytes) {
  const file = safeRelativePath(name.split(/[\\/]/).pop());
  if (file === null || !file.endsWith(".txt")) throw new Error(name + ": put in .txt files or a zip");
  const head = new TextDecoder("latin1").decode(bytes.subarray(0, 200));
  if (head.startsWith("# telum input recording") || /^(seed|battle|setting|[0-9]+ )/m.test(head)) {
    writeInto(kSharedFolder + "/" + file, bytes);
    return "replay";
  }
  if (/^name=/m.test(head) && /^image=/m.test(head)) {
    writeInto("data/jiki/" + file, bytes);
    const list = kPlayerFolder + "/data/load/jiki.txt";
    const line = "load=data\\jiki\\" + file;
    const text = new TextDecoder("latin1").decode(Module.FS.readFile(list));
    if (!text.split(/\r?\n/).includes(line)) {
      // the line ends as the list's lines do
      const newline = text.includes("\r\n") ? "\r\n" : "\n";
      const before = text === "" || text.endsWith("\n") ? "" : newline;
      const added = new Uint8Array([...Module.FS.readFile(list),
                                    ...new TextEncoder().encode(before + line + newline)]);
      Module.FS.writeFile(list, added);
    }
    return "fighter";
  }
  throw new Error(name + " is neither a replay nor a fighter");
}

async function putFiles(files) {
  const done = [];
  try {
    for (const file of files) {
      if (file.size > kLargestFileBytes) throw new Error(file.name + " is too large");
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (file.name.toLowerCase().endsWith(".zip")) {
        done.push(putZip(await readZip(bytes)) + " files from " + file.name);
      } else {
        done.push(putText(file.name, bytes) + " " + file.name);
      }
    }
  } catch (error) {
    filesMessage("Not put in: " + error.message);
    keepFiles();
    listFiles();
    return;
  }
  keepFiles();
  listFiles();
  filesMessage("Put in: " + done.join("; ") + ". The game reads them when the page is loaded again.");
}

document.getElementById("files-button").onclick = () => {
  const panel = document.getElementById("files");
  panel.hidden = !panel.hidden;
  if (!panel.hidden) listFiles();
  else Module.canvas.focus();
};
document.getElementById("files-add").onclick = () => document.getElementById("files-input").click();
document.getElementById("files-input").onchange = (event) => {
  putFiles([...event.target.files]);
  event.target.value = "";
};
document.getElementById("files-zip").onclick = () => {
  const entries = walk(kPlayerFolder, "", []).sort().map((path) => ({
    name: path, bytes: Module.FS.readFile(kPlayerFolder + "/" + path) }));
  download("telum-files.zip", makeZip(entries), "application/zip");
};
// files dropped on the page go in as through the button
window.addEventListener("dragover", (event) => event.preventDefault());
window.addEventListener("drop", (event) => {
  event.preventDefault();
  document.getElementById("files").hidden = false;
  putFiles([...event.dataTransfer.files]);
});
