// The memory of the program under test: the host process found by its event log (unique to the
// run's home) and every process below it.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

const pgrep = (args: string[]): number[] => {
  try {
    return execFileSync('pgrep', args, { encoding: 'utf8' }).trim().split('\n').filter(Boolean).map(Number);
  } catch {
    return [];
  }
};

/** PSS of the program started with the home `home` and all its descendants, in MiB. */
export function programPss(home: string): number {
  const pids = pgrep(['-f', '--', `--event-log=${home}`]).slice(0, 1);
  for (let i = 0; i < pids.length; i += 1) pids.push(...pgrep(['-P', String(pids[i])]));
  let kib = 0;
  for (const pid of pids) {
    try {
      kib += Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
    } catch {
      // gone meanwhile
    }
  }
  return kib / 1024;
}
