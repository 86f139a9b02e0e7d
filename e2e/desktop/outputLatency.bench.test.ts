// Benchmark, not a check: slide changes from the control window to four output windows on
// five monitors, in the real program. Run it with scripts/bench-outputs.sh; it is skipped
// otherwise. Each "UPDATE_MULTI" carries a sequence number and the sender's clock
// (performance.timeOrigin + performance.now()); each output reads the same clock in the first
// animation frame after the new slide is in its DOM. Prints p50/p95 per output and overall,
// the CPU time each process of the program spent per change, and the memory of the process tree.
import { afterAll, describe, expect, it } from 'vitest';
import { cpuReadings, hostPid, percentile, processTree, treeMemory, type CpuReading } from './benchFigures';
import { startDesktopApp, type DesktopApp } from './harness';
import { inControl, outputHandle, poll, readIn } from './outputsSupport';

const enabled = process.env.HINOVA_BENCH === '1' && Number(process.env.HINOVA_MONITORS ?? 1) >= 5;
const CHANGES = Number(process.env.HINOVA_BENCH_CHANGES ?? 300);
const KINDS = ['main', 'stage', 'lobby', 'background'] as const;

/**
 * CPU milliseconds per slide change of each process between two readings: a figure that a loaded
 * machine disturbs far less than the latencies. Web processes are numbered in the order they
 * started (the control window's first, then the outputs as they were opened).
 */
function cpuPerChange(before: Map<number, CpuReading>, after: Map<number, CpuReading>, changes: number): string {
  const rows = [...after].filter(([pid]) => before.has(pid)).sort(([, a], [, b]) => a.started - b.started);
  let web = 0;
  let total = 0;
  const parts = rows.map(([pid, reading]) => {
    const ms = (reading.usedMs - before.get(pid)!.usedMs) / changes;
    total += ms;
    const label = reading.name === 'WebKitWebProces' ? `web ${(web += 1)}` : reading.name;
    return `${label} ${ms.toFixed(1)}`;
  });
  return `CPU por troca (ms): ${parts.join(', ')}; total ${total.toFixed(1)}`;
}

describe.skipIf(!enabled)('latency of a slide change to four outputs', () => {
  let app: DesktopApp;
  afterAll(async () => {
    await app?.stop();
  });

  it.each(['none', 'fade'])('transition "%s"', async (transition) => {
    app ??= await startDesktopApp();
    await app.waitForEvent((e) => e.window === 'main' && e.event === 'shown');
    await inControl(app.driver, `
      const outputs = window.__hinovaOutputs;
      const { records } = await outputs.listMonitors();
      ${JSON.stringify(KINDS)}.forEach((kind, i) => { if (!(records[i + 1].id in outputs.state().outputs)) outputs.activate(records[i + 1], kind); });
      return true;`);
    const handles: string[] = [];
    // One at a time: finding a window switches the driver's current window.
    for (const i of KINDS.keys()) handles.push(await poll(() => outputHandle(app.driver, `DUMMY${i + 1}`), `a saída ${i + 1}`, 30_000));
    for (const handle of handles) await readIn(app.driver, handle, 'window.__hinovaFrameLatency = []; return true');
    await new Promise((r) => setTimeout(r, 4000));

    const tree = processTree(hostPid(app.home));
    const cpuBefore = cpuReadings(tree);
    // The run outlasts a WebDriver script's time limit: it is started here and watched below.
    await inControl(app.driver, `
      const [count, transition] = args;
      const outputs = window.__hinovaOutputs;
      const theme = { ...outputs.state().theme, transitionType: transition };
      const slides = Array.from({ length: count }, (_, i) => 'Slide ' + i + '\\nGraça e paz a todos\\nSanto é o Senhor');
      window.__benchDone = false;
      (async () => {
        for (let i = 0; i < count; i += 1) {
          outputs.setProjection({ type: 'lyrics', title: 'Hino', artist: 'Coral', slides }, i, theme);
          await new Promise((r) => setTimeout(r, 200));
        }
        window.__benchDone = true;
      })();
      return true;`, CHANGES, transition);
    await poll(() => inControl<boolean>(app.driver, 'return window.__benchDone').then((done) => done || undefined), 'o fim das trocas', CHANGES * 400 + 30_000);
    await new Promise((r) => setTimeout(r, 1000));
    const cpu = cpuPerChange(cpuBefore, cpuReadings(tree), CHANGES);

    const all: number[] = [];
    const rows: string[] = [];
    for (const [i, handle] of handles.entries()) {
      const samples = await readIn<{ seq: number; ms: number }[]>(app.driver, handle, 'return window.__hinovaFrameLatency');
      const ms = samples.map((s) => s.ms);
      all.push(...ms);
      rows.push(`${KINDS[i].padEnd(10)} n=${ms.length} p50=${percentile(ms, 50).toFixed(2)} ms p95=${percentile(ms, 95).toFixed(2)} ms`);
    }
    const memory = treeMemory(hostPid(app.home));
    console.log([
      `transição "${transition}", ${CHANGES} trocas a cada 200 ms, 4 saídas`,
      ...rows,
      `todas      n=${all.length} p50=${percentile(all, 50).toFixed(2)} ms p95=${percentile(all, 95).toFixed(2)} ms`,
      `memória: RSS ${memory.rss} MiB, PSS ${memory.pss} MiB, ${memory.processes} processos`,
      cpu,
      `  PSS por processo: ${[...memory.byName].map(([name, mib]) => `${name} ${Math.round(mib)} MiB`).join(', ')}`,
    ].join('\n'));
    expect(all.length).toBeGreaterThan(0);
  }, 600_000);
});
