// Where the desktop program's start-up time goes: reads the event logs of scripts/measure-startup.sh
// (one JSON line per event, wall-clock milliseconds; the host logs its own steps and copies in
// each page's navigation, paint and mark timings) and prints, per run and as medians, the time of
// each step after the process was started.
//   node scripts/lib/startup-breakdown.mjs RUN_DIR      (files run-N.jsonl and run-N.start)
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

// Steps in the order they happen: [column, window, event].
const STEPS = [
  ['gtk', 'host', 'gtk-ready'],
  ['s.janela', 'splashscreen', 'created'],
  ['m.janela', 'main', 'created'],
  ['s.carga', 'splashscreen', 'load-started'],
  ['s.1ºbyte', 'splashscreen', 'page:first-byte'],
  ['s.script', 'splashscreen', 'page:scripts-run'],
  ['s.montada', 'splashscreen', 'page:splash-mounted'],
  ['s.pedido', 'splashscreen', 'page:splash-show-requested'],
  ['SPLASH', 'splashscreen', 'shown'],
  ['m.carga', 'main', 'load-started'],
  ['m.1ºbyte', 'main', 'page:first-byte'],
  ['m.script', 'main', 'page:scripts-run'],
  ['m.montada', 'main', 'page:app-mounted'],
  ['PRINCIPAL', 'main', 'shown'],
  ['m.pintura', 'main', 'page:frame-painted'],
];

const folder = process.argv[2];
const runs = readdirSync(folder)
  .filter((name) => /^run-\d+\.jsonl$/.test(name))
  .sort((a, b) => parseInt(a.slice(4), 10) - parseInt(b.slice(4), 10))
  .map((name) => {
    const start = Number(readFileSync(join(folder, name.replace('.jsonl', '.start')), 'utf8'));
    const events = readFileSync(join(folder, name), 'utf8').split('\n').filter(Boolean).map((line) => JSON.parse(line));
    const times = STEPS.map(([, window, event]) => {
      const found = events.find((entry) => entry.window === window && entry.event === event);
      return found ? found.t - start : NaN;
    });
    // The bundle's files as the splash asked for them, to see what it waits on.
    const served = events.filter((entry) => entry.window === 'splashscreen' && entry.event.startsWith('served '));
    return { name, times, served: served.map((entry) => `${entry.event.slice(7)} ${entry.t - start}`) };
  });

const median = (values) => {
  const sorted = values.filter((value) => !Number.isNaN(value)).sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : Math.round((sorted[middle - 1] + sorted[middle]) / 2);
};

const width = Math.max(...STEPS.map(([column]) => column.length)) + 1;
const row = (label, values) =>
  console.log(label.padEnd(9) + values.map((value) => (Number.isNaN(value) ? '-' : String(value)).padStart(width)).join(''));
console.log('ms após o início do processo (s. = janela splash, m. = janela principal)');
console.log('execução'.padEnd(9) + STEPS.map(([column]) => column.padStart(width)).join(''));
for (const [index, run] of runs.entries()) row(String(index + 1), run.times);
row('mediana', STEPS.map((_, step) => median(runs.map((run) => run.times[step]))));
if (runs.length > 0) console.log(`arquivos servidos à splash (última execução): ${runs.at(-1).served.join(', ')}`);
