// Copying files into the local media folder through the host's "media" service. The host copies
// on a thread of its own, one job at a time (later jobs wait their turn), so a large video
// never crosses the bridge and never holds up the file service; startImport answers the job's
// id at once and the outcome arrives as events.
//
// Every source must be a file the operator picked in a native open box during this run, and
// every target folder must lie inside Documents/HinovaPro/midia; otherwise startImport rejects
// and nothing is copied. Each file is checked before it is copied: its content must be of the
// kind its extension names (picture, video or audio), else it fails with "unsupported"; a disk
// without room for it fails with "no_space". A failed or cancelled copy leaves no partial file
// and keeps a file of the same name that was there before.
// Outside the shell there is no disk: startImport and cancelImport reject, and the
// subscriptions never fire (callers check isShell() first).

import { callService } from './bridge';
import { listen } from './events';

export const IMPORT_PROGRESS_EVENT = 'media-import-progress';
export const IMPORT_DONE_EVENT = 'media-import-done';

export interface ImportItem {
  /** Absolute path of a file picked in the open box. */
  source: string;
  /** Absolute path of a folder inside the media root; created when missing. */
  targetFolder: string;
  /** The file's name in the target folder, extension included; a file of that name is replaced. */
  name: string;
}

/** Sent at most ten times a second while a job copies; the last one of a file has bytesDone === bytesTotal. */
export interface ImportProgress {
  jobId: string;
  /** The name being copied (the item's `name`). */
  file: string;
  /** 1-based position of the file in its job, of `count`. */
  index: number;
  count: number;
  bytesDone: number;
  bytesTotal: number;
}

/** Why a file was not copied; `message` is the host's Portuguese diagnostic, for the console. */
export type ImportFailureCode = 'unsupported' | 'no_space' | 'not_found' | 'invalid' | 'io';

export interface ImportFailure {
  file: string;
  source: string;
  code: ImportFailureCode;
  message: string;
}

/** Sent once per job: what was copied, what failed, and whether the job was cancelled first. */
export interface ImportDone {
  jobId: string;
  copied: { file: string; path: string }[];
  failed: ImportFailure[];
  /** True when cancelImport stopped the job; the file being copied then and those after it are in neither list. */
  cancelled: boolean;
}

/** Queues the copy of `items` and answers the job's id. */
export async function startImport(items: ImportItem[]): Promise<string> {
  return (await callService('media', 'import', { items })) as string;
}

/** Stops a queued or running job; false when the job had already finished. */
export async function cancelImport(jobId: string): Promise<boolean> {
  return (await callService('media', 'cancelImport', { jobId })) === true;
}

/** Subscribes to every job's progress; returns the function that unsubscribes. */
export function onImportProgress(handler: (progress: ImportProgress) => void): () => void {
  return listen(IMPORT_PROGRESS_EVENT, (payload) => handler(payload as ImportProgress));
}

/** Subscribes to the end of every job; returns the function that unsubscribes. */
export function onImportDone(handler: (done: ImportDone) => void): () => void {
  return listen(IMPORT_DONE_EVENT, (payload) => handler(payload as ImportDone));
}
