// The open schedule's life on disk as a slice of the application store: save (Ctrl+S and the
// menu), export to a chosen ".hinv", import, and the markers of unsaved changes and of a file
// gone from disk. Writes run one at a time; a request made meanwhile runs after it, with the
// state of that moment. Effects go through ports: the file seam (absent outside the shell), the
// boxes, the browser fallbacks, the toasts, the library's operations and the timers.
import type { FileAccess } from '../../lib/fileAccess';
import type { FileFilter } from '../../platform/dialogs';
import { FileTooLargeError, joinPath } from '../../lib/fileAccess';
import type { SliceDefinition } from '../../lib/store/slice';
import type { Schedule, ScheduleItem } from '../../model/records';
import { isMediaSlide } from '../../model/slideValue';
import type { LibraryActions } from '../library/librarySlice';
import type { Timers } from '../sync/syncEngine';
import { openSchedule, type WorkingSet } from '../sync/workingSet';
import { buildHinvText, savedSnapshot, type TravelledMedia } from './hinvFile';
import { readHinv } from './hinvReader';
import { importedSchedule, localCopyIsNewer } from './importedSchedule';
import { HINV_MAX_BYTES } from './portableLimits';
import { relinkMedia, type MediaIntake, type Relinked } from './mediaRelink';
import { MEDIA_COMPANION_SUFFIX, mediaRootOf, type TravelProgress } from './mediaTravel';
import { copyingMediaMessage, LOGS, MESSAGES, replaceNewerQuestion } from './portableMessages';
import { exportFileName, GLOBAL_MEDIA_FOLDER, HINV_FILTER, programFolder, schedulesFolder, THEMES_FOLDER } from './portableNames';
import { silentSaveTarget, usableRecordedPath, writeHinvFile, writeScheduleAt, type MediaCarry } from './portableWrites';

export const MISSING_CHECK_MS = 5000;

export interface PortableState {
  /** The open schedule as last saved, opened or imported; null while none is open. */
  snapshot: string | null;
  dirty: boolean;
  missingFile: boolean;
  saving: boolean;
}

export interface PortableDialogs {
  openFile(options: { filters: FileFilter[]; companionSuffix?: string }): Promise<string | null>;
  saveFile(options: { defaultPath: string; filters: FileFilter[]; companionSuffix?: string }): Promise<string | null>;
  confirm(message: string): Promise<boolean>;
}

/** A file the browser's picker gave. */
export interface PickedFile {
  name: string;
  size: number;
  text(): Promise<string>;
}

/** Outside the shell a page cannot name files on disk: downloads and a picker stand in. */
export interface BrowserFiles {
  download(fileName: string, text: string): void;
  pickFile(accept: string): Promise<PickedFile | null>;
}

export interface PortablePorts {
  /** The host's files; null outside the shell. */
  files(): FileAccess | null;
  dialogs: PortableDialogs;
  browser: BrowserFiles;
  notify: {
    success(message: string, detail?: string): void;
    error(message: string, detail?: string): void;
    /** The one note of copies under way, replaced at each call. */
    progress(message: string): void;
    progressDone(): void;
  };
  /** The host's import job into the media root; null outside the shell. */
  media(): MediaIntake | null;
  library(): WorkingSet;
  libraryActions: Pick<LibraryActions, 'openImported' | 'recordFilePath'>;
  timers: Timers;
  log?: Pick<Console, 'error' | 'log'>;
}

export interface PortableActions {
  /** Ctrl+S and "Salvar": the recorded file or the default project folder; a browser downloads. */
  save(): Promise<void>;
  /** "Salvar como...": a ".hinv" where the operator chooses. */
  exportSchedule(): Promise<void>;
  /** "Abrir..." and "IMPORTAR ARQUIVO". */
  importSchedule(): Promise<void>;
  /** After a theme went to the whole schedule: the recorded file is written again, if usable. */
  resave(): Promise<void>;
  /** Makes sure the program's folders under Documents exist; answers the "HinovaPro" folder. */
  ensureFolders(): Promise<string | null>;
  /** Follows the working set: a schedule opened takes a snapshot, an edit recomputes the marker. */
  follow(): void;
  /** Stops the missing-file check (the window closes). */
  stop(): void;
}

const reasonOf = (error: unknown): string => (error instanceof Error ? error.message : String(error));

// Items without ids get new temporary ones at each import, and media are pointed at this
// computer's files, so the same file imported twice differs only there: the question
// "replace?" compares the rest.
const withoutAddress = (slide: unknown) => (isMediaSlide(slide) ? { type: slide.type, name: slide.name } : slide);
const withoutBackground = <T,>(theme: T): T => (theme && typeof theme === 'object' ? { ...theme, backgroundImage: undefined } : theme);
const contentOf = (schedule: Schedule): string =>
  savedSnapshot(
    { ...schedule, theme: withoutBackground(schedule.theme) },
    schedule.songs.map((item) => ({
      ...item,
      id: String(item.id).startsWith('temp-') ? '' : item.id,
      slides: (item.slides ?? []).map(withoutAddress),
      theme: withoutBackground(item.theme),
    }) as ScheduleItem),
  );

interface Written {
  schedule: Schedule;
  items: ScheduleItem[];
}

export const portableSlice: SliceDefinition<'portable', PortableState, PortableActions, PortablePorts> = {
  key: 'portable',
  initial: { snapshot: null, dirty: false, missingFile: false, saving: false },
  actions: ({ get, update, now }, ports) => {
    const log = ports.log ?? console;
    let followed: { id: string | null; openings: number; path?: string; items?: readonly ScheduleItem[]; record?: Schedule } = { id: null, openings: 0 };
    let missingTimer: unknown = null;

    // ---- markers ------------------------------------------------------------------------------

    const recomputeDirty = () => {
      const set = ports.library();
      const schedule = openSchedule(set);
      const dirty = schedule !== null && get().snapshot !== null && savedSnapshot(schedule, set.workingItems) !== get().snapshot;
      if (dirty !== get().dirty) update((state) => ({ ...state, dirty }));
    };

    const tookSnapshot = ({ schedule, items }: Written) => {
      update((state) => ({ ...state, snapshot: savedSnapshot(schedule, items), missingFile: false }));
      recomputeDirty();
    };

    const checkMissing = async () => {
      const files = ports.files();
      const path = openSchedule(ports.library())?.localFilePath;
      if (!files || !path) return;
      const present = await files.exists(path).catch(() => false);
      if (openSchedule(ports.library())?.localFilePath !== path) return;
      if (present === get().missingFile) update((state) => ({ ...state, missingFile: !present }));
    };

    const restartMissingCheck = (path: string | undefined) => {
      if (missingTimer !== null) ports.timers.clear(missingTimer);
      missingTimer = null;
      if (get().missingFile) update((state) => ({ ...state, missingFile: false }));
      if (!path || !ports.files()) return;
      const tick = () => {
        missingTimer = ports.timers.set(() => void checkMissing().finally(tick), MISSING_CHECK_MS);
      };
      void checkMissing();
      tick();
    };

    // ---- one write at a time ----------------------------------------------------------------

    let tail: Promise<void> = Promise.resolve();
    const waiting = new Map<string, Promise<void>>();
    let running = 0;
    const oneAtATime = (kind: string, job: () => Promise<void>): Promise<void> => {
      const queued = waiting.get(kind);
      if (queued) return queued;
      const run = tail.then(async () => {
        waiting.delete(kind);
        running += 1;
        update((state) => ({ ...state, saving: true }));
        try {
          await job();
        } catch (error) {
          log.error('Erro inesperado ao gravar a programação:', error);
        } finally {
          running -= 1;
          if (running === 0) update((state) => ({ ...state, saving: false }));
        }
      });
      waiting.set(kind, run);
      tail = run;
      return run;
    };

    /** The open schedule and its items as they are now: what a write about to start writes. */
    const current = (): Written | null => {
      const set = ports.library();
      const schedule = openSchedule(set);
      return schedule ? { schedule, items: set.workingItems } : null;
    };

    const recordPath = (written: Written, path: string) => {
      if (path !== written.schedule.localFilePath) ports.libraryActions.recordFilePath(written.schedule.id, path);
    };

    // ---- export, save, re-save ----------------------------------------------------------------

    const showProgress: TravelProgress = (done, total) => ports.notify.progress(copyingMediaMessage(done, total));
    const carryFrom = (documents: string): MediaCarry => ({ root: mediaRootOf(documents), progress: showProgress });

    /** A write that may copy media: the progress note goes when it ends, whatever the outcome. */
    const withProgress = async <T,>(job: () => Promise<T>): Promise<T> => {
      try {
        return await job();
      } finally {
        ports.notify.progressDone();
      }
    };

    const runExport = async (written: Written) => {
      const fileName = exportFileName(written.schedule.name);
      const files = ports.files();
      try {
        if (!files) {
          ports.browser.download(fileName, buildHinvText(written.schedule, written.items, now()));
          return;
        }
        const path = await ports.dialogs.saveFile({ defaultPath: fileName, filters: [HINV_FILTER], companionSuffix: MEDIA_COMPANION_SUFFIX });
        if (!path) return;
        const carry = carryFrom(await files.documentDir());
        await withProgress(() => writeHinvFile(files, path, written.schedule, written.items, now(), carry));
        recordPath(written, path);
        tookSnapshot(written);
        ports.notify.success(MESSAGES.exported);
      } catch (error) {
        log.error(LOGS.export, error);
        ports.notify.error(MESSAGES.saveFailed, reasonOf(error));
      }
    };

    const runSave = async () => {
      const written = current();
      if (!written) return;
      const files = ports.files();
      if (!files) return runExport(written);
      let path: string;
      let documents: string;
      try {
        documents = await files.documentDir();
        path = (await silentSaveTarget(files, written.schedule, documents)).path;
      } catch (error) {
        log.error(LOGS.defaultPath, error);
        return runExport(written);
      }
      try {
        await withProgress(() => writeScheduleAt(files, path, written.schedule, written.items, now(), carryFrom(documents)));
      } catch (error) {
        log.error(LOGS.saveFailed, path, error);
        ports.notify.error(MESSAGES.saveFailed, reasonOf(error));
        return;
      }
      recordPath(written, path);
      tookSnapshot(written);
      log.log(LOGS.saved, path);
      ports.notify.success(MESSAGES.saved);
    };

    const runResave = async () => {
      const written = current();
      const files = ports.files();
      if (!written || !files) return;
      try {
        const documents = await files.documentDir();
        const path = await usableRecordedPath(files, written.schedule, documents);
        if (!path) return;
        await withProgress(() => writeScheduleAt(files, path, written.schedule, written.items, now(), carryFrom(documents)));
        tookSnapshot(written);
      } catch (error) {
        log.error(LOGS.saveFailed, written.schedule.localFilePath, error);
      }
    };

    // ---- import -------------------------------------------------------------------------------

    /** The file's text, or the message that tells the operator why there is none. */
    const readChosenFile = async (): Promise<{ text: string; path?: string } | { message: string; reason: string } | null> => {
      const files = ports.files();
      try {
        if (!files) {
          const picked = await ports.browser.pickFile(`.${HINV_FILTER.extensions[0]}`);
          if (!picked) return null;
          if (picked.size > HINV_MAX_BYTES) return { message: MESSAGES.tooLarge, reason: `${picked.size} bytes` };
          return { text: await picked.text() };
        }
        const path = await ports.dialogs.openFile({ filters: [HINV_FILTER], companionSuffix: MEDIA_COMPANION_SUFFIX });
        if (!path) return null;
        return { text: await files.readTextFile(path, { maxBytes: HINV_MAX_BYTES }), path };
      } catch (error) {
        return { message: error instanceof FileTooLargeError ? MESSAGES.tooLarge : MESSAGES.readFailed, reason: reasonOf(error) };
      }
    };

    const runImport = async () => {
      const chosen = await readChosenFile();
      if (!chosen) return;
      if ('message' in chosen) {
        log.error(LOGS.import, chosen.reason);
        ports.notify.error(chosen.message);
        return;
      }
      const reading = readHinv(chosen.text);
      if (!reading.ok) {
        log.error(LOGS.parse, reading.reason);
        ports.notify.error(reading.message);
        return;
      }
      const set = ports.library();
      const local = set.schedules.find((schedule) => schedule.id === reading.file.schedule.id);
      const schedule = importedSchedule(reading.file, { now: now(), library: set.songs, local, path: chosen.path });
      if (local && contentOf(local) !== contentOf(schedule) && localCopyIsNewer(local, reading.file) && !(await ports.dialogs.confirm(replaceNewerQuestion(local.name)))) return;
      const relinked = chosen.path ? await relinkFrom(schedule, reading.file.media ?? [], chosen.path) : { schedule, missing: [] };
      ports.libraryActions.openImported(relinked.schedule);
      const missing = [...reading.missingMedia, ...relinked.missing];
      if (missing.length > 0) ports.notify.error(`${MESSAGES.missingMedia}${missing.join(', ')}`);
      else ports.notify.success(MESSAGES.imported);
    };

    /** Media that cannot be brought are only reported: the schedule opens all the same. */
    const relinkFrom = async (schedule: Schedule, travelled: TravelledMedia[], hinvPath: string): Promise<Relinked> => {
      const files = ports.files();
      const media = ports.media();
      if (!files || !media) return { schedule, missing: [] };
      try {
        const root = mediaRootOf(await files.documentDir());
        return await withProgress(() => relinkMedia(files, media, schedule, travelled, hinvPath, root, showProgress));
      } catch (error) {
        log.error(LOGS.import, error);
        return { schedule, missing: travelled.map((entry) => entry.file) };
      }
    };

    return {
      async ensureFolders() {
        const files = ports.files();
        if (!files) return null;
        try {
          const documents = await files.documentDir();
          for (const folder of [schedulesFolder(documents), joinPath(programFolder(documents), GLOBAL_MEDIA_FOLDER), joinPath(programFolder(documents), THEMES_FOLDER)]) {
            await files.mkdir(folder);
          }
          log.log(LOGS.folders, programFolder(documents));
          return programFolder(documents);
        } catch (error) {
          log.error(LOGS.foldersFailed, error);
          return null;
        }
      },
      save: () => oneAtATime('save', runSave),
      exportSchedule: () => oneAtATime('export', async () => {
        const written = current();
        if (written) await runExport(written);
      }),
      importSchedule: () => oneAtATime('import', runImport),
      resave: () => oneAtATime('resave', runResave),
      follow() {
        const set = ports.library();
        const schedule = openSchedule(set);
        if (set.openScheduleId !== followed.id || set.openings !== followed.openings) {
          followed = { id: set.openScheduleId, openings: set.openings, path: schedule?.localFilePath, items: set.workingItems, record: schedule ?? undefined };
          update((state) => ({ ...state, snapshot: schedule ? savedSnapshot(schedule, set.workingItems) : null, dirty: false }));
          restartMissingCheck(schedule?.localFilePath);
          return;
        }
        if (schedule?.localFilePath !== followed.path) {
          followed.path = schedule?.localFilePath;
          restartMissingCheck(followed.path);
        }
        if (set.workingItems === followed.items && schedule === followed.record) return;
        followed.items = set.workingItems;
        followed.record = schedule ?? undefined;
        recomputeDirty();
      },
      stop() {
        if (missingTimer !== null) ports.timers.clear(missingTimer);
        missingTimer = null;
      },
    };
  },
};
