// The operator's saved themes ("Meus Temas"). In the desktop host they live in
// Documents/HinovaPro/temas/temas.json, a list of the saved entries (never the built-ins), newest
// first; elsewhere they live in memory until the program closes. Loaded on first use; every
// change rewrites the whole file.
//
// The file is the operator's work, so the store never loses it (GuardedJsonFile keeps broken,
// unreadable and copied-in files), and entries it cannot show (no text id) are written back as
// they were.
import { fileAccess as installedFileAccess, type FileAccess } from '../lib/fileAccess';
import { GuardedJsonFile } from '../lib/guardedJsonFile';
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
  private readonly file: GuardedJsonFile;

  constructor(private readonly env: ThemeStoreEnvironment) {
    this.file = new GuardedJsonFile({ files: env.files, folder: THEMES_FOLDER, name: THEMES_FILE, accepts: Array.isArray, now: env.now });
  }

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
    const { exists, value } = await this.file.read();
    if (!exists) {
      await this.file.write(this.stored);
      return;
    }
    const fromFile = Array.isArray(value) ? value : [];
    // Entries saved in memory while the file could not be read join what it holds.
    const inFile = new Set(fromFile.filter(hasTextId).map((entry) => entry.id));
    this.stored = [...this.stored.filter((entry) => hasTextId(entry) && !inFile.has(entry.id)), ...fromFile];
  }

  private async write(message: string): Promise<boolean> {
    try {
      await this.file.write(this.stored);
      return true;
    } catch (error) {
      console.error(message, error);
      return false;
    }
  }
}

let windowStore: SavedThemeStore | null = null;

/** This window's saved themes. */
export function savedThemes(): SavedThemeStore {
  windowStore ??= new SavedThemeStore({ files: installedFileAccess, now: Date.now, random: Math.random });
  return windowStore;
}
