// Figures the desktop benchmarks print: percentiles of samples, and the memory of the program's
// whole process tree (host and its web and media processes) read from /proc.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

export function percentile(values: number[], p: number): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

export function hostPid(home: string): number {
  return Number(execFileSync('pgrep', ['-f', '--', `--event-log=${home}`], { encoding: 'utf8' }).trim().split('\n')[0]);
}

/** Memory of the process tree, in MiB, with the PSS of each kind of process (by command name). */
export function treeMemory(root: number): { rss: number; pss: number; processes: number; byName: Map<string, number> } {
  const pids = processTree(root);
  let rss = 0;
  let pss = 0;
  const byName = new Map<string, number>();
  for (const pid of pids) {
    try {
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      const name = readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
      const own = Number(/^Pss:\s+(\d+)/m.exec(rollup)?.[1] ?? 0);
      rss += Number(/^Rss:\s+(\d+)/m.exec(rollup)?.[1] ?? 0);
      pss += own;
      byName.set(name, (byName.get(name) ?? 0) + own / 1024);
    } catch {
      // gone meanwhile
    }
  }
  return { rss: Math.round(rss / 1024), pss: Math.round(pss / 1024), processes: pids.length, byName };
}

/** The host and every process below it. */
export function processTree(root: number): number[] {
  const pids = [root];
  for (let i = 0; i < pids.length; i += 1) {
    try {
      pids.push(...execFileSync('pgrep', ['-P', String(pids[i])], { encoding: 'utf8' }).trim().split('\n').filter(Boolean).map(Number));
    } catch {
      // no children
    }
  }
  return pids;
}

export interface CpuReading {
  /** The process's command name. */
  name: string;
  /** Start time since boot, in clock ticks: orders processes as they were started. */
  started: number;
  /** User and system time so far, in ms. */
  usedMs: number;
}

/** CPU time used so far by each of the processes (one gone meanwhile is left out). */
export function cpuReadings(pids: number[]): Map<number, CpuReading> {
  const tickMs = 1000 / Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }).trim());
  const readings = new Map<number, CpuReading>();
  for (const pid of pids) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      // The command name may hold spaces and parentheses: the fields start after its last ")".
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const name = readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
      readings.set(pid, { name, started: Number(fields[19]), usedMs: (Number(fields[11]) + Number(fields[12])) * tickMs });
    } catch {
      // gone meanwhile
    }
  }
  return readings;
}

/** User and system CPU time used so far by the host and every process below it, in ms. */
export function treeCpuMs(root: number): number {
  return [...cpuReadings(processTree(root)).values()].reduce((sum, reading) => sum + reading.usedMs, 0);
}
