// The operator's saved themes ("Meus Temas"). In the desktop host they live in
// Documents/HinovaPro/temas/temas.json, a list of the saved entries (never the built-ins), newest
// first; elsewhere they live in memory until the program closes. Loaded on first use; every
// change rewrites the whole file.
//
// The file is the operator's work, so the store never loses it: a file that exists but cannot
// be read is never written over, a file that does not hold a list is first copied beside it,
// and entries it cannot show (no text id) are written back as they were.
import { fileAccess as installedFileAccess, joinPath, type FileAccess } from '../lib/fileAccess';
import { isRecord } from '../lib/isRecord';
import { isoTime } from '../model/records';
import { normaliseTheme, type Theme } from '../model/theme';
import { builtinThemes, type SavedThemeEntry } from './builtinThemes';

export const THEMES_FOLDER = ['HinovaPro', 'temas'] as const;
export const THEMES_FILE = 'temas.json';

export interface ThemeStoreEnvironment {
  /** The host's file access; null outside the desktop host. */
  files: () => FileAccess | null;
  now: () => number;
  random: () => number;
}

export interface ThemeSaveResult {
  entry: SavedThemeEntry;
  /** False when the file could not be written; the entry is kept in memory under its id. */
  written: boolean;
}

/** "custom-theme-" + epoch milliseconds + "-" + five random base-36 characters. */
export function newSavedThemeId(now: number, random: () => number): string {
  const suffix = Array.from({ length: 5 }, () => Math.floor(random() * 36).toString(36)).join('');
  return `custom-theme-${now}-${suffix}`;
}

function hasTextId(value: unknown): value is Record<string, unknown> & { id: string } {
  return isRecord(value) && typeof value.id === 'string';
}

/** A stored entry as the gallery shows it; null for one without a text id. */
export function restoreSavedTheme(value: unknown): SavedThemeEntry | null {
  if (!hasTextId(value)) return null;
  const entry: SavedThemeEntry = {
    id: value.id,
    name: typeof value.name === 'string' ? value.name : '',
    isBuiltIn: false,
    createdAt: typeof value.createdAt === 'string' ? value.createdAt : '',
    theme: normaliseTheme(value.theme),
  };
  if (typeof value.description === 'string') entry.description = value.description;
  return entry;
}

export class SavedThemeStore {
  /** The file's list as stored, entries it cannot show included. */
  private stored: unknown[] = [];
  private loading: Promise<void> | null = null;
  /** Set while the file is present but could not be read: writing would destroy it. */
  private unreadable = false;

  constructor(private readonly env: ThemeStoreEnvironment) {}

  /** The eight built-ins, then the saved entries. */
  async list(): Promise<SavedThemeEntry[]> {
    await this.load();
    return [...builtinThemes(), ...this.saved()];
  }

  /**
   * Saves under `id` when a saved entry has it (keeping its `createdAt`), else as a new entry
   * first in the list; a built-in's id therefore makes a copy. The entry stays in memory even
   * when the file write fails, so saving again with its id does not make a second one.
   */
  async save(name: string, description: string | undefined, theme: Theme, id?: string): Promise<ThemeSaveResult> {
    await this.load();
    const now = this.env.now();
    const index = id === undefined ? -1 : this.stored.findIndex((value) => hasTextId(value) && value.id === id);
    const previous = index >= 0 ? (this.stored[index] as Record<string, unknown>) : null;
    const entry: SavedThemeEntry = {
      id: previous ? id! : newSavedThemeId(now, this.env.random),
      name,
      isBuiltIn: false,
      createdAt: typeof previous?.createdAt === 'string' ? previous.createdAt : isoTime(now),
      theme,
    };
    if (description !== undefined) entry.description = description;
    this.stored = previous ? this.stored.map((value, i) => (i === index ? entry : value)) : [entry, ...this.stored];
    const written = await this.write('Erro ao salvar tema no arquivo JSON local:');
    return { entry, written };
  }

  /** Removes the entry; false when the file could not be written. */
  async delete(id: string): Promise<boolean> {
    await this.load();
    this.stored = this.stored.filter((value) => !(hasTextId(value) && value.id === id));
    return this.write('Erro ao excluir tema do arquivo JSON local:');
  }

  private saved(): SavedThemeEntry[] {
    return this.stored.map(restoreSavedTheme).filter((entry): entry is SavedThemeEntry => entry !== null);
  }

  /** Once per store; after a failure the next use tries again. */
  private load(): Promise<void> {
    this.loading ??= this.readFile().catch((error) => {
      this.loading = null;
      console.error('Erro ao carregar temas do arquivo JSON local:', error);
    });
    return this.loading;
  }

  private async readFile(): Promise<void> {
    const files = this.env.files();
    if (!files) return;
    const path = await this.filePath(files);
    let text: string;
    try {
      if (!(await files.exists(path))) {
        this.unreadable = false;
        await this.writeList(files);
        return;
      }
      text = await files.readTextFile(path);
    } catch (error) {
      this.unreadable = true;
      throw error;
    }
    const fromFile = await this.parseOrSetAside(files, text);
    this.unreadable = false;
    // Entries saved in memory while the file could not be read join what it holds.
    const inFile = new Set(fromFile.filter(hasTextId).map((value) => value.id));
    this.stored = [...this.stored.filter((value) => hasTextId(value) && !inFile.has(value.id)), ...fromFile];
  }

  /** The file's list; text that is not a list is first copied beside the file. */
  private async parseOrSetAside(files: FileAccess, text: string): Promise<unknown[]> {
    if (text.trim() === '') return [];
    let parsed: unknown = null;
    try {
      parsed = JSON.parse(text);
    } catch {
      // Kept below under another name.
    }
    if (Array.isArray(parsed)) return parsed;
    const aside = joinPath(await files.documentDir(), ...THEMES_FOLDER, `temas-${this.env.now()}.invalido.json`);
    try {
      await files.writeTextFile(aside, text);
    } catch (error) {
      this.unreadable = true;
      throw new Error(`não foi possível guardar a cópia do arquivo de temas inválido: ${String(error)}`);
    }
    return [];
  }

  private async write(message: string): Promise<boolean> {
    const files = this.env.files();
    if (!files) return true;
    try {
      if (this.unreadable) throw new Error('o arquivo de temas existe mas não pôde ser lido; ele não será sobrescrito');
      await this.writeList(files);
      return true;
    } catch (error) {
      console.error(message, error);
      return false;
    }
  }

  private async writeList(files: FileAccess): Promise<void> {
    const path = await this.filePath(files);
    await files.mkdir(path.slice(0, path.lastIndexOf('/')));
    await files.writeTextFile(path, JSON.stringify(this.stored, null, 2));
  }

  private async filePath(files: FileAccess): Promise<string> {
    return joinPath(await files.documentDir(), ...THEMES_FOLDER, THEMES_FILE);
  }
}

let windowStore: SavedThemeStore | null = null;

/** This window's saved themes. */
export function savedThemes(): SavedThemeStore {
  windowStore ??= new SavedThemeStore({ files: installedFileAccess, now: Date.now, random: Math.random });
  return windowStore;
}
