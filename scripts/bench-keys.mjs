#!/usr/bin/env node
// Benchmark of the slide step by keyboard: 300 presses of ArrowRight on a 60-slide song with two
// output windows open (pop-ups of the control page: the audience and the stage layout), in the
// production bundle (dist/, served by Vite's preview server on loopback) in headless Chromium,
// signed in on a local hinova-server of its own. Each press is timed from the key event to the
// "UPDATE_MULTI" the projection slice posts for it, read from that message's own send stamp
// (`sentAt`, the page's clock): once from the event's time stamp (the press as the browser
// received it) and once from the window's first listener (the program's own share). At the last
// slide the song goes back to the first without a press. Presses are 600 ms apart, so each starts
// after the outputs' transition (0.4 s) has ended.
// The pop-ups run on the control page's main thread, and other programs on the same cores
// inflate wall time, so the main thread's CPU time of each press's task is also read from a
// Chromium trace.
//   npm run build && node scripts/bench-keys.mjs
//   (HINOVA_SERVER_BIN points at another hinova-server than build/server/hinova-server)
import { cpus, loadavg } from 'node:os';
import { lyricLine as line, ms, openBenchSchedule, percentile } from './lib/hinovaServer.mjs';
import { tasksOfMarks, traced } from './lib/trace.mjs';

const SLIDES = 60;
const PRESSES = 300;
const PAUSE_MS = 600;
const TARGET_P95_MS = 4;

const song = {
  id: 1_700_000_000_060,
  title: 'Sessenta slides',
  artist: 'Benchmark',
  slides: Array.from({ length: SLIDES }, (_, n) => `${line(n, 0)}\n${line(n, 1)} ${n + 1}`),
};

const { page, close } = await openBenchSchedule(`teclas.${process.pid}@igreja.test`, [song]);
try {
  // Two outputs: the listed monitor and a second one beside it.
  const record = await page.evaluate(async () => (await window.__hinovaOutputs.listMonitors()).records[0]);
  for (const [screen, kind] of [[record, 'main'], [{ ...record, id: 'bench-second', label: 'Segundo', left: record.width }, 'stage']]) {
    const [popup] = await Promise.all([page.waitForEvent('popup'), page.evaluate(([r, k]) => window.__hinovaOutputs.activate(r, k), [screen, kind])]);
    await popup.getByTestId('projector').waitFor();
  }
  await page.bringToFront();
  await page.evaluate(() => {
    document.activeElement?.blur();
    window.__keyBench = { presses: [], posts: [] };
    addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowRight') return;
      performance.mark('key-down');
      window.__keyBench.presses.push({ event: performance.timeOrigin + event.timeStamp, first: performance.timeOrigin + performance.now() });
    }, { capture: true });
    // A second channel object of the same name hears what the page's own posts.
    new BroadcastChannel('hinovapro_projector').onmessage = ({ data }) => {
      if (data?.type === 'UPDATE_MULTI') window.__keyBench.posts.push({ sentAt: data.sentAt, outputs: Object.keys(data.outputs).length });
    };
  });

  const { events } = await traced(page, async () => {
    let slide = await page.evaluate(() => window.__hinovaStore.getState().state.live.live.selectedSlide);
    for (let n = 0; n < PRESSES; n += 1) {
      if (slide === SLIDES - 1) {
        await page.evaluate(() => window.__hinovaStore.getState().actions.live.selectSlide(0));
        await page.waitForTimeout(PAUSE_MS);
        slide = 0;
      }
      await page.keyboard.press('ArrowRight');
      slide += 1;
      await page.waitForFunction((n) => {
        const { presses, posts } = window.__keyBench;
        return presses.length > n && posts.some((post) => post.sentAt >= presses[n].first);
      }, n, { timeout: 5000 });
      await page.waitForTimeout(PAUSE_MS);
    }
  });
  // Each press with the first frames posted after it.
  const pairs = await page.evaluate(() => window.__keyBench.presses.map((press) => {
    const post = window.__keyBench.posts.find((p) => p.sentAt >= press.first);
    return { fromEvent: post.sentAt - press.event, fromListener: post.sentAt - press.first, outputs: post.outputs };
  }));

  const figures = (list) => `mediana ${ms(percentile(list, 50))}, p95 ${ms(percentile(list, 95))}, máx ${ms(Math.max(...list))}`;
  const fromEvent = pairs.map((p) => p.fromEvent);
  const cpu = tasksOfMarks(events, 'key-down').map((task) => task.tdur / 1000);
  console.log(`ArrowRight até "UPDATE_MULTI" postado (${pairs.length}×, ${SLIDES} slides, ${Math.min(...pairs.map((p) => p.outputs))} saídas)`);
  console.log(`  do evento da tecla: ${figures(fromEvent)}`);
  console.log(`  do primeiro ouvinte da janela: ${figures(pairs.map((p) => p.fromListener))}`);
  console.log(`  CPU do fio principal, tarefa inteira da tecla (o envio e o redesenho da janela de controle): ${cpu.length ? figures(cpu) : 'sem dados de rastreio'}`);
  console.log(`  meta p95 ≤ ${TARGET_P95_MS} ms: ${percentile(fromEvent, 95) <= TARGET_P95_MS ? 'atingida' : 'não atingida'}`);
  console.log(`máquina: ${cpus().length} núcleos, carga média de 1 min ${loadavg()[0].toFixed(2)} (compartilhada)`);
} finally {
  await close();
}
