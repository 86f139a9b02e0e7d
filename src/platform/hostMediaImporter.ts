// The host's media import job seen as the library's MediaImporter. "media"."import" answers a
// job id at once; the copy runs on the host's own thread and reports through the events
// "media-import-progress" (at most ten a second) and "media-import-done". One job at a time.
import { isRecord } from '../lib/isRecord';
import { callService, listenEvent } from './bridge';
import type { ImportFailure, ImportOutcome, MediaImporter } from './localMedia';

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
const sameJob = (payload: unknown, jobId: unknown): payload is Record<string, unknown> => isRecord(payload) && payload.jobId === jobId;

function outcomeOf(payload: Record<string, unknown>): ImportOutcome {
  const failed = Array.isArray(payload.failed) ? payload.failed.filter(isRecord) : [];
  return {
    copied: Array.isArray(payload.copied) ? payload.copied.map(text) : [],
    failed: failed.map((entry): ImportFailure => ({ name: text(entry.name ?? entry.file), code: text(entry.code), message: text(entry.message) })),
    cancelled: payload.cancelled === true,
  };
}

export function hostMediaImporter(): MediaImporter {
  let running: unknown = null;
  return {
    async run(items, onProgress) {
      const names = items.map((item) => item.name);
      // The job's id comes back with the answer, and its events may overtake that answer: keep
      // them until the id is known.
      const early: Array<[string, unknown]> = [];
      let finish: (outcome: ImportOutcome) => void = () => {};
      const done = new Promise<ImportOutcome>((resolve) => (finish = resolve));
      const handle = (event: string, payload: unknown) => {
        if (running === null) return void early.push([event, payload]);
        if (!sameJob(payload, running)) return;
        if (event === 'media-import-done') return finish(outcomeOf(payload));
        const name = text(payload.name ?? payload.file);
        const index = typeof payload.index === 'number' ? payload.index : names.indexOf(name);
        onProgress({ index: Math.max(index, 0), name, bytesDone: count(payload.bytesDone), bytesTotal: count(payload.bytesTotal) });
      };
      const unlisten = ['media-import-progress', 'media-import-done'].map((event) => listenEvent(event, (payload) => handle(event, payload)));
      try {
        const answer = await callService('media', 'import', { items });
        running = isRecord(answer) && 'jobId' in answer ? answer.jobId : answer;
        for (const [event, payload] of early.splice(0)) handle(event, payload);
        return await done;
      } finally {
        for (const stop of unlisten) stop();
        running = null;
      }
    },
    async cancel() {
      if (running !== null) await callService('media', 'cancelImport', { jobId: running });
    },
  };
}
