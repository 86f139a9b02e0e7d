// A service worker that removes itself. The program registers no worker, but a browser that
// once kept an older web build of it under this address may still hold one, which would keep
// serving stale files; on its next update check that browser fetches this file, which
// unregisters the worker and reloads the pages it controlled so they come from the network.
self.addEventListener('install', () => self.skipWaiting());

self.addEventListener('activate', (event) => {
  event.waitUntil(
    self.registration
      .unregister()
      .then(() => self.clients.matchAll({ type: 'window' }))
      .then((clients) => Promise.all(clients.map((client) => client.navigate(client.url)))),
  );
});
