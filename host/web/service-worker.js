// Keeps the page's files so that it opens and plays without a network. Each build has its
// own store, named by the hash of its files: a new build, found while a page runs, starts
// with an empty one, takes over at the next launch and drops the stores of the builds
// before it. The saves live in IndexedDB, which this worker never opens.
"use strict";
const BUILD = "@BUILD@";
const FILES = @FILES@;
const STORE = "tsumekomi-" + BUILD;

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("tsumekomi-") && n !== STORE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

const sameOrigin = (request) => request.method === "GET" && new URL(request.url).origin === self.location.origin;

// What the page fetches is kept as it passes; what the store holds is never fetched again.
self.addEventListener("fetch", (event) => {
  if (!sameOrigin(event.request)) return;
  event.respondWith(
    caches.open(STORE).then(async (store) => {
      const kept = await store.match(event.request, { ignoreSearch: true });
      if (kept) return kept;
      const reply = await fetch(event.request);
      if (reply.ok && reply.status === 200) await store.put(event.request, reply.clone());
      return reply;
    }),
  );
});

// Once the title shows, the page asks for the files it has not needed yet. The browser's
// own cache answers for those it already fetched. A page that starts while this build
// waits behind an older one hands it the page before its game starts.
self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
  if (event.data !== "keep-the-rest") return;
  event.waitUntil(
    caches.open(STORE).then(async (store) => {
      for (const file of FILES) {
        if (await store.match(file)) continue;
        const reply = await fetch(file);
        if (reply.ok) await store.put(file, reply);
      }
      event.source && event.source.postMessage("kept");
    }),
  );
});
