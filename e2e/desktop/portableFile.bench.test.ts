// Benchmark, not a check: schedule files in the real program. Run it with scripts/bench-hinv.sh;
// it is skipped otherwise. Opening a 19 MB ".hinv": the page marks every 4 ms; the longest gap
// between marks while the file is read, checked and opened is the main thread's longest block,
// printed with the time from the box's answer to the schedule on screen. Saving 150 items to the
// project folder through the host, without media. The media travelling with a save (copied
// beside the file) and with an import (brought in by the host's import job), in MB/s.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { pickInFileChooser } from './fileChooser';
import { startDesktopApp, waitFor, type DesktopApp } from './harness';
import { registerOperator, seedSchedule } from './operator';
import { scheduleTitle, throughBox, toastTexts } from './portableSupport';

const enabled = process.env.HINOVA_BENCH === '1';
const TARGET_BYTES = 19 * 1024 * 1024;

/** A schedule of 1,000 typed songs with long lyrics, just under `bytes` of UTF-8 (accents and emoji take several bytes each). */
function bigHinv(bytes: number): string {
  const slide = 'Grande é o Senhor e mui digno de louvor, na cidade do nosso Deus — ação de graças 🎵\n'.repeat(4).trim();
  // A slide in the indented list: its escaped text, the indent and the comma.
  const slideBytes = Buffer.byteLength(JSON.stringify(slide)) + 10;
  const slides = Array.from({ length: Math.floor(bytes / 1000 / slideBytes) }, () => slide);
  const songs = Array.from({ length: 1000 }, (_, index) => ({ id: index + 1, title: `Louvor ${index + 1}`, artist: 'Coral', type: 'lyrics', slides, isEdited: true }));
  const schedule = { id: '5b1d2c3e-0000-4000-8000-000000000019', name: 'Culto grande', date: '2026-12-20', songs, theme: {}, createdAt: '2026-12-01T10:00:00.000Z', updatedAt: '2026-12-01T10:00:00.000Z' };
  return JSON.stringify({ hinovaVersion: '1.0', exportedAt: '2026-12-14T18:00:00.000Z', schedule }, null, 2);
}

/** 150 items as a long service has them: typed songs of eight slides and passages of twelve verses. */
function longService(): object[] {
  return Array.from({ length: 150 }, (_, index) => index % 5 === 4
    ? { id: index + 1, type: 'bible', title: `Salmos ${index}`, artist: 'Bíblia Sagrada', rawVerses: Array.from({ length: 12 }, (_, verse) => `${verse + 1}. Louvai ao Senhor`), slides: [], bookName: 'Salmos', bookAbbrev: 'sl', chapter: index, version: 'nvi', provider: 'x' }
    : { id: index + 1, type: 'lyrics', title: `Louvor ${index + 1}`, artist: 'Coral', slides: Array.from({ length: 8 }, () => 'Grande é o Senhor\ne mui digno de louvor'), isEdited: true });
}

const MEDIA_FILES = 4;
const MEDIA_BYTES = 50 * 1024 * 1024;

/** A file the import job takes for a video: its first box is "ftyp". */
function videoBytes(seed: number): Buffer {
  const bytes = Buffer.alloc(MEDIA_BYTES, seed);
  bytes.write('\0\0\0\x18ftypisom', 0, 'latin1');
  return bytes;
}

/** Waits until the schedule of `id` is the open one. */
const openScheduleIs = (app: DesktopApp, id: string, timeoutMs: number) =>
  waitFor(async () => ((await app.driver.executeScript<string | null>('return window.__hinovaStore.getState().state.library.openScheduleId')) === id ? true : undefined), timeoutMs, 'a programação aberta');

async function openById(app: DesktopApp, id: string): Promise<void> {
  await app.driver.executeScript('window.__hinovaStore.getState().actions.live.openSchedule(arguments[0])', id);
  await openScheduleIs(app, id, 10_000);
}

/** Milliseconds of the open schedule's Ctrl+S, timed in the page. */
const timedSave = (app: DesktopApp) => app.driver.executeScript<number>(`
  const started = performance.now();
  await window.__hinovaStore.getState().actions.portable.save();
  return performance.now() - started;`);

describe.runIf(enabled)('schedule files in the real program', () => {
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
    await waitFor(async () => ((await scheduleTitle(driver).catch(() => '')) === 'Culto grande' ? true : undefined), 60_000, 'a programação grande').catch(async (error) => {
      // What the window shows instead, so a failed run says why.
      console.log('título:', await scheduleTitle(driver), '| mensagens:', await toastTexts(driver));
      throw error;
    });
    const opened = Date.now() - answered;
    const longest = await driver.executeScript<number>('clearInterval(window.__gapTimer); return window.__gaps.longest;');
    console.log(`hinv ${(Buffer.byteLength(text) / 1048576).toFixed(1)} MB: maior bloqueio da thread principal ${longest.toFixed(0)} ms; da resposta da caixa à programação na tela ${opened} ms`);
    expect(longest).toBeGreaterThan(0);
  }, 180_000);

  it('saves 150 items to the project folder', async () => {
    await openById(app, await seedSchedule(app.driver, 'Culto longo', longService()));
    const times = [];
    for (let round = 0; round < 3; round++) times.push(await timedSave(app));
    console.log(`Ctrl+S de 150 itens (pasta do projeto, sem mídias): ${times.map((ms) => ms.toFixed(0)).join(' / ')} ms`);
    expect(Math.min(...times)).toBeGreaterThan(0);
  }, 120_000);

  it('carries media beside the saved file and brings them in on import', async () => {
    const videos = join(app.documents, 'HinovaPro', 'midia', 'videos');
    mkdirSync(videos, { recursive: true });
    const items = Array.from({ length: MEDIA_FILES }, (_, index) => {
      const fullPath = join(videos, `clipe${index}.mp4`);
      writeFileSync(fullPath, videoBytes(index + 1));
      return { id: index + 1, type: 'media', title: `clipe${index}.mp4`, artist: 'Mídia Local', slides: [{ type: 'video', url: fullPath, name: `clipe${index}.mp4`, fullPath }] };
    });
    const megabytes = (MEDIA_FILES * MEDIA_BYTES) / 1048576;
    await openById(app, await seedSchedule(app.driver, 'Culto com vídeos', items));
    const copying = await timedSave(app);
    const skipping = await timedSave(app);
    console.log(`mídias ao salvar: ${megabytes} MB em ${copying.toFixed(0)} ms (${((megabytes * 1000) / copying).toFixed(0)} MB/s); de novo, sem cópias: ${skipping.toFixed(0)} ms`);

    const stick = join(folder, 'pendrive');
    const travelled = join(stick, 'Culto com vídeos_midia');
    mkdirSync(travelled, { recursive: true });
    const schedule = { id: '7c1d2c3e-0000-4000-8000-000000000050', name: 'Culto de outra igreja', date: '2026-12-20', songs: items.map((item, index) => ({ ...item, slides: [{ ...item.slides[0], fullPath: `/outra/midia/clipe${index}.mp4`, url: `/outra/midia/clipe${index}.mp4` }] })), theme: {}, createdAt: '2026-12-01T10:00:00.000Z', updatedAt: '2026-12-01T10:00:00.000Z' };
    for (let index = 0; index < MEDIA_FILES; index++) writeFileSync(join(travelled, `vinda${index}.mp4`), videoBytes(index + 11));
    const hinv = join(stick, 'Culto com vídeos.hinv');
    writeFileSync(hinv, JSON.stringify({ hinovaVersion: '1.0', exportedAt: '2026-12-14T18:00:00.000Z', schedule, media: schedule.songs.map((item, index) => ({ path: item.slides[0].fullPath, file: `vinda${index}.mp4` })) }));
    let answered = 0;
    await throughBox(app.driver, 'Abrir...', async () => {
      await pickInFileChooser(hinv);
      answered = Date.now();
    });
    // The schedule opens once its media are in.
    await openScheduleIs(app, schedule.id, 120_000);
    const importing = Date.now() - answered;
    console.log(`mídias ao importar (tarefa de importação do host): ${megabytes} MB em ${importing} ms (${((megabytes * 1000) / importing).toFixed(0)} MB/s)`);
    expect(importing).toBeGreaterThan(0);
  }, 300_000);
});
