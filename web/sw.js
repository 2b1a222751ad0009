// The offline copy of the game: the files of this build (their names carry their hashes) are kept
// once fetched; the page itself is asked for fresh first and kept for when there is no network.
// The backend's API (/v1/...) never passes through the cache.
"use strict";
const CACHE = "idle-rpg-@VERSION@";
const BUILD = ["./", "index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png",
               "@JS@", "@DATA_JS@", "@WASM@", "@DATA@"];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(BUILD); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.indexOf("idle-rpg-") === 0 && k !== CACHE; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin || url.pathname.indexOf("/v1/") >= 0 ||
      url.pathname.endsWith("/metrics"))
    return;
  const page = url.pathname.endsWith("/") || url.pathname.endsWith("/index.html");
  if (page) {
    event.respondWith(fetch(event.request).then(function (response) {
      const copy = response.clone();
      caches.open(CACHE).then(function (cache) { cache.put("index.html", copy); });
      return response;
    }, function () { return caches.match("index.html"); }));
    return;
  }
  event.respondWith(caches.match(event.request).then(function (hit) { return hit || fetch(event.request); }));
});
