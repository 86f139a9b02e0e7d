#!/usr/bin/env node
// Benchmark of the phone remote on the production bundle in headless Chromium: a control page
// (its own hinova-server, a schedule open, an output pop-up) paired with a 390 × 844 phone page,
// by two routes in turn: "direto", the page served beside the bundle with the backend in its
// address (a hosted project), and "rede local", the page, its config and its socket on the
// server's LAN listener (127.0.0.2 on loopback playing the church network), as the desktop
// program offers it. TAPS "Próximo" taps per route, one every 300 ms; each is timed from the tap
// (performance.timeOrigin + now() on the phone) to the new slide in the output's DOM and to the
// phone's own view of it. Also reports the phone page's gzip size.
//   node scripts/bench-phone-remote.mjs [taps]        (default 200; build first: npm run build)
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { REPO_ROOT } from './lib/browser.mjs';
import { timeFigures } from './lib/figures.mjs';
import { lyricLine, openBenchSchedule } from './lib/hinovaServer.mjs';

const TAPS = Number(process.argv[2]) > 0 ? Number(process.argv[2]) : 200;
const TAP_EVERY_MS = 300;
const SLIDES_PER_SONG = 20;
const LAN_ADDRESS = '127.0.0.2';
const PAGE_FOLDER = join(REPO_ROOT, 'dist/controle');
// Both routes step on through one running order.
const songs = Array.from({ length: Math.ceil((2 * TAPS) / SLIDES_PER_SONG) + 1 }, (_, s) => ({
  id: s + 1,
  title: `Canção ${s + 1}`,
  artist: 'Coral',
  slides: Array.from({ length: SLIDES_PER_SONG }, (_, n) => `${lyricLine(s * 100 + n, 0)} ${s}.${n}`),
}));

function pageGzipBytes() {
  const files = ['index.html', ...readdirSync(join(PAGE_FOLDER, 'assets')).map((name) => `assets/${name}`)];
  return files.reduce((sum, file) => sum + gzipSync(readFileSync(join(PAGE_FOLDER, file)), { level: 9 }).length, 0);
}

// Stamps every change of the watched element's text, in the page's own clock.
const watch = (selector) => {
  window.__changes = [];
  const target = document.querySelector(selector);
  new MutationObserver(() => window.__changes.push({ at: performance.timeOrigin + performance.now(), text: target.innerText })).observe(target, {
    subtree: true,
    childList: true,
    characterData: true,
    attributes: true,
  });
};

/** Pairs a phone page at `address`, taps "Próximo" TAPS times and prints the route's figures. */
async function measureRoute(route, address, context, output) {
  const phone = await context.newPage();
  await phone.setViewportSize({ width: 390, height: 844 });
  await phone.goto(address);
  await phone.getByRole('button', { name: 'Próximo', disabled: false }).waitFor({ timeout: 15_000 });
  await phone.getByTestId('phone-slide').first().waitFor();

  await output.evaluate(watch, '[data-testid="aspect-box"]');
  await phone.evaluate(watch, 'ol.items');
  const toOutput = [];
  const toPhone = [];
  for (let tap = 0; tap < TAPS; tap += 1) {
    const [outputSeen, phoneSeen] = await Promise.all([output.evaluate(() => window.__changes.length), phone.evaluate(() => window.__changes.length)]);
    const tapped = await phone.evaluate(() => {
      const at = performance.timeOrigin + performance.now();
      [...document.querySelectorAll('button')].find((button) => button.textContent === 'Próximo').click();
      return at;
    });
    await output.waitForFunction((seen) => window.__changes.length > seen, outputSeen, { timeout: 5000 });
    await phone.waitForFunction((seen) => window.__changes.length > seen, phoneSeen, { timeout: 5000 });
    toOutput.push((await output.evaluate((seen) => window.__changes[seen].at, outputSeen)) - tapped);
    toPhone.push((await phone.evaluate((seen) => window.__changes[seen].at, phoneSeen)) - tapped);
    await phone.waitForTimeout(Math.max(0, TAP_EVERY_MS - (Date.now() - tapped)));
  }
  await phone.close();
  console.log(`Toque → novo slide na saída (${TAPS} toques, ${route}): ${timeFigures(toOutput)}`);
  console.log(`Toque → visão do celular (${route}): ${timeFigures(toPhone)}`);
}

const { page: control, server, close } = await openBenchSchedule(`celular.${process.pid}@bench.test`, songs, [
  '--remote-listen',
  `${LAN_ADDRESS}:0`,
  '--remote-page',
  PAGE_FOLDER,
]);
try {
  const context = control.context();
  const origin = new URL(control.url()).origin;
  await control.getByRole('button', { name: 'SAÍDAS' }).click();
  const card = control.getByTestId('monitor-card').first();
  const [output] = await Promise.all([control.waitForEvent('popup'), card.getByRole('button', { name: 'Ativar' }).click()]);
  await output.getByTestId('aspect-box').waitFor();
  await control.keyboard.press('Escape');

  await control.getByRole('button', { name: 'Controle remoto' }).click();
  await control.getByRole('button', { name: 'Gerar QR Code' }).click();
  const { hash } = new URL(await control.getByTestId('remote-address').inputValue());
  const code = hash.slice(1).split('&')[0];
  await measureRoute('direto', `${origin}/controle/${hash}`, context, output);
  await measureRoute('rede local', `${server.remoteUrl}/controle/#${code}`, context, output);
  console.log(`Página do celular (gzip): ${(pageGzipBytes() / 1024).toFixed(1)} KiB`);
} finally {
  await close();
}
