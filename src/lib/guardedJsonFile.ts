// One JSON file of the operator's under Documents, read and rewritten whole by a file store of
// the interface (saved themes, wide-screen set-up). The file is the operator's work, and they may
// copy it between computers, so it is never overwritten blindly:
// - a file that exists but cannot be read is never written;
// - text of the wrong shape is first copied beside it as "<name>-<ms>.invalido.json";
// - a file that changed since this window last read or wrote it (copied in meanwhile) is kept
//   as "<name>-<ms>.anterior.json" before it is replaced.
// Writes run one at a time; a write asked for while another runs waits, and of several waiting
// only the latest is written (the earlier ones resolve with it).
import { joinPath, type FileAccess } from './fileAccess';

export interface GuardedJsonFileOptions {
  /** The host's file access; null outside the desktop host, where nothing is read or written. */
  files: () => FileAccess | null;
  /** Folders under Documents, outermost first. */
  folder: readonly string[];
  /** The file's name, ending in ".json". */
  name: string;
  /** Whether parsed text has the shape the store keeps. */
  accepts: (parsed: unknown) => boolean;
  now: () => number;
}

export interface JsonFileRead {
  /** False when the file is missing. */
  exists: boolean;
  /** The parsed text; null when missing, blank or set aside. */
  value: unknown;
}

interface QueuedWrite {
  text: string;
  settle: Array<{ resolve: () => void; reject: (error: unknown) => void }>;
}

export class GuardedJsonFile {
  /** The text last read or written; null before either. */
  private known: string | null = null;
  /** Set while the file is present but could not be read: writing would destroy it. */
  private unreadable = false;
  private queued: QueuedWrite | null = null;
  private writing = false;

  constructor(private readonly options: GuardedJsonFileOptions) {}

  /** Reads the file; rejects when it exists but cannot be read or set aside. */
  async read(): Promise<JsonFileRead> {
    const files = this.options.files();
    if (!files) return { exists: false, value: null };
    const path = await this.path(files);
    let text: string;
    try {
      if (!(await files.exists(path))) {
        this.unreadable = false;
        this.known = null;
        return { exists: false, value: null };
      }
      text = await files.readTextFile(path);
    } catch (error) {
      this.unreadable = true;
      throw error;
    }
    this.known = text;
    this.unreadable = false;
    if (text.trim() === '') return { exists: true, value: null };
    let parsed: unknown;
    try {
      parsed = JSON.parse(text);
    } catch {
      parsed = undefined;
    }
    if (parsed !== undefined && this.options.accepts(parsed)) return { exists: true, value: parsed };
    try {
      await files.copyFile(path, await this.besidePath(files, 'invalido'));
    } catch (error) {
      this.unreadable = true;
      throw new Error(`não foi possível guardar a cópia do arquivo inválido ${this.options.name}: ${String(error)}`);
    }
    return { exists: true, value: null };
  }

  /** Writes `value` as JSON indented by two spaces; rejects when this write (or the one that replaced it) failed. */
  write(value: unknown): Promise<void> {
    const text = JSON.stringify(value, null, 2);
    return new Promise((resolve, reject) => {
      if (this.queued) {
        this.queued.text = text;
        this.queued.settle.push({ resolve, reject });
      } else {
        this.queued = { text, settle: [{ resolve, reject }] };
      }
      if (!this.writing) void this.drain();
    });
  }

  private async drain(): Promise<void> {
    this.writing = true;
    while (this.queued) {
      const job = this.queued;
      this.queued = null;
      try {
        await this.writeNow(job.text);
        job.settle.forEach(({ resolve }) => resolve());
      } catch (error) {
        job.settle.forEach(({ reject }) => reject(error));
      }
    }
    this.writing = false;
  }

  private async writeNow(text: string): Promise<void> {
    const files = this.options.files();
    if (!files) return;
    if (this.unreadable) throw new Error(`o arquivo ${this.options.name} existe mas não pôde ser lido; ele não será sobrescrito`);
    const path = await this.path(files);
    await files.mkdir(path.slice(0, path.lastIndexOf('/')));
    if (await files.exists(path)) {
      const current = await files.readTextFile(path);
      if (current !== this.known && current.trim() !== '') await files.copyFile(path, await this.besidePath(files, 'anterior'));
    }
    await files.writeTextFile(path, text);
    this.known = text;
  }

  private async path(files: FileAccess): Promise<string> {
    return joinPath(await files.documentDir(), ...this.options.folder, this.options.name);
  }

  private async besidePath(files: FileAccess, kind: 'invalido' | 'anterior'): Promise<string> {
    const base = this.options.name.replace(/\.json$/, '');
    return joinPath(await files.documentDir(), ...this.options.folder, `${base}-${this.options.now()}.${kind}.json`);
  }
}
