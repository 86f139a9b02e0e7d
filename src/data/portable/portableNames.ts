// Names made from what the operator typed: file names of exports, project folders and the text
// files inside them. Only letters (Latin-1 accents included), digits, spaces, "-" and "_"
// survive, so no title can make a path leave its folder or trip a file system.
import { joinPath } from '../../lib/fileAccess';
import { CLEANED_NAME_MAX } from './portableLimits';

export const PROGRAM_FOLDER = 'HinovaPro';
export const SCHEDULES_FOLDER = 'programacoes';
export const GLOBAL_MEDIA_FOLDER = 'midias_globais';
export const THEMES_FOLDER = 'temas';
export const PROJECT_FILE = 'programacao.json';
export const HINV_EXTENSION = 'hinv';
export const HINV_FILTER = { name: 'Hinova Schedule', extensions: [HINV_EXTENSION] };

const NOT_KEPT = /[^a-zA-Z\u00C0-\u00FF0-9\s\-_]/g;

/** The name cleaning: unsafe characters out, trimmed, white space runs as "_", capped. */
export function cleanName(text: string): string {
  return text.replace(NOT_KEPT, '').trim().replace(/\s+/g, '_').slice(0, CLEANED_NAME_MAX);
}

export const cleanLowerName = (text: string): string => cleanName(text).toLowerCase();

/** "Culto de Domingo 10/11" → "Culto_de_Domingo_1011.hinv". */
export function exportFileName(scheduleName: string): string {
  return `${cleanName(scheduleName) || 'programacao'}.${HINV_EXTENSION}`;
}

/** "01_grande_e_o_senhor.txt"; numbers past 99 simply grow. */
export function textFileName(position: number, title: string, fallback: string): string {
  return `${String(position).padStart(2, '0')}_${cleanLowerName(title) || fallback}.txt`;
}

export const programFolder = (documents: string): string => joinPath(documents, PROGRAM_FOLDER);

export const schedulesFolder = (documents: string): string => joinPath(programFolder(documents), SCHEDULES_FOLDER);

/** "santa_ceia_3f2a9c": a schedule id read from anywhere keeps only letters, digits and "-". */
export function defaultProjectFolderName(scheduleId: string, scheduleName: string): string {
  const idPart = String(scheduleId).replace(/[^A-Za-z0-9-]/g, '').slice(0, 6);
  return `${cleanLowerName(scheduleName) || 'programacao'}_${idPart}`;
}

export function defaultSavePath(documents: string, scheduleId: string, scheduleName: string): string {
  return joinPath(schedulesFolder(documents), defaultProjectFolderName(scheduleId, scheduleName), PROJECT_FILE);
}

export const isHinvPath = (path: string): boolean => path.toLowerCase().endsWith(`.${HINV_EXTENSION}`);

/** The folder of a path ("/a/b/c.json" → "/a/b"); either separator. */
export function parentOf(path: string): string {
  const cut = Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
  return cut <= 0 ? path.slice(0, cut + 1) : path.slice(0, cut);
}

export function baseNameOf(path: string): string {
  return path.slice(Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

/**
 * Whether `path` is a project file the program made itself: "programacao.json" in its own folder
 * directly under "programacoes". Only such a folder may lose its "setlist" and "versos".
 */
export function isDefaultProjectPath(path: string, documents: string): boolean {
  const root = `${schedulesFolder(documents)}/`;
  const normal = path.replace(/\\/g, '/');
  if (!normal.startsWith(root)) return false;
  const rest = normal.slice(root.length).split('/');
  return rest.length === 2 && rest[1] === PROJECT_FILE && rest[0] !== '' && rest[0] !== '.' && rest[0] !== '..';
}
