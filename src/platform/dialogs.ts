// Native boxes through the host's "dialog" service. Every answer arrives asynchronously: an
// action guarded by askConfirm() runs only once the answer "yes" is in. A file or folder the
// operator picks becomes readable and writable for the rest of the run. Outside the shell the
// browser's own alert and confirm boxes stand in, and file boxes answer "cancelled" (a browser
// page cannot name files on disk).

import { callService, isShell } from './bridge';

export interface FileFilter {
  name: string;
  /** Without dots: ["mp4", "jpg"]. */
  extensions: string[];
}

export interface OpenDialogOptions {
  multiple?: boolean;
  directory?: boolean;
  filters?: FileFilter[];
  title?: string;
  defaultPath?: string;
  /**
   * Also grants the folder "<stem><suffix>" beside the chosen file ("Culto.hinv" with "_midia"
   * grants "Culto_midia"), even before it exists, so files that travel with the chosen one can be
   * read and written there. Nothing else beside the file is granted.
   */
  companionSuffix?: string;
}

export interface SaveDialogOptions {
  /** A file name, or a path whose folder the box opens in. */
  defaultPath?: string;
  /** With one filter, a bare name typed in the box gets its first extension. */
  filters?: FileFilter[];
  title?: string;
  /**
   * Also grants the folder "<stem><suffix>" beside the chosen file ("Culto.hinv" with "_midia"
   * grants "Culto_midia"), even before it exists, so files that travel with the chosen one can be
   * read and written there. Nothing else beside the file is granted.
   */
  companionSuffix?: string;
}

export type MessageKind = 'info' | 'warning' | 'error';

/** null when cancelled; a list when `multiple` is set, else one path. */
export async function openDialog(options: OpenDialogOptions & { multiple: true }): Promise<string[] | null>;
export async function openDialog(options?: OpenDialogOptions): Promise<string | null>;
export async function openDialog(options: OpenDialogOptions = {}): Promise<string | string[] | null> {
  if (!isShell()) return null;
  return (await callService('dialog', 'open', { ...options })) as string | string[] | null;
}

/** The path chosen, or null when cancelled. */
export async function saveDialog(options: SaveDialogOptions = {}): Promise<string | null> {
  if (!isShell()) return null;
  return (await callService('dialog', 'save', { ...options })) as string | null;
}

/** A box with the text and an OK button; resolves once it is closed. */
export async function showMessage(message: string, options: { title?: string; kind?: MessageKind } = {}): Promise<void> {
  if (!isShell()) return window.alert(message);
  await callService('dialog', 'message', { message, ...options });
}

/** A yes/no box; true only for "yes". */
export async function askConfirm(message: string, options: { title?: string; kind?: MessageKind } = {}): Promise<boolean> {
  if (!isShell()) return window.confirm(message);
  return (await callService('dialog', 'confirm', { message, ...options })) === true;
}
