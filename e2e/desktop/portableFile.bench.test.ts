// Benchmark, not a check: opening a 19 MB ".hinv" in the real program. Run it with
// scripts/bench-hinv.sh; it is skipped otherwise. The page marks every 4 ms; the longest gap
// between marks while the file is read, checked and opened is the main thread's longest block,
// printed with the time from the box's answer to the schedule on screen.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { pickInFileChooser } from './fileChooser';
import { startDesktopApp, waitFor, type DesktopApp } from './harness';
import { registerOperator } from './operator';
import { scheduleTitle, throughBox } from './portableSupport';

const enabled = process.env.HINOVA_BENCH === '1';
const TARGET_BYTES = 19 * 1024 * 1024;

/** A schedule of 1,000 typed songs with long lyrics, about `bytes` long. */
function bigHinv(bytes: number): string {
  const verse = 'Grande é o Senhor e mui digno de louvor, na cidade do nosso Deus — ação de graças 🎵\n';
  const perSong = Math.floor(bytes / 1000);
  const slides = Array.from({ length: Math.ceil(perSong / (verse.length * 4)) }, () => verse.repeat(4).trim());
  const songs = Array.from({ length: 1000 }, (_, index) => ({ id: index + 1, title: `Louvor ${index + 1}`, artist: 'Coral', type: 'lyrics', slides, isEdited: true }));
  const schedule = { id: '5b1d2c3e-0000-4000-8000-000000000019', name: 'Culto grande', date: '2026-12-20', songs, theme: {}, createdAt: '2026-12-01T10:00:00.000Z', updatedAt: '2026-12-01T10:00:00.000Z' };
  return JSON.stringify({ hinovaVersion: '1.0', exportedAt: '2026-12-14T18:00:00.000Z', schedule }, null, 2);
}

describe.runIf(enabled)('opening a 19 MB .hinv', () => {
  const folder = mkdtempSync(join(tmpdir(), 'hinova-bench-hinv-'));
  let app: DesktopApp;
  afterAll(async () => {
    await app?.stop();
    rmSync(folder, { recursive: true, force: true });
  });

  it('reads, checks and opens it', async () => {
    const path = join(folder, 'grande.hinv');
    const text = bigHinv(TARGET_BYTES);
    writeFileSync(path, text);
    app = await startDesktopApp();
    const { driver } = app;
    await registerOperator(driver, 'bench');
    await driver.executeScript(`
      window.__gaps = { last: performance.now(), longest: 0 };
      window.__gapTimer = setInterval(() => {
        const now = performance.now();
        window.__gaps.longest = Math.max(window.__gaps.longest, now - window.__gaps.last);
        window.__gaps.last = now;
      }, 4);`);
    let answered = 0;
    await throughBox(driver, 'Abrir...', async () => {
      await pickInFileChooser(path);
      answered = Date.now();
    });
    await waitFor(async () => ((await scheduleTitle(driver).catch(() => '')) === 'Culto grande' ? true : undefined), 60_000, 'a programação grande');
    const opened = Date.now() - answered;
    const longest = await driver.executeScript<number>('clearInterval(window.__gapTimer); return window.__gaps.longest;');
    console.log(`hinv ${(Buffer.byteLength(text) / 1048576).toFixed(1)} MB: maior bloqueio da thread principal ${longest.toFixed(0)} ms; da resposta da caixa à programação na tela ${opened} ms`);
    expect(longest).toBeGreaterThan(0);
  }, 180_000);
});
