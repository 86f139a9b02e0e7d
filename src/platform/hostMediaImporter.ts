// The host's media import job (./mediaImport) seen as the library's MediaImporter: one job,
// its progress and its outcome. The job's events may overtake the answer that names the job, so
// they are kept until its id is known; other jobs' events are ignored.
import { cancelImport, onImportDone, onImportProgress, startImport, type ImportDone, type ImportProgress } from './mediaImport';
import type { ImportOutcome, MediaImporter } from './localMedia';

const outcomeOf = (done: ImportDone): ImportOutcome => ({
  copied: done.copied.map((entry) => entry.file),
  failed: done.failed.map((failure) => ({ name: failure.file, code: failure.code, message: failure.message })),
  cancelled: done.cancelled,
});

export function hostMediaImporter(): MediaImporter {
  let running: string | null = null;
  return {
    async run(items, onProgress) {
      const early: Array<ImportProgress | ImportDone> = [];
      let finish: (outcome: ImportOutcome) => void = () => {};
      const done = new Promise<ImportOutcome>((resolve) => (finish = resolve));
      const handle = (event: ImportProgress | ImportDone) => {
        if (running === null) return void early.push(event);
        if (event.jobId !== running) return;
        if ('copied' in event) return finish(outcomeOf(event));
        onProgress({ index: event.index - 1, name: event.file, bytesDone: event.bytesDone, bytesTotal: event.bytesTotal });
      };
      const unlisten = [onImportProgress(handle), onImportDone(handle)];
      try {
        running = await startImport(items);
        for (const event of early.splice(0)) handle(event);
        return await done;
      } finally {
        for (const stop of unlisten) stop();
        running = null;
      }
    },
    async cancel() {
      if (running !== null) await cancelImport(running);
    },
  };
}
