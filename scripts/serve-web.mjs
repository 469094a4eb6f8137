// Serves a folder of static files on 127.0.0.1 (the browser build: make serve-web), with the
// types browsers want (application/wasm lets them compile the game while it downloads).
//   node scripts/serve-web.mjs [FOLDER [PORT]]     (default build/web, 8080; 0: any free port)
// Also a module: serveFolders({"/": folder, "/replays/": other}, port) -> the listening server.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".txt": "text/plain; charset=utf-8",
  ".json": "application/json", ".css": "text/css",
};

export function serveFolders(mounts, port) {
  const prefixes = Object.keys(mounts).sort((a, b) => b.length - a.length);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    let file = null;
    for (const prefix of prefixes) {
      if (!url.pathname.startsWith(prefix)) continue;
      const root = path.resolve(mounts[prefix]);
      let relative = decodeURIComponent(url.pathname.substring(prefix.length));
      if (relative === "" || relative.endsWith("/")) relative += "index.html";
      const candidate = path.resolve(root, relative);
      // nothing outside the served folder
      if (candidate === root || candidate.startsWith(root + path.sep)) file = candidate;
      break;
    }
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405).end();
      return;
    }
    fs.stat(file ?? "", (error, stats) => {
      if (error || !stats.isFile()) {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
      }
      response.writeHead(200, {
        "Content-Type": kTypes[path.extname(file)] ?? "application/octet-stream",
        "Content-Length": stats.size,
        "Cache-Control": "no-cache",
      });
      if (request.method === "HEAD") response.end();
      else fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] ?? "build/web";
  const port = Number(process.argv[3] ?? 8080);
  if (!fs.existsSync(path.join(folder, "index.html"))) {
    console.error(`serve-web: no ${folder}/index.html (make web builds it)`);
    process.exit(1);
  }
  const server = await serveFolders({ "/": folder }, port);
  console.log(`serve-web: the game is at http://127.0.0.1:${server.address().port}/ ` +
              "(Ctrl+C stops)");
}
